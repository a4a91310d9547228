/*
 * Turns component objects into window components in two stages. ReadComponents and
 * ReadComponentObject build a flat TReadComponentList in document order. PlaceComponents then
 * names each component and hands it to the window. Until then nothing is in the window, so a
 * failed read can be dropped with DiscardComponents.
 */
#include "core/persistence/component_reader.h"

#include "core/components/page_object.h"
#include "core/model/html_window.h"
#include "core/persistence/component_codec.h"
#include "core/persistence/component_keys.h"
#include "core/persistence/json.h"

namespace zindora {

bool IsReadableName(std::string_view name, TReadNames names) {
  if (TWObject::IsValidWName(name)) return true;
  if (names != TReadNames::OwnOrCopy) return false;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = name.find('_', start);
    // With OwnOrCopy, a name split at each "_" passes only when every part is a valid name; "a_b"
    // passes when "a" and "b" do.
    if (!TWObject::IsValidWName(name.substr(start, end == std::string_view::npos ? end : end - start))) return false;
    if (end == std::string_view::npos) return true;
    start = end + 1;
  }
}

bool ReadComponentObject(TJSON& js, TWHTMLWindow& window, TReadNames names, TReadComponentList& list,
                         TWObject* container) {
  std::string type;
  if (!js.GetString("type", type)) return true;
  const TComponentCodec* codec = CodecOfTypeName(type);
  // An unknown type, or a codec without Create, returns true: the object is skipped and reading
  // goes on.
  if (!codec || !codec->Create) return true;

  TReadComponent read;
  if (std::string name; js.GetString("name", name)) {
    // The name is checked before anything is constructed, so a rejected name adds nothing to the
    // list.
    if (!IsReadableName(name, names)) return false;
    read.Name = std::move(name);
  }
  read.Component = codec->Create(window);
  read.Container = container;
  TWPageObject& component = *read.Component;
  // Until it is placed, the component knows its container, so whatever goes with it on a failed
  // read leaves it in order.
  component.Parent = container;
  TComponentReadExtras extras;
  codec->Read(js, component, extras);
  list.push_back(std::move(read));

  // Entries made by the codec follow their owner, with the owner as container. An entry without a
  // name is always taken. A rejected name still leaves that entry in the list.
  for (std::size_t i = 0; i < extras.Entries.size(); ++i) {
    TReadComponent entry{std::move(extras.Entries[i]), &component,
                         i < extras.EntryNames.size() ? extras.EntryNames[i] : std::nullopt};
    const bool readable = !entry.Name || IsReadableName(*entry.Name, names);
    list.push_back(std::move(entry));
    if (!readable) return false;
  }
  // Children are read after the component and its entries are listed, which keeps containers ahead
  // of their children.
  if (component.IsContainer) return ReadComponents(js, window, names, list, &component);
  return true;
}

bool ReadComponents(TJSON& js, TWHTMLWindow& window, TReadNames names, TReadComponentList& list,
                    TWObject* container) {
  if (!EnterObjectArray(js, "components")) return true;
  bool ok = true;
  // Reading stops at the first failure, but the element and the array are still left.
  for (int i = 0; ok && i < ElementCount(js); ++i) {
    if (!EnterElement(js, i)) continue;
    ok = ReadComponentObject(js, window, names, list, container);
    js.SetPrevContainer();
  }
  js.SetPrevContainer();
  return ok;
}

void DiscardComponents(TReadComponentList& list) {
  while (!list.empty()) list.pop_back();
}

void PlaceComponents(TWHTMLWindow& window, TReadComponentList& list, TWObject* parent, std::size_t position) {
  // The window given as parent is passed on as nullptr.
  if (parent == &window) parent = nullptr;
  for (TReadComponent& read : list) {
    TWPageObject& component = *read.Component;
    if (read.Name) {
      component.SetName(*read.Name);
    } else {
      component.SetName(component.GetFreeWName());
    }
    // position rises by one per component, so the components land in list order from the starting
    // position on.
    window.AddComponent(std::move(read.Component), read.Container ? read.Container : parent, position++);
  }
  list.clear();
}

}  // namespace zindora
