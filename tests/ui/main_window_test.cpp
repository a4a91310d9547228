/*
 * Checks the real main window's commands at start-up: the menu bar's titles and entries, each
 * action's caption, hint and enabled state, which actions carry shortcuts, the tool bar's order
 * and icons, and how the docks share width when the window is resized. Every slot builds its own
 * TfmMain, and initTestCase first runs InitializeApplication for all of them. Each slot named with
 * _data adds named rows, and QtTest then runs the slot of the same name without _data once per
 * row, fetching the columns with QFETCH. MenuEntries and kSeparator turn menus and the tool bar
 * into string lists that can be compared with expected lists in one step.
 */
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSet>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include "ui/application_init.h"
#include "ui/main_window.h"
#include "ui/project_docks.h"

using zindora::TfmMain;

namespace {

// The same marker stands for separators in MenuEntries, in the expected menu lists and in the tool
// bar order, so expected and actual lists match only if every separator sits in the same place.
const QString kSeparator = QStringLiteral("-");

// The entries of a menu or tool bar as text: separators as "-".
QStringList MenuEntries(const QMenu* menu) {
  // Captions keep their & mnemonic marks, so an edit menu gives {"&Rückgängig", "&Wiederholen",
  // "-", "Ausschneiden", ...} and the expected lists must spell the marks too.
  QStringList entries;
  for (const QAction* action : menu->actions()) {
    entries << (action->isSeparator() ? kSeparator : action->text());
  }
  return entries;
}

// The sixteen commands that need a project.
const QStringList kProjectCommands = {"actNewPage",
                                      "actNewTemplate",
                                      "actLoadPage",
                                      "actLoadTemplate",
                                      "actSaveProject",
                                      "actSaveProjectAs",
                                      "actSavePageOrTemplate",
                                      "actSavePageOrTemplateAs",
                                      "actSaveAll",
                                      "actClose",
                                      "actCloseAll",
                                      "actRemoveFromProject",
                                      "actBuildWebsite",
                                      "actUpdateWebsite",
                                      "actBrowse",
                                      "actProjectOptions"};

}  // namespace

// Each slot owns its own window on the stack, so no state carries from one test to the next except
// what initTestCase set up.
class TestMainWindow : public QObject {
  Q_OBJECT
 private slots:
  // QtTest calls this once, before any other slot, so every window below is built after the
  // application's setup.
  void initTestCase() { zindora::InitializeApplication(); }

  // The toolkit's own buttons (file dialogs, message boxes) speak German too.
  void toolkitTextsAreGerman() {
    // Only the standard buttons' texts are read; the box is never shown.
    QDialogButtonBox box(QDialogButtonBox::Cancel | QDialogButtonBox::Save | QDialogButtonBox::Open);
    // Mnemonic marks depend on the platform's style.
    const auto text = [&box](QDialogButtonBox::StandardButton b) { return box.button(b)->text().remove(u'&'); };
    QCOMPARE(text(QDialogButtonBox::Cancel), QStringLiteral("Abbrechen"));
    QCOMPARE(text(QDialogButtonBox::Save), QStringLiteral("Speichern"));
    QCOMPARE(text(QDialogButtonBox::Open), QString::fromUtf8("Öffnen"));
  }

  void startUpCaptions() {
    TfmMain w;
    w.show();
    // The title adds "- Betaversion", while both application names stay plain "Zindora".
    QCOMPARE(w.windowTitle(), QStringLiteral("Zindora - Betaversion"));
    QCOMPARE(QApplication::applicationName(), QStringLiteral("Zindora"));
    QCOMPARE(QApplication::applicationDisplayName(), QStringLiteral("Zindora"));
  }

  void menuTitles() {
    TfmMain w;
    QStringList titles;
    for (const QAction* action : w.menuBar()->actions()) titles << action->text();
    // The menus' positions matter: menuEntries and the edit menu test pick menus by index, with 1
    // for "&Bearbeiten".
    QCOMPARE(titles, QStringList({"&Datei", "&Bearbeiten", "&Ansicht", "Projekt", "&Hilfe"}));
  }

  void menuEntries_data() {
    QTest::addColumn<int>("menuIndex");
    QTest::addColumn<QStringList>("entries");
    const QString s = kSeparator;
    // The row name becomes the tag in test output; the number is the menu's position on the menu
    // bar, 0 for "&Datei".
    QTest::newRow("Datei") << 0
                           << QStringList{"Neues &Projekt",
                                          "Neue Seite",
                                          "Neue Vorlage",
                                          s,
                                          QStringLiteral("Projekt öffnen"),
                                          QStringLiteral("Seite öffnen"),
                                          QStringLiteral("Vorlage öffnen"),
                                          s,
                                          "Projekt speichern",
                                          "Projekt speichern unter...",
                                          "&Speichern",
                                          "Speichern unter...",
                                          "Alles speichern",
                                          s,
                                          QStringLiteral("Schließen"),
                                          QStringLiteral("Alles schließen"),
                                          "Aus Projekt entfernen",
                                          s,
                                          "Programm beenden"};
    QTest::newRow("Bearbeiten") << 1
                                << QStringList{QStringLiteral("&Rückgängig"), QStringLiteral("&Wiederholen"), s,
                                               "Ausschneiden", "Kopieren", QStringLiteral("Einfügen"),
                                               QStringLiteral("Löschen")};
    QTest::newRow("Ansicht") << 2 << QStringList{"Webeditor", "Objektinspektor", "Seitenliste"};
    QTest::newRow("Projekt") << 3
                             << QStringList{"Website aktualisieren", "Website erstellen",
                                            "Browservorschau", s, "Projekt-Optionen"};
    QTest::newRow("Hilfe") << 4 << QStringList{"Handbuch", s, "Info", "Website"};
  }

  void menuEntries() {
    QFETCH(int, menuIndex);
    QFETCH(QStringList, entries);
    TfmMain w;
    const QList<QAction*> menus = w.menuBar()->actions();
    // Fails the row cleanly when the menu bar has fewer menus, instead of indexing past the list.
    QVERIFY(menuIndex < menus.size());
    // menu() is null for a plain action on the bar, so the next check stops the row before
    // MenuEntries would use it.
    QMenu* menu = menus[menuIndex]->menu();
    QVERIFY(menu);
    QCOMPARE(MenuEntries(menu), entries);
  }

  void commandsAtStartUp_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("enabled");
    // The row tag and the name column are both made from name, so a failing row is reported under
    // the action's objectName.
    const auto row = [](const char* name, const QString& caption, const QString& hint,
                        bool enabled) {
      QTest::newRow(name) << QString::fromLatin1(name) << caption << hint << enabled;
    };
    row("actNewProject", "Neues &Projekt", "Neues Projekt", true);
    row("actNewPage", "Neue Seite", "Neue Seite", false);
    row("actNewTemplate", "Neue Vorlage", "Neue Vorlage", false);
    row("actLoadProject", QStringLiteral("Projekt öffnen"), QStringLiteral("Projekt öffnen"), true);
    row("actLoadPage", QStringLiteral("Seite öffnen"), QStringLiteral("Öffnen"), false);
    row("actLoadTemplate", QStringLiteral("Vorlage öffnen"), QStringLiteral("Öffnen"), false);
    row("actSaveProject", "Projekt speichern", "Projekt speichern", false);
    row("actSaveProjectAs", "Projekt speichern unter...", "Projekt speichern unter...", false);
    row("actSavePageOrTemplate", "&Speichern", "Speichern", false);
    row("actSavePageOrTemplateAs", "Speichern unter...", "Speichern unter...", false);
    row("actSaveAll", "Alles speichern", "Alles speichern", false);
    row("actClose", QStringLiteral("Schließen"), QStringLiteral("Schließen"), false);
    row("actCloseAll", QStringLiteral("Alles schließen"),
        QStringLiteral("Projekt mit allen Seiten schließen"), false);
    row("actRemoveFromProject", "Aus Projekt entfernen", "Aus Projekt entfernen", false);
    // An empty hint means the status tip must be empty; commandsAtStartUp then leaves the tool tip
    // unchecked.
    row("actExitProgram", "Programm beenden", "", true);
    row("actUndo", QStringLiteral("&Rückgängig"), "", false);
    row("actRedo", QStringLiteral("&Wiederholen"), "", false);
    row("actCut", "Ausschneiden", "", false);
    row("actCopy", "Kopieren", "", false);
    row("actPaste", QStringLiteral("Einfügen"), "", false);
    row("actDelete", QStringLiteral("Löschen"), "", false);
    row("actViewWebeditor", "Webeditor", QStringLiteral("Öffne Webeditor"), true);
    row("actViewObjectinspector", "Objektinspektor", QStringLiteral("Öffne Objektinspektor"), true);
    row("actViewPageList", "Seitenliste", QStringLiteral("Öffne Seitenliste"), true);
    row("actUpdateWebsite", "Website aktualisieren", "Website aktualisieren", false);
    row("actBuildWebsite", "Website erstellen", "Website erstellen", false);
    row("actBrowse", "Browservorschau", "Browser-Vorschau", false);
    row("actProjectOptions", "Projekt-Optionen", "Projekt-Optionen", false);
    row("actHandbook", "Handbuch", "", true);
    row("actAbout", "Info", "", true);
    row("actWebsite", "Website", "", true);
  }

  void commandsAtStartUp() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    QFETCH(bool, enabled);
    TfmMain w;
    w.show();
    // findChild searches the window's whole object tree by objectName, so each action needs its
    // act name and must be a descendant of the window.
    QAction* action = w.findChild<QAction*>(name);
    QVERIFY(action);
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->statusTip(), hint);
    // With no tool tip set, QAction reports its text as the tool tip, so the tool tip is compared
    // only where a hint is expected.
    if (!hint.isEmpty()) QCOMPARE(action->toolTip(), hint);
    QCOMPARE(action->isEnabled(), enabled);
  }

  // Exactly the commands of the table: nothing missing, nothing extra.
  void commandSet() {
    TfmMain w;
    int commands = 0;
    for (const QAction* action : w.findChildren<QAction*>()) {
      // Only objects named with the act prefix are counted; the 31 matches the rows of
      // commandsAtStartUp_data.
      if (action->objectName().startsWith("act")) ++commands;
    }
    QCOMPARE(commands, 31);
  }

  // Each project command has its own action, in the order of the commands; all are disabled
  // while there is no project.
  void projectCommandsHaveTheirActions() {
    TfmMain w;
    QSet<QAction*> actions;
    // Each index from 0 to kProjectCommandCount - 1 is cast to TProjectCommand, so the enum is
    // taken to run from zero without gaps.
    for (int i = 0; i < zindora::kProjectCommandCount; ++i) {
      QAction* action = w.CommandAction(static_cast<zindora::TProjectCommand>(i));
      QVERIFY(action);
      // kProjectCommands is indexed by the enum value, so its order must follow TProjectCommand,
      // and it needs at least kProjectCommandCount names.
      QCOMPARE(action->objectName(), kProjectCommands[i]);
      QVERIFY2(!action->isEnabled(), qPrintable(action->objectName()));
      actions.insert(action);
    }
    // The set drops duplicates, so a size equal to the count shows that no two commands share one
    // action.
    QCOMPARE(actions.size(), zindora::kProjectCommandCount);
  }

  void saveShortcut() {
    TfmMain w;
    QCOMPARE(w.actSavePageOrTemplate->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    // The edit commands have their own keys (test_edit_menu).
    const QList<const QAction*> editCommands{w.actUndo, w.actRedo, w.actCut, w.actCopy, w.actPaste, w.actDelete};
    // Every QAction below the window is checked, including those without an act name; only the
    // save command and the six edit commands may have keys.
    for (const QAction* action : w.findChildren<QAction*>()) {
      if (action != w.actSavePageOrTemplate && !editCommands.contains(action)) {
        QVERIFY2(action->shortcut().isEmpty(), qPrintable(action->objectName()));
      }
    }
  }

  void toolBar() {
    TfmMain w;
    w.show();
    QStringList order;
    // Walks the bar's actions in the order shown; the contact button is recognised by its widget
    // rather than by an action name.
    for (QAction* action : w.tbMain->actions()) {
      if (action->isSeparator()) {
        order << kSeparator;
      } else if (w.tbMain->widgetForAction(action) == w.btnContact) {
        order << "btnContact";
      } else {
        order << action->objectName();
        // A button with an action shows its hint and its icon.
        auto* button = qobject_cast<QToolButton*>(w.tbMain->widgetForAction(action));
        QVERIFY(button);
        QCOMPARE(button->toolTip(), action->statusTip());
        QVERIFY(!button->icon().isNull());
      }
    }
    QCOMPARE(order, QStringList({"actNewProject", "actLoadProject", "actNewPage", kSeparator,
                                 "actSavePageOrTemplate", "actSaveAll", kSeparator,
                                 "actUpdateWebsite", "actBrowse", kSeparator, "btnContact"}));
    QCOMPARE(w.btnContact->text(),
             QStringLiteral("Kontakt (Fehler melden, Verbesserungsvorschläge ...)"));
    QCOMPARE(w.btnContact->toolButtonStyle(), Qt::ToolButtonTextOnly);
    QVERIFY(w.btnContact->isVisible());
  }

  // These five tool bar commands are off at start-up; iconAlwaysInMenu covers the two that are on.
  void iconOnlyWhileEnabled_data() {
    QTest::addColumn<QString>("name");
    for (const char* name :
         {"actNewPage", "actSavePageOrTemplate", "actSaveAll", "actUpdateWebsite", "actBrowse"}) {
      QTest::newRow(name) << QString::fromLatin1(name);
    }
  }

  void iconOnlyWhileEnabled() {
    QFETCH(QString, name);
    TfmMain w;
    w.show();
    QAction* action = w.findChild<QAction*>(name);
    QVERIFY(action);
    QVERIFY(!action->icon().isNull());
    auto* button = qobject_cast<QToolButton*>(w.tbMain->widgetForAction(action));
    QVERIFY(button);

    // With no project the action is off, so the menu hides its icon while the tool button keeps
    // it.
    QVERIFY(!action->isIconVisibleInMenu());
    QVERIFY(!button->icon().isNull());

    // Enabling by hand shows that the menu icon follows the enabled state at once, both ways,
    // without opening a project.
    action->setEnabled(true);
    QVERIFY(action->isIconVisibleInMenu());
    QVERIFY(!button->icon().isNull());

    action->setEnabled(false);
    QVERIFY(!action->isIconVisibleInMenu());
    QVERIFY(!button->icon().isNull());
  }

  // The other commands with an icon show it in the menu always.
  void iconAlwaysInMenu() {
    TfmMain w;
    for (const QAction* action : {w.actNewProject, w.actLoadProject}) {
      QVERIFY(!action->icon().isNull());
      QVERIFY(action->isIconVisibleInMenu());
    }
  }

  void exitProgramClosesTheWindow() {
    TfmMain w;
    w.show();
    QVERIFY(w.isVisible());
    // trigger runs the action's handler before it returns, so the window is already hidden at the
    // next check; w stays on the stack, so only visibility is tested.
    w.actExitProgram->trigger();
    QVERIFY(!w.isVisible());
  }

  // A wider or narrower window gives or takes the room from the page being edited; the page
  // list and inspector keep their width.
  void listsKeepTheirWidth() {
    TfmMain w;
    w.resize(1000, 640);
    w.show();
    // Waiting for exposure and a short pause lets the layout settle before the reference width is
    // read.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::qWait(20);
    // The page list's width at 1000 px is the reference that each later resize must keep.
    const int lists = w.Docks->dockPageList->width();
    for (const int width : {1600, 1200, 1700}) {
      w.resize(width, 800);
      // Layout after a resize happens through events, so the width is polled until it matches or
      // QTRY_COMPARE's timeout runs out.
      QTRY_COMPARE(w.Docks->dockPageList->width(), lists);
      // For example, at 1600 px with a 250 px list the editor dock must be wider than 1330 px,
      // allowing 20 px for anything else between them.
      QVERIFY(w.Docks->dockEditor->width() > width - lists - 20);
    }
  }
};

// QTEST_MAIN creates the application and runs the private slots in declaration order; the moc
// include supplies the Q_OBJECT code for a class defined in a .cpp file.
QTEST_MAIN(TestMainWindow)
#include "main_window_test.moc"
