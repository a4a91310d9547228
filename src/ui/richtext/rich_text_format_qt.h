#pragma once
#include <QTextCharFormat>

#include "core/richtext/rich_text_document.h"
#include "core/richtext/rtf_format.h"

namespace zindora {

// The properties of a Qt character format that hold what Qt has no attribute for.
enum TRichTextQtProperty {
  rqProtected = QTextFormat::UserProperty + 1,
  rqHidden,
  rqHiddenColor,  // the colour of hidden text (drawn invisible)
  rqHiddenSize,   // its size in points (drawn tiny)
};

// A run's format as Qt's character format, with the defaults where it sets nothing.
QTextCharFormat ToQtFormat(const TRichTextFormat& format, const TRtfDefaults& defaults);
// Qt's character format as a run's format: font, size and colour always set.
TRichTextFormat FromQtFormat(const QTextCharFormat& format, const TRtfDefaults& defaults);

// A Qt colour as a colour of the model (ToQColor, design_look.h, is the other way).
TColor FromQtColor(const QColor& color);

}  // namespace zindora
