#pragma once
#include "core/components/rect_object.h"

namespace zindora {

// The combo box: a kind that exists without behaviour. It has no name stem, rows or value rules
// of its own, no look and no setter (SetAllValues passes it by).
class TWComboBox : public TWPlaceableRectObject {
public:
  TWComboBox(TWHTMLWindow& pg, int x, int y, int w, int h);
};

}  // namespace zindora
