/*
 * Checks that each kind of edit applied to the open example project is recorded in one window's
 * history as a single named step, and that undo and redo restore every open window's files
 * exactly. Edits are made by driving the object inspector through Commit, by handing edit objects
 * to Session->Apply, or through session commands such as Delete, Cut and Paste. The parameterised
 * test runs one TEditCase per kind of edit. The remaining tests cover a refused value, template
 * edits reaching copies on dependants (including a dependant opened later), a deleted menu
 * structure, the Modified clean point, closing a window, and the inspector rows after undo.
 */
#include <functional>
#include <string>

#include "core/components/bar_chart.h"
#include "core/components/list_box.h"
#include "core/components/memo.h"
#include "core/components/menu_structure.h"
#include "core/components/radio_group.h"
#include "core/components/table.h"
#include "core/edits/component_edits.h"
#include "core/components/menu.h"
#include "core/components/menu_structure.h"
#include "edits/edits_fixture.h"

namespace zindora::test {

namespace {

// One kind of edit: what it does to the open example project, on which window's history it lands
// and the name it has there.
struct TEditCase {
  // Also serves as the test's name suffix, so each label must be unique and a valid identifier.
  const char* Label;
  // The window whose history must receive the edit; this may differ from the window Do activates
  // first, as in PasteOnPage.
  const char* Window;
  // The exact name the history gives the edit, compared with NextUndo()->Name().
  const char* Name;
  std::function<void(EditsTest&)> Do;
};

// An inspector commit: the row's value typed and committed, as the inspector window does.
void Commit(EditsTest& t, const std::string& window, const std::string& component, TObjectInspectorItem row,
            const std::string& value) {
  // An empty component selects nothing, so the inspector shows the window's own rows such as
  // title, name and template.
  t.Activate(window);
  t.Session->Select(component.empty() ? nullptr : &t.Component(window, component));
  TObjectInspector& oi = t.Session->Inspector();
  // An ASSERT failing here returns only from Commit; the test goes on and its own checks then
  // fail.
  ASSERT_TRUE(oi.SelectRow(row));
  oi.SetCurrentValue(value);
  oi.Commit();
}

}  // namespace

class EditKinds : public EditsTest, public ::testing::WithParamInterface<TEditCase> {};

// Every kind of edit: undone, every open window's file (and its copies) is back byte for byte;
// redone, it is what the edit made; and the history holds it as one edit.
TEST_P(EditKinds, UndoGivesTheFilesBeforeAndRedoTheFilesAfter) {
  const TEditCase& c = GetParam();
  TWHTMLWindow& window = Window(c.Window);
  const auto before = Files();
  c.Do(*this);
  // The history is looked up by the case's window, not by whichever window Do left active.
  const TEditHistory& history = Histories().Of(window);
  ASSERT_TRUE(history.CanUndo()) << c.Label;
  EXPECT_EQ(history.NextUndo()->Name(), c.Name);
  const auto after = Files();
  ASSERT_NE(Differences(after, before), "") << c.Label;
  // The example was opened unchanged: only the edit's window is marked, by its history.
  EXPECT_TRUE(window.Modified) << c.Label;
  // Every template and page other than the edited one must stay unmodified, including a window
  // that was only copied from.
  for (const TWindowList* list : {&Prj().TemplateList, &Prj().PageList})
    for (const auto& other : *list)
      if (other.get() != &window) {
        EXPECT_FALSE(other->Modified) << c.Label << " " << other->WName;
      }

  ASSERT_TRUE(Histories().Undo(window));
  // After a single undo nothing is left to undo, which shows the edit was recorded as one step.
  EXPECT_FALSE(Histories().Of(window).CanUndo()) << "one user intent, one edit";
  EXPECT_FALSE(window.Modified) << c.Label;
  EXPECT_EQ(Differences(Files(), before), "") << c.Label;
  ASSERT_TRUE(Histories().Redo(window));
  EXPECT_EQ(Differences(Files(), after), "") << c.Label;
  // Undoing a second time after the redo checks that the step can be undone repeatedly.
  ASSERT_TRUE(Histories().Undo(window));
  EXPECT_EQ(Differences(Files(), before), "") << c.Label;
}

// The name generator uses Label, so a duplicate or non-identifier label would break the
// instantiation.
INSTANTIATE_TEST_SUITE_P(
    Edits, EditKinds,
    ::testing::Values(
        TEditCase{"LabelText", "index", "Ändern von Text an Termine",
                  [](EditsTest& t) { Commit(t, "index", "Termine", oiiText, "Neue Termine"); }},
        TEditCase{"PageTitle", "Verein", "Ändern von Titel an Verein",
                  [](EditsTest& t) { Commit(t, "Verein", "", oiiTitel, "Unser Verein"); }},
        TEditCase{"PageRename", "Verein", "Ändern von Name an Verein",
                  [](EditsTest& t) { Commit(t, "Verein", "", oiiName, "Club"); }},
        TEditCase{"TemplateComponentColour", "Basis", "Ändern von Text an Kopf",
                  [](EditsTest& t) { Commit(t, "Basis", "Kopf", oiiText, "Neuer Kopf"); }},
        TEditCase{"TemplateTitle", "Basis", "Ändern von Titel an Basis",
                  [](EditsTest& t) { Commit(t, "Basis", "", oiiTitel, "Sportverein"); }},
        TEditCase{"TemplatePassMode", "Unterseite", "Ändern von Titel-Weitergabemodus an Unterseite",
                  [](EditsTest& t) { Commit(t, "Unterseite", "", oiiTitlePassMode, "ersetzen"); }},
        TEditCase{"Move", "index", "Verschieben von Foto",
                  [](EditsTest& t) { t.Session->Apply(std::make_unique<TMoveEdit>(t.Component("index", "Foto"), 321, 123)); }},
        TEditCase{"MoveOnTemplate", "Basis", "Verschieben von Logo",
                  [](EditsTest& t) { t.Session->Apply(std::make_unique<TMoveEdit>(t.Component("Basis", "Logo"), 7, 9)); }},
        TEditCase{"Resize", "Mannschaften", "Größe ändern von Uebersicht",
                  [](EditsTest& t) {
                    t.Session->Apply(std::make_unique<TResizeEdit>(t.Component("Mannschaften", "Uebersicht"),
                                                                   TComponentRect{40, 50, 300, 120}));
                  }},
        TEditCase{"CreateOnPage", "Verein", "Erstellen von Textfeld4",
                  [](EditsTest& t) {
                    // A null parent places the new label directly on the page.
                    t.Session->Apply(std::make_unique<TCreateEdit>(t.Window("Verein"), wotLabel, nullptr,
                                                                   TComponentRect{40, 20, 60, 30}));
                  }},
        TEditCase{"CreateOnTemplate", "Basis", "Erstellen von Tabelle1",
                  [](EditsTest& t) {
                    t.Session->Apply(std::make_unique<TCreateEdit>(t.Window("Basis"), wotTable, nullptr,
                                                                   TComponentRect{10, 400, 200, 80}));
                  }},
        TEditCase{"CreateInForm", "Kontakt", "Erstellen von Schaltflaeche3",
                  [](EditsTest& t) {
                    // Passing the form as parent creates the button inside Kontaktformular.
                    t.Session->Apply(std::make_unique<TCreateEdit>(t.Window("Kontakt"), wotButton,
                                                                   &t.Component("Kontakt", "Kontaktformular"),
                                                                   TComponentRect{5, 5, 80, 25}));
                  }},
        TEditCase{"DeleteForm", "Kontakt", "Löschen von Kontaktformular",
                  [](EditsTest& t) {
                    t.Session->Apply(std::make_unique<TDeleteEdit>(t.Component("Kontakt", "Kontaktformular")));
                  }},
        TEditCase{"DeleteOnTemplate", "Basis", "Löschen von Navigation",
                  [](EditsTest& t) {
                    // This delete goes through the session's Delete on the current selection, not
                    // through a TDeleteEdit.
                    t.Activate("Basis");
                    t.Session->Select(&t.Component("Basis", "Navigation"));
                    t.Session->Delete();
                  }},
        TEditCase{"Cut", "index", "Ausschneiden von Termine",
                  [](EditsTest& t) {
                    t.Activate("index");
                    t.Session->Select(&t.Component("index", "Termine"));
                    t.Session->Cut();
                  }},
        TEditCase{"PasteOnPage", "Verein", "Einfügen von Anrede",
                  [](EditsTest& t) {
                    // Copying on Kontakt makes no edit there; the paste lands on Verein, whose
                    // history must hold it.
                    t.Activate("Kontakt");
                    t.Session->Select(&t.Component("Kontakt", "Anrede"));
                    ASSERT_TRUE(t.Session->Copy());
                    t.Activate("Verein");
                    t.Session->Paste();
                  }},
        TEditCase{"PasteFormOnTemplate", "Unterseite", "Einfügen von Kontaktformular",
                  [](EditsTest& t) {
                    t.Activate("Kontakt");
                    t.Session->Select(&t.Component("Kontakt", "Kontaktformular"));
                    ASSERT_TRUE(t.Session->Copy());
                    t.Activate("Unterseite");
                    t.Session->Paste();
                  }},
        TEditCase{"ChangeOfTemplate", "index", "Ändern von Vorlage an index",
                  [](EditsTest& t) { Commit(t, "index", "", oiiTemplateName, "Unterseite"); }},
        TEditCase{"TemplateLeavesItsTemplate", "Unterseite", "Ändern von Vorlage an Unterseite",
                  [](EditsTest& t) { Commit(t, "Unterseite", "", oiiTemplateName, ""); }},
        TEditCase{"MenuStructure", "Basis", "Ändern von Menü-Einträge an Hauptmenue",
                  [](EditsTest& t) {
                    t.Activate("Basis");
                    auto& structure = static_cast<TWMenuStructure&>(t.Component("Basis", "Hauptmenue"));
                    t.Session->Select(&structure);
                    std::vector<TMenuEntry> entries = structure.WPages;
                    ASSERT_FALSE(entries.empty());
                    // Dropping the last entry guarantees the tree written differs from the current
                    // one.
                    entries.pop_back();
                    // The dialog's OK writes the entries and commits the row: one edit.
                    TObjectInspector& oi = t.Session->Inspector();
                    // The closure holds its own copy of the entries and returns CommitMenuTree's
                    // result.
                    t.Session->Apply(std::make_unique<TDialogEdit>(structure, "Menü-Einträge", [&structure, &oi, entries] {
                      return structure.CommitMenuTree(oi, TMenuTree::FromEntries(entries));
                    }));
                  }},
        TEditCase{"TableCells", "Mannschaften", "Ändern von Inhalt an Uebersicht",
                  [](EditsTest& t) {
                    auto& table = static_cast<TWTable&>(t.Component("Mannschaften", "Uebersicht"));
                    // Only a copy of the content is changed, and only inside the dialog edit; the
                    // asserts guard the [0][0] index.
                    TCellMatrix cells = table.WContent;
                    ASSERT_FALSE(cells.empty());
                    ASSERT_FALSE(cells[0].empty());
                    cells[0][0] = "Neu";
                    t.Session->Apply(std::make_unique<TDialogEdit>(table, "Inhalt", [&table, cells] {
                      table.SetContent(cells);
                      return true;
                    }));
                  }},
        TEditCase{"BarChartValues", "Mannschaften", "Ändern von Daten an Mitglieder",
                  [](EditsTest& t) {
                    auto& chart = static_cast<TWBarChart&>(t.Component("Mannschaften", "Mitglieder"));
                    std::vector<TWBarChartDataItem> items = chart.DataItems();
                    items.push_back({"Neu", 12, clRed});
                    t.Session->Apply(std::make_unique<TDialogEdit>(chart, "Daten", [&chart, items] {
                      chart.SetDataItems(items);
                      return true;
                    }));
                  }},
        TEditCase{"RadioGroupOptions", "Kontakt", "Ändern von Einträge an Anrede",
                  [](EditsTest& t) {
                    auto& group = static_cast<TWRadioGroup&>(t.Component("Kontakt", "Anrede"));
                    std::vector<TWRadioGroupItem> items = group.WItems;
                    items.push_back({"Divers", "d", false, false});
                    TObjectInspector& oi = t.Session->Inspector();
                    t.Session->Apply(std::make_unique<TDialogEdit>(group, "Einträge", [&group, &oi, items] {
                      group.EditItemDlgOk(oi, items);
                      return true;
                    }));
                  }},
        TEditCase{"OldTextAreaText", "Chronik", "Text bearbeiten",
                  [](EditsTest& t) {
                    // Both rich-text commits, old format here and new format in the next case,
                    // have the name "Text bearbeiten", which includes no component name.
                    ASSERT_TRUE(t.Session->CommitRichText(t.Component("Chronik", "Geschichte"),
                                                          "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Arial;}}\\pard Neu\\par}"));
                  }},
        TEditCase{"NewTextAreaText", "index", "Text bearbeiten",
                  [](EditsTest& t) {
                    ASSERT_TRUE(t.Session->CommitRichText(t.Component("index", "Willkommen"),
                                                          "ZindoraRichText 1\r\nparagraph\r\ntext \"Neu\"\r\n"));
                  }},
        TEditCase{"MemoText", "Kontakt", "Ändern von Text an Nachricht",
                  [](EditsTest& t) {
                    t.Activate("Kontakt");
                    auto& memo = static_cast<TWMemo&>(t.Component("Kontakt", "Nachricht"));
                    t.Session->Select(&memo);
                    TObjectInspector& oi = t.Session->Inspector();
                    // The text has no setter: the dialog's OK is the edit, its row commit a part of it.
                    t.Session->Apply(std::make_unique<TDialogEdit>(memo, "Text", [&memo, &oi] {
                      memo.TextEditDlgOk(oi, "Neue Nachricht\r\nzweite Zeile");
                      return true;
                    }));
                  }},
        TEditCase{"ListBoxEntries", "Kontakt", "Ändern von Einträge an Abteilung",
                  [](EditsTest& t) {
                    auto& list = static_cast<TWListBox&>(t.Component("Kontakt", "Abteilung"));
                    t.Session->Apply(std::make_unique<TDialogEdit>(list, "Einträge", [&list] {
                      // Three list changes inside one dialog edit must still undo as a single
                      // step.
                      list.MoveItem(0, 2);
                      list.DeleteItem(1);
                      list.AddItem().WText = "Jugend";
                      return true;
                    }));
                  }}),
    [](const ::testing::TestParamInfo<TEditCase>& info) { return std::string(info.param.Label); });

TEST_F(EditsTest, ARefusedValueMakesNoEdit) {
  TWHTMLWindow& index = Activate("index");
  Session->Select(&Component("index", "Foto"));
  TObjectInspector& oi = Session->Inspector();
  ASSERT_TRUE(oi.SelectRow(oiiTop));
  oi.SetCurrentValue("oben");
  // The top row refuses "oben": one beep, no history entry, and the window is not marked modified.
  EXPECT_EQ(oi.Commit(), srRejected);
  EXPECT_EQ(Ui.Beeps, 1);
  EXPECT_FALSE(Histories().Of(index).CanUndo());
  EXPECT_FALSE(index.Modified);
}

// An edit of a template reaches the copies on its open dependants; undone, they are as before.
TEST_F(EditsTest, TemplateEditUndoneRestoresTheCopiesOfItsDependants) {
  TWHTMLWindow& basis = Window("Basis");
  // The template's logo appears on Verein under a prefixed name, because Verein receives it by way
  // of Unterseite.
  TWObject* copyOnPage = Window("Verein").GetPageComponent("Basis_Unterseite_Logo");
  ASSERT_NE(copyOnPage, nullptr);
  const std::string before = CopiesText(Window("Verein"));
  ASSERT_TRUE(Session->Apply(std::make_unique<TMoveEdit>(Component("Basis", "Logo"), 77, 88)));
  EXPECT_EQ(static_cast<TWPosPageObject*>(Window("Verein").GetPageComponent("Basis_Unterseite_Logo"))->WLeft, 77);
  EXPECT_EQ(static_cast<TWPosPageObject*>(Window("Unterseite").GetPageComponent("Basis_Logo"))->WTop, 88);
  ASSERT_TRUE(Histories().Undo(basis));
  EXPECT_EQ(CopiesText(Window("Verein")), before);
  // The copy took its values back where it stands: the view keeps its control.
  EXPECT_EQ(Window("Verein").GetPageComponent("Basis_Unterseite_Logo"), copyOnPage);
}

// A dependant opened after a template edit was not captured by it; undo and redo bring its copies
// in line with the template all the same, whether the template was saved before it opened or not.
TEST_F(EditsTest, ADependantOpenedAfterATemplateEditFollowsItsUndo) {
  const int savedLeft = static_cast<TWPosPageObject&>(Component("Verein", "Basis_Unterseite_Logo")).WLeft;
  // The move to 77 must differ from the saved value, or the checks below would prove nothing.
  ASSERT_NE(savedLeft, 77);
  // The second round starts with Verein open again from the first round and Basis's history
  // holding that round's edit.
  for (const TMsgAnswer save : {TMsgAnswer::No, TMsgAnswer::Yes}) {
    SCOPED_TRACE(save == TMsgAnswer::Yes ? "template saved on opening" : "template not saved");
    TWHTMLWindow& basis = Window("Basis");
    const std::string before = CopiesText(Window("Verein"));
    Activate("Verein");
    // Verein is closed before the edit, so the edit does not capture Verein's copies.
    ASSERT_TRUE(Session->Commands().CmdClose());
    ASSERT_TRUE(Session->Apply(std::make_unique<TMoveEdit>(Component("Basis", "Logo"), 77, 88)));

    Ui.Answer(save);  // "Änderungen für Vorlage "Basis" ... speichern?"
    ASSERT_TRUE(Session->Commands().OpenPageFromList("Verein"));
    const auto logoLeft = [this] {
      const auto* copy = dynamic_cast<TWPosPageObject*>(Window("Verein").GetPageComponent("Basis_Unterseite_Logo"));
      return copy ? copy->WLeft : -1;
    };
    // Opening composes from the template's file.
    EXPECT_EQ(logoLeft(), save == TMsgAnswer::Yes ? 77 : savedLeft);

    ASSERT_TRUE(Histories().Undo(basis));
    EXPECT_EQ(CopiesText(Window("Verein")), before);
    // The copies come from the template, so undo does not mark Verein modified.
    EXPECT_FALSE(Window("Verein").Modified) << "its file does not hold the copies";
    ASSERT_TRUE(Histories().Redo(basis));
    EXPECT_EQ(logoLeft(), 77);
    ASSERT_TRUE(Histories().Undo(basis));
    EXPECT_EQ(CopiesText(Window("Verein")), before);
  }
}

// Deleting a template's menu structure leaves the menus of its dependants without one, their
// own menus included; undone, every menu shows the structure again, in the order it had.
TEST_F(EditsTest, ADeletedTemplateMenuStructureUndoneGivesItsMenusBack) {
  const std::map<std::string, std::string> before = Files();
  ASSERT_TRUE(Session->Apply(std::make_unique<TDeleteEdit>(Component("Basis", "Hauptmenue"))));
  const auto* sideMenu = dynamic_cast<TWMenu*>(Window("Unterseite").GetPageComponent("Seitenmenue"));
  ASSERT_NE(sideMenu, nullptr);
  // Unterseite's own side menu loses its structure too when the template's structure is deleted.
  EXPECT_EQ(sideMenu->WMenuStructure, nullptr);
  ASSERT_TRUE(Histories().Undo(Window("Basis")));
  EXPECT_EQ(Differences(Files(), before), "");
  ASSERT_NE(sideMenu->WMenuStructure, nullptr);
  // After undo, the side menu points at a structure again, under its template-copy name.
  EXPECT_EQ(sideMenu->WMenuStructure->WName, "Basis_Hauptmenue");
}

TEST_F(EditsTest, ModifiedFollowsTheCleanPoint) {
  TWHTMLWindow& verein = Activate("Verein");
  ASSERT_FALSE(verein.Modified);
  ASSERT_TRUE(Session->Apply(std::make_unique<TMoveEdit>(Component("Verein", "Ueberblick"), 5, 6)));
  EXPECT_TRUE(verein.Modified);
  EXPECT_TRUE(Prj().Modified);
  // The undo caption names the edit; the redo caption carries no name while nothing can be redone.
  EXPECT_EQ(Session->UndoCaption(), "Rückgängig: Verschieben von Ueberblick");
  EXPECT_EQ(Session->RedoCaption(), "Wiederholen");
  ASSERT_TRUE(Session->Undo());
  EXPECT_FALSE(verein.Modified) << "undone back to the saved state";
  EXPECT_EQ(Session->RedoCaption(), "Wiederholen: Verschieben von Ueberblick");
  ASSERT_TRUE(Session->Redo());
  EXPECT_TRUE(verein.Modified);

  // Saving moves the clean point.
  ASSERT_TRUE(Session->Commands().CmdSavePageOrTemplate());
  EXPECT_FALSE(verein.Modified);
  ASSERT_TRUE(Session->Undo());
  EXPECT_TRUE(verein.Modified);
  ASSERT_TRUE(Session->Redo());
  EXPECT_FALSE(verein.Modified);

  // A new edit after an undo past the clean point leaves it unreachable.
  ASSERT_TRUE(Session->Undo());
  // The new edit discards the redo step that led to the saved state, so no undo can reach that
  // state again and the window stays modified.
  ASSERT_TRUE(Session->Apply(std::make_unique<TMoveEdit>(Component("Verein", "Ueberblick"), 50, 60)));
  ASSERT_TRUE(Session->Undo());
  EXPECT_TRUE(verein.Modified);
}

TEST_F(EditsTest, ClosingAWindowDropsItsHistory) {
  TWHTMLWindow& verein = Activate("Verein");
  ASSERT_TRUE(Session->Apply(std::make_unique<TMoveEdit>(Component("Verein", "Ueberblick"), 5, 6)));
  ASSERT_NE(Histories().Find(&verein), nullptr);
  // Answering No to the save prompt lets the window close, and its history is removed.
  Ui.Answer(TMsgAnswer::No);
  ASSERT_TRUE(Session->Commands().CmdClose());
  EXPECT_EQ(Histories().Find(&verein), nullptr);
}

TEST_F(EditsTest, TheInspectorShowsTheRowsAgainAfterUndo) {
  Activate("index");
  Session->Select(&Component("index", "Termine"));
  TObjectInspector& oi = Session->Inspector();
  ASSERT_TRUE(oi.SelectRow(oiiLeft));
  // The value is read before the commit, so it can be compared after the undo.
  const std::string left = oi.CurrentValue();
  oi.SetCurrentValue("444");
  oi.Commit();
  ASSERT_TRUE(Session->Undo());
  // After undo the inspector still has the left row, showing the old value again.
  ASSERT_NE(oi.FindRow(oiiLeft), nullptr);
  EXPECT_EQ(oi.FindRow(oiiLeft)->Value, left);
}

}  // namespace zindora::test
