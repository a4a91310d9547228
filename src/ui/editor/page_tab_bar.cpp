/*
 * Draws a tab strip by hand that wraps tabs onto further lines instead of scrolling. Captions live
 * in Texts; each change to them or to the width recomputes Rects through Layout, fixes the
 * widget's height to the lines used, and emits LinesChanged. Current holds the selected index, and
 * currentChanged reports its moves caused by clicks, setCurrentIndex or removal.
 */
#include "ui/editor/page_tab_bar.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace zindora {

namespace {

constexpr int TabPadding = 12;  // room left and right of a caption

}  // namespace

// The height is set only by Relayout, never by the layout the bar sits in.
TPageTabBar::TPageTabBar(std::function<QColor(int)> fill, QWidget* parent) : QWidget(parent), Fill(std::move(fill)) {
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QString TPageTabBar::tabText(int index) const {
  return index >= 0 && index < count() ? Texts[static_cast<std::size_t>(index)] : QString();
}

void TPageTabBar::setTabText(int index, const QString& text) {
  if (index < 0 || index >= count()) return;
  Texts[static_cast<std::size_t>(index)] = text;
  Relayout();
}

int TPageTabBar::addTab(const QString& text) {
  Texts.push_back(text);
  Relayout();
  // The first tab added becomes current.
  if (Current < 0) setCurrentIndex(0);
  return count() - 1;
}

void TPageTabBar::removeTab(int index) {
  if (index < 0 || index >= count()) return;
  Texts.erase(Texts.begin() + index);
  Relayout();
  // Removing a tab before the current one shifts Current down: with Current 3, removing tab 1
  // gives 2. Removing the only tab gives min(0, -1) = -1. In both cases the signal is emitted.
  if (Current >= count() || index < Current) {
    Current = std::min(Current - (index < Current ? 1 : 0), count() - 1);
    emit currentChanged(Current);
  } else if (index == Current) {
    emit currentChanged(Current < count() ? Current : -1);
  }
  update();
}

void TPageTabBar::setCurrentIndex(int index) {
  // Out-of-range and unchanged indexes emit nothing.
  if (index < 0 || index >= count() || index == Current) return;
  Current = index;
  update();
  emit currentChanged(index);
}

QRect TPageTabBar::tabRect(int index) const {
  return index >= 0 && index < static_cast<int>(Rects.size()) ? Rects[static_cast<std::size_t>(index)] : QRect();
}

QColor TPageTabBar::TabFill(int index) const {
  const QColor colour = Fill ? Fill(index) : QColor();
  return colour.isValid() ? colour : palette().color(QPalette::Button);
}

int TPageTabBar::LineHeight() const { return fontMetrics().height() + 10; }

std::vector<QRect> TPageTabBar::Layout(int width) const {
  std::vector<QRect> rects;
  int x = 0, y = 0;
  const int h = LineHeight();
  for (const QString& text : Texts) {
    const int w = fontMetrics().horizontalAdvance(text) + 2 * TabPadding;
    // A tab wraps only if it is not first on its line, so a tab wider than the bar still gets a
    // line of its own. At width 200, tabs 120 and 100 wide end up on two lines.
    if (x > 0 && x + w > width) {
      x = 0;
      y += h;
    }
    rects.emplace_back(x, y, w, h);
    x += w;
  }
  return rects;
}

int TPageTabBar::LineCount() const {
  if (Rects.empty()) return 0;
  // bottom() is y + h - 1, so the last rect at y = h gives (2h - 1) / h + 1 = 2 lines.
  return Rects.back().bottom() / LineHeight() + 1;
}

int TPageTabBar::heightForWidth(int width) const {
  const std::vector<QRect> rects = Layout(width);
  // Even without tabs, the bar keeps the height of one line.
  return rects.empty() ? LineHeight() : rects.back().bottom() + 1;
}

QSize TPageTabBar::sizeHint() const { return QSize(200, heightForWidth(width() > 0 ? width() : 200)); }
QSize TPageTabBar::minimumSizeHint() const { return QSize(50, LineHeight()); }

void TPageTabBar::Relayout() {
  Rects = Layout(width());
  const int height = Rects.empty() ? LineHeight() : Rects.back().bottom() + 1;
  // setFixedHeight is skipped when the height is unchanged.
  if (minimumHeight() != height) setFixedHeight(height);
  update();
  emit LinesChanged();
}

void TPageTabBar::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Relayout();
}

void TPageTabBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  for (int i = 0; i < count(); ++i) {
    const QRect r = tabRect(i);
    painter.fillRect(r.adjusted(0, 0, -1, -1), TabFill(i));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    if (i == Current) painter.fillRect(r.left(), r.top(), r.width() - 1, 2, palette().color(QPalette::Highlight));
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, tabText(i));
  }
}

void TPageTabBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  for (int i = 0; i < count(); ++i)
    if (tabRect(i).contains(event->position().toPoint())) setCurrentIndex(i);
}

}  // namespace zindora
