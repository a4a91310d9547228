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
  rqPictureData,  // a picture's file bytes, kept beside the image Qt shows
  rqPictureName,  // the picture's own file name
};

// How a text area's runs show in Qt. The old text area gives every run the defaults' font, size
// and colour and every flag. The new one (OpenDefaults) sets only what a run sets itself: the
// rest follows the editor's default font and text colour, so that changing the area's default
// font or colour changes all such text; its links are anchors in the area's link colour,
// underlined as the area says, and the run itself keeps neither.
struct TRichTextQtLook {
  bool OpenDefaults = false;
  TColor LinkColor = clBlue;
  bool LinkUnderline = false;
};

// A run's format as Qt's character format.
QTextCharFormat ToQtFormat(const TRichTextFormat& format, const TRtfDefaults& defaults, const TRichTextQtLook& look = {});
// Qt's character format as a run's format: with the old text area's look font, size and colour
// always set (the defaults where Qt sets none); with OpenDefaults only what Qt sets.
TRichTextFormat FromQtFormat(const QTextCharFormat& format, const TRtfDefaults& defaults, const TRichTextQtLook& look = {});

// A Qt colour as a colour of the model (ToQColor, design_look.h, is the other way).
TColor FromQtColor(const QColor& color);

}  // namespace zindora
