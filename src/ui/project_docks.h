#pragma once
#include <QObject>

class QDockWidget;
class QListWidget;
class QMainWindow;
class QTabWidget;

namespace zindora {

class TChangeAdapter;
class TPageTabBar;
class TProjectCommands;
class TfmEditor;
class TfmObjectinspector;
struct TChange;

// The tool windows docked on the main window: the editor window with its tabs and design
// surfaces ("Zindora - Webeditor"), the project's templates and pages ("Seitenliste", one click
// opens a template, a double click a page) and the object inspector window ("Objectinspektor").
// The tabs and the lists follow the model's change events: when the workspace or a window's
// name changes.
class TProjectDocks : public QObject {
  Q_OBJECT
 public:
  TProjectDocks(QMainWindow& window, TProjectCommands& commands, TChangeAdapter& changes, TfmEditor* editor,
                TfmObjectinspector* inspector);

  QDockWidget* dockEditor = nullptr;
  TfmEditor* fmEditor = nullptr;
  TPageTabBar* pcWebPages = nullptr;
  QDockWidget* dockPageList = nullptr;
  QTabWidget* pcPages = nullptr;
  QListWidget* lbWebsiteTemplates = nullptr;
  QListWidget* lbWebsitePages = nullptr;
  QDockWidget* dockInspector = nullptr;
  TfmObjectinspector* fmObjectinspector = nullptr;

 signals:
  // The user opened or activated a window through these views.
  void WindowsChanged();
  // The close button on the active tab was pressed.
  void CloseRequested();

 private:
  void ModelChanged(const TChange& change);
  // Brings the tabs, their surfaces and the page list in line with the workspace, touching only
  // what differs.
  void ShowWorkspace();

  TProjectCommands& Commands;
  bool Refreshing = false;
};

}  // namespace zindora
