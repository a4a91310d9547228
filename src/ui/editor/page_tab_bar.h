#pragma once
#include <QWidget>
#include <functional>
#include <vector>

namespace zindora {

// The editor's tab row for the open pages and templates: tabs that wrap onto further lines when
// they do not fit, so every tab stays in sight, each filled with a colour of its own (template
// tabs light green) and its caption centred on one line. A click makes a tab current.
class TPageTabBar : public QWidget {
  Q_OBJECT
 public:
  // `fill` gives the colour of a tab by index; an invalid colour keeps the bar's own.
  explicit TPageTabBar(std::function<QColor(int)> fill, QWidget* parent = nullptr);

  int count() const { return static_cast<int>(Texts.size()); }
  QString tabText(int index) const;
  void setTabText(int index, const QString& text);
  int addTab(const QString& text);
  void removeTab(int index);
  int currentIndex() const { return Current; }
  void setCurrentIndex(int index);
  // The tab's rectangle in the bar.
  QRect tabRect(int index) const;
  QColor TabFill(int index) const;
  // The lines the tabs take now.
  int LineCount() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;

 signals:
  void currentChanged(int index);
  // The tabs moved (another line, other widths): the close button is placed again.
  void LinesChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Lays the tabs out in lines of `width`; the rectangles by index.
  std::vector<QRect> Layout(int width) const;
  int LineHeight() const;
  void Relayout();

  std::function<QColor(int)> Fill;
  std::vector<QString> Texts;
  std::vector<QRect> Rects;
  int Current = -1;
};

}  // namespace zindora
