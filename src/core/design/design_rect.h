#pragma once

namespace zindora {

// A point on the design surface, in the coordinates of the control it belongs to.
struct TDesignPoint {
  int X = 0;
  int Y = 0;
  bool operator==(const TDesignPoint&) const = default;
};

// A rectangle on the design surface: a control's or the selection frame's bounds.
struct TDesignRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  bool operator==(const TDesignRect&) const = default;
};

}  // namespace zindora
