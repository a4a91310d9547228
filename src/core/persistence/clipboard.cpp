/*
 * Copies a component to the clipboard as one JSON object and pastes it back. CopyComponent writes
 * the component's keys, with its project file and page name in front, sends the text through the
 * project's UiPort and resets every paste counter. Any rich text goes into the buffer rather than
 * the JSON. PasteFromClipboard reads the text once, picks the target container and an offset, and
 * builds the components with PasteInto. When the window is a template, the same JSON is read again
 * by PasteInto for each open dependant, so every window gets components of its own, named as
 * template copies.
 */
#include "core/persistence/clipboard.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "core/ports/ui_port.h"
#include "core/model/html_window.h"
#include "core/model/project_info.h"
#include "core/persistence/component_codec.h"
#include "core/persistence/component_reader.h"
#include "core/persistence/component_writer.h"
#include "core/persistence/json.h"
#include "core/persistence/text_area_content.h"
#include "core/persistence/text_content_buffer.h"

namespace zindora {

namespace {

// The sum is formed in long long and clamped, so a large paste offset cannot overflow: INT_MAX + 5
// stays INT_MAX.
int OffsetBy(int value, long long offset) {
  return static_cast<int>(std::clamp<long long>(value + offset, INT_MIN, INT_MAX));
}

// Reads the clipboard's component once more for `window` and takes it in under `parent` from
// `position` on. `names` holds the name each component takes; every component has its offset,
// data bindings dropped and text areas the buffer's text. Returns the names given.
std::vector<std::string> PasteInto(TJSON& js, TWHTMLWindow& window, TWObject* parent, std::size_t position,
                                   const std::vector<std::string>* copyNames, const std::string& copyPath,
                                   const std::string& templateName, long long offset,
                                   const TTextContentBuffer& buffer) {
  TReadComponentList list;
  // A failed or empty read discards whatever was built, and the empty result tells the caller that
  // nothing was pasted.
  if (!ReadComponentObject(js, window, TReadNames::OwnOrCopy, list) || list.empty()) {
    DiscardComponents(list);
    return {};
  }
  // Only the first entry, the pasted component itself, is moved by the offset; the entries read
  // after it keep their stored positions.
  if (auto* top = dynamic_cast<TWPosPageObject*>(list.front().Component.get())) {
    top->WTop = OffsetBy(top->WTop, offset);
    top->WLeft = OffsetBy(top->WLeft, offset);
  }
  std::vector<std::string> given;
  // A window as target means no container, so top-level components are added with a null
  // container.
  if (parent == &window) parent = nullptr;
  for (std::size_t i = 0; i < list.size(); ++i) {
    TReadComponent& read = list[i];
    TWPageObject& component = *read.Component;
    if (copyNames) {
      // A copy is named by the window's path, "_" and the name at the same index in copyNames:
      // path "A" with name "Bild2" gives "A_Bild2". Past the end of copyNames, the name as read is
      // used.
      component.SetName(copyPath + "_" + (i < copyNames->size() ? (*copyNames)[i] : component.WName));
      component.IsFromTemplate = true;
      component.FromTemplateName = templateName;
    } else if (read.Name && TWObject::IsValidWName(*read.Name) && window.IsFreeWName(*read.Name)) {
      component.SetName(*read.Name);
    } else {
      component.SetName(component.GetFreeWName());
    }
    given.push_back(component.WName);
    // Bindings are dropped only for kinds whose codec supplies ForgetDataBindings.
    if (const TComponentCodec* codec = CodecOfKind(component.WOType); codec && codec->ForgetDataBindings)
      codec->ForgetDataBindings(component);
    // Every rich-text component of the paste takes the same buffer text.
    if (std::string* content = RichTextOf(component)) *content = buffer.Content;
    // Entries read inside a container go into that container; the rest go under the target. The
    // position increases each time, so the pasted entries stay together and in read order.
    window.AddComponent(std::move(read.Component), read.Container ? read.Container : parent, position++);
  }
  list.clear();
  return given;
}

}  // namespace

bool CopyComponent(TWObject& component, TTextContentBuffer& buffer) {
  TWHTMLWindow* window = component.PageWindow();
  // Components without a window, and page windows themselves, cannot be copied.
  if (!window || window == &component) return false;
  TPrjInfo& prjInfo = window->PrjInfo;
  // The root holds the one object, which the clipboard text is: "{" … "}" without indentation.
  TJSON js;
  js.AddObject("");
  js.AddString("fromProject", prjInfo.FileName);
  js.AddString("fromPage", window->WName);
  WriteComponentKeys(js, component, [&buffer](TWPageObject& area) {
    if (const std::string* content = RichTextOf(area)) buffer.Content = *content;
  });
  js.SetPrevContainer();
  const bool copied = prjInfo.UiPort && js.ToClipboard(*prjInfo.UiPort);
  // The counters are reset even when setting the clipboard fails, so the next paste starts at
  // offset 0, or 5 on the source page.
  for (const auto& page : prjInfo.PageList) page->PasteCount = 0;
  window->PasteCount = 0;
  return copied;
}

void CopyIntoDependants(TWHTMLTemplate& tmpl, TJSON& js, TWObject* target, const std::vector<std::string>& names,
                        long long offset, const TTextContentBuffer& buffer) {
  // Each open dependant gets its own path for the template, which every copy name starts with.
  for (TWHTMLWindow* dependant : tmpl.GetOpenDependentTemplatesAndPages()) {
    const std::string path = dependant->GetPrevPath(tmpl.WName);
    TWObject* parent = dependant;
    // For a target inside the template, the dependant's copy of that container is looked up by
    // path and name. A dependant without such a copy, or whose copy is no container, gets nothing.
    if (target && target != &tmpl) {
      parent = dependant->GetPageComponent(path + "_" + target->WName);
      if (!parent || !parent->IsContainer) continue;
    }
    // Behind the copies the dependant has, ahead of its own components.
    const auto firstOwn = std::find_if(dependant->PageComponents.begin(), dependant->PageComponents.end(),
                                       [](const auto& c) { return !c->IsFromTemplate; });
    // The index of the first own component, or the end of the list when all of them are copies.
    const auto position = static_cast<std::size_t>(firstOwn - dependant->PageComponents.begin());
    PasteInto(js, *dependant, parent, position, &names, path, tmpl.WName, offset, buffer);
  }
}

bool PasteFromClipboard(TWHTMLWindow& window, TTextContentBuffer& buffer, std::vector<std::string>* pasted) {
  TPrjInfo& prjInfo = window.PrjInfo;
  TJSON js;
  std::string type;
  const bool readable = prjInfo.UiPort && js.FromClipboard(*prjInfo.UiPort) && js.GetString("type", type) &&
                        CodecOfTypeName(type) && CodecOfTypeName(type)->Create;

  TWObject* target = window.ActPageComponent;
  // The target falls back from the current component, when it is no container, to the active
  // container and then to the window itself.
  if (!target || !target->IsContainer) target = window.ActContainerComponent ? window.ActContainerComponent : &window;
  std::string fromProject, fromPage;
  js.GetString("fromProject", fromProject);
  js.GetString("fromPage", fromPage);
  // With PasteCount 2, a paste on the source page of the same project has offset 5*2+5 = 15
  // pixels; on another page the offset is 10.
  long long offset = 5LL * window.PasteCount;
  if (fromPage == window.WName && fromProject == prjInfo.FileName) offset += 5;

  // In the window itself, the new components go behind all existing ones.
  const std::vector<std::string> names =
      readable ? PasteInto(js, window, target, window.PageComponents.size(), nullptr, {}, {}, offset, buffer)
               : std::vector<std::string>{};
  // An unreadable clipboard and a failed read both lead here, with a single message.
  if (names.empty()) {
    if (prjInfo.UiPort)
      prjInfo.UiPort->ShowMessage("Fehler beim Einlesen der Daten aus der Zwischenablage!", TMsgIcon::Error, "");
    return false;
  }
  ++window.PasteCount;
  if (pasted) *pasted = names;

  // The dependants get the same offset and the names the template's components took.
  if (auto* tmpl = dynamic_cast<TWHTMLTemplate*>(&window)) CopyIntoDependants(*tmpl, js, target, names, offset, buffer);
  return true;
}

}  // namespace zindora
