#pragma once
#include <QMainWindow>
#include <memory>

#include "core/commands/command_state.h"
#include "core/model/object_inspector.h"
#include "core/persistence/text_content_buffer.h"
#include "platform/qt_metrics.h"
#include "ui/qt_ui_port.h"

class QAction;
class QCloseEvent;
class QToolBar;
class QToolButton;

namespace zindora {

class TAboutBox;
class TPrjInfo;
class TProgInfo;
class TProjectCommands;
class TProjectDocks;
class TfmProjectOptions;
class TfmWebView;

// The main window: menus, tool bar and the project commands.
// Every command is an action whose object name is its member name; each project command reaches
// its action through a table by command, never by the name.
//
// It holds the program record, the project record and the text content buffer for the whole
// run, and runs the project commands of the core; after each one it shows their state: the
// caption, the enabled commands and the open windows.
class TfmMain : public QMainWindow {
  Q_OBJECT
 public:
  explicit TfmMain(QWidget* parent = nullptr);
  ~TfmMain() override;

  TProgInfo& ProgInfo() { return *FProgInfo; }
  TPrjInfo& PrjInfo() { return *FPrjInfo; }
  TTextContentBuffer& TextContentBuffer() { return FTextContentBuffer; }
  TObjectInspector& Inspector() { return FInspector; }
  TProjectCommands& Commands() { return *FCommands; }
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

  TProjectDocks* Docks = nullptr;
  TfmProjectOptions* fmProjectOptions = nullptr;
  TAboutBox* AboutBox = nullptr;
  TfmWebView* fmWebView = nullptr;

 protected:
  // Closing the window closes the project first; the window stays when that is refused.
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateActions();
  void CreateMenus();
  void CreateToolBar();
  void ConnectCommands();
  // Runs a command of the core, then shows what it changed.
  template <typename TCommand>
  void Run(QAction* action, TCommand command);
  void ShowProjectOptions();
  void OpenWebPage(bool contact);

  std::unique_ptr<TProgInfo> FProgInfo;
  std::unique_ptr<TPrjInfo> FPrjInfo;
  TTextContentBuffer FTextContentBuffer;
  TQtMetrics FMetrics;
  TQtUiPort FUiPort;
  TObjectInspector FInspector;
  std::unique_ptr<TProjectCommands> FCommands;
  // "Programm beenden" has closed the project already.
  bool ExitConfirmed = false;
};

}  // namespace zindora
