#pragma once
#include "core/generation/build_state.h"

namespace zindora {

class TWHTMLWindow;

// The data-menu pass for a page bound to a data menu entry D: adds to the build's MenuDataLists
// the list named page name + "=" + D's menu-text field. Without predecessor it holds menu text
// and parameter of each distinct pair of D's records, in record order; with a chain of data menu
// entries before D it is nested by the chain's menu texts (ascending, from the root), each
// deepest list holding the pairs of its records. A chain with another kind in it is refused with
// a message and leaves the list empty.
void BuildMenuData(TWHTMLWindow& page, TBuildState& build);

}  // namespace zindora
