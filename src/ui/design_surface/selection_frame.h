#pragma once
#include <QWidget>

#include "core/model/web_object_type.h"

namespace zindora {

class TDesignSurface;

// The selection frame laid over the selected component: for framed kinds a medium grey border
// 6 pixels wide around the control (the charts show no border), and for every kind eight black
// 6 × 6 handles. Only the border and the handles take the mouse; the control inside a framed
// kind's frame stays visible and clickable.
class TSelectionFrame : public QWidget {
  Q_OBJECT
 public:
  TSelectionFrame(TDesignSurface& surface, QWidget* parent);

  // Lays the frame over a component of `kind`, in its parent's coordinates.
  void Place(TWebObjectType kind, const QRect& bounds);
  TWebObjectType Kind() const { return FramedKind; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void UpdateMask();

  TDesignSurface& Surface;
  TWebObjectType FramedKind = wotPage;
};

}  // namespace zindora
