#pragma once
#include <optional>

namespace zindora {

class TWHTMLWindow;
class TWObject;

// What a click on the design surface makes current: the selected object (a component, or the
// window itself) and the active container in which new components are drawn (the window
// itself, or a form).
struct TSurfaceSelection {
  TWObject* Selected = nullptr;
  TWObject* Container = nullptr;
  bool operator==(const TSurfaceSelection&) const = default;
};

// A click on a component's control. Template copies cannot be selected on a window that
// inherits them (none). A form becomes the active container itself; any other component makes
// its parent the active container.
std::optional<TSurfaceSelection> ClickComponent(TWHTMLWindow& window, TWObject& clicked);

// A click on the empty page area: the window is selected and becomes the active container;
// none when the window is selected already.
std::optional<TSurfaceSelection> ClickPage(TWHTMLWindow& window);

// A click on the empty area of the active form: the form is selected; none when it is
// selected already or is not the active container.
std::optional<TSurfaceSelection> ClickActiveForm(TWHTMLWindow& window, TWObject& form);

// The active container of the window: the form recorded as active, else the window itself.
TWObject& ActiveContainer(TWHTMLWindow& window);

// Makes the selection the window's: its current object and active container.
void ApplySelection(TWHTMLWindow& window, const TSurfaceSelection& selection);

}  // namespace zindora
