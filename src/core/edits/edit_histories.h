#pragma once
#include <map>
#include <memory>

#include "core/edits/edit_history.h"

namespace zindora {

class TPrjInfo;
class TWHTMLWindow;

// The one path by which page and template windows change: every edit is applied here and kept in
// the history of its window, one history per open window. The histories also keep the modified
// flags: after every edit, undo, redo and save a window is marked modified exactly when its
// history stands away from its clean point, through the project's SetModified. Every change of a
// history is told to the project's observers (ckHistory, the window as object).
class TEditHistories {
public:
  explicit TEditHistories(TPrjInfo& prjInfo);
  TEditHistories(const TEditHistories&) = delete;
  TEditHistories& operator=(const TEditHistories&) = delete;

  // The window's history, made on first use: a window that is not modified then starts at its
  // clean point, a modified one (new, or read from elsewhere) without one.
  TEditHistory& Of(TWHTMLWindow& window);
  // The window's history if it has one yet.
  const TEditHistory* Find(const TWHTMLWindow* window) const;

  // Applies the edit and keeps it when it changed anything; false when it did not. An edit
  // applied while another one runs (a dialog committing a row) is performed as part of that one.
  bool Apply(std::unique_ptr<TEdit> edit);
  // Whether an edit is being applied, undone or redone right now.
  bool Busy() const { return Running; }

  bool Undo(TWHTMLWindow& window);
  bool Redo(TWHTMLWindow& window);

  // The window was written to its file: its clean point moves to where its history stands.
  void Saved(TWHTMLWindow& window);
  // The window changed outside any edit (see TEditHistory::ChangedOutside).
  void ChangedOutside(TWHTMLWindow& window);
  // The window is closed: its history goes with it.
  void Drop(const TWHTMLWindow& window);
  // The project is emptied: every history goes.
  void Clear();

private:
  void Settle(TWHTMLWindow& window);

  TPrjInfo& PrjInfo;
  std::map<const TWHTMLWindow*, std::unique_ptr<TEditHistory>> Histories;
  bool Running = false;
};

}  // namespace zindora
