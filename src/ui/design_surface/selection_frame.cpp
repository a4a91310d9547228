/*
 * Draws the selection frame over the selected component and passes its mouse events to the
 * surface. Place records the kind, moves and shows the frame, rebuilds its mouse mask and raises
 * it above the controls. The mask depends on width and height, so it is rebuilt on every resize as
 * well. Painting fills the rect grey for kinds with a grey border and draws black handles at the
 * corners that HandleCorners gives for the current size.
 */
#include "ui/design_surface/selection_frame.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

#include "core/design/frame_geometry.h"
#include "core/design/kind_groups.h"
#include "ui/design_surface/design_surface.h"

namespace zindora {

TSelectionFrame::TSelectionFrame(TDesignSurface& surface, QWidget* parent) : QWidget(parent), Surface(surface) {
  setObjectName(QStringLiteral("WOClasp"));
  setFocusPolicy(Qt::ClickFocus);
  // The frame stays hidden until the first Place.
  hide();
}

void TSelectionFrame::Place(TWebObjectType kind, const QRect& bounds) {
  FramedKind = kind;
  setGeometry(bounds);
  UpdateMask();
  show();
  raise();
  update();
}

// A framed kind's frame takes the mouse on its border only; a tight kind's frame lies on the
// control and takes it everywhere, as the control itself shows no frame to grab.
void TSelectionFrame::UpdateMask() {
  // When no inner area is left (width or height at most twice FrameMargin), or the kind is not
  // framed, the mask is cleared and the whole frame takes the mouse.
  if (FrameGroupOf(FramedKind) != TFrameGroup::Framed || width() <= 2 * FrameMargin || height() <= 2 * FrameMargin) {
    clearMask();
    return;
  }
  QRegion region(rect());
  // The ring is the full rect minus the rect inset by FrameMargin on every side; the handle
  // squares are then joined to it.
  region -= QRegion(rect().adjusted(FrameMargin, FrameMargin, -FrameMargin, -FrameMargin));
  for (const TDesignPoint& corner : HandleCorners(width(), height()))
    region += QRegion(corner.X, corner.Y, HandleSize, HandleSize);
  setMask(region);
}

void TSelectionFrame::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  UpdateMask();
}

void TSelectionFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The fill covers the whole rect, but it shows only where the mask allows, which for a framed
  // kind is the ring and the handles.
  if (HasGreyBorder(FramedKind)) painter.fillRect(rect(), QColor(0xA0, 0xA0, 0xA4));
  for (const TDesignPoint& corner : HandleCorners(width(), height()))
    painter.fillRect(corner.X, corner.Y, HandleSize, HandleSize, Qt::black);
}

void TSelectionFrame::mousePressEvent(QMouseEvent* event) { Surface.FramePressed(*event); }
void TSelectionFrame::mouseMoveEvent(QMouseEvent* event) { Surface.FrameMoved(*event); }
void TSelectionFrame::mouseReleaseEvent(QMouseEvent* event) { Surface.FrameReleased(*event); }

}  // namespace zindora
