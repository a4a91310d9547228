#include "core/commands/session.h"

#include <utility>

#include "core/edits/component_edits.h"
#include "core/model/html_window.h"
#include "core/persistence/clipboard.h"

namespace zindora {

TSession::TSession(std::string progDir, TUiPort& ui, TMetrics* metrics, const TClock* clock)
    : FUi(ui),
      FProgInfo(std::move(progDir)),
      FPrjInfo(FProgInfo),
      FInspector(&ui),
      FHistories(FPrjInfo),
      FRowCommits(FHistories),
      FCommands(FPrjInfo, FProgInfo, ui, FInspector, FHistories) {
  FPrjInfo.Metrics = metrics;
  FPrjInfo.Clock = clock;
  FInspector.SetCommitRoute(&FRowCommits);
}

TSession::~TSession() {
  FInspector.SetCommitRoute(nullptr);
  FInspector.Clear();
}

bool TSession::Apply(std::unique_ptr<TEdit> edit) {
  if (!edit) return false;
  const bool nested = FHistories.Busy();
  TWHTMLWindow& window = edit->Window();
  const bool changed = FHistories.Apply(std::move(edit));
  if (!nested && FPrjInfo.ActPageObject == &window) FCommands.ShowActiveRows();
  return changed;
}

bool TSession::CanUndo() const {
  const TEditHistory* history = FHistories.Find(FPrjInfo.ActPageObject);
  return history && history->CanUndo();
}

bool TSession::CanRedo() const {
  const TEditHistory* history = FHistories.Find(FPrjInfo.ActPageObject);
  return history && history->CanRedo();
}

bool TSession::Undo() {
  TWHTMLWindow* window = FPrjInfo.ActPageObject;
  if (!window || !FHistories.Undo(*window)) return false;
  FCommands.ShowActiveRows();
  return true;
}

bool TSession::Redo() {
  TWHTMLWindow* window = FPrjInfo.ActPageObject;
  if (!window || !FHistories.Redo(*window)) return false;
  FCommands.ShowActiveRows();
  return true;
}

std::string TSession::UndoCaption() const {
  const TEditHistory* history = FHistories.Find(FPrjInfo.ActPageObject);
  const TEdit* edit = history ? history->NextUndo() : nullptr;
  return edit ? "Rückgängig: " + edit->Name() : "Rückgängig";
}

std::string TSession::RedoCaption() const {
  const TEditHistory* history = FHistories.Find(FPrjInfo.ActPageObject);
  const TEdit* edit = history ? history->NextRedo() : nullptr;
  return edit ? "Wiederholen: " + edit->Name() : "Wiederholen";
}

TWObject* TSession::SelectedComponent() const {
  const TWHTMLWindow* window = FPrjInfo.ActPageObject;
  if (!window || !window->ActPageComponent || window->ActPageComponent == window) return nullptr;
  return window->ActPageComponent->IsFromTemplate ? nullptr : window->ActPageComponent;
}

void TSession::Select(TWObject* component) {
  TWHTMLWindow* window = FPrjInfo.ActPageObject;
  if (!window) return;
  if (!component || component->PageWindow() != window || component->IsFromTemplate) component = window;
  // The value still in the inspector belongs to the object being left.
  if (FInspector.Object() && FInspector.Object() != component) FCommands.CommitRow();
  if (window->ActPageComponent != component) {
    window->ActPageComponent = component;
    FPrjInfo.Notify({ckSelection, component, {}});
  }
  FCommands.ShowActiveRows();
}

bool TSession::Copy() {
  TWObject* component = SelectedComponent();
  return component && CopyComponent(*component, FTextContentBuffer);
}

bool TSession::Cut() {
  TWObject* component = SelectedComponent();
  if (!component || !CopyComponent(*component, FTextContentBuffer)) return false;
  return Apply(std::make_unique<TDeleteEdit>(*component, true));
}

bool TSession::Paste() {
  TWHTMLWindow* window = FPrjInfo.ActPageObject;
  return window && Apply(std::make_unique<TPasteEdit>(*window, FTextContentBuffer));
}

bool TSession::Delete() {
  TWObject* component = SelectedComponent();
  return component && Apply(std::make_unique<TDeleteEdit>(*component));
}

bool TSession::CommitRichText(TWObject& area, std::string content) {
  return area.PageWindow() && Apply(std::make_unique<TRichTextEdit>(area, std::move(content)));
}

}  // namespace zindora
