// The menu-structure dialogs in the real main window, opened by the "Menü-Einträge" row of the
// example's main menu structure (on the template "Basis", shown by its menu and copied onto every
// page): the tree's operations and choices, the new entry dialog and its grid, Cancel changing
// nothing, and OK being one edit that one Ctrl+Z undoes on the template and its open pages.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <string>
#include <vector>

#include "core/components/menu.h"
#include "core/components/menu_structure.h"
#include "core/model/project_info.h"
#include "support/dialog_fixture.h"
#include "ui/application_init.h"
#include "ui/dialogs/edit_menu_structure_dialog.h"
#include "ui/dialogs/new_menu_structure_item_dialog.h"
#include "ui/dialogs/property_dialogs.h"

using namespace zindora;
using namespace zindora::test;

namespace {

const char* const Row = "Menü-Einträge";

// The outline as "Start Verein .Chronik": each entry's text after a dot per level.
std::string Outline(const std::vector<TMenuEntry>& entries) {
  std::string text;
  for (const TMenuEntry& entry : entries)
    text += (text.empty() ? "" : " ") + std::string(static_cast<std::size_t>(entry.Level), '.') + entry.Text;
  return text;
}

// The tree as the dialog shows it, in the same form.
std::string Shown(const QTreeWidget* tree) {
  std::string text;
  const std::function<void(const QTreeWidgetItem*, int)> add = [&](const QTreeWidgetItem* item, int level) {
    text += (text.empty() ? "" : " ") + std::string(static_cast<std::size_t>(level), '.') + item->text(0).toStdString();
    for (int i = 0; i < item->childCount(); ++i) add(item->child(i), level + 1);
  };
  for (int i = 0; i < tree->topLevelItemCount(); ++i) add(tree->topLevelItem(i), 0);
  return text;
}

QTreeWidgetItem* Item(QTreeWidget* tree, const char* text) {
  const auto found = tree->findItems(QString::fromUtf8(text), Qt::MatchExactly | Qt::MatchRecursive);
  return found.isEmpty() ? nullptr : found.front();
}

// A click on the entry, with Ctrl to add it to the choice.
void Click(QTreeWidget* tree, const char* text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTreeWidgetItem* item = Item(tree, text);
  QVERIFY2(item, text);
  tree->scrollToItem(item);
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, modifiers, tree->visualItemRect(item).center());
}

std::string Chosen(QTreeWidget* tree) {
  std::string text;
  const std::function<void(QTreeWidgetItem*)> add = [&](QTreeWidgetItem* item) {
    if (item->isSelected()) text += (text.empty() ? "" : " ") + item->text(0).toStdString();
    for (int i = 0; i < item->childCount(); ++i) add(item->child(i));
  };
  for (int i = 0; i < tree->topLevelItemCount(); ++i) add(tree->topLevelItem(i));
  return text;
}

TWMenuStructure& Structure(TDialogFixture& f) { return static_cast<TWMenuStructure&>(f.Current()); }

// The copy of the structure on an open page: "Basis_Hauptmenue" on a page of "Basis",
// "Basis_Unterseite_Hauptmenue" on a page of "Unterseite".
std::string OutlineOn(TDialogFixture& f, const char* page, const char* copyName) {
  TWHTMLWindow* window = OpenWindow(f.W, page);
  auto* copy = window ? dynamic_cast<TWMenuStructure*>(window->GetPageComponent(copyName)) : nullptr;
  return copy ? Outline(copy->WPages) : "(none)";
}

// One entry from the new entry dialog: its text and the page chosen.
TScriptedUser::TStep NewEntry(const char* text, const char* page) {
  return Work<TdlgNewMenuStructureItem>([text, page](TdlgNewMenuStructureItem& d) {
    QCOMPARE(d.windowTitle(), QStringLiteral("Neueintrag"));
    QVERIFY(d.rbOne->isChecked());
    QVERIFY(d.leText->text().isEmpty());
    QCOMPARE(d.cbPages->currentIndex(), 0);
    QVERIFY(!d.btnOK->isEnabled());
    QTest::keyClicks(d.leText, QString::fromUtf8(text));
    d.cbPages->setCurrentIndex(d.cbPages->findText(QString::fromUtf8(page)));
    QVERIFY(d.btnOK->isEnabled());
    d.btnOK->click();
  });
}

}  // namespace

class TestMenuTreeDialog : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { zindora::InitializeApplication(); }

  // The user reorders, adds and outdents entries: Cancel leaves the structure and its copies as
  // they were; OK writes the outline, the row's summary and every copy as one edit, and one
  // Ctrl+Z brings all of it back.
  void okIsOneEditCancelChangesNothing() {
    TDialogFixture f;
    QVERIFY(f.Open("Basis", "Hauptmenue"));
    const std::string before = "Start Verein .Chronik .Mannschaften .Spielplan .Mitglieder Kontakt";
    QCOMPARE(Outline(Structure(f).WPages), before);
    QCOMPARE(OutlineOn(f, "Kontakt", "Basis_Unterseite_Hauptmenue"), before);
    const QString summary = f.Cell(Row);
    QCOMPARE(summary, QStringLiteral("Start, Verein, Chronik..."));

    const std::string edited = "Start Kontakt Impressum Verein .Mannschaften .Spielplan .Mitglieder Chronik";
    const auto work = [&](bool ok) {
      return Work<TdlgEditMenuStructure>([&, ok](TdlgEditMenuStructure& d) {
        QTreeWidget* tree = d.tvMenuStructure;
        QCOMPARE(d.windowTitle(), QStringLiteral("Menüstruktur bearbeiten"));
        QCOMPARE(Shown(tree), before);
        QVERIFY(Item(tree, "Verein")->isExpanded());
        Click(tree, "Kontakt");
        QCOMPARE(d.lPageName->text(), QStringLiteral("Kontakt"));
        QVERIFY(d.btnUp->isVisible() && !d.btnDown->isVisible() && d.btnRight->isVisible() && !d.btnLeft->isVisible());
        d.btnUp->click();
        QCOMPARE(Shown(tree), "Start Kontakt Verein .Chronik .Mannschaften .Spielplan .Mitglieder");
        QCOMPARE(Chosen(tree), "Kontakt");
        {
          TScriptedUser user({NewEntry("  Impressum ", "Kontakt")});
          d.btnNew->click();
          QVERIFY(user.Done());
        }
        QCOMPARE(Shown(tree), "Start Kontakt Impressum Verein .Chronik .Mannschaften .Spielplan .Mitglieder");
        QCOMPARE(Chosen(tree), "Impressum");
        Click(tree, "Chronik");
        d.aNodeLeft->trigger();
        QCOMPARE(Shown(tree), edited);
        d.findChild<QPushButton*>(ok ? QStringLiteral("btnOK") : QStringLiteral("btnCancel"))->click();
      });
    };

    QVERIFY(f.Run(Row, {work(false)}));
    QCOMPARE(Outline(Structure(f).WPages), before);
    QVERIFY(!f.Window->Modified);
    QVERIFY(!f.W.actUndo->isEnabled());
    QVERIFY(f.W.Dialogs().MenuStructureDialog().tvMenuStructure->topLevelItemCount() == 0);

    QVERIFY(f.Run(Row, {work(true)}));
    QCOMPARE(Outline(Structure(f).WPages), edited);
    const TPageInfo* impressum = Structure(f).WPages[2].PageInfo;
    QVERIFY(impressum);
    QCOMPARE(impressum->Name, std::string("Kontakt"));
    QCOMPARE(f.Cell(Row), QStringLiteral("Start, Kontakt, Impressum..."));
    QCOMPARE(OutlineOn(f, "Kontakt", "Basis_Unterseite_Hauptmenue"), edited);
    QCOMPARE(OutlineOn(f, "index", "Basis_Hauptmenue"), edited);
    auto* menu = dynamic_cast<TWMenu*>(f.Window->GetPageComponent("Navigation"));
    QVERIFY(menu);
    QCOMPARE(menu->WMenuStructure, &Structure(f));
    QVERIFY(f.Window->Modified);
    QCOMPARE(f.W.actUndo->text(), QStringLiteral("&Rückgängig: Ändern von Menü-Einträge an Hauptmenue"));
    QCOMPARE(f.W.Inspector().CurrentRow()->Name, std::string(Row));

    f.Undo();
    QCOMPARE(Outline(Structure(f).WPages), before);
    QCOMPARE(OutlineOn(f, "Kontakt", "Basis_Unterseite_Hauptmenue"), before);
    QCOMPARE(OutlineOn(f, "index", "Basis_Hauptmenue"), before);
    QCOMPARE(f.Cell(Row), summary);
    menu = dynamic_cast<TWMenu*>(f.Window->GetPageComponent("Navigation"));
    QVERIFY(menu);
    QCOMPARE(menu->WMenuStructure, &Structure(f));
    QVERIFY(!f.Window->Modified);
    QVERIFY(!f.W.actUndo->isEnabled());
  }

  // Choosing with Ctrl keeps to the focused entry's siblings; the arrows and "-" show only when
  // their move is open; two siblings move right under the entry above and back left after it;
  // deleting takes the sub-entries along; a text edited in place is trimmed and an empty one is
  // refused.
  void treeChoicesAndOperations() {
    TDialogFixture f;
    QVERIFY(f.Open("Basis", "Hauptmenue"));
    QVERIFY(f.Run(Row, {Work<TdlgEditMenuStructure>([](TdlgEditMenuStructure& d) {
      QTreeWidget* tree = d.tvMenuStructure;
      QVERIFY(!d.btnDelete->isVisible());
      QVERIFY(!d.aNodeDelete->isEnabled());
      QCOMPARE(d.lPageName->text(), QString());

      Click(tree, "Chronik");
      Click(tree, "Kontakt", Qt::ControlModifier);
      QCOMPARE(Chosen(tree), "Kontakt");  // not a sibling of Chronik
      Click(tree, "Start", Qt::ControlModifier);
      QCOMPARE(Chosen(tree), "Start Kontakt");
      QVERIFY(d.btnDelete->isVisible());
      QVERIFY(!d.btnUp->isVisible() && !d.btnDown->isVisible() && !d.btnLeft->isVisible());

      Click(tree, "Mitglieder");
      QVERIFY(d.btnUp->isVisible() && !d.btnDown->isVisible() && d.btnLeft->isVisible() && d.btnRight->isVisible());
      QVERIFY(d.aNodeUp->isEnabled() && !d.aNodeDown->isEnabled());
      Click(tree, "Chronik");
      QVERIFY(!d.btnUp->isVisible() && d.btnDown->isVisible() && !d.btnRight->isVisible());
      d.btnUp->click();  // hidden: nothing happens
      d.aNodeUp->trigger();
      QCOMPARE(Shown(tree), "Start Verein .Chronik .Mannschaften .Spielplan .Mitglieder Kontakt");

      Click(tree, "Verein");
      Click(tree, "Kontakt", Qt::ControlModifier);
      d.btnRight->click();
      QCOMPARE(Shown(tree), "Start .Verein ..Chronik ..Mannschaften ..Spielplan ..Mitglieder .Kontakt");
      QVERIFY(Item(tree, "Start")->isExpanded());
      QCOMPARE(Chosen(tree), "Verein Kontakt");
      d.btnLeft->click();
      QCOMPARE(Shown(tree), "Start Verein .Chronik .Mannschaften .Spielplan .Mitglieder Kontakt");

      // Collapsed entries stay collapsed through a move.
      Item(tree, "Verein")->setExpanded(false);
      Click(tree, "Verein");
      d.btnDown->click();
      QCOMPARE(Shown(tree), "Start Kontakt Verein .Chronik .Mannschaften .Spielplan .Mitglieder");
      QVERIFY(!Item(tree, "Verein")->isExpanded());

      QTreeWidgetItem* start = Item(tree, "Start");
      Click(tree, "Start");
      start->setText(0, QStringLiteral("  Startseite "));
      QCOMPARE(start->text(0), QStringLiteral("Startseite"));
      start->setText(0, QStringLiteral("   "));
      QCOMPARE(start->text(0), QStringLiteral("Startseite"));

      Click(tree, "Verein");
      d.btnDelete->click();
      QCOMPARE(Shown(tree), "Startseite Kontakt");
      QCOMPARE(Chosen(tree), "Kontakt");
      d.btnCancel->click();
    })}));
    QVERIFY(!f.W.actUndo->isEnabled());
  }

  // Several entries from the grid, as sub-entries of the chosen entry: a row with a text and no
  // page keeps OK closed and cannot be left; "+" puts "neuer Eintrag" at the current row; the
  // arrows exchange rows; "-" and "Alles löschen" empty rows; OK adds the filled rows in order.
  void newEntriesFromTheGrid() {
    TDialogFixture f;
    QVERIFY(f.Open("Basis", "Hauptmenue"));
    const auto grid = [](TdlgNewMenuStructureItem& d) {
      QTableWidget* rows = d.asgAddSomePages;
      QVERIFY(!rows->isEnabled() && !d.bAddRow->isEnabled() && d.leText->isEnabled());
      d.rbSome->click();
      QVERIFY(rows->isEnabled() && d.bDeleteAll->isEnabled() && !d.leText->isEnabled() && !d.cbPages->isEnabled());
      QCOMPARE(rows->horizontalHeaderItem(0)->text(), QStringLiteral("Menütext"));
      QCOMPARE(rows->horizontalHeaderItem(1)->text(), QStringLiteral("Seite"));
      QCOMPARE(rows->currentRow(), 0);
      QVERIFY(d.btnOK->isEnabled());

      // Typed into the cell and left downwards: the text is kept, the row cannot be left.
      rows->setFocus();
      rows->editItem(rows->item(0, 0));
      // The cell's editor takes the focus once the event loop has turned (slowly on a busy machine).
      QLineEdit* cell = nullptr;
      QTRY_VERIFY((cell = qobject_cast<QLineEdit*>(QApplication::focusWidget())) != nullptr);
      QTest::keyClicks(cell, "Termine");
      QTest::keyClick(cell, Qt::Key_Down);
      QCOMPARE(rows->item(0, 0)->text(), QStringLiteral("Termine"));
      QVERIFY(!d.btnOK->isEnabled());
      QCOMPARE(rows->currentRow(), 0);
      rows->setCurrentCell(1, 0);
      QCOMPARE(rows->currentRow(), 0);
      d.PageCell(0)->setCurrentIndex(d.PageCell(0)->findText(QStringLiteral("Verein")));
      emit d.PageCell(0)->activated(d.PageCell(0)->currentIndex());
      QVERIFY(d.btnOK->isEnabled());
      rows->setCurrentCell(2, 0);
      QCOMPARE(rows->currentRow(), 0);  // the row above is empty
      rows->setCurrentCell(1, 0);
      QCOMPARE(rows->currentRow(), 1);
      rows->item(1, 0)->setText(QStringLiteral("Training"));
      emit d.PageCell(1)->activated(d.PageCell(1)->findText(QStringLiteral("Mannschaften")));

      d.bAddRow->click();
      QCOMPARE(rows->item(1, 0)->text(), QStringLiteral("neuer Eintrag"));
      QCOMPARE(rows->item(2, 0)->text(), QStringLiteral("Training"));
      QVERIFY(!d.btnOK->isEnabled());
      d.bRowUp->click();
      QCOMPARE(rows->currentRow(), 0);
      QCOMPARE(rows->item(0, 0)->text(), QStringLiteral("neuer Eintrag"));
      d.bDeleteRow->click();
      QCOMPARE(rows->item(0, 0)->text(), QStringLiteral("Termine"));
      QCOMPARE(rows->item(1, 0)->text(), QStringLiteral("Training"));
      QCOMPARE(rows->item(2, 0)->text(), QString());
      QVERIFY(d.btnOK->isEnabled());
      d.bRowDown->click();
      QCOMPARE(rows->currentRow(), 1);
      QCOMPARE(rows->item(0, 0)->text(), QStringLiteral("Training"));
      d.btnOK->click();
    };
    QVERIFY(f.Run(Row, {Work<TdlgEditMenuStructure>([&grid](TdlgEditMenuStructure& d) {
      QTreeWidget* tree = d.tvMenuStructure;
      Click(tree, "Kontakt");
      TScriptedUser user({Work<TdlgNewMenuStructureItem>(grid)});
      d.btnNewChild->click();
      QVERIFY(user.Done());
      QCOMPARE(Shown(tree), "Start Verein .Chronik .Mannschaften .Spielplan .Mitglieder Kontakt .Training .Termine");
      QCOMPARE(Chosen(tree), "Termine");
      QCOMPARE(d.lPageName->text(), QStringLiteral("Verein"));

      // The grid is cleared for the next use; "Alles löschen" empties it and Cancel adds nothing.
      TScriptedUser again({Work<TdlgNewMenuStructureItem>([](TdlgNewMenuStructureItem& n) {
        QVERIFY(n.rbSome->isChecked());
        QCOMPARE(n.asgAddSomePages->item(0, 0)->text(), QString());
        n.asgAddSomePages->item(0, 0)->setText(QStringLiteral("X"));
        n.bDeleteAll->click();
        QCOMPARE(n.asgAddSomePages->item(0, 0)->text(), QString());
        n.btnCancel->click();
      })});
      d.btnNew->click();
      QVERIFY(again.Done());
      QCOMPARE(Shown(tree), "Start Verein .Chronik .Mannschaften .Spielplan .Mitglieder Kontakt .Training .Termine");
      d.btnOK->click();
    })}));
    const auto& pages = Structure(f).WPages;
    QCOMPARE(Outline(pages), "Start Verein .Chronik .Mannschaften .Spielplan .Mitglieder Kontakt .Training .Termine");
    QCOMPARE(pages[7].PageInfo->Name, std::string("Mannschaften"));
    QCOMPARE(pages[8].PageInfo->Name, std::string("Verein"));
  }
};

QTEST_MAIN(TestMenuTreeDialog)
#include "menu_tree_dialog_test.moc"
