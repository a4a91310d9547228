#include "core/edits/edit_history.h"

namespace zindora {

TEditHistory::TEditHistory(bool saved) {
  if (saved) FClean = 0;
}

void TEditHistory::Push(std::unique_ptr<TEdit> edit) {
  if (!edit) return;
  // A clean point among the edits that could have been redone cannot be reached again.
  if (FClean && *FClean > FUndo.size()) FClean.reset();
  FRedo.clear();
  FUndo.push_back(std::move(edit));
}

bool TEditHistory::Undo() {
  if (FUndo.empty()) return false;
  std::unique_ptr<TEdit> edit = std::move(FUndo.back());
  FUndo.pop_back();
  edit->Undo();
  FRedo.push_back(std::move(edit));
  return true;
}

bool TEditHistory::Redo() {
  if (FRedo.empty()) return false;
  std::unique_ptr<TEdit> edit = std::move(FRedo.back());
  FRedo.pop_back();
  edit->Redo();
  FUndo.push_back(std::move(edit));
  return true;
}

void TEditHistory::MarkClean() { FClean = FUndo.size(); }

void TEditHistory::ChangedOutside() {
  FUndo.clear();
  FRedo.clear();
  FClean.reset();
}

}  // namespace zindora
