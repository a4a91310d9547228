#pragma once
#include <optional>

#include "core/design/design_rect.h"

namespace zindora {

class TWObject;

// The side of the square picture that shows a position-only component (menu structures,
// databases, data sources, data menu structures and items) on the design surface.
inline constexpr int PositionOnlyExtent = 32;

// Where a component's control lies in its container: its left, top, width and height, the
// same box the website gives it. None for objects without a control of their own (page
// windows, list-box entries, which their list draws).
std::optional<TDesignRect> ComponentBounds(const TWObject& object);

}  // namespace zindora
