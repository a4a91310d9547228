// Databases and data sources on a page: registration and renaming, rows, the folder, the table
// list, choosing database and table, field assignment, the SQL editor's result, loading after
// a page was read, clearing and destruction.
#include <gtest/gtest.h>

#include "components/kind_test_fixture.h"
#include "core/data/data_source.h"
#include "core/data/database.h"
#include "data/data_test_util.h"

using namespace zindora;
using zindora::test::Ellipsis;
using zindora::test::ExpectRows;
using zindora::test::Pick;
using zindora::test::Typed;
using TList = std::vector<std::string>;

namespace {

// Each test gets its own temporary folder as the project's FileDir, with a db subfolder holding
// two tables. kunden.ptf has the fields Name, Ort and Umsatz, and orte.ptf has Ort and Land, each
// with two records.
class DataObjects : public test::KindTest {
protected:
  void SetUp() override {
    // The base SetUp runs first because it provides Page and Inspector.
    KindTest::SetUp();
    Project.FileDir = Dir.Path.string();
    std::filesystem::create_directories(Dir.Path / "db");
    PutTable("kunden.ptf", "var k = new Array('Name', 'Ort', 'Umsatz', 'Meier', 'Bonn', 1200, 'Abel', 'Mainz', 800, 3);");
    PutTable("orte.ptf", "var o = new Array('Ort', 'Land', 'Bonn', 'NRW', 'Mainz', 'RP', 2);");
  }
  void PutTable(const std::string& name, const std::string& text) { Dir.Put("db/" + name, text); }

  // Places a database at 5, 6 with a path given relative to the project and ending in a backslash.
  TWDatabase& NewDatabase(const std::string& path = "db\\") {
    auto& db = static_cast<TWDatabase&>(Page->AddComponent(std::make_unique<TWDatabase>(*Page, 5, 6)));
    db.WPath = path;
    return db;
  }
  // When a database is given, it is chosen through the database row, as a user would, and the test
  // fails if that is not applied. This leaves the inspector filled with the new source, so the
  // Enter calls that follow go to this source.
  TWDataSource& NewSource(TWDatabase* db = nullptr) {
    auto& source = static_cast<TWDataSource&>(Page->AddComponent(std::make_unique<TWDataSource>(*Page, 7, 8)));
    if (db) {
      Inspector.Fill(source);
      EXPECT_EQ(Enter(oiiDatabase, db->WName), srApplied);
    }
    return source;
  }
  // Collects the keys of a named object list in list order.
  static TList Names(const TNamedObjectList& list) {
    TList names;
    for (const auto& entry : list) names.push_back(entry.first);
    return names;
  }

  test::TDataDir Dir;
};

// Placement gives the default names, and renaming through the name row updates the page's database
// and data source lists.
TEST_F(DataObjects, RegisterAndRenameInThePageLists) {
  TWDatabase& db = NewDatabase();
  TWDataSource& source = NewSource();
  EXPECT_EQ(Names(Page->WDatabaseList), TList{"Datenbank1"});
  EXPECT_EQ(Names(Page->WDataSourceList), TList{"Datenquelle1"});
  Inspector.Fill(db);
  EXPECT_EQ(Enter(oiiName, "Kunden"), srApplied);
  Inspector.Fill(source);
  EXPECT_EQ(Enter(oiiName, "Quelle"), srApplied);
  EXPECT_EQ(Names(Page->WDatabaseList), TList{"Kunden"});
  EXPECT_EQ(Names(Page->WDataSourceList), TList{"Quelle"});
}

// The table row offers an empty choice first and then the table files. The fields row shows the
// assigned fields joined by commas.
TEST_F(DataObjects, Rows) {
  TWDatabase& db = NewDatabase();
  Inspector.Fill(db);
  ExpectRows(Inspector, {Typed("Links", oiiLeft, "5"), Typed("Name", oiiName, "Datenbank1"),
                         Typed("Oben", oiiTop, "6"), Ellipsis("Pfad", oiiPath, "db\\")});
  TWDataSource& source = NewSource(&db);
  Inspector.Fill(source);
  EXPECT_EQ(Enter(oiiTable, "kunden.ptf"), srApplied);
  ExpectRows(Inspector, {Pick("Datenbank", oiiDatabase, "Datenbank1", {"Datenbank1"}),
                         Ellipsis("Felder", oiiFields, "Name, Ort, Umsatz"), Typed("Links", oiiLeft, "7"),
                         Typed("Name", oiiName, "Datenquelle1"), Typed("Oben", oiiTop, "8"),
                         Ellipsis("SQL", oiiSQL, ""),
                         Pick("Tabelle", oiiTable, "kunden.ptf", {"", "kunden.ptf", "orte.ptf"})});
}

// A folder inside the project is stored relative, ending in a backslash, while TableFolder gives
// the absolute path ending in "/". The same folder with a trailing slash counts as no change.
TEST_F(DataObjects, FolderChosenInsideOrOutsideTheProject) {
  TWDatabase& db = NewDatabase("");
  Inspector.Fill(db);
  EXPECT_TRUE(db.CommitDirectory(Inspector, (Dir.Path / "db").string()));
  EXPECT_EQ(db.WPath, "db\\");
  EXPECT_EQ(db.TableFolder(), (Dir.Path / "db").string() + "/");
  // The same folder again changes nothing.
  EXPECT_FALSE(db.CommitDirectory(Inspector, (Dir.Path / "db").string() + "/"));

  test::TDataDir outside;
  EXPECT_TRUE(db.CommitDirectory(Inspector, outside.Path.string()));
  EXPECT_EQ(db.WPath.back(), '\\');
  // A folder outside the project is not stored relative to the project folder.
  EXPECT_EQ(db.WPath.find(Dir.Path.filename().string()), std::string::npos);
  EXPECT_EQ(db.TableFolder(), outside.Path.string() + "/");
}

// Names sort by byte value, so "A.ptf" comes before "a.PTF" and before "b.ptf". The extension
// matches in any case, and the text file and the folder named ordner.ptf are left out. A database
// with an empty path lists only the empty choice.
TEST_F(DataObjects, TableListInOrdinalOrder) {
  PutTable("b.ptf", "Array('x', 1)");
  PutTable("A.ptf", "Array('x', 1)");
  PutTable("a.PTF", "Array('x', 1)");
  PutTable("notiz.txt", "");
  std::filesystem::create_directories(Dir.Path / "db" / "ordner.ptf");
  TWDataSource& source = NewSource(&NewDatabase());
  EXPECT_EQ(source.WTableList, (TList{"", "A.ptf", "a.PTF", "b.ptf", "kunden.ptf", "orte.ptf"}));
  EXPECT_EQ(source.WTable, "");

  TWDataSource& none = NewSource(&NewDatabase(""));
  EXPECT_EQ(none.WTableList, TList{""});
}

// Choosing a table assigns all of its fields and opens its two records.
TEST_F(DataObjects, ChoosingATableLoadsAllItsFields) {
  TWDataSource& source = NewSource(&NewDatabase());
  source.WSQL = "SELECT x";
  EXPECT_EQ(Enter(oiiTable, "kunden.ptf"), srApplied);
  EXPECT_EQ(source.WAssignedFields, (TList{"Name", "Ort", "Umsatz"}));
  EXPECT_EQ(source.WFieldList, (TList{"Name", "Ort", "Umsatz"}));
  EXPECT_TRUE(source.WDataSet->Active());
  EXPECT_EQ(source.WDataSet->RecordCount(), 2u);
  EXPECT_EQ(source.WSQL, "SELECT x");  // table mode takes precedence
  EXPECT_TRUE(source.TableMode());
  EXPECT_FALSE(source.SQLMode());

  // A table that fails to load leaves the lists.
  PutTable("kaputt.ptf", "Array(");
  // A table that cannot be read is still applied, and the lists from kunden.ptf remain.
  EXPECT_EQ(Enter(oiiTable, "kaputt.ptf"), srApplied);
  EXPECT_EQ(source.WFieldList, (TList{"Name", "Ort", "Umsatz"}));

  // Choosing no table also clears the SQL text and the assigned fields.
  EXPECT_EQ(Enter(oiiTable, ""), srApplied);
  EXPECT_EQ(source.WSQL, "");
  EXPECT_TRUE(source.WAssignedFields.empty());
}

// Fields can be assigned only once a table is chosen. The data set's fields follow the order
// given, not the table's order.
TEST_F(DataObjects, FieldAssignmentKeepsTheAssignedFieldsInOrder) {
  TWDataSource& source = NewSource(&NewDatabase());
  EXPECT_FALSE(source.CanAssignFields());
  Enter(oiiTable, "kunden.ptf");
  ASSERT_TRUE(source.CanAssignFields());
  EXPECT_TRUE(source.CommitAssignedFields(Inspector, {"Umsatz", "Name"}));
  EXPECT_EQ(source.WAssignedFields, (TList{"Umsatz", "Name"}));
  EXPECT_EQ(source.WDataSet->FieldNames(), (TList{"Umsatz", "Name"}));
  EXPECT_TRUE(source.WDataSet->Active());
  EXPECT_EQ(RowValue(oiiFields), "Umsatz, Name");
  EXPECT_EQ(source.WFieldList, (TList{"Name", "Ort", "Umsatz"}));  // the dialog still offers all

  Page->Modified = false;
  // The same list again returns false and leaves the page unmodified.
  EXPECT_FALSE(source.CommitAssignedFields(Inspector, {"Umsatz", "Name"}));
  EXPECT_FALSE(Page->Modified);

  // A name with a blank travels through the row's comma text.
  PutTable("leer.ptf", "Array('Vor Name', 'b', 'x', 1, 2)");
  // The blank inside "Vor Name" must not split the name when it goes through the comma-joined row
  // text.
  Enter(oiiTable, "leer.ptf");
  EXPECT_TRUE(source.CommitAssignedFields(Inspector, {"Vor Name"}));
  EXPECT_EQ(source.WDataSet->FieldNames(), TList{"Vor Name"});
}

// A new path clears the table and fields of every source on that database and lists the new
// folder's tables, but keeps the SQL text.
TEST_F(DataObjects, PathChangeEmptiesTheTablesOfItsSources) {
  TWDatabase& db = NewDatabase();
  TWDataSource& a = NewSource(&db);
  Enter(oiiTable, "kunden.ptf");
  a.WSQL = "SELECT k";
  TWDataSource& b = NewSource(&db);
  Enter(oiiTable, "orte.ptf");
  std::filesystem::create_directories(Dir.Path / "neu");
  Dir.Put("neu/x.ptf", "Array('x', 1)");
  Inspector.Fill(db);
  EXPECT_EQ(Enter(oiiPath, "neu\\"), srApplied);
  for (TWDataSource* source : {&a, &b}) {
    EXPECT_EQ(source->WTable, "");
    EXPECT_TRUE(source->WAssignedFields.empty());
    EXPECT_EQ(source->WTableList, (TList{"", "x.ptf"}));
  }
  EXPECT_EQ(a.WSQL, "SELECT k");
}

// With the join on Ort and the sort on Name, Abel (Mainz) gives "Abel|RP" first and Meier (Bonn)
// gives "Meier|NRW". The field list uses the column names, not the alias "Kunde".
TEST_F(DataObjects, SQLEditorResult) {
  TWDataSource& source = NewSource(&NewDatabase());
  ASSERT_TRUE(source.CanEditSQL());
  Enter(oiiTable, "kunden.ptf");
  TSQLInfo info;
  info.AddSelectField("kunden.ptf=Name", "Kunde");
  info.AddSelectField("orte.ptf=Land");
  info.WhereSections = {"3=kunden.Ort", "4=0", "5=0", "6=orte.Ort"};
  info.OrderSections = {"0=kunden.Name", "1"};
  info.SetFlag(IS_WHERE);
  const std::string statement = "SELECT kunden.Name AS Kunde, orte.Land FROM kunden, orte WHERE kunden.Ort = orte.Ort ORDER BY kunden.Name ASC";
  source.CommitSQLEditor(Inspector, statement, info);
  EXPECT_EQ(source.WSQL, statement);
  EXPECT_EQ(RowValue(oiiSQL), statement);
  EXPECT_EQ(source.WSQLInfo.SelectFieldProperty(0).Alias, "Kunde");
  EXPECT_EQ(source.WFieldList, (TList{"Name", "Land"}));
  EXPECT_EQ(test::RowsNotation(*source.WDataSet), (TList{"Abel|RP", "Meier|NRW"}));
  // Committing SQL switches the source to SQL mode and empties both the table and its row.
  EXPECT_TRUE(source.SQLMode());
  EXPECT_EQ(source.WTable, "");
  EXPECT_EQ(RowValue(oiiTable), "");
  EXPECT_EQ(source.EvaluationTrace.front(), "Startwert:");

  // The same statement again still clears a table chosen since.
  Enter(oiiTable, "orte.ptf");
  // An empty TSQLInfo with an unchanged statement keeps the stored select fields but still clears
  // the table chosen since.
  source.CommitSQLEditor(Inspector, statement, TSQLInfo());
  EXPECT_EQ(source.WTable, "");
  EXPECT_TRUE(source.WAssignedFields.empty());
  EXPECT_EQ(source.WSQLInfo.SelectFields.size(), 2u);  // kept: the statement did not change
  EXPECT_EQ(RowValue(oiiTable), "");

  // Field assignment in SQL mode works on the result.
  EXPECT_TRUE(source.CommitAssignedFields(Inspector, {"Land"}));
  // The rows keep their order from before, and only the Land column remains.
  EXPECT_EQ(test::RowsNotation(*source.WDataSet), (TList{"RP", "NRW"}));
}

// Loading a table after the page was read keeps all of its fields and does not reshape them to the
// assigned ones.
TEST_F(DataObjects, LoadingAfterThePageWasRead) {
  TWDataSource& table = NewSource(&NewDatabase());
  table.WTable = "orte.ptf";
  table.WAssignedFields = {"Land"};
  table.LoadData();
  EXPECT_EQ(table.WDataSet->FieldNames(), (TList{"Ort", "Land"}));  // not reshaped
  EXPECT_EQ(table.WFieldList, (TList{"Ort", "Land"}));
  EXPECT_TRUE(table.WDataSet->Active());

  TWDataSource& sql = NewSource(&NewDatabase());
  sql.WSQL = "SELECT orte.Land FROM orte";
  sql.WSQLInfo.AddSelectField("orte.ptf=Land");
  sql.WAssignedFields = {"x"};
  // Loading in SQL mode runs the statement, clears the assigned fields and takes the field list
  // from the select. NRW comes first because it is Bonn's row in orte.ptf.
  sql.LoadData();
  EXPECT_EQ(test::RowsNotation(*sql.WDataSet), (TList{"NRW", "RP"}));
  EXPECT_TRUE(sql.WAssignedFields.empty());
  EXPECT_EQ(sql.WFieldList, TList{"Land"});
}

// Switching databases moves the source from the first database's list to the second's and clears
// its table and fields.
TEST_F(DataObjects, ChoosingAnotherDatabase) {
  TWDatabase& first = NewDatabase();
  TWDatabase& second = NewDatabase("");
  TWDataSource& source = NewSource(&first);
  Enter(oiiTable, "kunden.ptf");
  EXPECT_EQ(first.WDataSourceObjects, std::vector<TWDataSource*>{&source});
  EXPECT_EQ(Enter(oiiDatabase, second.WName), srApplied);
  EXPECT_TRUE(first.WDataSourceObjects.empty());
  EXPECT_EQ(second.WDataSourceObjects, std::vector<TWDataSource*>{&source});
  EXPECT_EQ(source.WTable, "");
  EXPECT_TRUE(source.WAssignedFields.empty());
  EXPECT_EQ(source.WTableList, TList{""});
  // The second database has an empty path, so it offers only the empty choice and SQL cannot be
  // edited.
  EXPECT_FALSE(source.CanEditSQL());
  // An unknown database name is undone, and the source stays on the second database.
  EXPECT_EQ(Enter(oiiDatabase, "Fehlt"), srUndone);
  EXPECT_EQ(source.WDatabase, &second);
}

TEST_F(DataObjects, ClearingAndDestruction) {
  TWDatabase& db = NewDatabase();
  TWDataSource& a = NewSource(&db);
  Enter(oiiTable, "kunden.ptf");
  TWDataSource& b = NewSource(&db);

  // A cleared source leaves its database, which then never names it.
  b.Clear();
  EXPECT_EQ(b.WDatabase, nullptr);
  EXPECT_EQ(db.WDataSourceObjects, std::vector<TWDataSource*>{&a});
  EXPECT_EQ(Names(Page->WDataSourceList), TList{"Datenquelle1"});
  Page->DeleteComponent(&b);

  // Deleting the database clears its sources.
  Page->DeleteComponent(&db);
  EXPECT_TRUE(Page->WDatabaseList.empty());
  EXPECT_EQ(a.WDatabase, nullptr);
  EXPECT_EQ(a.WTable, "");
  EXPECT_EQ(a.WDataSet->FieldCount(), 0u);
  EXPECT_TRUE(Page->WDataSourceList.empty());

  // Deleting a source takes it out of its database.
  TWDatabase& db2 = NewDatabase();
  TWDataSource& c = NewSource(&db2);
  // Deleting a source removes it from both its database and the page list.
  Page->DeleteComponent(&c);
  EXPECT_TRUE(db2.WDataSourceObjects.empty());
  EXPECT_TRUE(Page->WDataSourceList.empty());
}

}  // namespace

namespace {

// A table name from a damaged page file is never appended to the folder's path: the source stays
// without data, as for a missing table.
TEST_F(DataObjects, ATableNameThatIsNoPlainFileNameLoadsNothing) {
  // Puts a real file one level above the db folder, so a table name that joined its parent part to
  // the folder's path would find data.
  PutTable("../geheim.ptf", "Array('x', 1, 1)");
  // The cases are parent parts with either separator, a bare "..", and a drive prefix. Each case
  // gets a fresh database and source, and SCOPED_TRACE names the case in any failure.
  for (const std::string name : {"../geheim.ptf", "..\\geheim.ptf", "..", "c:kunden.ptf"}) {
    SCOPED_TRACE(name);
    TWDataSource& source = NewSource(&NewDatabase());
    source.WTable = name;
    source.LoadData();
    EXPECT_FALSE(source.WDataSet->Active());
    EXPECT_TRUE(source.WFieldList.empty());
  }
}

}  // namespace
