#pragma once
#include <array>
#include <optional>

#include "core/design/design_rect.h"
#include "core/model/web_object_type.h"

namespace zindora {

// The handle being dragged while a frame is resized.
enum TResizeDirection {
  rdTop,
  rdTopRight,
  rdRight,
  rdBottomRight,
  rdBottom,
  rdBottomLeft,
  rdLeft,
  rdTopLeft,
};

// The selection frame's bounds around a control of `kind`; page-like kinds leave `frame`
// where it is.
TDesignRect FrameBounds(TWebObjectType kind, const TDesignRect& control, const TDesignRect& frame);

// The top-left corners of the eight 6 × 6 handles of a frame of width w and height h, in the
// frame's own coordinates.
std::array<TDesignPoint, 8> HandleCorners(int w, int h);
inline constexpr int HandleSize = 6;

// The control's bounds that follow a frame being moved; none for list-box entries.
std::optional<TDesignRect> ControlFromMovedFrame(TWebObjectType kind, const TDesignRect& frame);

// The control's bounds that follow a frame being resized: made positive when the frame was
// dragged past its opposite edge (page-like kinds are only shrunk).
TDesignRect ControlFromResizedFrame(TWebObjectType kind, const TDesignRect& frame);

// The rectangle of a new component dragged from `start` to `end`.
TDesignRect CreationRect(TDesignPoint start, TDesignPoint end);

// A drag creates a component only when it covers more than 4 pixels in one direction, so a
// click on the page never creates one.
bool IsCreatingDrag(TDesignPoint start, TDesignPoint end);

}  // namespace zindora
