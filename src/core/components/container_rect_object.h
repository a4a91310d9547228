#pragma once
#include <vector>

#include "core/components/rect_object.h"

namespace zindora {

// A rectangle that holds other components (forms). The page window owns the children; the
// container lists them in placement order. Deleting the container through its window
// (DeleteComponent) deletes the children first, last first, and takes each out of this list.
class TWContainerRectObject : public TWPlaceableRectObject {
public:
  TWContainerRectObject(TWHTMLWindow& pg, TWebObjectType type, int x, int y, int w, int h);

  std::vector<TWObject*> IncludedComponents;  // not owning

  std::vector<TWObject*>* IncludedList() override { return &IncludedComponents; }
};

}  // namespace zindora
