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

TEditHistories::TEditHistories(TPrjInfo& prjInfo) : PrjInfo(prjInfo) {}

TEditHistory& TEditHistories::Of(TWHTMLWindow& window) {
  auto& history = Histories[&window];
  if (!history) history = std::make_unique<TEditHistory>(!window.Modified);
  return *history;
}

const TEditHistory* TEditHistories::Find(const TWHTMLWindow* window) const {
  const auto it = Histories.find(window);
  return it == Histories.end() ? nullptr : it->second.get();
}

bool TEditHistories::Apply(std::unique_ptr<TEdit> edit) {
  if (!edit) return false;
  if (Running) return edit->Perform();
  TWHTMLWindow& window = edit->Window();
  TEditHistory& history = Of(window);
  bool changed = false;
  {
    TBusyScope busy(Running);
    changed = edit->Apply();
  }
  if (changed) history.Push(std::move(edit));
  Settle(window);
  return changed;
}

bool TEditHistories::Undo(TWHTMLWindow& window) {
  if (Running) return false;
  bool undone = false;
  {
    TBusyScope busy(Running);
    undone = Of(window).Undo();
  }
  Settle(window);
  return undone;
}

bool TEditHistories::Redo(TWHTMLWindow& window) {
  if (Running) return false;
  bool redone = false;
  {
    TBusyScope busy(Running);
    redone = Of(window).Redo();
  }
  Settle(window);
  return redone;
}

void TEditHistories::Saved(TWHTMLWindow& window) {
  Of(window).MarkClean();
  // The project was saved with the window: the flags follow the project's rule.
  PrjInfo.SetModified(&window, false);
  PrjInfo.Notify({ckHistory, &window, {}});
}

void TEditHistories::ChangedOutside(TWHTMLWindow& window) {
  Of(window).ChangedOutside();
  Settle(window);
}

void TEditHistories::Drop(const TWHTMLWindow& window) { Histories.erase(&window); }

void TEditHistories::Clear() { Histories.clear(); }

void TEditHistories::Settle(TWHTMLWindow& window) {
  if (Of(window).IsModified()) {
    if (!window.Modified || !PrjInfo.Modified) PrjInfo.SetModified(&window, true);
  } else if (window.Modified) {
    // Undone back to the saved state: the window is clean again. The project has not been saved
    // since, so whatever else it holds unsaved keeps it modified.
    const bool projectModified = PrjInfo.Modified;
    PrjInfo.SetModified(&window, false);
    if (projectModified && !PrjInfo.Modified) PrjInfo.SetModified(nullptr, true);
  }
  PrjInfo.Notify({ckHistory, &window, {}});
}

}  // namespace zindora
