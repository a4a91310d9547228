#pragma once
#include <QMainWindow>
#include <QDockWidget>
#include <QPointer>
#include <memory>

#include "core/commands/command_state.h"
#include "core/commands/session.h"
#include "platform/qt_metrics.h"
#include "ui/qt_ui_port.h"

class QAction;
class QCloseEvent;
class QToolBar;
class QToolButton;

namespace zindora {

class TAboutBox;
class TChangeAdapter;
class TComponentPalette;
class TfmEditor;
class TfmObjectinspector;
class TProjectDocks;
class TPropertyDialogs;
class TfmProjectOptions;
class TfmWebView;

// The main window: menus, tool bar and the project commands.
// Every command is an action whose object name is its member name; each project command reaches
// its action through a table by command, never by the name.
//
// It holds the session of the core for the whole run (program record, project record, text
// content buffer, inspector, edit histories, project commands) and runs its commands; after each
// one it shows the caption and the enabled commands.
class TfmMain : public QMainWindow {
  Q_OBJECT
 public:
  explicit TfmMain(QWidget* parent = nullptr);
  ~TfmMain() override;

  TSession& Session() { return *EditorSession; }
  TProgInfo& ProgInfo() { return EditorSession->ProgInfo(); }
  TPrjInfo& PrjInfo() { return EditorSession->PrjInfo(); }
  TTextContentBuffer& TextContentBuffer() { return EditorSession->TextContentBuffer(); }
  TObjectInspector& Inspector() { return EditorSession->Inspector(); }
  TProjectCommands& Commands() { return EditorSession->Commands(); }
  // The property dialogs of the inspector's ellipsis buttons.
  TPropertyDialogs& Dialogs() { return *PropertyDialogs; }
  // Shows the commands' caption, enabled state and open windows again.
  void ShowCommandState();
  // Opens a project file as "Projekt öffnen" does after its dialog.
  bool OpenProjectFile(const QString& file);

  // The action of a project command.
  QAction* CommandAction(TProjectCommand command) const;

  // Menu "&Datei".
  QAction* actNewProject = nullptr;
  QAction* actNewPage = nullptr;
  QAction* actNewTemplate = nullptr;
  QAction* actLoadProject = nullptr;
  QAction* actLoadPage = nullptr;
  QAction* actLoadTemplate = nullptr;
  QAction* actSaveProject = nullptr;
  QAction* actSaveProjectAs = nullptr;
  QAction* actSavePageOrTemplate = nullptr;
  QAction* actSavePageOrTemplateAs = nullptr;
  QAction* actSaveAll = nullptr;
  QAction* actClose = nullptr;
  QAction* actCloseAll = nullptr;
  QAction* actRemoveFromProject = nullptr;
  QAction* actExitProgram = nullptr;
  // Menu "&Bearbeiten": the active window's history and its selected component.
  QAction* actUndo = nullptr;
  QAction* actRedo = nullptr;
  QAction* actCut = nullptr;
  QAction* actCopy = nullptr;
  QAction* actPaste = nullptr;
  QAction* actDelete = nullptr;
  // Menu "&Ansicht".
  QAction* actViewWebeditor = nullptr;
  QAction* actViewObjectinspector = nullptr;
  QAction* actViewPageList = nullptr;
  // Menu "Projekt".
  QAction* actUpdateWebsite = nullptr;
  QAction* actBuildWebsite = nullptr;
  QAction* actBrowse = nullptr;
  QAction* actProjectOptions = nullptr;
  // Menu "&Hilfe".
  QAction* actHandbook = nullptr;
  QAction* actAbout = nullptr;
  QAction* actWebsite = nullptr;

  QToolBar* tbMain = nullptr;
  // The text button at the end of the tool bar that leads to the contact page.
  QToolButton* btnContact = nullptr;

  // The widgets' one subscription to the model's change events.
  TChangeAdapter* Changes = nullptr;
  TComponentPalette* Palette = nullptr;
  TfmEditor* fmEditor = nullptr;
  TfmObjectinspector* fmObjectinspector = nullptr;
  TProjectDocks* Docks = nullptr;
  TfmProjectOptions* fmProjectOptions = nullptr;
  TAboutBox* AboutBox = nullptr;
  TfmWebView* fmWebView = nullptr;

 protected:
  // Closing the window closes the project first; the window stays when that is refused.
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateActions();
  void CreateMenus();
  void CreateToolBar();
  // The component palette in a tool bar row of its own, below the main tool bar.
  void CreatePalette();
  void ConnectCommands();
  // Runs a command of the core, then shows what it changed.
  template <typename TCommand>
  void Run(QAction* action, TCommand command);
  // The enabled state and captions of the edit commands, from the active window's history and
  // selection.
  void ShowEditCommands();
  void ShowProjectOptions();
  void OpenWebPage(bool contact);

  TQtMetrics Metrics;
  TQtUiPort UiPort;
  std::unique_ptr<TSession> EditorSession;
  std::unique_ptr<TPropertyDialogs> PropertyDialogs;
  // "Programm beenden" has closed the project already.
  bool ExitConfirmed = false;
  // The width the user gave the page list and inspector, kept when the window changes size.
  int ListsWidth = -1;
  QPointer<QDockWidget> ListsDock;
  QSize LastSize;
};

}  // namespace zindora
