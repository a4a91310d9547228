#include "ui/design_surface/banded_scroll_style.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

namespace zindora {

namespace {

// Below the line count from which the raster painter splits a fill between threads.
constexpr int BandLines = 88;
// A band of a vertical bar's picture is drawn a few lines longer at either end than it is
// kept: where the band's edge cuts an outline, the points next to the cut may differ.
constexpr int BandMargin = 4;

// What the style's picture of a scroll bar depends on.
struct TBarLookKey {
  QString Style;
  QRect Rect;
  int State = 0, Direction = 0, SubControls = 0, ActiveSubControls = 0;
  qint64 Palette = 0;
  int Orientation = 0, Minimum = 0, Maximum = 0, Position = 0, Value = 0, SingleStep = 0, PageStep = 0;
  bool UpsideDown = false;
  int Scale = 1;
  QRgb Background = 0;
  bool operator==(const TBarLookKey&) const = default;
};

struct TBarLook {
  TBarLookKey Key;
  QImage Picture;
};

// The pictures of the bars drawn last, the newest first: a page's two bars, and those of the
// page opened before it.
constexpr std::size_t KeptLooks = 4;
std::vector<TBarLook>& Looks() {
  static std::vector<TBarLook> looks;
  return looks;
}

// A painter on a picture that draws as `like` draws.
void DrawLike(QPainter& painter, const QPainter& like) {
  painter.setFont(like.font());
  painter.setPen(like.pen());
  painter.setBrush(like.brush());
  painter.setBackground(like.background());
  painter.setLayoutDirection(like.layoutDirection());
  painter.setRenderHints(like.renderHints());
}

}  // namespace

TBandedScrollStyle::TBandedScrollStyle(QStyle* base) : QProxyStyle(base) {}

TBandedScrollStyle* TBandedScrollStyle::Make(QObject* owner) {
  QStyle* base = QStyleFactory::create(QApplication::style()->name());
  if (!base) return nullptr;
  auto* style = new TBandedScrollStyle(base);
  style->setParent(owner);
  return style;
}

QImage TBandedScrollStyle::Picture(const QStyleOptionComplex& option, const QColor& background, int scale,
                                   QPainter& like, const QWidget* widget) const {
  const QRect area = option.rect;
  QImage picture(area.size() * scale, QImage::Format_ARGB32_Premultiplied);
  picture.setDevicePixelRatio(scale);
  picture.fill(background);
  if (area.width() >= area.height()) {
    QPainter painter(&picture);
    DrawLike(painter, like);
    painter.translate(-area.topLeft());
    QProxyStyle::drawComplexControl(CC_ScrollBar, &option, &painter, widget);
    return picture;
  }
  const int band = BandLines / scale - 2 * BandMargin;
  QImage drawn(QSize(area.width(), band + 2 * BandMargin) * scale, QImage::Format_ARGB32_Premultiplied);
  drawn.setDevicePixelRatio(scale);
  QPainter into(&picture);
  for (int top = 0; top < area.height(); top += band) {
    drawn.fill(background);
    {
      QPainter painter(&drawn);
      DrawLike(painter, like);
      painter.translate(-area.left(), -(area.top() + top - BandMargin));
      QProxyStyle::drawComplexControl(CC_ScrollBar, &option, &painter, widget);
    }
    const int lines = std::min(band, area.height() - top);
    into.drawImage(QPoint(0, top), drawn, QRect(QPoint(0, BandMargin) * scale, QSize(area.width(), lines) * scale));
  }
  return picture;
}

void TBandedScrollStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                            QPainter* painter, const QWidget* widget) const {
  const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
  const qreal ratio = painter && painter->device() ? painter->device()->devicePixelRatio() : 1.0;
  const QBrush background = widget ? widget->palette().brush(widget->backgroundRole()) : QBrush();
  // Only Fusion's bars, without fading, are known to come out the same in bands and from a
  // kept picture: another style may draw patterns that a band shifts, or animate its bars
  // (fading, from one state to the next) beyond what the key holds.
  const bool known = baseStyle()->name() == QLatin1String("fusion") &&
                     !baseStyle()->styleHint(SH_ScrollBar_Transient, option, widget);
  if (!known || control != CC_ScrollBar || !bar || !painter || !widget || !widget->autoFillBackground() ||
      background.style() != Qt::SolidPattern || !background.isOpaque() || bar->rect.isEmpty() ||
      painter->transform().type() > QTransform::TxTranslate || painter->opacity() < 1 ||
      ratio != std::floor(ratio) || ratio < 1 || ratio * 2 * (BandMargin + 1) > BandLines) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  const int scale = static_cast<int>(ratio);
  const TBarLookKey key{baseStyle()->name(),   bar->rect,         static_cast<int>(bar->state),
                        bar->direction,        static_cast<int>(bar->subControls),
                        static_cast<int>(bar->activeSubControls), bar->palette.cacheKey(),
                        bar->orientation,      bar->minimum,      bar->maximum,
                        bar->sliderPosition,   bar->sliderValue,  bar->singleStep,
                        bar->pageStep,         bar->upsideDown,   scale,
                        background.color().rgba()};
  auto& looks = Looks();
  auto kept = std::find_if(looks.begin(), looks.end(), [&](const TBarLook& look) { return look.Key == key; });
  if (kept == looks.end()) {
    if (looks.size() == KeptLooks) looks.pop_back();
    looks.insert(looks.begin(), {key, Picture(*bar, background.color(), scale, *painter, widget)});
  } else {
    std::rotate(looks.begin(), kept, kept + 1);
  }
  // Put in place in bands across the bar: a vertical bar's lines are many.
  const QImage& picture = looks.front().Picture;
  const QRect area = bar->rect;
  const int band = BandLines / scale;
  for (int top = 0; top < area.height(); top += band) {
    const int lines = std::min(band, area.height() - top);
    painter->drawImage(area.topLeft() + QPoint(0, top), picture,
                       QRect(QPoint(0, top) * scale, QSize(area.width(), lines) * scale));
  }
}

}  // namespace zindora
