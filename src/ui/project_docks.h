#pragma once
#include <QObject>

class QDockWidget;
class QListWidget;
class QMainWindow;
class QTabBar;
class QTabWidget;
class QTreeWidget;

namespace zindora {

class TObjectInspector;
class TProjectCommands;

// Simple views of what the project commands open, docked on the main window until the editor
// window, the page list and the object inspector window take their place: the open pages and
// templates as tabs ("Webeditor"), the project's templates and pages ("Seitenliste", one click
// opens a template, a double click a page) and the rows of the current object
// ("Objektinspektor", read only).
class TProjectDocks : public QObject {
  Q_OBJECT
 public:
  TProjectDocks(QMainWindow& window, TProjectCommands& commands, const TObjectInspector& inspector);

  // Shows the commands' state again.
  void Refresh();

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
  TProjectCommands& Commands;
  const TObjectInspector& Inspector;
  bool Refreshing = false;
};

}  // namespace zindora
