#include "ui/project_docks.h"

#include <QDockWidget>
#include <QHeaderView>
#include <QListWidget>
#include <QMainWindow>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/commands/project_commands.h"
#include "core/model/html_window.h"
#include "core/model/object_inspector.h"
#include "ui/change_adapter.h"

namespace zindora {

namespace {

QString Q(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QDockWidget* NewDock(QMainWindow& window, const char* name, const char* title, QWidget* content) {
  auto* dock = new QDockWidget(QString::fromUtf8(title), &window);
  dock->setObjectName(QString::fromLatin1(name));
  dock->setWidget(content);
  return dock;
}

void ShowList(QListWidget* list, const std::vector<std::string>& names, int selected) {
  bool same = list->count() == static_cast<int>(names.size());
  for (int i = 0; same && i < list->count(); ++i) same = list->item(i)->text() == Q(names[static_cast<std::size_t>(i)]);
  if (!same) {
    list->clear();
    for (const std::string& name : names) list->addItem(Q(name));
  }
  if (list->currentRow() != selected) list->setCurrentRow(selected);
  if (selected < 0) list->clearSelection();
}

}  // namespace

TProjectDocks::TProjectDocks(QMainWindow& window, TProjectCommands& commands, const TObjectInspector& inspector,
                             TChangeAdapter& changes)
    : QObject(&window), Commands(commands), Inspector(inspector) {
  // The open windows, as the editor's tabs.
  auto* editor = new QWidget;
  auto* editorLayout = new QVBoxLayout(editor);
  pcWebPages = new QTabBar(editor);
  pcWebPages->setObjectName(QStringLiteral("pcWebPages"));
  pcWebPages->setExpanding(false);
  editorLayout->addWidget(pcWebPages);
  editorLayout->addStretch();
  dockEditor = NewDock(window, "dockEditor", "Webeditor", editor);

  // The page list: "Vorlagen" and "Webseiten", the latter in front.
  pcPages = new QTabWidget;
  pcPages->setObjectName(QStringLiteral("pcPages"));
  lbWebsiteTemplates = new QListWidget;
  lbWebsiteTemplates->setObjectName(QStringLiteral("lbWebsiteTemplates"));
  lbWebsitePages = new QListWidget;
  lbWebsitePages->setObjectName(QStringLiteral("lbWebsitePages"));
  pcPages->addTab(lbWebsiteTemplates, QStringLiteral("Vorlagen"));
  pcPages->addTab(lbWebsitePages, QStringLiteral("Webseiten"));
  pcPages->setCurrentIndex(1);
  dockPageList = NewDock(window, "dockPageList", "Seitenliste", pcPages);

  tvInspector = new QTreeWidget;
  tvInspector->setObjectName(QStringLiteral("tvInspector"));
  tvInspector->setColumnCount(2);
  tvInspector->setHeaderLabels({QStringLiteral("Eigenschaft"), QStringLiteral("Wert")});
  tvInspector->setRootIsDecorated(false);
  tvInspector->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  dockInspector = NewDock(window, "dockInspector", "Objektinspektor", tvInspector);

  window.addDockWidget(Qt::LeftDockWidgetArea, dockPageList);
  window.addDockWidget(Qt::LeftDockWidgetArea, dockInspector);
  window.addDockWidget(Qt::RightDockWidgetArea, dockEditor);

  connect(pcWebPages, &QTabBar::currentChanged, this, [this](int index) {
    if (Refreshing) return;
    Commands.ChangeTab(index);
    emit WindowsChanged();
  });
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
  ShowRows(false);
}

void TProjectDocks::ModelChanged(const TChange& change) {
  switch (change.Kind) {
    case ckWorkspace: ShowWorkspace(); break;
    case ckObjectChanged:
      // A window's new name shows on its tab.
      if (change.Object && change.Object->IsPageWindow() &&
          std::find(change.Items.begin(), change.Items.end(), oiiName) != change.Items.end())
        ShowWorkspace();
      break;
    case ckRowsChanged: ShowRows(false); break;
    case ckRowValuesChanged: ShowRows(true); break;
    default: break;
  }
}

void TProjectDocks::ShowWorkspace() {
  Refreshing = true;
  const TEditorWorkspace& workspace = Commands.Workspace();
  while (pcWebPages->count() > workspace.TabCount()) pcWebPages->removeTab(pcWebPages->count() - 1);
  for (int i = 0; i < workspace.TabCount(); ++i) {
    // The tab caption leaves room for the close button.
    const QString caption = Q(workspace.Tab(i)->WName) + QStringLiteral("     ");
    if (i >= pcWebPages->count()) {
      pcWebPages->addTab(caption);
    } else if (pcWebPages->tabText(i) != caption) {
      pcWebPages->setTabText(i, caption);
    }
  }
  if (workspace.ActiveTab() >= 0 && pcWebPages->currentIndex() != workspace.ActiveTab())
    pcWebPages->setCurrentIndex(workspace.ActiveTab());

  ShowList(lbWebsiteTemplates, workspace.Names(TEditorWorkspace::lkTemplates),
           workspace.Selected(TEditorWorkspace::lkTemplates));
  ShowList(lbWebsitePages, workspace.Names(TEditorWorkspace::lkPages), workspace.Selected(TEditorWorkspace::lkPages));
  Refreshing = false;
}

void TProjectDocks::ShowRows(bool valuesOnly) {
  if (valuesOnly && tvInspector->topLevelItemCount() == Inspector.Count()) {
    for (int line = 0; line < Inspector.Count(); ++line) {
      QTreeWidgetItem* item = tvInspector->topLevelItem(line);
      const QString value = Q(Inspector.Row(line).Value);
      if (item->text(1) != value) item->setText(1, value);
    }
    return;
  }
  tvInspector->clear();
  for (int line = 0; line < Inspector.Count(); ++line) {
    const TWObjectinspectorItem& row = Inspector.Row(line);
    tvInspector->addTopLevelItem(new QTreeWidgetItem({Q(row.Name), Q(row.Value)}));
  }
}

}  // namespace zindora
