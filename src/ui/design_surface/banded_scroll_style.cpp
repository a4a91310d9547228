#include "ui/design_surface/banded_scroll_style.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>
#include <cmath>

namespace zindora {

namespace {

// Below the line count from which the raster painter splits a fill between threads.
constexpr int BandLines = 88;

}  // namespace

TBandedScrollStyle::TBandedScrollStyle(QStyle* base) : QProxyStyle(base) {}

TBandedScrollStyle* TBandedScrollStyle::Make(QObject* owner) {
  QStyle* base = QStyleFactory::create(QApplication::style()->name());
  if (!base) return nullptr;
  auto* style = new TBandedScrollStyle(base);
  style->setParent(owner);
  return style;
}

void TBandedScrollStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                            QPainter* painter, const QWidget* widget) const {
  // The bands lie across a vertical bar. Each is drawn on a picture of its own, whose edges
  // bound every fill and line, even where the style sets a clip of its own, and then put in
  // place. A horizontal bar is drawn as it is: cut across, the corners of its outlines would
  // come out a shade darker where a line joins one that a band cut.
  const QRect area = option ? option->rect : QRect();
  const qreal ratio = painter && painter->device() ? painter->device()->devicePixelRatio() : 1.0;
  if (control != CC_ScrollBar || !painter || area.height() <= BandLines || area.width() >= area.height() ||
      painter->transform().type() > QTransform::TxTranslate || ratio != std::floor(ratio) || ratio < 1) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  const int scale = static_cast<int>(ratio);
  QImage band(QSize(area.width(), BandLines) * scale, QImage::Format_ARGB32_Premultiplied);
  band.setDevicePixelRatio(ratio);
  for (int top = area.top(); top <= area.bottom(); top += BandLines) {
    const QRect part(area.left(), top, area.width(), std::min(BandLines, area.bottom() + 1 - top));
    band.fill(Qt::transparent);
    {
      QPainter bandPainter(&band);
      bandPainter.setFont(painter->font());
      bandPainter.setPen(painter->pen());
      bandPainter.setBrush(painter->brush());
      bandPainter.setBackground(painter->background());
      bandPainter.setLayoutDirection(painter->layoutDirection());
      bandPainter.setRenderHints(painter->renderHints());
      bandPainter.translate(-part.topLeft());
      QProxyStyle::drawComplexControl(control, option, &bandPainter, widget);
    }
    painter->drawImage(part.topLeft(), band, QRect(QPoint(0, 0), part.size() * scale));
  }
}

}  // namespace zindora
