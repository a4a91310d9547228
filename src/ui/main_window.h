#pragma once
#include <QMainWindow>

class QAction;
class QToolBar;
class QToolButton;

namespace zindora {

// The main window: menus, tool bar and the project commands.
// Every command is an action whose object name is its member name, so the
// enabled-state table of the project commands can address it by name.
class TfmMain : public QMainWindow {
  Q_OBJECT
 public:
  explicit TfmMain(QWidget* parent = nullptr);

  // The command of the given action name ("actSaveAll"), or nullptr.
  QAction* Action(const QString& name) const;
  // Enables or disables the command of the given action name; false when
  // there is no such command.
  bool SetCommandEnabled(const QString& name, bool enabled);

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

 private:
  void CreateActions();
  void CreateMenus();
  void CreateToolBar();
};

}  // namespace zindora
