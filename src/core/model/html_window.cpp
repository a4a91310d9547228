#include "core/model/html_window.h"

#include <algorithm>

#include "core/model/project_info.h"

namespace zindora {

TWHTMLWindow::TWHTMLWindow(TPrjInfo& prjInfo, TWebObjectType type) : TWObject(type), PrjInfo(prjInfo) {
  IsContainer = true;
}

TWHTMLWindow::~TWHTMLWindow() {
  ActPageComponent = nullptr;
  ActContainerComponent = nullptr;
  IncludedComponents.clear();
  // Last first, while the window is still whole.
  while (!PageComponents.empty()) PageComponents.pop_back();
}

bool TWHTMLWindow::IsFreeWName(const std::string& testname) const {
  return testname != WName && GetPageComponent(testname) == nullptr;
}

TWObject* TWHTMLWindow::GetPageComponent(const std::string& objName) const {
  for (const auto& component : PageComponents)
    if (component->WName == objName) return component.get();
  return nullptr;
}

TWObject& TWHTMLWindow::AddComponent(std::unique_ptr<TWObject> component, TWObject* container,
                                     std::size_t position) {
  TWObject& added = *component;
  TWObject* parent = container ? container : this;
  added.Parent = parent;
  if (std::vector<TWObject*>* children = parent->IncludedList()) children->push_back(&added);
  position = std::min(position, PageComponents.size());
  PageComponents.insert(PageComponents.begin() + static_cast<std::ptrdiff_t>(position), std::move(component));
  PrjInfo.Notify({ckObjectAdded, &added, {}});
  return added;
}

void TWHTMLWindow::DeleteComponent(TWObject* component) {
  const auto owned = [this](const TWObject* c) {
    return std::find_if(PageComponents.begin(), PageComponents.end(),
                        [c](const std::unique_ptr<TWObject>& p) { return p.get() == c; });
  };
  if (!component || component == this || owned(component) == PageComponents.end()) return;

  if (std::vector<TWObject*>* children = component->IncludedList()) {
    const std::vector<TWObject*> contained = *children;
    children->clear();
    for (auto it = contained.rbegin(); it != contained.rend(); ++it) DeleteComponent(*it);
  }
  if (component->Parent) {
    if (std::vector<TWObject*>* siblings = component->Parent->IncludedList())
      siblings->erase(std::remove(siblings->begin(), siblings->end(), component), siblings->end());
  }
  if (ActPageComponent == component) ActPageComponent = this;
  if (ActContainerComponent == component) ActContainerComponent = nullptr;

  PrjInfo.Notify({ckObjectRemoved, component, {}});
  const bool fromTemplate = component->IsFromTemplate;
  PageComponents.erase(owned(component));
  if (!fromTemplate) PrjInfo.SetModified(this, true);
}

TSetResult TWHTMLWindow::SetValue(const std::string& sv, TObjectInspectorItem oi) {
  return SetValue(sv, oi, *this);
}

TSetResult TWHTMLWindow::SetValue(const std::string& sv, TObjectInspectorItem oi, TWHTMLWindow& /*parentPage*/) {
  return TWObject::SetValue(sv, oi);
}

void TWHTMLWindow::HandOnEdit(TWObject& /*source*/, const std::string& /*sv*/, TObjectInspectorItem /*oi*/) {}

TWHTMLPage::TWHTMLPage(TPrjInfo& prjInfo) : TWHTMLWindow(prjInfo, wotPage) {
  WName = prjInfo.GetFreePageWName();
}

TWHTMLTemplate::TWHTMLTemplate(TPrjInfo& prjInfo) : TWHTMLWindow(prjInfo, wotTemplate) {
  WName = prjInfo.GetFreeTemplateWName();
}

void TWHTMLTemplate::HandOnEdit(TWObject& /*source*/, const std::string& /*sv*/, TObjectInspectorItem /*oi*/) {
  // The propagation of template edits to the dependent pages and templates goes here.
}

}  // namespace zindora
