// The menu "&Bearbeiten" in the real main window: undo and redo by their keys, with captions that
// name the edit, and the component commands following the active window's selection.
#include <QApplication>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>

#include "core/components/page_object.h"
#include "core/edits/component_edits.h"
#include "core/model/html_window.h"
#include "core/model/project_info.h"
#include "support/example_window.h"
#include "ui/application_init.h"
#include "ui/editor/editor_window.h"
#include "ui/main_window.h"

using namespace zindora;

namespace {

using test::OpenExample;

TWPosPageObject& Component(TfmMain& w, const char* window, const char* name) {
  TWHTMLWindow* page = w.PrjInfo().PageList.Find(window);
  return dynamic_cast<TWPosPageObject&>(*page->GetPageComponent(name));
}

}  // namespace

class TestEditMenu : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { zindora::InitializeApplication(); }

  void entriesAndShortcuts() {
    TfmMain w;
    const QList<QAction*> menus = w.menuBar()->actions();
    QCOMPARE(menus.at(1)->text(), QStringLiteral("&Bearbeiten"));
    QStringList entries;
    for (const QAction* action : menus.at(1)->menu()->actions())
      entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
    QCOMPARE(entries, QStringList({QStringLiteral("&Rückgängig"), QStringLiteral("&Wiederholen"), QStringLiteral("-"),
                                   QStringLiteral("Ausschneiden"), QStringLiteral("Kopieren"),
                                   QStringLiteral("Einfügen"), QStringLiteral("Löschen")}));
    QCOMPARE(w.actUndo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(w.actRedo->shortcuts(),
             QList<QKeySequence>({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
    QCOMPARE(w.actCut->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
    QCOMPARE(w.actCopy->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    QCOMPARE(w.actPaste->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_V));
    QCOMPARE(w.actDelete->shortcut(), QKeySequence(Qt::Key_Delete));
    // Nothing to undo, nothing selected, no window: all six are off.
    for (QAction* action : {w.actUndo, w.actRedo, w.actCut, w.actCopy, w.actPaste, w.actDelete})
      QVERIFY2(!action->isEnabled(), qPrintable(action->objectName()));
  }

  // Ctrl+Z and Ctrl+Y in the window undo and redo a move of the active page; the captions name
  // it, and the page is modified exactly while the move stands.
  void undoAndRedoByKeys() {
    QTemporaryDir dir;
    TfmMain w;
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QVERIFY(OpenExample(w, dir));
    TWHTMLWindow* page = w.PrjInfo().ActPageObject;
    QVERIFY(page);
    QCOMPARE(QString::fromStdString(page->WName), QStringLiteral("Chronik"));
    TWPosPageObject& text = Component(w, "Chronik", "Geschichte");
    const int left = text.WLeft;
    const int top = text.WTop;
    w.Session().Select(&text);
    QVERIFY(w.actCopy->isEnabled());
    QVERIFY(w.actDelete->isEnabled());

    QVERIFY(w.Session().Apply(std::make_unique<TMoveEdit>(text, left + 40, top + 30)));
    QCOMPARE(text.WLeft, left + 40);
    QVERIFY(page->Modified);
    QVERIFY(w.actUndo->isEnabled());
    QCOMPARE(w.actUndo->text(), QStringLiteral("&Rückgängig: Verschieben von Geschichte"));
    QVERIFY(!w.actRedo->isEnabled());

    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(text.WLeft, left);
    QCOMPARE(text.WTop, top);
    QVERIFY(!page->Modified);
    QVERIFY(!w.actUndo->isEnabled());
    QCOMPARE(w.actRedo->text(), QStringLiteral("&Wiederholen: Verschieben von Geschichte"));
    QVERIFY(w.actRedo->isEnabled());

    QTest::keyClick(&w, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(text.WLeft, left + 40);
    QCOMPARE(text.WTop, top + 30);
    QVERIFY(page->Modified);

    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(text.WLeft, left + 40);

    // The inspector dock shows the values the edit left.
    QVERIFY(w.Inspector().FindRow(oiiLeft));
    QCOMPARE(w.Inspector().FindRow(oiiLeft)->Value, std::to_string(left + 40));
  }

  // A text area takes Entf itself while selected in the editor; the menu's "Löschen" deletes it,
  // and Ctrl+Z brings it back.
  void deleteAndUndo() {
    QTemporaryDir dir;
    TfmMain w;
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QVERIFY(OpenExample(w, dir));
    TWHTMLWindow* page = w.PrjInfo().ActPageObject;
    w.Session().Select(page->GetPageComponent("Geschichte"));
    w.fmEditor->setFocus();
    QTest::keyClick(w.fmEditor, Qt::Key_Delete);
    QVERIFY(page->GetPageComponent("Geschichte"));
    w.actDelete->trigger();
    QVERIFY(!page->GetPageComponent("Geschichte"));
    QCOMPARE(w.actUndo->text(), QStringLiteral("&Rückgängig: Löschen von Geschichte"));
    QVERIFY(!w.actDelete->isEnabled());
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(page->GetPageComponent("Geschichte"));
    QVERIFY(!page->Modified);
  }
};

QTEST_MAIN(TestEditMenu)
#include "edit_menu_test.moc"
