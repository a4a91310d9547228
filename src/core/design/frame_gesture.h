#pragma once
#include <optional>

#include "core/design/design_rect.h"
#include "core/design/frame_geometry.h"
#include "core/model/value_enums.h"
#include "core/model/web_object_type.h"

namespace zindora {

// What pressing the frame at a point starts.
struct TFrameHit {
  TMouseMode Mode = mmMove;
  TResizeDirection Direction = rdTop;
  bool operator==(const TFrameHit&) const = default;
};

// The handle under (x, y) of a frame of size w × h around a component of `kind`: a resize
// from one of the eight handles, a move anywhere else. Position-only kinds are always moved.
TFrameHit HitFrame(TWebObjectType kind, int x, int y, int w, int h);

// Moving or resizing the selection frame with the left button held, from press to release.
// Mouse positions are relative to the frame as it is now, which is how the frame receives
// them while it moves under the mouse.
class TFrameGesture {
public:
  // Starts a gesture on the frame `frame` of a component of `kind`; false when one is
  // already running.
  bool Press(TWebObjectType kind, const TDesignRect& frame, TDesignPoint at);
  // Follows the mouse: the frame's new bounds, and the control's bounds that go with them
  // (none when the control does not follow, as for list-box entries).
  std::optional<TDesignRect> Drag(TDesignPoint at);
  // Ends the gesture: the control's final bounds, or none when there was no gesture or the
  // control does not follow.
  std::optional<TDesignRect> Release();

  TMouseMode Mode() const { return MouseMode; }
  TResizeDirection Direction() const { return ResizeDirection; }
  const TDesignRect& Frame() const { return FrameRect; }

private:
  std::optional<TDesignRect> ControlBounds() const;

  TWebObjectType Kind = wotPage;
  TMouseMode MouseMode = mmNone;
  TResizeDirection ResizeDirection = rdTop;
  TDesignPoint StartPoint;
  TDesignRect FrameRect;
};

// Dragging the rubber band on the active container to create a component.
class TCreateGesture {
public:
  // Starts the band; false when a gesture is already running.
  bool Press(TDesignPoint at);
  void Drag(TDesignPoint at);
  // Ends the band: the new component's rectangle when a kind is chosen and the drag was long
  // enough, otherwise none.
  std::optional<TDesignRect> Release(TDesignPoint at, bool kindChosen);

  TMouseMode Mode() const { return MouseMode; }
  // The band as it is drawn now.
  TDesignRect Band() const { return CreationRect(StartPoint, MovePoint); }

private:
  TMouseMode MouseMode = mmNone;
  TDesignPoint StartPoint;
  TDesignPoint MovePoint;
};

}  // namespace zindora
