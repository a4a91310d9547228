/*
 * Routes the editor's edit commands through the active page window. Every change is built as an
 * edit and passed to Apply, which stores it in that window's history and then has the project
 * commands refresh the inspector rows. Undo and redo act on the history found for the project's
 * ActPageObject. Selection, the clipboard commands and rich-text commits all end in Apply, so each
 * change they make can be undone. The constructor connects the inspector's commit route to the row
 * commits, and the destructor disconnects it.
 */
#include "core/commands/session.h"

#include <utility>

#include "core/edits/component_edits.h"
#include "core/model/html_window.h"
#include "core/persistence/clipboard.h"

namespace zindora {

// Members are built in declaration order. The project record therefore gets the finished program
// record, and the histories, row commits and project commands each get parts already built; the
// commit route is set only once all of them exist.
TSession::TSession(std::string progDir, TUiPort& ui, TMetrics* metrics, const TClock* clock)
    : UiPort(ui),
      Program(std::move(progDir)),
      Project(Program),
      ObjectInspector(&ui),
      EditHistories(Project),
      RowCommits(EditHistories),
      ProjectCommands(Project, Program, ui, ObjectInspector, EditHistories) {
  Project.Metrics = metrics;
  Project.Clock = clock;
  ObjectInspector.SetCommitRoute(&RowCommits);
}

TSession::~TSession() {
  // The row commits are declared after the inspector and so are destroyed before it. Dropping the
  // route first leaves the inspector no pointer to them while it is cleared.
  ObjectInspector.SetCommitRoute(nullptr);
  ObjectInspector.Clear();
}

bool TSession::Apply(std::unique_ptr<TEdit> edit) {
  if (!edit) return false;
  // An edit applied while the histories are busy belongs to an outer edit; only the outermost edit
  // refreshes the inspector rows.
  const bool nested = EditHistories.Busy();
  // The window is taken before the edit is moved into the history.
  TWHTMLWindow& window = edit->Window();
  const bool changed = EditHistories.Apply(std::move(edit));
  // The inspector shows the active window's object, so only an edit of that window needs fresh
  // rows.
  if (!nested && Project.ActPageObject == &window) ProjectCommands.ShowActiveRows();
  return changed;
}

bool TSession::CanUndo() const {
  // Without a history for the active window there is nothing to undo.
  const TEditHistory* history = EditHistories.Find(Project.ActPageObject);
  return history && history->CanUndo();
}

bool TSession::CanRedo() const {
  const TEditHistory* history = EditHistories.Find(Project.ActPageObject);
  return history && history->CanRedo();
}

bool TSession::Undo() {
  TWHTMLWindow* window = Project.ActPageObject;
  if (!window || !EditHistories.Undo(*window)) return false;
  ProjectCommands.ShowActiveRows();
  return true;
}

bool TSession::Redo() {
  TWHTMLWindow* window = Project.ActPageObject;
  if (!window || !EditHistories.Redo(*window)) return false;
  ProjectCommands.ShowActiveRows();
  return true;
}

std::string TSession::UndoCaption() const {
  const TEditHistory* history = EditHistories.Find(Project.ActPageObject);
  const TEdit* edit = history ? history->NextUndo() : nullptr;
  return edit ? "Rückgängig: " + edit->Name() : "Rückgängig";
}

std::string TSession::RedoCaption() const {
  const TEditHistory* history = EditHistories.Find(Project.ActPageObject);
  const TEdit* edit = history ? history->NextRedo() : nullptr;
  return edit ? "Wiederholen: " + edit->Name() : "Wiederholen";
}

TWObject* TSession::SelectedComponent() const {
  const TWHTMLWindow* window = Project.ActPageObject;
  // None when there is no window, no current object, or the window itself is current. A component
  // from the template also gives none, so Cut, Copy and Delete skip it.
  if (!window || !window->ActPageComponent || window->ActPageComponent == window) return nullptr;
  return window->ActPageComponent->IsFromTemplate ? nullptr : window->ActPageComponent;
}

void TSession::Select(TWObject* component) {
  TWHTMLWindow* window = Project.ActPageObject;
  if (!window) return;
  // None, a component of another window, or one from the template falls back to the window itself.
  if (!component || component->PageWindow() != window || component->IsFromTemplate) component = window;
  // The value still in the inspector belongs to the object being left.
  if (ObjectInspector.Object() && ObjectInspector.Object() != component) ProjectCommands.CommitRow();
  if (window->ActPageComponent != component) {
    window->ActPageComponent = component;
    // The selection is announced only when it changes, but the rows are shown in every case.
    Project.Notify({ckSelection, component, {}});
  }
  ProjectCommands.ShowActiveRows();
}

bool TSession::Copy() {
  TWObject* component = SelectedComponent();
  return component && CopyComponent(*component, ContentBuffer);
}

bool TSession::Cut() {
  TWObject* component = SelectedComponent();
  // When copying fails, nothing is deleted.
  if (!component || !CopyComponent(*component, ContentBuffer)) return false;
  return Apply(std::make_unique<TDeleteEdit>(*component, true));
}

bool TSession::Paste() {
  TWHTMLWindow* window = Project.ActPageObject;
  return window && Apply(std::make_unique<TPasteEdit>(*window, ContentBuffer));
}

bool TSession::Delete() {
  TWObject* component = SelectedComponent();
  return component && Apply(std::make_unique<TDeleteEdit>(*component));
}

bool TSession::CommitRichText(TWObject& area, std::string content) {
  // An area that lies on no page window gets no edit.
  return area.PageWindow() && Apply(std::make_unique<TRichTextEdit>(area, std::move(content)));
}

}  // namespace zindora
