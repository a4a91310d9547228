#pragma once
#include <QProxyStyle>

namespace zindora {

// The look of the application's style for the vertical scroll bar of a design surface, drawn
// in bands of a few lines. Qt's raster painter hands every fill or line of more than about a
// hundred lines to its thread pool and waits for it; a tall scroll bar would do that for each
// of its parts, and on a busy machine each wait costs more than the drawing. Drawn in bands,
// the same pixels come about without any hand-over.
class TBandedScrollStyle : public QProxyStyle {
  Q_OBJECT
 public:
  // None when the application's style cannot be made again by its name.
  static TBandedScrollStyle* Make(QObject* owner);

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override;

 private:
  explicit TBandedScrollStyle(QStyle* base);
};

}  // namespace zindora
