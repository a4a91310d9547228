/*
 * Converts between a control's bounds and its selection frame, by the group FrameGroupOf assigns:
 * Tight kinds share the control's box, Framed kinds add FrameMargin on every side, and PageLike
 * kinds keep their own frame. It also places the eight resize handles and turns a mouse drag into
 * a creation rectangle.
 */
#include "core/design/frame_geometry.h"

#include <algorithm>
#include <cstdlib>

#include "core/design/kind_groups.h"

namespace zindora {

namespace {

TDesignRect Shrunk(const TDesignRect& r) {
  return {r.Left + FrameMargin, r.Top + FrameMargin, r.Width - 2 * FrameMargin, r.Height - 2 * FrameMargin};
}

// One axis of a resized frame: a negative extent starts the control where the dragged edge
// now is; a framed kind keeps its margin inside the frame on both sides.
void NormalisedAxis(int frameStart, int frameExtent, int margin, int& start, int& extent) {
  // With margin 0, a frame starting at 100 with extent -40 gives start 60 and extent 40; margins
  // that would make the extent negative leave it at 0.
  if (frameExtent < 0) {
    start = frameStart + frameExtent + margin;
    extent = -frameExtent - 2 * margin;
  } else {
    start = frameStart + margin;
    extent = frameExtent - 2 * margin;
  }
  if (extent < 0) extent = 0;
}

}  // namespace

TDesignRect FrameBounds(TWebObjectType kind, const TDesignRect& control, const TDesignRect& frame) {
  switch (FrameGroupOf(kind)) {
    case TFrameGroup::Tight:
      return control;
    case TFrameGroup::PageLike:
      return frame;
    case TFrameGroup::Framed:
      break;
  }
  return {control.Left - FrameMargin, control.Top - FrameMargin, control.Width + 2 * FrameMargin,
          control.Height + 2 * FrameMargin};
}

std::array<TDesignPoint, 8> HandleCorners(int w, int h) {
  // Subtracting 3, half of HandleSize, centres the middle handles on their edges; w 100 gives 47.
  const int midX = w / 2 - 3;
  const int midY = h / 2 - 3;
  const int s = HandleSize;
  return {{{0, 0}, {0, midY}, {0, h - s}, {midX, 0}, {midX, h - s}, {w - s, 0}, {w - s, midY}, {w - s, h - s}}};
}

std::optional<TDesignRect> ControlFromMovedFrame(TWebObjectType kind, const TDesignRect& frame) {
  if (kind == wotListBoxItem) return std::nullopt;
  // A Tight kind's frame is its control; the other kinds lose FrameMargin on each side.
  return FrameGroupOf(kind) == TFrameGroup::Tight ? frame : Shrunk(frame);
}

TDesignRect ControlFromResizedFrame(TWebObjectType kind, const TDesignRect& frame) {
  const TFrameGroup group = FrameGroupOf(kind);
  // PageLike frames are only shrunk; a negative extent is not turned around for them.
  if (group == TFrameGroup::PageLike) return Shrunk(frame);
  const int margin = group == TFrameGroup::Framed ? FrameMargin : 0;
  TDesignRect control;
  NormalisedAxis(frame.Left, frame.Width, margin, control.Left, control.Width);
  NormalisedAxis(frame.Top, frame.Height, margin, control.Top, control.Height);
  return control;
}

TDesignRect CreationRect(TDesignPoint start, TDesignPoint end) {
  // Takes the smaller corner and absolute extents, so dragging from (50, 50) to (20, 80) gives
  // left 20, top 50, width 30, height 30.
  return {std::min(start.X, end.X), std::min(start.Y, end.Y), std::abs(end.X - start.X),
          std::abs(end.Y - start.Y)};
}

bool IsCreatingDrag(TDesignPoint start, TDesignPoint end) {
  return std::abs(end.X - start.X) > 4 || std::abs(end.Y - start.Y) > 4;
}

}  // namespace zindora
