/*
 * Builds three dock widgets on the main window (editor, page list, object inspector) and keeps the
 * editor's tabs and the two lists in step with the command layer's workspace. User actions in the
 * views go to TProjectCommands and are announced with WindowsChanged. Model change events come
 * back through TChangeAdapter and lead to ShowWorkspace, which reads the workspace and updates the
 * views. The Refreshing flag is set while ShowWorkspace runs, so tab changes made by the refresh
 * are not sent back as user choices.
 */
#include "ui/project_docks.h"

#include <QDockWidget>
#include <QListWidget>
#include <QMainWindow>
#include <QTabWidget>
#include <algorithm>

#include "core/commands/project_commands.h"
#include "core/model/html_window.h"
#include "ui/change_adapter.h"
#include "ui/editor/coloured_tab_bar.h"
#include "ui/editor/editor_window.h"
#include "ui/editor/page_tab_bar.h"
#include "ui/inspector/object_inspector_window.h"

namespace zindora {

namespace {

// Converts using the string's explicit length, so no terminator is needed and embedded zero bytes
// are kept.
QString Q(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The object name is what QMainWindow uses to save and restore the dock's place. The window
// becomes the dock's parent.
QDockWidget* NewDock(QMainWindow& window, const char* name, const char* title, QWidget* content) {
  auto* dock = new QDockWidget(QString::fromUtf8(title), &window);
  dock->setObjectName(QString::fromLatin1(name));
  dock->setWidget(content);
  return dock;
}

// Rebuilds the list only when its texts differ from names in count or order, so an unchanged list
// keeps its items. Then it moves the current row. For example, a list showing a,b with names {a,b}
// and selected 1 is not rebuilt; only the row moves to 1.
void ShowList(QListWidget* list, const std::vector<std::string>& names, int selected) {
  bool same = list->count() == static_cast<int>(names.size());
  // The loop runs only while the counts match, so names[i] is always in range. It stops at the
  // first text that differs.
  for (int i = 0; same && i < list->count(); ++i) same = list->item(i)->text() == Q(names[static_cast<std::size_t>(i)]);
  if (!same) {
    list->clear();
    for (const std::string& name : names) list->addItem(Q(name));
  }
  // The row is set only when it differs, which avoids a redundant change of the current row.
  if (list->currentRow() != selected) list->setCurrentRow(selected);
  // A negative selected means no entry is chosen, so any remaining highlight is cleared as well.
  if (selected < 0) list->clearSelection();
}

}  // namespace

TProjectDocks::TProjectDocks(QMainWindow& window, TProjectCommands& commands, TChangeAdapter& changes,
                             TfmEditor* editor, TfmObjectinspector* inspector)
    : QObject(&window), Commands(commands) {
  // The open windows, as the editor's tabs with their design surfaces.
  fmEditor = editor;
  // The editor's own tab bar is taken over as it stands; nothing is created here.
  pcWebPages = editor->pcWebPages;
  dockEditor = NewDock(window, "dockEditor", "Zindora - Webeditor", editor);

  // The page list: "Vorlagen" (light green) and "Webseiten", the latter in front.
  pcPages = new TColouredTabWidget([](int index) { return index == 0 ? TemplateTabColour : QColor(Qt::white); });
  pcPages->setObjectName(QStringLiteral("pcPages"));
  lbWebsiteTemplates = new QListWidget;
  lbWebsiteTemplates->setObjectName(QStringLiteral("lbWebsiteTemplates"));
  lbWebsitePages = new QListWidget;
  lbWebsitePages->setObjectName(QStringLiteral("lbWebsitePages"));
  pcPages->addTab(lbWebsiteTemplates, QStringLiteral("Vorlagen"));
  pcPages->addTab(lbWebsitePages, QStringLiteral("Webseiten"));
  // Index 1 is the pages list, so it is in front at start.
  pcPages->setCurrentIndex(1);
  dockPageList = NewDock(window, "dockPageList", "Seitenliste", pcPages);

  fmObjectinspector = inspector;
  dockInspector = NewDock(window, "dockInspector", "Objectinspektor", inspector);

  // Both docks go to the left area in this order, so the page list is stacked above the inspector.
  window.addDockWidget(Qt::LeftDockWidgetArea, dockPageList);
  window.addDockWidget(Qt::LeftDockWidgetArea, dockInspector);
  window.addDockWidget(Qt::RightDockWidgetArea, dockEditor);

  // While ShowWorkspace rebuilds the tabs, Refreshing is set and the signal is ignored. Otherwise
  // the refresh would feed its own selection back into the commands as a user choice.
  connect(editor, &TfmEditor::TabChosen, this, [this](int index) {
    if (Refreshing) return;
    Commands.ChangeTab(index);
    emit WindowsChanged();
  });
  connect(editor, &TfmEditor::CloseRequested, this, &TProjectDocks::CloseRequested);
  // Templates open on a single click and pages on a double click. The item's text is the name
  // passed to the commands.
  connect(lbWebsiteTemplates, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    Commands.OpenTemplateFromList(item->text().toStdString());
    emit WindowsChanged();
  });
  connect(lbWebsitePages, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    Commands.OpenPageFromList(item->text().toStdString());
    emit WindowsChanged();
  });
  connect(&changes, &TChangeAdapter::ModelChanged, this, &TProjectDocks::ModelChanged);
  ShowWorkspace();
}

// Only two kinds of change lead to a redraw: a workspace change always, and an object change only
// for a page window whose name item changed. Every other kind leaves the views untouched.
void TProjectDocks::ModelChanged(const TChange& change) {
  switch (change.Kind) {
    case ckWorkspace: ShowWorkspace(); break;
    case ckObjectChanged:
      // A window's new name shows on its tab.
      if (change.Object && change.Object->IsPageWindow() &&
          std::find(change.Items.begin(), change.Items.end(), oiiName) != change.Items.end())
        ShowWorkspace();
      break;
    default: break;
  }
}

void TProjectDocks::ShowWorkspace() {
  // This stays true for the whole pass, so the tab changes that ShowTabs makes are not taken as
  // user choices.
  Refreshing = true;
  const TEditorWorkspace& workspace = Commands.Workspace();
  fmEditor->ShowTabs(workspace);
  ShowList(lbWebsiteTemplates, workspace.Names(TEditorWorkspace::lkTemplates),
           workspace.Selected(TEditorWorkspace::lkTemplates));
  ShowList(lbWebsitePages, workspace.Names(TEditorWorkspace::lkPages), workspace.Selected(TEditorWorkspace::lkPages));
  Refreshing = false;
}

}  // namespace zindora
