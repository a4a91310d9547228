// Databases and data sources in page and template files: their keys, reading them back, the
// names by which template copies refer to their database, and the binding after a window was
// read, which loads each source's table or evaluates its statement over real table files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "core/data/data_source.h"
#include "core/data/database.h"
#include "core/persistence/clipboard.h"
#include "data/data_test_util.h"
#include "window_file_fixture.h"

using namespace zindora;
using namespace zindora::test;
using TList = std::vector<std::string>;

namespace {

// Table files below the project in "daten": customers with their town and turnover.
class DataObjectFiles : public WindowFileTest {
protected:
  void SetUp() override {
    WindowFileTest::SetUp();
    std::filesystem::create_directories(Dir.Path / "daten");
    Dir.Put("daten/kunden.ptf",
            "var kunden = new Array('Name', 'Ort', 'Umsatz',\r\n"
            "  'Meier', 'Bonn', 1200,\r\n"
            "  'Abel', 'Mainz', 800,\r\n"
            "  'Zorn', 'Bonn', 50.5, 3);\r\n");
  }

  TWDatabase& NewDatabase(TWHTMLWindow& window, const std::string& name, const std::string& path, int x, int y) {
    auto& db = static_cast<TWDatabase&>(window.AddComponent(std::make_unique<TWDatabase>(window, x, y)));
    db.SetName(name);
    db.WPath = path;
    return db;
  }
  TWDataSource& NewSource(TWHTMLWindow& window, const std::string& name, TWDatabase* db, int x, int y) {
    auto& source = static_cast<TWDataSource&>(window.AddComponent(std::make_unique<TWDataSource>(window, x, y)));
    source.SetName(name);
    if (db) {
      db->AddDataSource(&source);
      source.WDatabase = db;
    }
    return source;
  }
  // A source in table mode with two of the table's fields assigned.
  TWDataSource& NewTableSource(TWHTMLWindow& window, const std::string& name, TWDatabase* db, int x, int y) {
    TWDataSource& source = NewSource(window, name, db, x, y);
    source.WTable = "kunden.ptf";
    source.WAssignedFields = {"Name", "Ort"};
    return source;
  }
  // SELECT DISTINCT kunden.Name FROM kunden WHERE kunden.Ort = 'Bonn' ORDER BY kunden.Name DESC
  TWDataSource& NewSQLSource(TWHTMLWindow& window, const std::string& name, TWDatabase* db, int x, int y) {
    TWDataSource& source = NewSource(window, name, db, x, y);
    source.WSQL = "SELECT DISTINCT kunden.Name FROM kunden WHERE kunden.Ort = 'Bonn' ORDER BY kunden.Name DESC";
    TSQLInfo& info = source.WSQLInfo;
    info.SelectTables = {"kunden.ptf"};
    info.AddSelectField("kunden.ptf=Name", "Kunde");
    info.WhereSections = {"3=kunden.Ort", "4=0", "5=1", "6=Bonn"};
    info.OrderSections = {"0=kunden.Name", "2"};
    info.OpenBrackets = 1;
    info.SetFlag(IS_DISTINCT);
    info.SetFlag(IS_WHERE);
    return source;
  }

  template <class T>
  static T& Get(TWHTMLWindow& window, const std::string& name) {
    auto* object = dynamic_cast<T*>(window.GetPageComponent(name));
    if (!object) throw std::runtime_error("no object " + name);
    return *object;
  }
  static TList Names(const TNamedObjectList& list) {
    TList names;
    for (const auto& entry : list) names.push_back(entry.first);
    return names;
  }
  static TList SourceNames(const TWDatabase& db) {
    TList names;
    for (const TWDataSource* source : db.WDataSourceObjects) names.push_back(source->WName);
    return names;
  }
};

TEST_F(DataObjectFiles, KeysAreWrittenInOrderAndReadBackAndBound) {
  TWHTMLPage& page = NewPage("Start");
  page.ID = 3;
  TWDatabase& db = NewDatabase(page, "Kunden", "daten\\", 20, 10);
  NewSQLSource(page, "Bonner", &db, 60, 40);
  NewTableSource(page, "Alle", &db, 80, 50);
  ASSERT_TRUE(Files.SaveWindowFile(page));

  const std::string expected =
      "    { \r\n"
      "      \"name\": \"Kunden\",\r\n"
      "      \"type\": \"database\",\r\n"
      "      \"top\": 10,\r\n"
      "      \"left\": 20,\r\n"
      "      \"path\": \"daten\\\\\",\r\n"
      "      \"dataAccessList\": [ \"Bonner\", \"Alle\" ]\r\n"
      "    },\r\n"
      "    { \r\n"
      "      \"name\": \"Bonner\",\r\n"
      "      \"type\": \"dataSource\",\r\n"
      "      \"top\": 40,\r\n"
      "      \"left\": 60,\r\n"
      "      \"database\": \"Kunden\",\r\n"
      "      \"dataViewList\": [],\r\n"
      "      \"sql\": \"SELECT DISTINCT kunden.Name FROM kunden WHERE kunden.Ort = 'Bonn' ORDER BY kunden.Name DESC\",\r\n"
      "      \"sqlSelectedTables\": [ \"kunden.ptf\" ],\r\n"
      "      \"sqlSelectedFields\": [ \"kunden.ptf=Name\" ],\r\n"
      "      \"sqlWhereSections\": [ \"3=kunden.Ort\", \"4=0\", \"5=1\", \"6=Bonn\" ],\r\n"
      "      \"sqlOrderSections\": [ \"0=kunden.Name\", \"2\" ],\r\n"
      "      \"sqlDistinct\": true,\r\n"
      "      \"sqlAll\": false,\r\n"
      "      \"sqlWhere\": true,\r\n"
      "      \"table\": \"\",\r\n"
      "      \"fields\": []\r\n"
      "    },\r\n"
      "    { \r\n"
      "      \"name\": \"Alle\",\r\n"
      "      \"type\": \"dataSource\",\r\n"
      "      \"top\": 50,\r\n"
      "      \"left\": 80,\r\n"
      "      \"database\": \"Kunden\",\r\n"
      "      \"dataViewList\": [],\r\n"
      "      \"sql\": \"\",\r\n"
      "      \"sqlSelectedTables\": [],\r\n"
      "      \"sqlSelectedFields\": [],\r\n"
      "      \"sqlWhereSections\": [],\r\n"
      "      \"sqlOrderSections\": [],\r\n"
      "      \"sqlDistinct\": false,\r\n"
      "      \"sqlAll\": false,\r\n"
      "      \"sqlWhere\": false,\r\n"
      "      \"table\": \"kunden.ptf\",\r\n"
      "      \"fields\": [ \"Name\", \"Ort\" ]\r\n"
      "    }\r\n"
      "  ]\r\n";
  EXPECT_NE(FileText("Start.tpg").find(expected), std::string::npos) << FileText("Start.tpg");
  Close(page);

  TWHTMLWindow* read = OpenPage("Start");
  ASSERT_NE(read, nullptr) << ::testing::PrintToString(Ui.Messages);
  EXPECT_TRUE(Ui.Messages.empty()) << ::testing::PrintToString(Ui.Messages);
  auto& kunden = Get<TWDatabase>(*read, "Kunden");
  auto& bonner = Get<TWDataSource>(*read, "Bonner");
  auto& alle = Get<TWDataSource>(*read, "Alle");
  EXPECT_EQ(kunden.WTop, 10);
  EXPECT_EQ(kunden.WLeft, 20);
  EXPECT_EQ(kunden.WPath, "daten\\");
  EXPECT_EQ(Names(read->WDatabaseList), TList{"Kunden"});
  EXPECT_EQ(Names(read->WDataSourceList), (TList{"Bonner", "Alle"}));
  // Bound by name, in the order of the page.
  EXPECT_EQ(SourceNames(kunden), (TList{"Bonner", "Alle"}));
  EXPECT_EQ(bonner.WDatabase, &kunden);
  EXPECT_EQ(alle.WDatabase, &kunden);
  EXPECT_EQ(bonner.WDatabaseTempName, "Kunden");

  // The statement and its description; names given with AS and open brackets are not stored.
  EXPECT_EQ(bonner.WTop, 40);
  EXPECT_EQ(bonner.WLeft, 60);
  EXPECT_EQ(bonner.WSQL,
            "SELECT DISTINCT kunden.Name FROM kunden WHERE kunden.Ort = 'Bonn' ORDER BY kunden.Name DESC");
  EXPECT_EQ(bonner.WSQLInfo.SelectTables, TList{"kunden.ptf"});
  EXPECT_EQ(bonner.WSQLInfo.SelectFields, TList{"kunden.ptf=Name"});
  EXPECT_EQ(bonner.WSQLInfo.SelectFieldProperty(0).Alias, "");
  EXPECT_EQ(bonner.WSQLInfo.WhereSections, (TList{"3=kunden.Ort", "4=0", "5=1", "6=Bonn"}));
  EXPECT_EQ(bonner.WSQLInfo.OrderSections, (TList{"0=kunden.Name", "2"}));
  EXPECT_EQ(bonner.WSQLInfo.OpenBrackets, 0);
  EXPECT_TRUE(bonner.WSQLInfo.HasFlag(IS_DISTINCT));
  EXPECT_FALSE(bonner.WSQLInfo.HasFlag(IS_ALL));
  EXPECT_TRUE(bonner.WSQLInfo.HasFlag(IS_WHERE));
  EXPECT_TRUE(bonner.WTable.empty());

  // The SQL source evaluated its statement over the table file.
  ASSERT_TRUE(bonner.WDataSet->Active());
  EXPECT_EQ(bonner.WFieldList, TList{"Name"});
  EXPECT_EQ(RowsNotation(*bonner.WDataSet), (TList{"Zorn", "Meier"}));
  EXPECT_TRUE(bonner.WAssignedFields.empty());

  // The table source loaded its table with every field; its assignment is kept as read.
  EXPECT_EQ(alle.WTable, "kunden.ptf");
  EXPECT_EQ(alle.WAssignedFields, (TList{"Name", "Ort"}));
  EXPECT_EQ(alle.WTableList, (TList{"", "kunden.ptf"}));
  ASSERT_TRUE(alle.WDataSet->Active());
  EXPECT_EQ(alle.WFieldList, (TList{"Name", "Ort", "Umsatz"}));
  EXPECT_EQ(RowsNotation(*alle.WDataSet), (TList{"Meier|Bonn|1200", "Abel|Mainz|800", "Zorn|Bonn|50.5"}));

  // Saved again, the page gives the same file.
  const std::string first = FileText("Start.tpg");
  ASSERT_TRUE(Files.SaveWindowFile(*read));
  EXPECT_EQ(FileText("Start.tpg"), first);
}

// The template T holds the database D and the source Q; the template S uses T; the page P uses S
// and has its own source R on T's database as the page sees it, T_S_D.
TEST_F(DataObjectFiles, TemplateCopiesReferToTheCopyOfTheirDatabase) {
  TWHTMLTemplate& t = NewTemplate("T");
  TWDatabase& d = NewDatabase(t, "D", "daten\\", 1, 2);
  NewTableSource(t, "Q", &d, 3, 4);
  ASSERT_TRUE(Files.SaveWindowFile(t));
  TWHTMLTemplate& s = NewTemplate("S", "T");
  ASSERT_TRUE(Files.SaveWindowFile(s));
  TWHTMLPage& p = NewPage("P", "S");
  ComposeFromTemplateChain(p, &Files, false);
  NewSQLSource(p, "R", &Get<TWDatabase>(p, "T_S_D"), 5, 6);
  ASSERT_TRUE(Files.SaveWindowFile(p));
  EXPECT_NE(FileText("P.tpg").find("\"database\": \"T_S_D\""), std::string::npos) << FileText("P.tpg");
  Close(p);
  Close(s);
  Close(t);

  TWHTMLWindow* read = OpenPage("P");
  ASSERT_NE(read, nullptr) << ::testing::PrintToString(Ui.Messages);
  EXPECT_TRUE(Ui.Messages.empty()) << ::testing::PrintToString(Ui.Messages);
  auto& db = Get<TWDatabase>(*read, "T_S_D");
  auto& q = Get<TWDataSource>(*read, "T_S_Q");
  auto& r = Get<TWDataSource>(*read, "R");
  EXPECT_TRUE(q.IsFromTemplate);
  EXPECT_EQ(q.WDatabaseTempName, "T_S_D");
  EXPECT_EQ(r.WDatabaseTempName, "T_S_D");
  // The copies stand in the page's lists under the names they have on the page.
  EXPECT_EQ(Names(read->WDatabaseList), TList{"T_S_D"});
  TList sources = Names(read->WDataSourceList);
  std::sort(sources.begin(), sources.end());
  EXPECT_EQ(sources, (TList{"R", "T_S_Q"}));
  EXPECT_EQ(q.WDatabase, &db);
  EXPECT_EQ(r.WDatabase, &db);
  EXPECT_EQ(SourceNames(db), (TList{"T_S_Q", "R"}));
  EXPECT_EQ(RowsNotation(*q.WDataSet).size(), 3u);
  EXPECT_EQ(RowsNotation(*r.WDataSet), (TList{"Zorn", "Meier"}));
}

// Sources whose data cannot be had: their table file is missing or damaged, their database has
// no folder or is not on the page. Each is read, stays without data and saves as it was read.
TEST_F(DataObjectFiles, SourcesWithoutDataStayEmpty) {
  Dir.Put("daten/kaputt.ptf", "var k = new Array('Name', 'Ort', 'Meier', 2);");
  TWHTMLPage& page = NewPage("Start");
  TWDatabase& db = NewDatabase(page, "Kunden", "daten\\", 1, 1);
  TWDatabase& noFolder = NewDatabase(page, "Leer", "", 1, 1);
  NewSource(page, "Fehlt", &db, 1, 1).WTable = "fehlt.ptf";
  NewSource(page, "Kaputt", &db, 1, 1).WTable = "kaputt.ptf";
  NewTableSource(page, "OhneOrdner", &noFolder, 1, 1);
  TWDataSource& sqlMissing = NewSource(page, "SQLFehlt", &db, 1, 1);
  sqlMissing.WSQL = "SELECT weg.Name FROM weg";
  sqlMissing.WSQLInfo.AddSelectField("weg.ptf=Name");
  sqlMissing.WSQLInfo.SelectTables = {"weg.ptf"};
  NewTableSource(page, "Verwaist", nullptr, 1, 1).WDatabaseTempName = "Anderswo";
  ASSERT_TRUE(Files.SaveWindowFile(page));
  Close(page);

  TWHTMLWindow* read = OpenPage("Start");
  ASSERT_NE(read, nullptr) << ::testing::PrintToString(Ui.Messages);
  for (const char* name : {"Fehlt", "Kaputt", "OhneOrdner", "SQLFehlt", "Verwaist"}) {
    SCOPED_TRACE(name);
    const TMemoryTable& table = *Get<TWDataSource>(*read, name).WDataSet;
    EXPECT_TRUE(!table.Active() || table.RecordCount() == 0);
  }
  for (const char* name : {"Fehlt", "Kaputt", "OhneOrdner", "Verwaist"})
    EXPECT_TRUE(Get<TWDataSource>(*read, name).WFieldList.empty()) << name;
  EXPECT_EQ(SourceNames(Get<TWDatabase>(*read, "Kunden")), (TList{"Fehlt", "Kaputt", "SQLFehlt"}));
  EXPECT_EQ(SourceNames(Get<TWDatabase>(*read, "Leer")), TList{"OhneOrdner"});
  // A database that is not on the page: written with no name, so the source reads back unbound.
  EXPECT_EQ(Get<TWDataSource>(*read, "Verwaist").WDatabase, nullptr);
  EXPECT_EQ(Get<TWDataSource>(*read, "Fehlt").WTable, "fehlt.ptf");
  EXPECT_EQ(Get<TWDataSource>(*read, "OhneOrdner").WAssignedFields, (TList{"Name", "Ort"}));
}

// A pasted data source keeps its position but none of its data binding.
TEST_F(DataObjectFiles, PastedSourceIsUnbound) {
  TWHTMLPage& page = NewPage("Start");
  TWDatabase& db = NewDatabase(page, "Kunden", "daten\\", 1, 1);
  TWDataSource& source = NewSQLSource(page, "Bonner", &db, 60, 40);
  source.WTable = "kunden.ptf";
  source.WAssignedFields = {"Name"};
  ASSERT_TRUE(CopyComponent(source, Buffer));
  ASSERT_TRUE(PasteFromClipboard(page, Buffer));
  auto& pasted = dynamic_cast<TWDataSource&>(*page.PageComponents.back());
  EXPECT_NE(&pasted, &source);
  EXPECT_EQ(pasted.WTop, 45);
  EXPECT_EQ(pasted.WLeft, 65);
  EXPECT_EQ(pasted.WDatabase, nullptr);
  EXPECT_TRUE(pasted.WDatabaseTempName.empty());
  EXPECT_TRUE(pasted.WSQL.empty());
  EXPECT_TRUE(pasted.WSQLInfo.SelectTables.empty());
  EXPECT_TRUE(pasted.WSQLInfo.SelectFields.empty());
  EXPECT_TRUE(pasted.WSQLInfo.WhereSections.empty());
  EXPECT_TRUE(pasted.WSQLInfo.OrderSections.empty());
  EXPECT_EQ(pasted.WSQLInfo.FlagBits(), 0u);
  EXPECT_TRUE(pasted.WTable.empty());
  EXPECT_TRUE(pasted.WAssignedFields.empty());
  EXPECT_EQ(SourceNames(db), TList{"Bonner"});
}

}  // namespace
