#pragma once
#include "core/model/web_object_type.h"

namespace zindora {

// How the selection frame and the mouse treat a kind on the design surface.
enum class TFrameGroup {
  Tight,     // the frame lies exactly on the control
  PageLike,  // the frame is neither moved nor sized for it
  Framed,    // the frame reaches 6 pixels beyond the control on every side
};

// The frame's margin around a control of a framed kind.
inline constexpr int FrameMargin = 6;

TFrameGroup FrameGroupOf(TWebObjectType kind);

// The kinds that are created with a position only and can be moved but never resized.
bool IsPositionOnly(TWebObjectType kind);

// Framed kinds show a grey border around their control; the three charts show handles only.
bool HasGreyBorder(TWebObjectType kind);

// The kinds that take the keyboard themselves while selected, so that Delete, Ctrl+C, Ctrl+V
// and Ctrl+X edit their text instead of the page.
bool TakesKeys(TWebObjectType kind);

}  // namespace zindora
