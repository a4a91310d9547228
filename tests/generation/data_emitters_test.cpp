// The query calls the data source and the data table write (texts from the components escaped
// for their script literal), the table files they copy, and the data-menu pass over flat and
// chained data menu entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/data/data_label.h"
#include "core/data/data_list_box.h"
#include "core/data/data_menu_item.h"
#include "core/data/data_radio_group.h"
#include "core/data/data_source.h"
#include "core/data/data_table_view.h"
#include "core/data/database.h"
#include "core/generation/build_state.h"
#include "core/generation/data_menu_pass.h"
#include "core/generation/emit_data.h"
#include "core/generation/emit_data_views.h"
#include "core/generation/style_rules.h"
#include "data/data_test_util.h"
#include "support/page_fixture.h"

using namespace zindora;
using TList = std::vector<std::string>;

namespace {

class DataEmitters : public test::PageFixture {
protected:
  void SetUp() override {
    PageFixture::SetUp();
    // The db folder and the table file are then created below this project directory.
    Project.FileDir = Dir.Path.string();
    std::filesystem::create_directories(Dir.Path / "db");
    // Five records: (NRW, Bonn, A, 1) comes twice and (NRW, Bonn, A, 4) shares everything but Nr,
    // so the menu tests can check both removal of duplicates and keeping pairs that differ.
    Dir.Put("db/menue.ptf",
            "Array('Land', 'Ort', 'Name', 'Nr', 'NRW', 'Bonn', 'A', 1, 'RP', 'Mainz', 'B', 2, 'NRW', 'Bonn', 'A', 1,"
            " 'NRW', 'Koeln', 'C', 3, 'NRW', 'Bonn', 'A', 4, 4)");
    Database = &Add<TWDatabase>();
    // Relative to FileDir; one test clears it to show that the views then emit nothing.
    Database->WPath = "db\\";
    Source = &Add<TWDataSource>();
    // Fill makes the source the target of the following Enter calls, and each call must return
    // srApplied. The database is entered before the table.
    Inspector.Fill(*Source);
    EXPECT_EQ(Enter(oiiDatabase, Database->WName), srApplied);
    EXPECT_EQ(Enter(oiiTable, "menue.ptf"), srApplied);
  }
  template <class T>
  T& Add() {
    // AddComponent takes the new component and returns it as a base reference, which is cast back
    // to T.
    return static_cast<T&>(Page->AddComponent(std::make_unique<T>(*Page, 0, 0)));
  }
  // Adds a data menu item bound to Source and fills its menu text and parameter fields. When prev
  // is given, the item is linked behind prev, forming a chain.
  TWDataMenuItem& MenuItem(const std::string& textField, const std::string& parameterField, TWObject* prev = nullptr) {
    auto& item = Add<TWDataMenuItem>();
    Inspector.Fill(item);
    EXPECT_EQ(Enter(oiiDataSource, Source->WName), srApplied);
    if (prev) {
      EXPECT_EQ(Enter(oiiPrevDataObject, prev->WName), srApplied);
    }
    EXPECT_EQ(Enter(oiiMenuTextField, textField), srApplied);
    EXPECT_EQ(Enter(oiiParameterField, parameterField), srApplied);
    return item;
  }
  // The list as text: "a b [c d] e", a sub-list in brackets after its string.
  static std::string Notation(const TDataList& list) {
    std::string text;
    for (const auto& entry : list.Entries) {
      if (!text.empty()) text += ' ';
      // An empty text is shown as '' so that it still appears as a token in the notation.
      text += entry.Text.empty() ? "''" : entry.Text;
      if (entry.Sub) text += " [" + Notation(*entry.Sub) + "]";
    }
    return text;
  }

  test::TDataDir Dir;
  TWDatabase* Database = nullptr;
  TWDataSource* Source = nullptr;
  TBuildState Build{Project};
};

TEST_F(DataEmitters, FlatMenuDataKeepsDistinctPairsInRecordOrder) {
  TWDataMenuItem& item = MenuItem("Name", "Nr");
  Page->WDataMenuItem = &item;
  BuildMenuData(*Page, Build);
  // Menu data lists are found by the page name, an equals sign and the menu text field.
  const TDataList* list = Build.MenuDataLists.Find(Page->WName + "=Name");
  ASSERT_NE(list, nullptr);
  // (A, 1) twice gives one pair; (A, 4) is a pair of its own.
  EXPECT_EQ(Notation(*list), "A 1 B 2 C 3 A 4");
}

TEST_F(DataEmitters, ChainedMenuDataIsNestedByTheChainsMenuTexts) {
  TWDataMenuItem& states = MenuItem("Land", "Land");
  TWDataMenuItem& towns = MenuItem("Ort", "Ort", &states);
  TWDataMenuItem& names = MenuItem("Name", "Nr", &towns);
  Page->WDataMenuItem = &names;
  BuildMenuData(*Page, Build);
  const TDataList* list = Build.MenuDataLists.Find(Page->WName + "=Name");
  ASSERT_NE(list, nullptr);
  // Traced: NRW comes first in record order, then RP. Under NRW, Bonn holds the pairs (A, 1), the
  // same pair again (dropped) and (A, 4), and Koeln holds (C, 3). Under RP, Mainz holds (B, 2).
  EXPECT_EQ(Notation(*list), "NRW [Bonn [A 1 A 4] Koeln [C 3]] RP [Mainz [B 2]]");
  // No message means the chain of three menu items was accepted.
  EXPECT_TRUE(Ui.Messages.empty());
}

TEST_F(DataEmitters, AChainWithAnotherKindIsRefused) {
  auto& list = static_cast<TWDataListBox&>(Page->AddComponent(std::make_unique<TWDataListBox>(*Page, 0, 0, 90, 20)));
  Inspector.Fill(list);
  ASSERT_EQ(Enter(oiiDataSource, Source->WName), srApplied);
  // The item's predecessor is a data list box, not a data menu item.
  TWDataMenuItem& item = MenuItem("Name", "Nr", &list);
  Page->WDataMenuItem = &item;
  BuildMenuData(*Page, Build);
  const TDataList* data = Build.MenuDataLists.Find(Page->WName + "=Name");
  ASSERT_NE(data, nullptr);
  // The list is still registered under its key, but with no entries, and the message below is the
  // only one.
  EXPECT_EQ(data->Count(), 0);
  EXPECT_EQ(Ui.Messages, TList{"Fehler: Für Datenmenüeinträge dürfen nur andere Datenmenüeinträge zugewiesen werden!"});
}

TEST_F(DataEmitters, QueryCallsOfBothModes) {
  Source->WAssignedFields = {"Land", "Ort"};
  // With assigned fields the SELECT is built from the field names and the table name without .ptf.
  // The callback name is the given prefix plus Init.
  EXPECT_EQ(QueryCall(*Source, "Q"), "publicSQL.query(\"SELECT Land, Ort FROM menue\", \"QInit\");");
  // A source that is never added to the page, with no table or assigned fields, so only WSQL
  // decides its call.
  TWDataSource sql(*Page, 0, 0);
  sql.WSQL = "SELECT menue.Name FROM menue WHERE menue.Ort = 'Bonn'";
  // Literal SQL goes into a single-quoted script string, so its own single quotes are written as
  // \'.
  EXPECT_EQ(QueryCall(sql, "S"), "publicSQL.query('SELECT menue.Name FROM menue WHERE menue.Ort = \\'Bonn\\'', \"SInit\");");
  sql.WSQL.clear();
  // With neither SQL nor assigned fields there is no call at all.
  EXPECT_EQ(QueryCall(sql, "S"), "");
}

TEST_F(DataEmitters, TableFilesOfTheQueryAreCopiedOnceAndOnlyByPlainNames) {
  TWDataSource& sql = Add<TWDataSource>();
  sql.WDatabase = Database;
  sql.WSQL = "x";
  sql.WSQLInfo.SelectTables = {"a.ptf", "b.ptf"};
  // Besides a and b from the SELECT, the expected list holds c and d from the first group of where
  // sections, but not e from the second. The repeated a is copied only once.
  sql.WSQLInfo.WhereSections = {"3=c.F", "4=0", "5=0", "6=d.G", "7", "3=a.F", "4=0", "5=1", "6=e.H"};
  AddClientScriptAndTables(sql, Build);
  // The second call must add nothing, neither copies nor a second script include.
  AddClientScriptAndTables(sql, Build);
  const std::string folder = Database->TableFolder();
  const std::string ptf = Project.FileDir + "\\website\\ptf\\";
  EXPECT_EQ(Build.CopyList, (std::vector<TCopyEntry>{
                                {"/opt/zindora/publicsql.js", Project.FileDir + "\\website\\javascript\\publicsql.js"},
                                {folder + "a.ptf", ptf + "a.ptf"},
                                {folder + "b.ptf", ptf + "b.ptf"},
                                {folder + "c.ptf", ptf + "c.ptf"},
                                {folder + "d.ptf", ptf + "d.ptf"}}));
  EXPECT_EQ(Build.HeadIncludeLines.ToVector(), TList{"<script src=\"javascript/publicsql.js\" type=\"text/javascript\"></script>"});

  // A table name from a damaged page file never becomes part of a path.
  Build.CopyList.clear();
  // Names with parent steps in either slash form, a drive prefix, a bare .. and an empty name. The
  // list stays empty, so none of them is queued, and neither is the client script again.
  for (const std::string name : {"..\\geheim.ptf", "../geheim.ptf", "c:geheim.ptf", "..", ""}) {
    Source->WTable = name;
    AddClientScriptAndTables(*Source, Build);
  }
  EXPECT_TRUE(Build.CopyList.empty());
}

// A follower's filter holds its predecessor's choice as the script compares it: a Boolean choice,
// shown as the true or false text, is written as true or false, and texts are escaped.
TEST_F(DataEmitters, FilterValuesAreWrittenAsTheScriptComparesThem) {
  // Fields Name, Aktiv and Ort. The first record has Aktiv true and an Ort with double quotes, and
  // the second has Aktiv false.
  Dir.Put("db/flags.ptf", "Array('Name', 'Aktiv', 'Ort', 'a', true, 'Say \"x\"', 'b', false, 'y', 3)");
  Inspector.Fill(*Source);
  ASSERT_EQ(Enter(oiiTable, "flags.ptf"), srApplied);
  auto& flags = static_cast<TWDataListBox&>(Page->AddComponent(std::make_unique<TWDataListBox>(*Page, 0, 0, 90, 20)));
  Inspector.Fill(flags);
  ASSERT_EQ(Enter(oiiDataSource, Source->WName), srApplied);
  // The first chooser shows the Boolean field. Its follower, towns, shows Ort.
  ASSERT_EQ(Enter(oiiDataField, "Aktiv"), srApplied);
  auto& towns = static_cast<TWDataListBox&>(Page->AddComponent(std::make_unique<TWDataListBox>(*Page, 0, 0, 90, 20)));
  Inspector.Fill(towns);
  ASSERT_EQ(Enter(oiiPrevDataObject, flags.WName), srApplied);
  ASSERT_EQ(Enter(oiiDataField, "Ort"), srApplied);
  auto& label = static_cast<TWDataLabel&>(Page->AddComponent(std::make_unique<TWDataLabel>(*Page, 0, 0, 90, 20)));
  Inspector.Fill(label);
  // The label follows towns, so its filter gets one entry for each data object up the chain: towns
  // and then flags.
  ASSERT_EQ(Enter(oiiPrevDataObject, towns.WName), srApplied);
  // Current value of the towns view, with double quotes, which tests the escaping in the script
  // line below.
  ASSERT_EQ(towns.Binding.WFieldValue, "Say \"x\"");
  // StartPage comes before each emit. The empty outputs after the second call show that lines from
  // the first do not carry over.
  Build.StartPage(*Page);
  EmitDataLabel(label, Build);
  const TList head = Build.ScriptHeadLines.ToVector();
  const auto has = [&head](const std::string& line) { return std::find(head.begin(), head.end(), line) != head.end(); };
  const std::string filter = "dataViewList[\"" + label.WName + "\"][\"Filter\"]";
  EXPECT_TRUE(has(filter + "[\"" + towns.WName + "\"][\"Value\"] = \"Say \\\"x\\\"\";"));
  // The Boolean choice is written as a bare true, not as a quoted text.
  EXPECT_TRUE(has(filter + "[\"" + flags.WName + "\"][\"Value\"] = true;"));
  EXPECT_TRUE(has(filter + "[\"" + flags.WName + "\"][\"Index\"] = 1;"));

  // Without a folder the views emit nothing.
  Database->WPath.clear();
  Build.StartPage(*Page);
  EmitDataLabel(label, Build);
  EXPECT_TRUE(Build.HtmlLines.Empty());
  EXPECT_TRUE(Build.ScriptHeadLines.Empty());
}

}  // namespace

// A list box or radio group set to start on its first entry is written with that entry chosen,
// whatever the design surface showed, and its follower's filter takes the entry.
TEST_F(DataEmitters, TheFirstEntrySettingChoosesTheFirstEntryForTheWebsite) {
  // Both kinds are tested on the same page, with new components added in each pass. SCOPED_TRACE
  // names the failing pass.
  for (const bool radio : {false, true}) {
    SCOPED_TRACE(radio ? "radio group" : "list box");
    TWPosPageObject& chooser = radio ? static_cast<TWPosPageObject&>(Page->AddComponent(std::make_unique<TWDataRadioGroup>(*Page, 0, 0, 90, 60)))
                                     : static_cast<TWPosPageObject&>(Page->AddComponent(std::make_unique<TWDataListBox>(*Page, 0, 0, 90, 20)));
    Inspector.Fill(chooser);
    ASSERT_EQ(Enter(oiiDataSource, Source->WName), srApplied);
    auto& label = static_cast<TWDataLabel&>(Page->AddComponent(std::make_unique<TWDataLabel>(*Page, 0, 0, 90, 20)));
    Inspector.Fill(label);
    ASSERT_EQ(Enter(oiiPrevDataObject, chooser.WName), srApplied);
    ASSERT_EQ(Enter(oiiDataField, "Ort"), srApplied);
    TWDataView& b = *chooser.WDataView;
    // Clicking row 1 chooses the second record, so the design surface shows RP before WSelectFirst
    // overrides it.
    if (radio) static_cast<TWDataRadioGroup&>(chooser).StringGridClick(1);
    else static_cast<TWDataListBox&>(chooser).ListBoxClick(1);
    ASSERT_EQ(b.WFieldValue, "RP");
    b.WSelectFirst = true;

    Build.StartPage(*Page);
    if (radio) EmitDataRadioGroup(chooser, Build);
    else EmitDataListBox(chooser, Build);
    EmitDataLabel(label, Build);
    const auto has = [this](const std::string& line) {
      return std::find(Build.ScriptHeadLines.begin(), Build.ScriptHeadLines.end(), line) != Build.ScriptHeadLines.end();
    };
    const std::string n = "dataViewList[\"" + chooser.WName + "\"]";
    // First record: item index 0 with value NRW, so the label's filter takes NRW, and its own
    // value is Bonn, the Ort of that record.
    EXPECT_TRUE(has(n + "[\"ItemIndex\"] = 0;"));
    EXPECT_TRUE(has(n + "[\"FieldValue\"] = \"NRW\";"));
    EXPECT_TRUE(has("dataViewList[\"" + label.WName + "\"][\"Filter\"][\"" + chooser.WName + "\"][\"Value\"] = \"NRW\";"));
    EXPECT_TRUE(has("dataViewList[\"" + label.WName + "\"][\"FieldValue\"] = \"Bonn\";"));
  }
}
