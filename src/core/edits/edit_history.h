#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/edits/edit.h"

namespace zindora {

// The edits of one page or template window: what can be undone, what can be redone, and the
// point at which the window was last saved (its clean point). The window is modified exactly
// when the history stands away from its clean point.
class TEditHistory {
public:
  // `saved`: the window starts as its file holds it; a new window has no clean point.
  explicit TEditHistory(bool saved);

  // Takes an applied edit; what could be redone is gone.
  void Push(std::unique_ptr<TEdit> edit);
  bool CanUndo() const { return !UndoStack.empty(); }
  bool CanRedo() const { return !RedoStack.empty(); }
  // The edit the next undo (redo) takes back (does again); none when there is none.
  const TEdit* NextUndo() const { return UndoStack.empty() ? nullptr : UndoStack.back().get(); }
  const TEdit* NextRedo() const { return RedoStack.empty() ? nullptr : RedoStack.back().get(); }
  bool Undo();
  bool Redo();

  // The window was saved: this is its clean point now.
  void MarkClean();
  // The window changed in a way no edit can take back (its template was removed from the
  // project): no edit before stays undoable and there is no clean point until the next save.
  void ChangedOutside();
  bool IsModified() const { return !Clean || *Clean != UndoStack.size(); }

private:
  std::vector<std::unique_ptr<TEdit>> UndoStack;
  std::vector<std::unique_ptr<TEdit>> RedoStack;
  std::optional<std::size_t> Clean;  // the number of applied edits at the clean point
};

}  // namespace zindora
