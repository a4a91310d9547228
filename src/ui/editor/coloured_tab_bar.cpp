/*
 * Paints a QTabBar by hand: each tab is filled with the colour the given function returns for its
 * index, framed, marked with a highlight strip when current, and captioned centred on one line.
 * TColouredTabWidget installs such a bar when it is built.
 */
#include "ui/editor/coloured_tab_bar.h"

#include <QPainter>
#include <QStyleOptionTab>

namespace zindora {

TColouredTabBar::TColouredTabBar(std::function<QColor(int)> fill, QWidget* parent)
    : QTabBar(parent), Fill(std::move(fill)) {}

QColor TColouredTabBar::TabFill(int index) const {
  // Without a function, or for an invalid colour, the palette's button colour is used.
  const QColor colour = Fill ? Fill(index) : QColor();
  return colour.isValid() ? colour : palette().color(QPalette::Button);
}

void TColouredTabBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  for (int i = 0; i < count(); ++i) {
    const QRect r = tabRect(i);
    painter.fillRect(r.adjusted(0, 0, -1, 0), TabFill(i));
    painter.setPen(palette().color(QPalette::Mid));
    // The current tab's frame reaches one pixel lower than the others.
    painter.drawRect(r.adjusted(0, 0, -1, i == currentIndex() ? 0 : -1));
    // A two-pixel strip along the top marks the current tab.
    if (i == currentIndex()) painter.fillRect(r.left(), r.top(), r.width() - 1, 2, palette().color(QPalette::Highlight));
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, tabText(i));
  }
}

TColouredTabWidget::TColouredTabWidget(std::function<QColor(int)> fill, QWidget* parent)
    : QTabWidget(parent), Bar(new TColouredTabBar(std::move(fill), this)) {
  // Qt requires the bar to be replaced before any tab is added.
  setTabBar(Bar);
}

}  // namespace zindora
