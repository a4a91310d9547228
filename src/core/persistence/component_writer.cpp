/*
 * Writes components as nested objects through the codec of each one's kind. The writer recurses
 * into a container's children, so a whole subtree is written in one call.
 */
#include "core/persistence/component_writer.h"

#include "core/components/page_object.h"
#include "core/persistence/component_codec.h"
#include "core/persistence/json.h"

namespace zindora {

void WriteComponent(TJSON& js, TWObject& component, const TTextAreaHook& onTextArea) {
  js.AddObject("");
  WriteComponentKeys(js, component, onTextArea);
  js.SetPrevContainer();
}

void WriteComponentKeys(TJSON& js, TWObject& component, const TTextAreaHook& onTextArea) {
  js.AddString("name", component.WName);
  auto* placed = dynamic_cast<TWPageObject*>(&component);
  const TComponentCodec* codec = CodecOfKind(component.WOType);
  // "name" is always written. An object that is not a page object, or whose kind has no codec or
  // type name, stops after it.
  if (!placed || !codec || !codec->TypeName) return;
  js.AddString("type", codec->TypeName);
  codec->Write(js, *placed);
  // The hook runs after the kind's keys are written, and only for the two text area kinds.
  if ((component.WOType == wotText || component.WOType == wotText2) && onTextArea) onTextArea(*placed);
  if (!component.IsContainer) return;
  js.AddObjectArray("components");
  if (const std::vector<TWObject*>* children = component.IncludedList())
    for (TWObject* child : *children) WriteComponent(js, *child, onTextArea);
  js.SetPrevContainer();
}

}  // namespace zindora
