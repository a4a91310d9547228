#pragma once
#include <QObject>

class QDockWidget;
class QListWidget;
class QMainWindow;
class QTabBar;
class QTabWidget;
class QTreeWidget;

namespace zindora {

class TChangeAdapter;
class TObjectInspector;
class TProjectCommands;
struct TChange;

// Simple views of what the project commands open, docked on the main window until the editor
// window, the page list and the object inspector window take their place: the open pages and
// templates as tabs ("Webeditor"), the project's templates and pages ("Seitenliste", one click
// opens a template, a double click a page) and the rows of the current object
// ("Objektinspektor", read only). They follow the model's change events: the tabs and the lists
// when the workspace or a window's name changes, the rows when the inspector's rows change.
class TProjectDocks : public QObject {
  Q_OBJECT
 public:
  TProjectDocks(QMainWindow& window, TProjectCommands& commands, const TObjectInspector& inspector,
                TChangeAdapter& changes);

  QDockWidget* dockEditor = nullptr;
  QTabBar* pcWebPages = nullptr;
  QDockWidget* dockPageList = nullptr;
  QTabWidget* pcPages = nullptr;
  QListWidget* lbWebsiteTemplates = nullptr;
  QListWidget* lbWebsitePages = nullptr;
  QDockWidget* dockInspector = nullptr;
  QTreeWidget* tvInspector = nullptr;

 signals:
  // The user opened or activated a window through these views.
  void WindowsChanged();

 private:
  void ModelChanged(const TChange& change);
  // Brings the tabs and the page list in line with the workspace, touching only what differs.
  void ShowWorkspace();
  // Shows the inspector's rows: all of them again, or only their values.
  void ShowRows(bool valuesOnly);

  TProjectCommands& Commands;
  const TObjectInspector& Inspector;
  bool Refreshing = false;
};

}  // namespace zindora
