/*
 * Implements the menu structure, a page object that holds an outline of menu entries. It is
 * registered by name in its page window's WMenuStructureList and keeps the list of menus that show
 * it. Construction, renaming, Clear and destruction keep that name list in step, and destruction
 * and Clear detach the listed menus and ask for them to be redrawn. Outline edits arrive as a
 * TMenuTree committed through the inspector, removed page records are replaced in the structures
 * of all pages and templates, and MenuPathTo finds an entry's ancestors for the breadcrumb menu.
 */
#include "core/components/menu_structure.h"

#include <algorithm>

#include "core/components/menu.h"
#include "core/model/html_window.h"
#include "core/model/object_inspector.h"
#include "core/model/project_info.h"

namespace zindora {

namespace {

std::size_t CodePoints(const std::string& text) {
  // Counts every byte that is not a UTF-8 continuation byte, which is the character count of
  // well-formed UTF-8.
  return static_cast<std::size_t>(std::count_if(
      text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

TWMenuStructure::TWMenuStructure(TWHTMLWindow& pg, int x, int y) : TWMenuStructure(pg, wotMenuStructure, x, y) {}

TWMenuStructure::TWMenuStructure(TWHTMLWindow& pg, TWebObjectType type, int x, int y)
    : TWPosPageObject(pg, type, x, y) {
  WName = GetFreeWName();
  // It is registered under its new name right away, so the page's menus can select it by name.
  WPage->WMenuStructureList.emplace_back(WName, this);
}

TWMenuStructure::~TWMenuStructure() {
  // The menus keep no reference to a structure that is gone; their design text goes blank.
  const std::vector<TWMenu*> menus = std::move(WMenuObjects);
  // clear() is needed because a moved-from vector is valid but not guaranteed to be empty; the
  // moved-out copy then names the menus to detach and redraw.
  WMenuObjects.clear();
  for (TWMenu* menu : menus) menu->ClearFromPrev(this);
  RedrawMenus(menus);
  // Finally the structure's entry leaves the page's name list.
  ClearSelf();
}

void TWMenuStructure::SetName(const std::string& n) {
  // Every list entry of this structure takes the new name before the base renames the object.
  for (auto& [name, object] : WPage->WMenuStructureList)
    if (object == this) name = n;
  TWPosPageObject::SetName(n);
}

void TWMenuStructure::ClearFromPrev(TWObject* fromObj) {
  // Removes every occurrence of the menu; a pointer not in the list changes nothing.
  WMenuObjects.erase(std::remove(WMenuObjects.begin(), WMenuObjects.end(), fromObj), WMenuObjects.end());
}

void TWMenuStructure::ClearSelf() {
  auto& list = WPage->WMenuStructureList;
  list.erase(std::remove_if(list.begin(), list.end(), [this](const auto& entry) { return entry.second == this; }),
             list.end());
}

void TWMenuStructure::Clear() {
  ClearSelf();
  // Each menu leaves the list as it forgets the structure.
  const std::vector<TWMenu*> menus = WMenuObjects;
  for (TWMenu* menu : menus) menu->ClearNext();
  RedrawMenus(menus);
  WPages.clear();
  WMenuObjects.clear();
  TWPosPageObject::Clear();
}

void TWMenuStructure::AddMenu(TWMenu* menu) {
  // Null and already listed menus are ignored, so the list holds each menu once.
  if (menu && std::find(WMenuObjects.begin(), WMenuObjects.end(), menu) == WMenuObjects.end())
    WMenuObjects.push_back(menu);
}

std::string TWMenuStructure::MenuItemsText() const {
  std::string text;
  for (std::size_t i = 0; i < WPages.size(); ++i) {
    // Checked before each entry: texts of 12, 10 and 5 characters give the first two joined by ",
    // " and then "...", because 24 characters exceed 20. The last text added is never cut.
    if (CodePoints(text) > 20) return text + "...";
    if (i > 0) text += ", ";
    text += WPages[i].Text;
  }
  return text;
}

// Entries link to page records, so editing needs at least one.
bool TWMenuStructure::CanEditMenuItems() const { return WPage->PrjInfo.PageInfoList.Count() > 0; }

TMenuTree TWMenuStructure::MenuTree() const { return TMenuTree::FromEntries(WPages); }

bool TWMenuStructure::CommitMenuTree(TObjectInspector& oi, const TMenuTree& tree) {
  // Returns false and changes nothing unless the inspector shows this structure and its
  // "Menü-Einträge" row can be selected.
  if (oi.Object() != this || !oi.SelectRow(oiiMenuItems)) return false;
  WPages = tree.ToEntries();
  // The new summary is set into the row before the commit.
  oi.SetCurrentValue(MenuItemsText());
  oi.Commit();
  return true;
}

void TWMenuStructure::ReplacePageInfo(const TPageInfo* removed, TPageInfo* replacement) {
  bool changed = false;
  for (TMenuEntry& entry : WPages) {
    // Every entry linked to the removed record is relinked; the menus redraw only when an entry
    // changed.
    if (entry.PageInfo != removed) continue;
    entry.PageInfo = replacement;
    changed = true;
  }
  if (changed) RedrawMenus(WMenuObjects);
}

void TWMenuStructure::TakeOverFromOriginal(const TWPageObject& original, TObjectInspectorItem oi) {
  if (oi != oiiMenuItems) return;
  // Copies the original's entries, page links included; the menus are not redrawn here.
  if (const auto* structure = dynamic_cast<const TWMenuStructure*>(&original); structure && structure != this)
    WPages = structure->WPages;
}

void TWMenuStructure::SetValueEditor(TObjectInspector& oi) {
  TWPosPageObject::SetValueEditor(oi);
  TWObjectinspectorItem& row = oi.AddRow(oiiMenuItems, "Menü-Einträge", MenuItemsText());
  row.ReadOnly = true;
  row.EditStyle = esEllipsis;
}

TSetResult TWMenuStructure::SetValue(const std::string& sv, TObjectInspectorItem oi) {
  const TSetResult result = TWPosPageObject::SetValue(sv, oi);
  // CommitMenuTree has already replaced WPages before committing, so applying the row only redraws
  // the menus.
  if (oi != oiiMenuItems) return result;
  RedrawMenus(WMenuObjects);
  return srApplied;
}

void TWMenuStructure::RedrawMenus(const std::vector<TWMenu*>& menus) const {
  // Each menu is notified as changed in its "Menüstruktur" row.
  for (TWMenu* menu : menus) WPage->PrjInfo.Notify({ckObjectChanged, menu, {oiiMenuStructure}});
}

void ReplacePageInfoInMenus(TPrjInfo& prjInfo, const TPageInfo* removed) {
  // The first record other than the removed one takes its place; with none left, the entries link
  // to no page.
  TPageInfo* replacement = nullptr;
  for (const auto& record : prjInfo.PageInfoList)
    if (record.get() != removed) {
      replacement = record.get();
      break;
    }
  // Pages and templates are both searched, and every component is cast, so derived structure kinds
  // are included.
  for (const TWindowList* windows : {&prjInfo.PageList, &prjInfo.TemplateList})
    for (const auto& window : *windows)
      for (const auto& component : window->PageComponents)
        if (auto* structure = dynamic_cast<TWMenuStructure*>(component.get()))
          structure->ReplacePageInfo(removed, replacement);
}

std::vector<std::size_t> MenuPathTo(const std::vector<TMenuEntry>& entries, std::size_t index) {
  // An index past the end gives an empty path.
  if (index >= entries.size()) return {};
  std::vector<std::size_t> path{index};
  int last = entries[index].Level;
  // Walks backwards, taking each earlier entry whose level is lower than the last one taken, until
  // level 0 is reached. Levels 0, 1, 1, 2 with index 3 give the path 0, 2, 3.
  for (std::size_t i = index; i-- > 0 && last > 0;) {
    if (entries[i].Level >= last) continue;
    path.push_back(i);
    last = entries[i].Level;
  }
  std::reverse(path.begin(), path.end());
  return path;
}

}  // namespace zindora
