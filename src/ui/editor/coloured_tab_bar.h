#pragma once
#include <QTabBar>
#include <QTabWidget>
#include <functional>

namespace zindora {

// A tab bar that fills each tab with a colour of its own and centres the caption on one line:
// template tabs of the editor and the page list's "Vorlagen" tab in light green.
class TColouredTabBar : public QTabBar {
  Q_OBJECT
 public:
  // `fill` gives the colour of a tab by index; an invalid colour keeps the bar's own.
  explicit TColouredTabBar(std::function<QColor(int)> fill, QWidget* parent = nullptr);

  QColor TabFill(int index) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::function<QColor(int)> Fill;
};

// A tab control with such a tab bar.
class TColouredTabWidget : public QTabWidget {
  Q_OBJECT
 public:
  explicit TColouredTabWidget(std::function<QColor(int)> fill, QWidget* parent = nullptr);
  TColouredTabBar* ColouredTabBar() const { return Bar; }

 private:
  TColouredTabBar* Bar;
};

// The light green of template tabs (colour value 0x00E5FFE5).
inline const QColor TemplateTabColour(0xE5, 0xFF, 0xE5);

}  // namespace zindora
