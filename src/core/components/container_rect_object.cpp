/*
 * Marks each rectangle built here as a container whose children IncludedComponents lists.
 */
#include "core/components/container_rect_object.h"

namespace zindora {

TWContainerRectObject::TWContainerRectObject(TWHTMLWindow& pg, TWebObjectType type, int x, int y, int w, int h)
    : TWPlaceableRectObject(pg, type, x, y, w, h) {
  IsContainer = true;
}

}  // namespace zindora
