/*
 * Implements the visible menus of a page: a common base that links to a menu structure of the same
 * page window, and three kinds that turn its outline into design text. The link runs both ways.
 * SetMenuStructure leaves the old structure's menu list and joins the new one's, ClearFromPrev
 * drops the pointer when the structure goes away, and the "Menüstruktur" row picks a structure by
 * name from the page's WMenuStructureList. After a window is read, BindMenuStructures turns the
 * names stored in the file into these links. Each kind draws with levels recomputed by
 * OutlineLevels, not with the stored ones.
 */
#include "core/components/menu.h"

#include <algorithm>

#include "core/base/number_text.h"
#include "core/components/menu_structure.h"
#include "core/model/html_window.h"
#include "core/model/object_inspector.h"
#include "core/model/project_info.h"

namespace zindora {

namespace {

// The entries with the levels they take in the outline, so what is drawn never depends on
// levels a damaged file may hold.
std::vector<TMenuEntry> SoundOutline(const std::vector<TMenuEntry>& entries) {
  std::vector<TMenuEntry> sound = entries;
  const std::vector<int> levels = OutlineLevels(entries);
  // OutlineLevels gives one level per entry; only the levels change, while the texts and page
  // links are kept.
  for (std::size_t i = 0; i < sound.size(); ++i) sound[i].Level = levels[i];
  return sound;
}

std::string Join(const std::vector<std::string>& parts, const std::string& separator) {
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // The separator goes only between parts: {"a", "b"} with " | " gives "a | b", and no parts
    // give an empty string.
    if (i > 0) text += separator;
    text += parts[i];
  }
  return text;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TWMenu

TWMenu::TWMenu(TWHTMLWindow& pg, TWebObjectType type, int x, int y, int w, int h)
    : TWPlaceableRectTextObject(pg, type, x, y, w, h) {
  WName = GetFreeWName();
}

// Leaving the structure's list on destruction keeps the structure from holding a pointer to this
// gone menu.
TWMenu::~TWMenu() { ClearSelf(); }

void TWMenu::SetMenuStructure(TWMenuStructure* structure) {
  // Leaving first also covers setting the same structure again: the menu leaves and rejoins, and
  // AddMenu never lists it twice.
  ClearSelf();
  WMenuStructure = structure;
  if (structure) structure->AddMenu(this);
}

void TWMenu::ForgetMenuStructure() { WMenuStructure = nullptr; }

void TWMenu::ClearFromPrev(TWObject* fromObj) {
  // A null fromObj or any other object is ignored.
  if (fromObj && fromObj == WMenuStructure) ForgetMenuStructure();
}

void TWMenu::ClearSelf() {
  // Only the structure's list changes; WMenuStructure still points at the structure until
  // SetMenuStructure or Clear replaces or drops it.
  if (WMenuStructure) WMenuStructure->ClearFromPrev(this);
}

void TWMenu::Clear() {
  ClearSelf();
  ForgetMenuStructure();
  WMenuStructureTempName.clear();
  TWPlaceableRectTextObject::Clear();
}

const std::vector<TMenuEntry>* TWMenu::Entries() const {
  // The pointer refers to the structure's own member and stays valid as long as that structure
  // lives.
  return WMenuStructure ? &WMenuStructure->WPages : nullptr;
}

void TWMenu::SetValueEditor(TObjectInspector& oi) {
  TWPlaceableRectTextObject::SetValueEditor(oi);
  std::vector<std::string> names;
  int index = -1;
  for (const auto& [name, object] : WPage->WMenuStructureList) {
    // index marks the first name whose object is the current structure; it stays -1 when the menu
    // shows none or its structure is not listed.
    if (WMenuStructure && object == WMenuStructure && index < 0) index = static_cast<int>(names.size());
    names.push_back(name);
  }
  AddPickListRow(oi, oiiMenuStructure, "Menüstruktur", names, index);
  AddBooleanRow(oi, oiiWordWrap, "Zeilenumbruch", WWordWrap).ReadOnly = false;
}

TSetResult TWMenu::SetValue(const std::string& sv, TObjectInspectorItem oi) {
  const TSetResult result = TWPlaceableRectTextObject::SetValue(sv, oi);
  switch (oi) {
    case oiiMenuStructure: {
      TWMenuStructure* structure = nullptr;
      // The first entry with exactly that name wins. An unknown name, or an object that is not a
      // menu structure, leaves structure null, which unbinds the menu.
      for (const auto& [name, object] : WPage->WMenuStructureList)
        if (name == sv) {
          structure = dynamic_cast<TWMenuStructure*>(object);
          break;
        }
      SetMenuStructure(structure);
      return srApplied;
    }
    case oiiWordWrap:
      WWordWrap = sv == "Ja";
      return srApplied;
    default: return result;
  }
}

std::optional<TNaturalSizeRequest> TWMenu::NaturalSizeRequest() const {
  TNaturalSizeRequest request;
  request.Control = TSelfSizingControl::Menu;
  // The lines come from the kind's DrawMenuText, so each kind sizes itself to its own text; the
  // current width and height go along.
  request.Lines = DrawMenuText();
  request.Font = DesignFont();
  request.WordWrap = WWordWrap;
  request.Width = WWidth;
  request.Height = WHeight;
  return request;
}

// ---------------------------------------------------------------------------------------------
// TWVerticalMenu

TWVerticalMenu::TWVerticalMenu(TWHTMLWindow& pg, int x, int y, int w, int h)
    : TWMenu(pg, wotVerticalMenu, x, y, w, h) {}

std::vector<std::string> TWVerticalMenu::DrawMenuText() const {
  std::vector<std::string> lines;
  if (!Entries()) return lines;
  for (const TMenuEntry& entry : SoundOutline(*Entries()))
    lines.push_back(std::string(2 * static_cast<std::size_t>(entry.Level), ' ') + entry.Text);
  return lines;
}

void TWVerticalMenu::SetValueEditor(TObjectInspector& oi) {
  TWMenu::SetValueEditor(oi);
  oi.AddRow(oiiIndent, "Untermenü-Einzug", FloatToStr(WIndent, FormatSettings()));
  AddPickListRow(oi, oiiIndentUnit, "Untermenü-Einzug-Einheit", WIndentUnitList, static_cast<int>(WIndentUnit));
}

TSetResult TWVerticalMenu::SetValue(const std::string& sv, TObjectInspectorItem oi) {
  const TSetResult result = TWMenu::SetValue(sv, oi);
  switch (oi) {
    case oiiIndent: {
      const auto indent = TryStrToFloat(sv, FormatSettings());
      if (!indent) return srRejected;
      WIndent = *indent;
      return srApplied;
    }
    case oiiIndentUnit:
      WIndentUnit = static_cast<TSizeUnit>(PickListIndex(WIndentUnitList, sv));
      return srApplied;
    default: return result;
  }
}

// ---------------------------------------------------------------------------------------------
// TWHorizontalMenu

TWHorizontalMenu::TWHorizontalMenu(TWHTMLWindow& pg, int x, int y, int w, int h)
    : TWMenu(pg, wotHorizontalMenu, x, y, w, h) {}

std::vector<std::string> TWHorizontalMenu::DrawMenuText() const {
  // No structure or an empty outline gives no line at all, not one empty line.
  if (!Entries() || Entries()->empty()) return {};
  std::vector<std::string> topLevel;
  for (const TMenuEntry& entry : SoundOutline(*Entries()))
    if (entry.Level == 0) topLevel.push_back(entry.Text);
  return {Join(topLevel, " | ")};
}

// ---------------------------------------------------------------------------------------------
// TWBreadcrumbMenu

TWBreadcrumbMenu::TWBreadcrumbMenu(TWHTMLWindow& pg, int x, int y, int w, int h)
    : TWMenu(pg, wotBreadcrumbMenu, x, y, w, h) {}

std::vector<std::string> TWBreadcrumbMenu::DrawMenuText() const {
  if (!Entries() || Entries()->empty()) return {};
  const std::vector<TMenuEntry> entries = SoundOutline(*Entries());
  std::vector<std::size_t> path;
  // The search stops at the first entry linked to a page named like the menu's own page, because
  // path is then no longer empty.
  for (std::size_t i = 0; i < entries.size() && path.empty(); ++i) {
    const TPageInfo* page = entries[i].PageInfo;
    // MenuPathTo gives the indexes from the top-level ancestor down to that entry.
    if (page && page->Name == WPage->WName) path = MenuPathTo(entries, i);
  }
  if (path.empty()) {
    path.push_back(0);
    // Fallback: entry 0, then each following entry as long as it is exactly one level deeper.
    // Levels 0, 1, 2, 1 give the path 0, 1, 2.
    for (std::size_t i = 1; i < entries.size() && entries[i].Level == entries[i - 1].Level + 1; ++i)
      path.push_back(i);
  }
  std::vector<std::string> texts;
  for (std::size_t i : path) texts.push_back(entries[i].Text);
  // The texts are joined with WSeperator as typed, which may be empty.
  return {Join(texts, WSeperator)};
}

void TWBreadcrumbMenu::SetValueEditor(TObjectInspector& oi) {
  TWMenu::SetValueEditor(oi);
  oi.AddRow(oiiSeperator, "Trennzeichen", WSeperator);
}

TSetResult TWBreadcrumbMenu::SetValue(const std::string& sv, TObjectInspectorItem oi) {
  const TSetResult result = TWMenu::SetValue(sv, oi);
  // Rows other than "Trennzeichen" return the result of TWMenu and its base.
  if (oi != oiiSeperator) return result;
  WSeperator = sv;
  return srApplied;
}

// ---------------------------------------------------------------------------------------------

void BindMenuStructures(TWHTMLWindow& window) {
  // Menus and structures are told by their kind before the cast: a cast that fails walks the
  // component's whole class chain, and a page holds mostly other components.
  std::vector<TWMenu*> menus;
  std::vector<TWMenuStructure*> structures;
  for (const auto& component : window.PageComponents) {
    switch (component->WOType) {
      case wotVerticalMenu:
      case wotHorizontalMenu:
      case wotBreadcrumbMenu:
        // The cast still guards the kind check; a component whose cast fails is skipped.
        if (auto* menu = dynamic_cast<TWMenu*>(component.get())) menus.push_back(menu);
        break;
      case wotMenuStructure:
      case wotDataMenuStructure:
        if (auto* structure = dynamic_cast<TWMenuStructure*>(component.get())) structures.push_back(structure);
        break;
      default: break;
    }
  }
  for (TWMenuStructure* structure : structures) {
    // The menus the structure listed come first, in its order; then those that name it.
    for (const std::string& name : structure->WMenuObjectsTempNames)
      for (TWMenu* menu : menus)
        if (menu->WName == name && !menu->WMenuStructure &&
            (menu->WMenuStructureTempName.empty() || menu->WMenuStructureTempName == structure->WName))
          menu->SetMenuStructure(structure);
    // Second pass: every menu whose own stored name is this structure's is bound to it, unless it
    // already shows it.
    for (TWMenu* menu : menus)
      if (menu->WMenuStructure != structure && !menu->WMenuStructureTempName.empty() &&
          menu->WMenuStructureTempName == structure->WName)
        menu->SetMenuStructure(structure);
    // The listed names are dropped once used, so a later call does not bind from them again.
    structure->WMenuObjectsTempNames.clear();
  }
}

}  // namespace zindora
