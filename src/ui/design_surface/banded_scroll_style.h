#pragma once
#include <QProxyStyle>

namespace zindora {

// The look of the application's style for the scroll bars of a design surface, drawn so that
// Qt's raster painter does not hand their fills to its thread pool. The painter hands every
// fill or line of more than about a hundred lines (a line drawn with a pen: a hundred points)
// to its threads and waits for them; a long bar would do that for each of its parts, and on a
// busy machine each wait costs more than the drawing.
//
// A bar's picture is made over its background colour and kept: the bars drawn last are put in
// place again, in bands of a few lines, as long as nothing they show has changed (position,
// length, range, state, palette). Only Fusion's bars (without fading) are drawn so; another
// style's bars are drawn as that style draws them. A vertical bar's picture is made in such bands too; a
// horizontal one is made at once, as cutting it across would change the corners of its
// outlines. Only bars that fill their own background with a plain opaque colour
// (autoFillBackground) are drawn so: their points then go through the very fills and lines
// they go through when the style draws the bar at once.
class TBandedScrollStyle : public QProxyStyle {
  Q_OBJECT
 public:
  // None when the application's style cannot be made again by its name.
  static TBandedScrollStyle* Make(QObject* owner);

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override;

 private:
  explicit TBandedScrollStyle(QStyle* base);
  QImage Picture(const QStyleOptionComplex& option, const QColor& background, int scale, QPainter& like,
                 const QWidget* widget) const;
};

}  // namespace zindora
