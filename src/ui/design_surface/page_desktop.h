#pragma once
#include <QWidget>

namespace zindora {

class TDesignSurface;

// The page area of a design surface, filled with the window's background colour; the
// surface receives its mouse events (the page is a container for new components).
class TPageDesktop : public QWidget {
  Q_OBJECT
 public:
  TPageDesktop(TDesignSurface& surface, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  TDesignSurface& Surface;
};

}  // namespace zindora
