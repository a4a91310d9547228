#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/generation/build_state.h"

namespace zindora {

class TWObject;
struct TMenuEntry;

// The three menus of a page. Each writes a "div" with the menu's list into HtmlLines and its
// rules into ComponentCssLines; a menu without a structure, or whose structure has no
// entries, writes nothing. The page being built decides which entry is the current one.

// A TWVerticalMenu: the whole outline as a nested list, in which the entries away from the
// path to the current page are hidden; the current entry is marked "m_selected" and each
// deeper level is indented by the menu's indent.
void EmitVerticalMenu(TWObject& component, TBuildState& build);
// A TWHorizontalMenu: the whole outline, every entry visible, as a bar with drop-down lists.
void EmitHorizontalMenu(TWObject& component, TBuildState& build);
// A TWBreadcrumbMenu: for each entry that links to the current page, the links of the entries
// above it, each followed by the separator, and the entry's own text.
void EmitBreadcrumbMenu(TWObject& component, TBuildState& build);

// Which entries of a vertical menu are shown on the page `currentPage`: the top level, the
// path down to the entry that links to the page, that entry's siblings and its children.
std::vector<bool> VisibleMenuEntries(const std::vector<TMenuEntry>& entries, std::string_view currentPage);

// A value as a parameter of a link: form encoding (letters, digits and "*-._" stay, every
// other byte of the UTF-8 text becomes "%" and two upper-case hexadecimal digits), with a
// blank as "%20".
std::string MenuLinkParameter(std::string_view value);

}  // namespace zindora
