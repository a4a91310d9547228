/*
 * Keeps the editor's tab list and the page list's two name lists with their selections, and tells
 * changes to the project's observers as ckWorkspace. The workspace registers as an observer of the
 * project in its constructor and unregisters in its destructor, so tabs follow the ckObjectAdded
 * and ckObjectRemoved of page windows and names follow renames. Active tab and selections use -1
 * for none and are shifted to stay on the same entry when items before them are erased. Most
 * setters return without notifying when nothing would change.
 */
#include "core/commands/editor_workspace.h"

#include <algorithm>

#include "core/model/html_window.h"
#include "core/model/project_info.h"

namespace zindora {

// The project is held by reference, so it must outlive the workspace.
TEditorWorkspace::TEditorWorkspace(TPrjInfo& prjInfo) : PrjInfo(prjInfo) { PrjInfo.AddObserver(this); }

TEditorWorkspace::~TEditorWorkspace() { PrjInfo.RemoveObserver(this); }

TWHTMLWindow* TEditorWorkspace::Tab(int index) const {
  // Any index outside the tabs, -1 included, gives nullptr, so ActiveWindow is null when no tab is
  // active.
  return index >= 0 && index < TabCount() ? Tabs[static_cast<std::size_t>(index)] : nullptr;
}

int TEditorWorkspace::IndexOfTab(const TWHTMLWindow* window) const {
  const auto it = std::find(Tabs.begin(), Tabs.end(), window);
  return it == Tabs.end() ? -1 : static_cast<int>(it - Tabs.begin());
}

void TEditorWorkspace::SetActiveTab(int index) {
  // Every index outside [0, TabCount) becomes -1; nothing is told when the active tab stays the
  // same.
  const int active = index >= 0 && index < TabCount() ? index : -1;
  if (active == Active) return;
  Active = active;
  Tell();
}

void TEditorWorkspace::ClearTabs() {
  // Nothing is told when there is neither a tab nor an active index to clear.
  if (Tabs.empty() && Active < 0) return;
  while (!Tabs.empty()) Tabs.pop_back();
  Active = -1;
  Tell();
}

// The change carries no object and no items, only its kind.
void TEditorWorkspace::Tell() { PrjInfo.Notify({ckWorkspace, nullptr, {}}); }

TEditorWorkspace::TListKind TEditorWorkspace::ListKindOf(const TWHTMLWindow& window) {
  // Every window type other than wotTemplate belongs to the page list.
  return window.WOType == wotTemplate ? lkTemplates : lkPages;
}

std::string TEditorWorkspace::SelectedName(TListKind kind) const {
  const std::vector<std::string>& names = Names(kind);
  const int selected = Selected(kind);
  // A selection of -1, or one past the end, gives an empty name.
  return selected >= 0 && selected < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(selected)]
                                                                      : std::string();
}

void TEditorWorkspace::AddName(TListKind kind, const std::string& name) {
  // Names are not checked for duplicates; with a name listed twice, RemoveName and SelectName find
  // the first.
  List(kind).push_back(name);
  Tell();
}

void TEditorWorkspace::RemoveName(TListKind kind, std::string_view name) {
  std::vector<std::string>& names = List(kind);
  const auto it = std::find(names.begin(), names.end(), name);
  if (it == names.end()) return;
  const int index = static_cast<int>(it - names.begin());
  names.erase(it);
  int& selected = Selection(kind);
  // Example: names a, b, c with b selected (1); removing a (index 0) moves the selection to 0,
  // still b; removing b clears it to -1.
  if (selected == index) {
    selected = -1;
  } else if (selected > index) {
    --selected;
  }
  Tell();
}

void TEditorWorkspace::SelectName(TListKind kind, std::string_view name) {
  const std::vector<std::string>& names = List(kind);
  const auto it = std::find(names.begin(), names.end(), name);
  const int selected = it == names.end() ? -1 : static_cast<int>(it - names.begin());
  // No notification when the selection is already there, including -1 for a name not in the list.
  if (Selection(kind) == selected) return;
  Selection(kind) = selected;
  Tell();
}

void TEditorWorkspace::ClearSelection(TListKind kind) {
  if (Selection(kind) < 0) return;
  Selection(kind) = -1;
  Tell();
}

void TEditorWorkspace::ClearLists() {
  if (TemplateNames.empty() && PageNames.empty() && SelectedTemplate < 0 && SelectedPage < 0) return;
  TemplateNames.clear();
  PageNames.clear();
  SelectedTemplate = -1;
  SelectedPage = -1;
  Tell();
}

void TEditorWorkspace::Changed(const TChange& change) {
  // Changes without an object, or about objects that are not page windows, are ignored; the cast
  // relies on IsPageWindow.
  if (!change.Object || !change.Object->IsPageWindow()) return;
  auto* window = static_cast<TWHTMLWindow*>(change.Object);
  if (change.Kind == ckObjectAdded) AddTab(window);
  if (change.Kind == ckObjectRemoved) RemoveTab(window);
  // Only a ckObjectChanged listing oiiName among its items rebuilds the name list of that window's
  // kind.
  if (change.Kind == ckObjectChanged &&
      std::find(change.Items.begin(), change.Items.end(), oiiName) != change.Items.end())
    NamesFromRecords(ListKindOf(*window));
}

void TEditorWorkspace::NamesFromRecords(TListKind kind) {
  // The lists hold the record names in record order, so a renamed window's record gives its
  // entry the new name.
  const TPageInfoList& records = kind == lkTemplates ? PrjInfo.TemplateInfoList : PrjInfo.PageInfoList;
  std::vector<std::string>& names = List(kind);
  // When the list and the records differ in count, the names are left as they are and nothing is
  // told.
  if (static_cast<int>(names.size()) != records.Count()) return;
  for (int i = 0; i < records.Count(); ++i) names[static_cast<std::size_t>(i)] = records[i].Name;
  Tell();
}

void TEditorWorkspace::AddTab(TWHTMLWindow* window) {
  int index = IndexOfTab(window);
  if (index < 0) {
    // Template tabs come first, in opening order; page tabs follow.
    if (window->WOType == wotTemplate) {
      // A new template goes after the template tabs already open: with tabs T1, T2, P1 it is
      // inserted at 2, ahead of P1.
      index = static_cast<int>(std::count_if(Tabs.begin(), Tabs.end(),
                                             [](const TWHTMLWindow* w) { return w->WOType == wotTemplate; }));
    } else {
      index = TabCount();
    }
    Tabs.insert(Tabs.begin() + index, window);
  }
  // A window that has a tab already just becomes active again; Tell runs even when it was active
  // before.
  Active = index;
  Tell();
}

void TEditorWorkspace::RemoveTab(const TWHTMLWindow* window) {
  const int index = IndexOfTab(window);
  if (index < 0) return;
  Tabs.erase(Tabs.begin() + index);
  // Example: tabs A, B, C with C active (2); closing C leaves A, B with B active (1); closing A
  // instead keeps C active at index 1; closing the only tab leaves -1.
  if (Active == index) {
    // The next tab takes the place of the closed one; after the last, the one before it.
    Active = index < TabCount() ? index : TabCount() - 1;
  } else if (Active > index) {
    --Active;
  }
  Tell();
}

}  // namespace zindora
