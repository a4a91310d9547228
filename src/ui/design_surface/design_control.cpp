#include "ui/design_surface/design_control.h"

#include <QMouseEvent>
#include <QPainter>

#include "core/design/component_bounds.h"
#include "ui/design_surface/design_surface.h"

namespace zindora {

TDesignControl::TDesignControl(TWObject& object, TDesignSurface& surface, QWidget* parent)
    : QWidget(parent), Object(object), Surface(surface) {
  object.VisComp = this;
  setFocusPolicy(Qt::ClickFocus);
  Refresh();
  // Made before its container is shown (a page being opened), it is shown with the container;
  // the move and resize events Qt would then send it for its first geometry have no one to
  // hear them.
  if (parent && !parent->isVisible()) {
    setAttribute(Qt::WA_PendingMoveEvent, false);
    setAttribute(Qt::WA_PendingResizeEvent, false);
  } else {
    show();
  }
}

TDesignControl::~TDesignControl() {
  if (Object.VisComp == this) Object.VisComp = nullptr;
}

void TDesignControl::Refresh() {
  if (const auto bounds = ComponentBounds(Object))
    setGeometry(bounds->Left, bounds->Top, std::max(bounds->Width, 0), std::max(bounds->Height, 0));
  setObjectName(QString::fromStdString(Object.WName));
  update();
}

void TDesignControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintDesignLook(painter, Object, rect(), Surface.ProjectDir(), Cache);
}

void TDesignControl::mousePressEvent(QMouseEvent* event) { Surface.ControlPressed(*this, *event); }
void TDesignControl::mouseMoveEvent(QMouseEvent* event) { Surface.ControlMoved(*this, *event); }
void TDesignControl::mouseReleaseEvent(QMouseEvent* event) { Surface.ControlReleased(*this, *event); }
void TDesignControl::mouseDoubleClickEvent(QMouseEvent* event) { Surface.ControlDoubleClicked(*this, *event); }

}  // namespace zindora
