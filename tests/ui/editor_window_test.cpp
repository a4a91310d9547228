// The editor window's tab row and the page list in the real main window: template tabs first and
// light green, the close button on the active tab, tabs on several lines when they do not fit,
// the page list's tabs.
#include <QDockWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

#include "core/commands/project_commands.h"
#include "core/model/html_window.h"
#include "ui/application_init.h"
#include "ui/editor/coloured_tab_bar.h"
#include "ui/editor/editor_window.h"
#include "ui/editor/page_tab_bar.h"
#include "ui/main_window.h"
#include "ui/project_docks.h"

using namespace zindora;

class TestEditorWindow : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { InitializeApplication(); }

  // With a page open, two templates opened after it come first; their tabs are light green, the
  // page's is not; the close button sits on the active tab.
  void templateTabsFirstAndGreen() {
    TfmMain w;
    w.resize(1200, 800);
    w.show();
    w.Commands().NewProject();
    w.Commands().CmdNewPage();
    w.Commands().CmdNewTemplate();
    w.Commands().CmdNewTemplate();
    w.ShowCommandState();
    TPageTabBar* tabs = w.Docks->pcWebPages;
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Vorlage1     "));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Vorlage2     "));
    QCOMPARE(tabs->tabText(2), QStringLiteral("Startseite     "));
    QCOMPARE(tabs->TabFill(0), QColor(0xE5, 0xFF, 0xE5));
    QCOMPARE(tabs->TabFill(1), QColor(0xE5, 0xFF, 0xE5));
    QVERIFY(tabs->TabFill(2) != QColor(0xE5, 0xFF, 0xE5));

    QToolButton* close = w.fmEditor->bbPageClose;
    QVERIFY(close->isVisible());
    const QRect active = tabs->tabRect(tabs->currentIndex());
    QCOMPARE(close->geometry().topLeft(), QPoint(active.right() - 14, active.top() + 2));

    auto* pageList = qobject_cast<TColouredTabWidget*>(w.Docks->pcPages);
    QVERIFY(pageList);
    QCOMPARE(pageList->ColouredTabBar()->TabFill(0), QColor(0xE5, 0xFF, 0xE5));
    QCOMPARE(pageList->ColouredTabBar()->TabFill(1), QColor(Qt::white));
    QCOMPARE(w.Docks->dockEditor->windowTitle(), QStringLiteral("Zindora - Webeditor"));
  }

  // Tabs that do not fit in one line wrap onto further lines, every one of them in sight; the
  // editor's dock keeps its width as pages are opened.
  void tabsOnSeveralLines() {
    TfmMain w;
    w.resize(900, 700);
    w.show();
    w.Commands().NewProject();
    w.Commands().CmdNewPage();
    w.ShowCommandState();
    const int dockWidth = w.Docks->dockEditor->width();
    for (int i = 0; i < 11; ++i) w.Commands().CmdNewPage();
    w.ShowCommandState();
    QApplication::processEvents();
    TPageTabBar* tabs = w.Docks->pcWebPages;
    QCOMPARE(tabs->count(), 12);
    QVERIFY(tabs->LineCount() > 1);
    for (int i = 0; i < tabs->count(); ++i) QVERIFY(tabs->rect().contains(tabs->tabRect(i)));
    QCOMPARE(w.Docks->dockEditor->width(), dockWidth);
  }
};

QTEST_MAIN(TestEditorWindow)
#include "editor_window_test.moc"
