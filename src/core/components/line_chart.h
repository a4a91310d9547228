#pragma once
#include "core/components/rect_text_object.h"

namespace zindora {

// A line chart: a kind that exists in the enumeration only. It has no fields, rows or value
// rules of its own and no default name; it is neither offered on the palette nor stored nor
// emitted, and its design control is an empty chart.
class TWLineChart : public TWPlaceableRectTextObject {
public:
  TWLineChart(TWHTMLWindow& pg, int x, int y, int w, int h)
      : TWPlaceableRectTextObject(pg, wotLineChart, x, y, w, h) {}
};

}  // namespace zindora
