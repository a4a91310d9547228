#pragma once
#include "core/components/menu_structure.h"

namespace zindora {

// The data menu structure ("DatenMenuestruktur"): a menu structure whose menus expand pages
// bound to a data menu entry into one entry per menu value when the website is built.
class TWDataMenuStructure : public TWMenuStructure {
public:
  TWDataMenuStructure(TWHTMLWindow& pg, int x, int y) : TWMenuStructure(pg, wotDataMenuStructure, x, y) {}
};

}  // namespace zindora
