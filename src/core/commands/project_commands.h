#pragma once
#include <string>

#include "core/base/json_file_format.h"
#include "core/commands/command_state.h"
#include "core/commands/editor_workspace.h"
#include "core/persistence/project_file.h"
#include "core/persistence/window_files.h"

namespace zindora {

class TEditHistories;
class TObjectInspector;
class TPageInfo;
class TPrjInfo;
class TProgInfo;
class TUiPort;
class TWHTMLWindow;

// The project's data-format options, as the project options dialog shows and sets them.
struct TProjectOptions {
  TJSONFileFormat FileFormat = jffJSON;
  bool JavascriptAsAssociativeArray = true;
  bool JavascriptAsObject = true;

  bool operator==(const TProjectOptions&) const = default;
};

// The product's pages on the web and the handbook beside the program.
inline constexpr const char* kProductWebAddress = "https://zindora.example/";
inline constexpr const char* kContactWebAddress = "https://zindora.example/kontakt";
inline constexpr const char* kHandbookFileName = "Zindora_0_9_3_Handbuch.pdf";

// Captions of the main window.
inline constexpr const char* kStartCaption = "Zindora - Betaversion";
inline constexpr const char* kNoProjectCaption = "Zindora";
inline constexpr const char* kNewProjectCaption = "[neues Projekt] - Zindora";

// The main window's flows: creating, opening, saving, closing and removing the project, its
// pages and its templates, building and previewing the website, the project options, the
// handbook and the product's web pages. They run against the UI port, ask their questions
// through it, and keep what the main window shows: its caption, the enabled state of the
// sixteen project commands, and the editor's tabs and page list (the workspace).
//
// The flows return whether they completed: false when the user cancelled or a save failed.
// The command entry points (the `Cmd` methods) are what the main window's actions run: the
// flow, then the enabled state the command leaves behind.
class TProjectCommands {
public:
  // Takes over the project record's UI port, template source and the window files' project
  // save; a saved window moves the clean point of its history, a closed window's history goes.
  // The record, the program record, the port, the inspector and the histories outlive the
  // commands.
  TProjectCommands(TPrjInfo& prjInfo, const TProgInfo& progInfo, TUiPort& ui, TObjectInspector& inspector,
                   TEditHistories& histories);
  ~TProjectCommands();
  TProjectCommands(const TProjectCommands&) = delete;
  TProjectCommands& operator=(const TProjectCommands&) = delete;

  const std::string& Caption() const { return MainCaption; }
  const TCommandState& Commands() const { return CommandState; }
  TEditorWorkspace& Workspace() { return EditorWorkspace; }
  const TEditorWorkspace& Workspace() const { return EditorWorkspace; }
  TProjectFile& ProjectFile() { return ProjectFileStore; }
  TWindowFiles& WindowFiles() { return PageFiles; }
  TPrjInfo& PrjInfo() { return Prj; }

  // The flows.
  bool NewProject();
  bool LoadProject();
  // Opens the given project file as "Projekt öffnen" does once a file is chosen (the editor's
  // start with a project file named on the command line).
  bool LoadProjectFile(const std::string& file);
  bool CloseProject();
  bool SaveProject();
  bool SaveProjectAs();
  bool SaveAll();
  bool CreatePage();
  bool CreateTemplate();
  bool OpenPageFile();
  bool OpenTemplateFile();
  bool CloseWindow(TWHTMLWindow& window);
  bool RemovePage(TWHTMLWindow& window);
  bool RemoveTemplate(TWHTMLWindow& window);
  void DeactivateWindow();
  // Applies the inspector's current row to the object it shows in the active page window.
  void CommitRow();

  // The command entry points of the actions, with the enabled state each leaves behind.
  bool CmdNewPage();
  bool CmdNewTemplate();
  bool CmdLoadPage();
  bool CmdLoadTemplate();
  bool CmdSavePageOrTemplate();
  bool CmdSavePageOrTemplateAs();
  bool CmdClose();
  bool CmdCloseAll();
  bool CmdRemoveFromProject();
  // "Programm beenden" and closing the main window: true when the program may end.
  bool CmdExitProgram();
  // "Website erstellen" commits the inspector's row first, "Website aktualisieren" does not;
  // both run the site build. True when every open page was written.
  bool BuildWebsite();
  bool UpdateWebsite();
  // "Browser-Vorschau": the last built document of the preview page in the default browser.
  bool PreviewInBrowser();

  // The editor and the page list.
  // Makes another tab active: the row is committed to the window being left, and the window
  // of the new tab becomes the current page window with its rows in the inspector.
  void ChangeTab(int index);
  // One click on a template name, a double click on a page name of the page list: opens the
  // window from its record unless a window of that name is open. False when nothing opened.
  bool OpenTemplateFromList(const std::string& name);
  bool OpenPageFromList(const std::string& name);

  // The project options dialog: its start values, and OK.
  TProjectOptions ProjectOptions() const;
  void SetProjectOptions(const TProjectOptions& options);

  // Opens the handbook beside the program; a failure is shown in a box captioned "Fehler".
  bool OpenHandbook();
  // Open the product's web page or its contact page in the default browser; false when that
  // failed, and the front end shows the page in its own web view.
  bool OpenProductWebPage();
  bool OpenContactPage();

  // How the project's texts name the file of a record, as they name files everywhere: the
  // project directory, "\" and the stored file name; an absolute stored name alone.
  std::string RecordFileText(const TPageInfo& record) const;

  // Shows the inspector rows of the active window's current object, or none.
  void ShowActiveRows();

private:
  // Whether the project or any open page or template has unsaved changes.
  bool IsUnsaved() const;
  // Asks whether to save an unsaved project; false when the user aborts or saving failed.
  bool AskToSaveProject();
  // Empties the project, the inspector, the tabs and the page list.
  void EmptyProject();
  // Writes the project file; a failure is told. False when it was not written.
  bool WriteProjectFile();
  // Creates a window of the given kind for a record's file and reads it; none when the file
  // cannot be read.
  std::unique_ptr<TWHTMLWindow> LoadRecordWindow(bool isTemplate, const std::string& name,
                                                 const std::string& fileName);
  // Adds a window read from its file to the open pages or templates and makes it current.
  void AddOpenedWindow(std::unique_ptr<TWHTMLWindow> window);
  // Reopens the windows of the desktop file's lines whose record names the same file.
  void ReopenWindows(bool templates);
  bool OpenWindowFile(bool isTemplate);
  // Shows the window in the editor and makes it the current page window.
  void MakeCurrent(TWHTMLWindow& window);
  // Takes the window out of the open windows and destroys it, after its tab.
  void FreeWindow(TWHTMLWindow& window);
  // Steps 1 to 4 of removing a page or template from the project.
  void RemoveWindowAndRecord(TWHTMLWindow& window);
  bool SaveWindow(TWHTMLWindow& window);
  void SetCaptionFromProject();

  // The enabled state after each command.
  void CommandsAfterNewProject();
  void CommandsAfterLoadProject();
  void CommandsAfterOpenWindow();
  void CommandsAfterClose();
  void CommandsAfterRemove();

  TPrjInfo& Prj;
  const TProgInfo& ProgInfo;
  TUiPort& Ui;
  TObjectInspector& Inspector;
  TEditHistories& Histories;
  TProjectFile ProjectFileStore;
  TWindowFiles PageFiles;
  TEditorWorkspace EditorWorkspace;
  TCommandState CommandState;
  std::string MainCaption = kStartCaption;
};

}  // namespace zindora
