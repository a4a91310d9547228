#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/model/model_observer.h"

namespace zindora {

class TPrjInfo;
class TWHTMLWindow;

// What the project commands change in the editor window and the page list, kept apart from
// the toolkit: one tab per page window shown in the editor (template tabs ahead of page tabs,
// each group in opening order) with the active tab, and the page list's two name lists with
// their selection. The editor's tab control and the page list show this state.
//
// The tabs follow the page windows themselves: a window that is shown (opened on the design
// surface) gets its tab and it becomes the active one; a window that is hidden, or emptied out
// of the project, loses its tab, and when that was the active tab the next one becomes active,
// else the one before. Every change is told to the project's observers as ckWorkspace.
class TEditorWorkspace : public TModelObserver {
public:
  enum TListKind { lkTemplates, lkPages };

  explicit TEditorWorkspace(TPrjInfo& prjInfo);
  ~TEditorWorkspace() override;
  TEditorWorkspace(const TEditorWorkspace&) = delete;
  TEditorWorkspace& operator=(const TEditorWorkspace&) = delete;

  // Tabs.
  int TabCount() const { return static_cast<int>(Tabs.size()); }
  TWHTMLWindow* Tab(int index) const;
  int IndexOfTab(const TWHTMLWindow* window) const;  // -1 when the window has no tab
  int ActiveTab() const { return Active; }            // -1 when no tab is active
  TWHTMLWindow* ActiveWindow() const { return Tab(Active); }
  // Makes the tab active; an index outside the tabs makes none active.
  void SetActiveTab(int index);
  // Closes every tab, last first.
  void ClearTabs();

  // The page list.
  static TListKind ListKindOf(const TWHTMLWindow& window);
  const std::vector<std::string>& Names(TListKind kind) const { return kind == lkTemplates ? TemplateNames : PageNames; }
  int Selected(TListKind kind) const { return kind == lkTemplates ? SelectedTemplate : SelectedPage; }
  std::string SelectedName(TListKind kind) const;
  void AddName(TListKind kind, const std::string& name);
  // Removes the first entry of that name; the selection stays on the same entry, or none
  // when the selected entry was removed.
  void RemoveName(TListKind kind, std::string_view name);
  // Selects the first entry of that name, none when there is no such entry.
  void SelectName(TListKind kind, std::string_view name);
  void ClearSelection(TListKind kind);
  void ClearLists();

  // Tabs come and go with the windows' ckObjectAdded and ckObjectRemoved; a renamed window's
  // entry in the page list takes the new name.
  void Changed(const TChange& change) override;

private:
  // Every change of the tabs or the page list is told to the project's observers (ckWorkspace).
  void Tell();
  void AddTab(TWHTMLWindow* window);
  void RemoveTab(const TWHTMLWindow* window);
  void NamesFromRecords(TListKind kind);
  std::vector<std::string>& List(TListKind kind) { return kind == lkTemplates ? TemplateNames : PageNames; }
  int& Selection(TListKind kind) { return kind == lkTemplates ? SelectedTemplate : SelectedPage; }

  TPrjInfo& PrjInfo;
  std::vector<TWHTMLWindow*> Tabs;  // not owned
  int Active = -1;
  std::vector<std::string> TemplateNames;
  std::vector<std::string> PageNames;
  int SelectedTemplate = -1;
  int SelectedPage = -1;
};

}  // namespace zindora
