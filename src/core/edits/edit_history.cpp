/*
 * Keeps a window's edits on two owned stacks that Push, Undo and Redo move between, plus the
 * undo-stack size at the last save, which IsModified compares with.
 */
#include "core/edits/edit_history.h"

namespace zindora {

TEditHistory::TEditHistory(bool saved) {
  if (saved) Clean = 0;
}

void TEditHistory::Push(std::unique_ptr<TEdit> edit) {
  if (!edit) return;
  // A clean point among the edits that could have been redone cannot be reached again.
  if (Clean && *Clean > UndoStack.size()) Clean.reset();
  RedoStack.clear();
  UndoStack.push_back(std::move(edit));
}

bool TEditHistory::Undo() {
  if (UndoStack.empty()) return false;
  std::unique_ptr<TEdit> edit = std::move(UndoStack.back());
  UndoStack.pop_back();
  edit->Undo();
  RedoStack.push_back(std::move(edit));
  return true;
}

bool TEditHistory::Redo() {
  if (RedoStack.empty()) return false;
  std::unique_ptr<TEdit> edit = std::move(RedoStack.back());
  RedoStack.pop_back();
  edit->Redo();
  UndoStack.push_back(std::move(edit));
  return true;
}

// After three edits and a save, Clean is 3. One undo leaves 2 applied, so the window reads as
// modified until a redo.
void TEditHistory::MarkClean() { Clean = UndoStack.size(); }

void TEditHistory::ChangedOutside() {
  UndoStack.clear();
  RedoStack.clear();
  Clean.reset();
}

}  // namespace zindora
