#pragma once
#include "core/components/rect_text_object.h"

namespace zindora {

// A pie chart: a kind that exists in the enumeration only. It has no fields, rows or value
// rules of its own and no default name; it is neither offered on the palette nor stored nor
// emitted, and its design control is an empty chart.
class TWPieChart : public TWPlaceableRectTextObject {
public:
  TWPieChart(TWHTMLWindow& pg, int x, int y, int w, int h)
      : TWPlaceableRectTextObject(pg, wotPieChart, x, y, w, h) {}
};

}  // namespace zindora
