#include "core/edits/edit_histories.h"

#include "core/model/html_window.h"
#include "core/model/project_info.h"

namespace zindora {

namespace {

// Clears the flag when leaving, also when an edit throws.
class TBusyScope {
public:
  explicit TBusyScope(bool& busy) : Busy(busy) { Busy = true; }
  ~TBusyScope() { Busy = false; }
  TBusyScope(const TBusyScope&) = delete;
  TBusyScope& operator=(const TBusyScope&) = delete;

private:
  bool& Busy;
};

}  // namespace

TEditHistories::TEditHistories(TPrjInfo& prjInfo) : FPrjInfo(prjInfo) {}

TEditHistory& TEditHistories::Of(TWHTMLWindow& window) {
  auto& history = FHistories[&window];
  if (!history) history = std::make_unique<TEditHistory>(!window.Modified);
  return *history;
}

const TEditHistory* TEditHistories::Find(const TWHTMLWindow* window) const {
  const auto it = FHistories.find(window);
  return it == FHistories.end() ? nullptr : it->second.get();
}

bool TEditHistories::Apply(std::unique_ptr<TEdit> edit) {
  if (!edit) return false;
  if (FBusy) return edit->Perform();
  TWHTMLWindow& window = edit->Window();
  TEditHistory& history = Of(window);
  bool changed = false;
  {
    TBusyScope busy(FBusy);
    changed = edit->Apply();
  }
  if (changed) history.Push(std::move(edit));
  Settle(window);
  return changed;
}

bool TEditHistories::Undo(TWHTMLWindow& window) {
  if (FBusy) return false;
  bool undone = false;
  {
    TBusyScope busy(FBusy);
    undone = Of(window).Undo();
  }
  Settle(window);
  return undone;
}

bool TEditHistories::Redo(TWHTMLWindow& window) {
  if (FBusy) return false;
  bool redone = false;
  {
    TBusyScope busy(FBusy);
    redone = Of(window).Redo();
  }
  Settle(window);
  return redone;
}

void TEditHistories::Saved(TWHTMLWindow& window) {
  Of(window).MarkClean();
  // The project was saved with the window: the flags follow the project's rule.
  FPrjInfo.SetModified(&window, false);
  FPrjInfo.Notify({ckHistory, &window, {}});
}

void TEditHistories::ChangedOutside(TWHTMLWindow& window) {
  Of(window).ChangedOutside();
  Settle(window);
}

void TEditHistories::Drop(const TWHTMLWindow& window) { FHistories.erase(&window); }

void TEditHistories::Clear() { FHistories.clear(); }

void TEditHistories::Settle(TWHTMLWindow& window) {
  if (Of(window).IsModified()) {
    if (!window.Modified || !FPrjInfo.Modified) FPrjInfo.SetModified(&window, true);
  } else if (window.Modified) {
    // Undone back to the saved state: the window is clean again. The project has not been saved
    // since, so whatever else it holds unsaved keeps it modified.
    const bool projectModified = FPrjInfo.Modified;
    FPrjInfo.SetModified(&window, false);
    if (projectModified && !FPrjInfo.Modified) FPrjInfo.SetModified(nullptr, true);
  }
  FPrjInfo.Notify({ckHistory, &window, {}});
}

}  // namespace zindora
