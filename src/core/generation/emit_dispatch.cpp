#include "core/generation/emit_dispatch.h"

#include "core/model/web_object.h"

namespace zindora {

void EmitComponents(TWObject& container, TBuildState& build) {
  std::vector<TWObject*>* children = container.IncludedList();
  if (!children) return;
  // An emitter never changes the lists; a copy keeps the walk safe all the same.
  const std::vector<TWObject*> components = *children;
  for (TWObject* component : components)
    if (component) EmitComponent(*component, build);
}

void EmitComponent(TWObject& component, TBuildState& build) {
  if (const TEmitter emitter = EmitterFor(component.WOType)) emitter(component, build);
  build.HtmlLines.Add();
}

}  // namespace zindora
