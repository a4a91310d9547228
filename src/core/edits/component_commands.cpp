/*
 * Creates, deletes and re-texts components of a page or template window, and carries each change
 * to the copies held by open dependent windows. Creation places and sizes the component, then on a
 * template writes its keys to JSON and copies them into dependants under its own name and its
 * children's names. Deletion removes the copies found by template-path name before removing the
 * original. Rich text is matched to copies by name pattern across open templates and pages, and
 * every area changed is notified.
 */
#include "core/edits/component_commands.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/components/page_object.h"
#include "core/components/rect_object.h"
#include "core/model/html_window.h"
#include "core/model/project_info.h"
#include "core/persistence/clipboard.h"
#include "core/persistence/component_codec.h"
#include "core/persistence/component_writer.h"
#include "core/persistence/json.h"
#include "core/persistence/text_area_content.h"
#include "core/persistence/text_content_buffer.h"

namespace zindora {

TWObject* CreateComponent(TWHTMLWindow& window, TWebObjectType kind, TWObject* container, const TComponentRect& rect) {
  const TComponentCodec* codec = CodecOfKind(kind);
  if (!codec || !codec->Create) return nullptr;
  // A container that is the window itself, is not a container, or belongs to another window is
  // treated as none, so the component goes onto the window's top level.
  if (container == &window || (container && (!container->IsContainer || container->PageWindow() != &window)))
    container = nullptr;
  std::unique_ptr<TWPageObject> created = codec->Create(window);
  // Only positioned kinds take Left and Top from the rectangle, and only rectangle kinds below
  // take Width and Height. Other kinds keep their defaults.
  if (auto* placed = dynamic_cast<TWPosPageObject*>(created.get())) {
    placed->WLeft = rect.Left;
    placed->WTop = rect.Top;
  }
  if (auto* sized = dynamic_cast<TWRectObject*>(created.get()); sized) {
    sized->WWidth = rect.Width;
    sized->WHeight = rect.Height;
  }
  TWObject& component = window.AddComponent(std::move(created), container);

  if (auto* tmpl = dynamic_cast<TWHTMLTemplate*>(&window)) {
    TJSON js;
    WriteComponentKeys(js, component, nullptr);
    std::vector<std::string> names{component.WName};
    if (const std::vector<TWObject*>* children = component.IncludedList())
      for (const TWObject* child : *children) names.push_back(child->WName);
    // The copies go under the same container as the original, or under the window when there is
    // none, and carry the names of the component and its children.
    CopyIntoDependants(*tmpl, js, container ? container : &window, names, 0, TTextContentBuffer());
  }

  // The selection is announced only when the current object actually changes.
  if (window.ActPageComponent != &component) {
    window.ActPageComponent = &component;
    window.PrjInfo.Notify({ckSelection, &component, {}});
  }
  return &component;
}

bool DeleteComponentWithCopies(TWHTMLWindow& window, TWObject& component) {
  const auto owned = std::find_if(window.PageComponents.begin(), window.PageComponents.end(),
                                  [&](const auto& c) { return c.get() == &component; });
  // Refused for the window itself, for an object not in the window's own component list, and for a
  // template copy.
  if (&component == &window || owned == window.PageComponents.end() || component.IsFromTemplate) return false;

  if (auto* tmpl = dynamic_cast<TWHTMLTemplate*>(&window)) {
    // A name ending in the successor's name and the component's would also take the copy of the
    // successor's own component of that name; the full template path names only this one's.
    for (TWHTMLWindow* dependant : tmpl->GetOpenDependentTemplatesAndPages()) {
      TWObject* copy = dependant->GetPageComponent(dependant->GetPrevPath(window.WName) + "_" + component.WName);
      // Only a copy marked as coming from a template is deleted, so a dependant's own component
      // with the same name stays.
      if (copy && copy->IsFromTemplate) dependant->DeleteComponent(copy);
    }
  }
  window.DeleteComponent(&component);
  return true;
}

namespace {

// Whether `name` names a copy of the template's component `areaName`.
bool IsCopyName(const std::string& name, const std::string& templateName, const std::string& areaName) {
  const std::size_t first = name.find('_');
  if (first == std::string::npos) return false;
  // Only the first and last underscore parts are compared. With template "Basis" and area "Logo",
  // both "Basis_Unterseite_Logo" and "Basis_Logo" match, while "Logo" (no underscore) does not.
  return name.substr(0, first) == templateName && name.substr(name.rfind('_') + 1) == areaName;
}

}  // namespace

bool SetRichTextWithCopies(TWObject& area, const std::string& content) {
  auto* component = dynamic_cast<TWPageObject*>(&area);
  std::string* text = component ? RichTextOf(*component) : nullptr;
  TWHTMLWindow* window = area.PageWindow();
  // Nothing is written or notified when the text is unchanged.
  if (!text || !window || area.IsFromTemplate || *text == content) return false;
  *text = content;
  TPrjInfo& prjInfo = window->PrjInfo;
  prjInfo.Notify({ckObjectChanged, &area, {}});
  // Only a template passes its text on to copies.
  if (window->WOType != wotTemplate) return true;

  for (const TWindowList* list : {&prjInfo.TemplateList, &prjInfo.PageList}) {
    for (const auto& open : *list) {
      if (open.get() == window) continue;
      for (const auto& candidate : open->PageComponents) {
        auto* copy = dynamic_cast<TWPageObject*>(candidate.get());
        if (!copy || copy->WOType != area.WOType || !IsCopyName(copy->WName, window->WName, area.WName)) continue;
        if (std::string* copyText = RichTextOf(*copy); copyText && *copyText != content) {
          *copyText = content;
          prjInfo.Notify({ckObjectChanged, copy, {}});
        }
        // Each window stops at its first matching copy, even when that copy already held the text.
        break;
      }
    }
  }
  return true;
}

}  // namespace zindora
