/*
 * Gives a component's box on the design surface: full bounds for TWRectObject instances, a
 * PositionOnlyExtent square at the position of TWPosPageObject instances, and none for page
 * windows, list-box items or other objects.
 */
#include "core/design/component_bounds.h"

#include "core/components/rect_object.h"
#include "core/design/kind_groups.h"

namespace zindora {

std::optional<TDesignRect> ComponentBounds(const TWObject& object) {
  if (object.IsPageWindow() || object.WOType == wotListBoxItem) return std::nullopt;
  if (const auto* rect = dynamic_cast<const TWRectObject*>(&object))
    return TDesignRect{rect->WLeft, rect->WTop, rect->WWidth, rect->WHeight};
  if (const auto* pos = dynamic_cast<const TWPosPageObject*>(&object))
    return TDesignRect{pos->WLeft, pos->WTop, PositionOnlyExtent, PositionOnlyExtent};
  return std::nullopt;
}

}  // namespace zindora
