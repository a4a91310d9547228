/*
 * Paints the page area of a design surface in the edited window's background colour and hands
 * every mouse press, move and release to the surface with a null container. The surface therefore
 * treats the page itself, not a form, as the container that was clicked.
 */
#include "ui/design_surface/page_desktop.h"

#include <QMouseEvent>
#include <QPainter>

#include "core/model/html_window.h"
#include "ui/design_surface/design_look.h"
#include "ui/design_surface/design_surface.h"

namespace zindora {

TPageDesktop::TPageDesktop(TDesignSurface& surface, QWidget* parent) : QWidget(parent), Surface(surface) {
  setObjectName(QStringLiteral("PageDesktop"));
  // A click on the page gives the editor the keyboard (Delete, Ctrl+C, ...).
  setFocusPolicy(Qt::ClickFocus);
}

void TPageDesktop::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor colour = ToQColor(Surface.Window().WBGColor);
  // An invalid colour from the window's background setting falls back to white.
  painter.fillRect(rect(), colour.isValid() ? colour : QColor(Qt::white));
}

// A null container tells the surface that the page area received the event, not a form's control.
void TPageDesktop::mousePressEvent(QMouseEvent* event) { Surface.ContainerPressed(nullptr, *event); }
void TPageDesktop::mouseMoveEvent(QMouseEvent* event) { Surface.ContainerMoved(nullptr, *event); }
void TPageDesktop::mouseReleaseEvent(QMouseEvent* event) { Surface.ContainerReleased(nullptr, *event); }

}  // namespace zindora
