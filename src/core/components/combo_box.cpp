#include "core/components/combo_box.h"

namespace zindora {

// Without a name stem there is no free name to take: the name stays empty.
TWComboBox::TWComboBox(TWHTMLWindow& pg, int x, int y, int w, int h)
    : TWPlaceableRectObject(pg, wotComboBox, x, y, w, h) {}

}  // namespace zindora
