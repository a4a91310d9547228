#pragma once
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>
#include <memory>

#include "core/base/color.h"

class QPainter;
class QPoint;
class QRect;
class QTextDocument;

namespace zindora {

class TWObject;

// A colour value of the model as Qt colour; none (invalid) for -1, the value of a colour text
// that could not be read.
QColor ToQColor(TColor color);

// What a design control keeps between paints: the picture of an image, read again when its
// file changes, and the document of a text area, made again when its text or look changes.
struct TLookCache {
  QString PictureFile;  // native path of the picture read, empty: none
  QPixmap Picture;      // null when the file could not be read
  QString RichTextSource;  // the rich text (and look) the document below was made from
  std::shared_ptr<QTextDocument> RichText;
};

// Paints the design look of `object` into `rect` (the control's own coordinates): labels and
// text areas with their text, pictures, table grids, charts, form controls, radio groups, list
// boxes, buttons, the three menus, and a picture of its own for each position-only kind.
// `projectDir` resolves the stored paths of pictures.
void PaintDesignLook(QPainter& painter, const TWObject& object, const QRect& rect, const QString& projectDir,
                     TLookCache& cache);

// The entry of a data list box or data radio group drawn at `at` when the object is drawn into
// `rect`; -1 for a point between or below the entries and for other kinds.
int DataEntryAt(const TWObject& object, const QRect& rect, const QPoint& at);

}  // namespace zindora
