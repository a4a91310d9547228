// What the data source and data table put into the page buffers, the query calls they write
// (texts from the components escaped for their script literal), the table files they copy, and
// the data-menu pass over flat and chained data menu entries.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/data/data_list_box.h"
#include "core/data/data_menu_item.h"
#include "core/data/data_source.h"
#include "core/data/data_table_view.h"
#include "core/data/database.h"
#include "core/generation/build_state.h"
#include "core/generation/data_menu_pass.h"
#include "core/generation/emit_data.h"
#include "core/generation/script_literal.h"
#include "data/data_test_util.h"
#include "support/page_fixture.h"

using namespace zindora;
using TList = std::vector<std::string>;

namespace {

TEST(ScriptLiteral, EscapesWhatWouldEndTheLiteralOrTheScript) {
  struct TCase {
    std::string text;
    char quote;
    std::string written;
  };
  for (const TCase& c : std::vector<TCase>{
           {"Ja", '"', "Ja"},
           {"SELECT a FROM t WHERE t.b = 'x'", '"', "SELECT a FROM t WHERE t.b = 'x'"},
           {"SELECT a FROM t WHERE t.b = 'x'", '\'', "SELECT a FROM t WHERE t.b = \\'x\\'"},
           {"Sag \"ja\"", '"', "Sag \\\"ja\\\""},
           {"a\\b", '"', "a\\\\b"},
           {"zwei\r\nZeilen", '"', "zwei\\r\\nZeilen"},
           {"</script><b>", '"', "<\\/script><b>"},
           {"x\u2028y", '"', "x\\u2028y"},
           {"äöü 5/3", '"', "äöü 5/3"},
       }) {
    EXPECT_EQ(ScriptLiteralText(c.text, c.quote), c.written) << c.text;
  }
}

class DataEmitters : public test::PageFixture {
protected:
  void SetUp() override {
    PageFixture::SetUp();
    Project.FileDir = Dir.Path.string();
    std::filesystem::create_directories(Dir.Path / "db");
    Dir.Put("db/menue.ptf",
            "Array('Land', 'Ort', 'Name', 'Nr', 'NRW', 'Bonn', 'A', 1, 'RP', 'Mainz', 'B', 2, 'NRW', 'Bonn', 'A', 1,"
            " 'NRW', 'Koeln', 'C', 3, 'NRW', 'Bonn', 'A', 4, 4)");
    Database = &Add<TWDatabase>();
    Database->WPath = "db\\";
    Source = &Add<TWDataSource>();
    Inspector.Fill(*Source);
    EXPECT_EQ(Enter(oiiDatabase, Database->WName), srApplied);
    EXPECT_EQ(Enter(oiiTable, "menue.ptf"), srApplied);
  }
  template <class T>
  T& Add() {
    return static_cast<T&>(Page->AddComponent(std::make_unique<T>(*Page, 0, 0)));
  }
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
  EXPECT_EQ(Notation(*list), "NRW [Bonn [A 1 A 4] Koeln [C 3]] RP [Mainz [B 2]]");
  EXPECT_TRUE(Ui.Messages.empty());
}

TEST_F(DataEmitters, AChainWithAnotherKindIsRefused) {
  auto& list = static_cast<TWDataListBox&>(Page->AddComponent(std::make_unique<TWDataListBox>(*Page, 0, 0, 90, 20)));
  Inspector.Fill(list);
  ASSERT_EQ(Enter(oiiDataSource, Source->WName), srApplied);
  TWDataMenuItem& item = MenuItem("Name", "Nr", &list);
  Page->WDataMenuItem = &item;
  BuildMenuData(*Page, Build);
  const TDataList* data = Build.MenuDataLists.Find(Page->WName + "=Name");
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->Count(), 0);
  EXPECT_EQ(Ui.Messages, TList{"Fehler: Für Datenmenüeinträge dürfen nur andere Datenmenüeinträge zugewiesen werden!"});
}

TEST_F(DataEmitters, QueryCallsOfBothModes) {
  Source->WAssignedFields = {"Land", "Ort"};
  EXPECT_EQ(QueryCall(*Source, "Q"), "publicSQL.query(\"SELECT Land, Ort FROM menue\", \"QInit\");");
  TWDataSource sql(*Page, 0, 0);
  sql.WSQL = "SELECT menue.Name FROM menue WHERE menue.Ort = 'Bonn'";
  EXPECT_EQ(QueryCall(sql, "S"), "publicSQL.query('SELECT menue.Name FROM menue WHERE menue.Ort = \\'Bonn\\'', \"SInit\");");
  sql.WSQL.clear();
  EXPECT_EQ(QueryCall(sql, "S"), "");
}

TEST_F(DataEmitters, TableFilesOfTheQueryAreCopiedOnceAndOnlyByPlainNames) {
  TWDataSource& sql = Add<TWDataSource>();
  sql.WDatabase = Database;
  sql.WSQL = "x";
  sql.WSQLInfo.SelectTables = {"a.ptf", "b.ptf"};
  sql.WSQLInfo.WhereSections = {"3=c.F", "4=0", "5=0", "6=d.G", "7", "3=a.F", "4=0", "5=1", "6=e.H"};
  AddClientScriptAndTables(sql, Build);
  AddClientScriptAndTables(sql, Build);
  const std::string folder = Database->TableFolder();
  const std::string ptf = Project.FileDir + "\\website\\ptf\\";
  EXPECT_EQ(Build.CopyList, (std::vector<TCopyEntry>{
                                {"/opt/zindora/publicsql.js", Project.FileDir + "\\website\\javascript\\publicsql.js"},
                                {folder + "a.ptf", ptf + "a.ptf"},
                                {folder + "b.ptf", ptf + "b.ptf"},
                                {folder + "c.ptf", ptf + "c.ptf"},
                                {folder + "d.ptf", ptf + "d.ptf"}}));
  EXPECT_EQ(Build.HeadIncludeLines, TList{"<script src=\"javascript/publicsql.js\" type=\"text/javascript\"></script>"});

  // A table name from a damaged page file never becomes part of a path.
  Build.CopyList.clear();
  for (const std::string name : {"..\\geheim.ptf", "../geheim.ptf", "c:geheim.ptf", "..", ""}) {
    Source->WTable = name;
    AddClientScriptAndTables(*Source, Build);
  }
  EXPECT_TRUE(Build.CopyList.empty());
}

}  // namespace
