// Data views built and bound on the example project by edits: every step, undone, gives back
// every open window's file byte for byte and, redone, the file the step made — the bindings, the
// chain and the previews included.
#include <fstream>
#include <functional>
#include <string>

#include "core/data/data_list_box.h"
#include "core/data/data_view.h"
#include "core/edits/component_edits.h"
#include "edits/edits_fixture.h"

namespace zindora::test {

namespace {

class DataViewEdits : public EditsTest {
protected:
  DataViewEdits() {
    fs::create_directories(Dir / "Verein" / "daten");
    std::ofstream(Dir / "Verein" / "daten" / "spieler.ptf")
        << "var t = new Array('Name', 'Team', 'Tore', 'Anna', 'A', 3, 'Ben', 'B', 5, 'Cem', 'A', 1, 3);";
  }

  // Applies one edit and checks it undone and redone.
  void Step(const std::string& label, TWHTMLWindow& window, const std::function<void()>& edit) {
    SCOPED_TRACE(label);
    const auto before = Files();
    edit();
    const auto after = Files();
    ASSERT_NE(Differences(after, before), "") << "the edit changed nothing";
    ASSERT_TRUE(Histories().Undo(window));
    EXPECT_EQ(Differences(Files(), before), "");
    ASSERT_TRUE(Histories().Redo(window));
    EXPECT_EQ(Differences(Files(), after), "");
  }
  TWObject* Create(TWHTMLWindow& window, TWebObjectType kind, int top) {
    auto edit = std::make_unique<TCreateEdit>(window, kind, nullptr, TComponentRect{600, top, 120, 60});
    TCreateEdit* created = edit.get();
    EXPECT_TRUE(Session->Apply(std::move(edit)));
    return created->Created();
  }
  void Set(TWObject& object, TObjectInspectorItem oi, const std::string& value) {
    EXPECT_TRUE(Session->Apply(std::make_unique<TPropertyEdit>(object, oi, value, "Wert")));
  }
};

TEST_F(DataViewEdits, EveryStepUndoesAndRedoes) {
  TWHTMLWindow& page = Activate("Verein");
  // Undoing and redoing builds components anew: they are found again by name.
  std::string db, source, teams, names;
  const auto at = [&page](const std::string& name) -> TWObject& { return *page.GetPageComponent(name); };
  Step("database", page, [&] { db = Create(page, wotDatabase, 10)->WName; });
  Step("path", page, [&] { Set(at(db), oiiPath, "daten\\"); });
  Step("source", page, [&] { source = Create(page, wotDataSource, 20)->WName; });
  Step("database of source", page, [&] { Set(at(source), oiiDatabase, db); });
  Step("table", page, [&] { Set(at(source), oiiTable, "spieler.ptf"); });
  Step("list box", page, [&] { teams = Create(page, wotDataListBox, 100)->WName; });
  Step("list source", page, [&] { Set(at(teams), oiiDataSource, source); });
  Step("list field", page, [&] { Set(at(teams), oiiDataField, "Team"); });
  Step("radio group", page, [&] { names = Create(page, wotDataRadioGroup, 200)->WName; });
  Step("predecessor", page, [&] { Set(at(names), oiiPrevDataObject, teams); });
  Step("sorted", page, [&] { Set(at(names), oiiSorted, "Ja"); });
  Step("delete the predecessor", page,
       [&] { EXPECT_TRUE(Session->Apply(std::make_unique<TDeleteEdit>(at(teams)))); });
  // After the last undo the chain is whole again.
  ASSERT_TRUE(Histories().Undo(page));
  auto* list = dynamic_cast<TWDataListBox*>(page.GetPageComponent(teams));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->Binding.WNextDataObjectList.size(), 1u);
  EXPECT_EQ(list->Binding.WNextDataObjectList.front().first, names);
  EXPECT_EQ(list->Binding.WValues, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(TWDataView::Of(page.GetPageComponent(names))->WValues, (std::vector<std::string>{"Anna", "Cem"}));
}

}  // namespace

}  // namespace zindora::test

namespace zindora::test {

// Choosing entries of the example's match plan: each choice is one edit that refilters the
// views after it; undone and redone, the files and the views are as they were, step by step.
TEST_F(EditsTest, ChoosingDataEntriesUndoesAndRedoes) {
  TWHTMLWindow& page = Activate("Spielplan");
  const auto at = [&page](const char* name) -> TWObject& { return *page.GetPageComponent(name); };
  const auto value = [&](const char* name) { return dynamic_cast<TWPosPageObject&>(at(name)).WDataView->WFieldValue; };
  ASSERT_EQ(value("Mannschaftswahl"), "A-Jugend");
  std::vector<std::map<std::string, std::string>> files{Files()};
  ASSERT_TRUE(Session->Apply(std::make_unique<TDataChoiceEdit>(at("Mannschaftswahl"), 1)));
  EXPECT_EQ(value("Mannschaftswahl"), "Damen");
  EXPECT_EQ(value("Gegnerwahl"), "FC Weststadt");
  EXPECT_EQ(value("Termin"), "20.09.2026");
  files.push_back(Files());
  ASSERT_TRUE(Session->Apply(std::make_unique<TDataChoiceEdit>(at("Gegnerwahl"), 1)));
  EXPECT_EQ(value("Termin"), "27.09.2026");
  files.push_back(Files());
  // The entry chosen already makes no edit.
  EXPECT_FALSE(Session->Apply(std::make_unique<TDataChoiceEdit>(at("Gegnerwahl"), 1)));

  ASSERT_TRUE(Histories().Undo(page));
  EXPECT_EQ(Differences(Files(), files[1]), "");
  EXPECT_EQ(value("Gegnerwahl"), "FC Weststadt");
  EXPECT_EQ(value("Termin"), "20.09.2026");
  ASSERT_TRUE(Histories().Undo(page));
  EXPECT_EQ(Differences(Files(), files[0]), "");
  EXPECT_EQ(value("Termin"), "19.09.2026");
  ASSERT_TRUE(Histories().Redo(page));
  ASSERT_TRUE(Histories().Redo(page));
  EXPECT_EQ(Differences(Files(), files[2]), "");
  EXPECT_EQ(value("Termin"), "27.09.2026");
}

}  // namespace zindora::test
