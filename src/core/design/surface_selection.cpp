/*
 * Works out what a click on the design surface selects and which object becomes the active
 * container, without changing the window. Only ApplySelection writes the result. The click
 * functions return none when the click changes nothing or is refused, so callers apply only a
 * returned selection.
 */
#include "core/design/surface_selection.h"

#include "core/model/html_window.h"

namespace zindora {

namespace {

// Membership is by address among the window's page components, found by a linear scan.
bool Owns(const TWHTMLWindow& window, const TWObject& object) {
  for (const auto& component : window.PageComponents)
    if (component.get() == &object) return true;
  return false;
}

}  // namespace

std::optional<TSurfaceSelection> ClickComponent(TWHTMLWindow& window, TWObject& clicked) {
  if (&clicked == &window) return ClickPage(window);
  if (!Owns(window, clicked) || clicked.IsFromTemplate) return std::nullopt;
  if (clicked.IsContainer) return TSurfaceSelection{&clicked, &clicked};
  // A component without a parent sits directly on the window, which then becomes the container.
  TWObject* parent = clicked.Parent ? clicked.Parent : &window;
  return TSurfaceSelection{&clicked, parent};
}

std::optional<TSurfaceSelection> ClickPage(TWHTMLWindow& window) {
  if (window.ActPageComponent == &window) return std::nullopt;
  return TSurfaceSelection{&window, &window};
}

std::optional<TSurfaceSelection> ClickActiveForm(TWHTMLWindow& window, TWObject& form) {
  if (&ActiveContainer(window) != &form || window.ActPageComponent == &form) return std::nullopt;
  return TSurfaceSelection{&form, &form};
}

TWObject& ActiveContainer(TWHTMLWindow& window) {
  TWObject* container = window.ActContainerComponent;
  // A recorded container that is null, is the window, or is no longer among the components falls
  // back to the window.
  if (!container || container == &window || !Owns(window, *container)) return window;
  return *container;
}

void ApplySelection(TWHTMLWindow& window, const TSurfaceSelection& selection) {
  // The window as container is stored as null, which ActiveContainer reads back as the window.
  window.ActContainerComponent = selection.Container == &window ? nullptr : selection.Container;
  window.ActPageComponent = selection.Selected;
}

}  // namespace zindora
