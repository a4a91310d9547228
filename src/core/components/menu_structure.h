#pragma once
#include <string>
#include <vector>

#include "core/components/menu_entry.h"
#include "core/components/menu_tree.h"
#include "core/components/page_object.h"

namespace zindora {

class TPrjInfo;
class TWMenu;

// An invisible page component that holds the outline of menu entries the menus show.
//
// From creation until it is cleared the structure stands in its page window's
// WMenuStructureList under its name, which is where the menus find it. Menus that show it
// are listed in WMenuObjects; when the structure goes, they are told to forget it.
class TWMenuStructure : public TWPosPageObject {
public:
  TWMenuStructure(TWHTMLWindow& pg, int x, int y);
  ~TWMenuStructure() override;

  // The entries in outline order. A level is at most one more than the level before it and
  // the first entry has level 0 (the dialog builds the outline as a tree).
  std::vector<TMenuEntry> WPages;
  // The menus that show this structure; not owned. Their names are their current WName.
  std::vector<TWMenu*> WMenuObjects;
  // The names of the menus that showed the structure, as read with it, until bound: a menu
  // that has forgotten the structure (an undone deletion of the structure puts the structure
  // back, but not its menus' references) shows it again.
  std::vector<std::string> WMenuObjectsTempNames;

  // Renames the structure together with its entry in the page window's list.
  void SetName(const std::string& n) override;

  // Removes the menu `fromObj` from WMenuObjects.
  void ClearFromPrev(TWObject* fromObj) override;
  // Takes the structure out of its page window's list.
  void ClearSelf() override;
  // ClearSelf; every menu forgets the structure; the entries and the menu list are emptied.
  void Clear() override;

  // Lists `menu` among the menus that show the structure (once).
  void AddMenu(TWMenu* menu);

  // The value of "Menü-Einträge": the entry texts joined by ", ", stopping once the text has
  // grown beyond 20 characters; "..." follows when entries were left out.
  std::string MenuItemsText() const;

  // The menu-structure dialog is offered only while the project has a page to link to.
  bool CanEditMenuItems() const;
  // The outline as the dialog's tree.
  TMenuTree MenuTree() const;
  // The dialog ended with OK: the entries are rebuilt from the tree in tree order (text,
  // depth, page), the summary is written into the "Menü-Einträge" row and the row is
  // committed. False when the inspector does not show this structure.
  bool CommitMenuTree(TObjectInspector& oi, const TMenuTree& tree);

  // A page record is about to be freed: entries linking to it link to `replacement` (the
  // page a stored entry with an unknown page would get on loading) instead.
  void ReplacePageInfo(const TPageInfo* removed, TPageInfo* replacement);

  using TWPageObject::TakeOverFromOriginal;
  // A template copy takes over the original's entries before the edit of "Menü-Einträge"
  // reaches it, so the dependants show the new outline at once.
  void TakeOverFromOriginal(const TWPageObject& original, TObjectInspectorItem oi) override;

  // Row "Menü-Einträge".
  void SetValueEditor(TObjectInspector& oi) override;
  // "Menü-Einträge" redraws every menu that shows the structure.
  TSetResult SetValue(const std::string& sv, TObjectInspectorItem oi) override;

protected:
  // For kinds built on the menu structure (data menu structures): the kind's own default
  // name, the same registration.
  TWMenuStructure(TWHTMLWindow& pg, TWebObjectType type, int x, int y);

  // Tells the views that these menus need their design text redrawn.
  void RedrawMenus(const std::vector<TWMenu*>& menus) const;
};

// Entries of the menu structures of every open page and template that link to `removed`
// link to the project's first other page instead (none when there is none). Call it before
// a page record is freed, so no entry is left pointing at it.
void ReplacePageInfoInMenus(TPrjInfo& prjInfo, const TPageInfo* removed);

// The entries from the top of the outline down to entry `index`: walking back from it, each
// earlier entry whose level is smaller than the last one taken, until level 0. Indices in
// outline order, ending with `index`; empty when `index` lies outside.
std::vector<std::size_t> MenuPathTo(const std::vector<TMenuEntry>& entries, std::size_t index);

}  // namespace zindora
