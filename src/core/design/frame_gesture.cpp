/*
 * Turns mouse presses and drags on the selection frame into frame and control bounds. HitFrame
 * takes a point relative to the frame and decides whether the press grabs one of eight handles or
 * moves the frame. TFrameGesture stores that choice on Press, shifts or stretches FrameRect on
 * each Drag, and maps the frame back to control bounds through the frame geometry helpers until
 * Release sets the mode back to mmNone. TCreateGesture tracks a rubber band from Press to Release
 * and yields a creation rectangle only when a kind is chosen and the drag counts as creating. Drag
 * and Release without a Press give none.
 */
#include "core/design/frame_gesture.h"

#include "core/design/kind_groups.h"

namespace zindora {

namespace {

// The handle row at height y of a frame of height h, for the left and right columns.
std::optional<TResizeDirection> ColumnHandle(int y, int h, TResizeDirection top, TResizeDirection middle,
                                             TResizeDirection bottom) {
  // Handle rows are 6 pixels deep at each end: for h = 100, y 0..5 is the top row, y 95..99 is the
  // bottom row, and the middle row is y 48..52 (47 < y < 53).
  if (y <= 5) return top;
  if (y > h - 6) return bottom;
  if (h / 2 - 3 < y && y < h / 2 + 3) return middle;
  return std::nullopt;
}

}  // namespace

TFrameHit HitFrame(TWebObjectType kind, int x, int y, int w, int h) {
  std::optional<TResizeDirection> direction;
  // Columns are tested left, right, then centre, so the left test wins where columns overlap on a
  // narrow frame. Between the side columns, only the centre strip w/2 - 3 < x < w/2 + 3 has
  // handles, and only in the top and bottom rows.
  if (x <= 5) {
    direction = ColumnHandle(y, h, rdTopLeft, rdLeft, rdBottomLeft);
  } else if (x > w - 6) {
    direction = ColumnHandle(y, h, rdTopRight, rdRight, rdBottomRight);
  } else if (w / 2 - 3 < x && x < w / 2 + 3) {
    if (y <= 5) direction = rdTop;
    else if (y > h - 6) direction = rdBottom;
  }
  // A press off every handle, or any press on a position-only kind, starts a move; the direction
  // is then rdTop, which Drag does not read in move mode.
  if (!direction || IsPositionOnly(kind)) return {mmMove, rdTop};
  return {mmResize, *direction};
}

bool TFrameGesture::Press(TWebObjectType kind, const TDesignRect& frame, TDesignPoint at) {
  // A running gesture is not restarted, so a second press keeps the first press's start point and
  // frame.
  if (MouseMode != mmNone) return false;
  const TFrameHit hit = HitFrame(kind, at.X, at.Y, frame.Width, frame.Height);
  Kind = kind;
  MouseMode = hit.Mode;
  ResizeDirection = hit.Direction;
  StartPoint = at;
  FrameRect = frame;
  return true;
}

std::optional<TDesignRect> TFrameGesture::Drag(TDesignPoint at) {
  if (MouseMode == mmMove) {
    // StartPoint is kept while moving because the positions are relative to a frame that has
    // already moved with the mouse, so the offset from the press point is the whole step.
    FrameRect.Top += at.Y - StartPoint.Y;
    FrameRect.Left += at.X - StartPoint.X;
  } else if (MouseMode == mmResize) {
    const int dy = at.Y - StartPoint.Y;
    const int dx = at.X - StartPoint.X;
    const TResizeDirection d = ResizeDirection;
    // Top and left edges move the origin and shrink the size by the same delta, and StartPoint
    // stays because the origin follows the mouse. Bottom and right edges only grow the size, so
    // StartPoint takes the new position and the next delta counts from there. Example: a
    // bottom-right drag from (100,80) to (110,85) adds 10 to Width and 5 to Height.
    if (d == rdTop || d == rdTopRight || d == rdTopLeft) {
      FrameRect.Top += dy;
      FrameRect.Height -= dy;
    }
    if (d == rdBottomRight || d == rdBottom || d == rdBottomLeft) {
      FrameRect.Height += dy;
      StartPoint.Y = at.Y;
    }
    if (d == rdBottomLeft || d == rdLeft || d == rdTopLeft) {
      FrameRect.Left += dx;
      FrameRect.Width -= dx;
    }
    if (d == rdTopRight || d == rdRight || d == rdBottomRight) {
      FrameRect.Width += dx;
      StartPoint.X = at.X;
    }
  } else {
    return std::nullopt;
  }
  return ControlBounds();
}

std::optional<TDesignRect> TFrameGesture::ControlBounds() const {
  if (MouseMode == mmMove) return ControlFromMovedFrame(Kind, FrameRect);
  if (MouseMode == mmResize) return ControlFromResizedFrame(Kind, FrameRect);
  return std::nullopt;
}

std::optional<TDesignRect> TFrameGesture::Release() {
  std::optional<TDesignRect> control = ControlBounds();
  // The bounds are read before the mode is cleared, because ControlBounds gives none once the mode
  // is mmNone.
  MouseMode = mmNone;
  return control;
}

bool TCreateGesture::Press(TDesignPoint at) {
  if (MouseMode != mmNone) return false;
  MouseMode = mmCreate;
  StartPoint = MovePoint = at;
  return true;
}

void TCreateGesture::Drag(TDesignPoint at) {
  if (MouseMode == mmCreate) MovePoint = at;
}

std::optional<TDesignRect> TCreateGesture::Release(TDesignPoint at, bool kindChosen) {
  if (MouseMode != mmCreate) return std::nullopt;
  MouseMode = mmNone;
  MovePoint = at;
  // The band ends even when no component results, so a later Press can start a new one.
  if (!kindChosen || !IsCreatingDrag(StartPoint, at)) return std::nullopt;
  return CreationRect(StartPoint, at);
}

}  // namespace zindora
