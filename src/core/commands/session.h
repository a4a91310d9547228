#pragma once
#include <memory>
#include <string>

#include "core/commands/project_commands.h"
#include "core/edits/edit_histories.h"
#include "core/edits/row_commit_edits.h"
#include "core/model/object_inspector.h"
#include "core/model/prog_info.h"
#include "core/model/project_info.h"
#include "core/persistence/text_content_buffer.h"

namespace zindora {

class TClock;
class TEdit;
class TMetrics;
class TUiPort;
class TWObject;

// Everything one run of the editor or of the command-line tool works on, wired once: the program
// record, the project record, the object inspector, the text content buffer, the edit histories
// of the open windows with the commit route through them, and the project commands. The front end
// builds one with its ports and wires nothing else.
//
// The edit commands act on the active page window (the project's ActPageObject): undo and redo
// its history, and cut, copy, paste and delete its selected component (its ActPageComponent when
// that is a component).
class TSession {
public:
  // `progDir`: the program's folder with a trailing separator. The ports outlive the session;
  // metrics and clock may be none (no measurements; the system's clock).
  TSession(std::string progDir, TUiPort& ui, TMetrics* metrics, const TClock* clock);
  ~TSession();
  TSession(const TSession&) = delete;
  TSession& operator=(const TSession&) = delete;

  TProgInfo& ProgInfo() { return Program; }
  TPrjInfo& PrjInfo() { return Project; }
  const TPrjInfo& PrjInfo() const { return Project; }
  TObjectInspector& Inspector() { return ObjectInspector; }
  TTextContentBuffer& TextContentBuffer() { return ContentBuffer; }
  TEditHistories& Histories() { return EditHistories; }
  TProjectCommands& Commands() { return ProjectCommands; }
  TUiPort& Ui() { return UiPort; }

  // Applies an edit of a page or template window and keeps it in the window's history; the
  // inspector then shows the rows of the window's current object. False when nothing changed.
  bool Apply(std::unique_ptr<TEdit> edit);

  // The active window's history.
  bool CanUndo() const;
  bool CanRedo() const;
  bool Undo();
  bool Redo();
  // The captions of the two menu entries: "Rückgängig" alone, or "Rückgängig: " and the name of
  // the edit that would be undone; "Wiederholen" likewise.
  std::string UndoCaption() const;
  std::string RedoCaption() const;

  // The active window's selected component; none when the window itself is current.
  TWObject* SelectedComponent() const;
  // Makes the component (none: the window) the active window's current object and shows its rows.
  void Select(TWObject* component);

  // The component commands. Cut and copy need a selected component; paste and delete an active
  // window (delete also a selected component).
  bool CanCopy() const { return SelectedComponent() != nullptr; }
  bool CanPaste() const { return Project.ActPageObject != nullptr; }
  bool Cut();
  bool Copy();
  bool Paste();
  bool Delete();

  // Commits the rich text of a text area (either kind) as one edit of its window, with its
  // copies when the area lies on a template; what the area's control held while the user typed
  // is the content, in the form of the area's side file. False when nothing changed.
  bool CommitRichText(TWObject& area, std::string content);

private:
  TUiPort& UiPort;
  TProgInfo Program;
  TPrjInfo Project;
  TObjectInspector ObjectInspector;
  TTextContentBuffer ContentBuffer;
  TEditHistories EditHistories;
  TRowCommitEdits RowCommits;
  TProjectCommands ProjectCommands;
};

}  // namespace zindora
