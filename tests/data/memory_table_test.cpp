// The in-memory table: structure, editing states, record order under an index, filters and
// value conversions.
#include <gtest/gtest.h>

#include "core/data/memory_table.h"
#include "data/data_test_util.h"

using namespace zindora;
using zindora::test::RowsNotation;

namespace {

// A table of (Name text 20, Wert float, Aktiv Boolean), open.
class MemoryTable : public ::testing::Test {
protected:
  // Every fixture test starts from an open, empty table with these three fields, so Append works
  // at once; CreateDataSet both builds the structure and makes the table active.
  void SetUp() override {
    Table.AddFieldDef("Name", ftWideString, 20);
    Table.AddFieldDef("Wert", ftFloat);
    Table.AddFieldDef("Aktiv", ftBoolean);
    ASSERT_TRUE(Table.CreateDataSet());
  }
  // Appends, fills the fields by index in definition order and posts one record. An ASSERT inside
  // this void helper ends only the helper, so a failing step leaves the table mid-edit while the
  // calling test goes on.
  void Add(const TFieldValue& name, const TFieldValue& value, const TFieldValue& active) {
    ASSERT_TRUE(Table.Append());
    ASSERT_TRUE(Table.Fields(0).SetValue(name));
    ASSERT_TRUE(Table.Fields(1).SetValue(value));
    ASSERT_TRUE(Table.Fields(2).SetValue(active));
    ASSERT_TRUE(Table.Post());
  }
  // Follows the current index and filter from First to Eof and leaves the cursor at Eof.
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (Table.First(); !Table.Eof(); Table.Next()) names.push_back(Table.FieldByName("Name").AsString());
    return names;
  }
  using TNames = std::vector<std::string>;
  TMemoryTable Table;
};

// An empty name, or two names that differ only in letter case, makes CreateDataSet fail; the table
// then stays inactive with no fields.
TEST(MemoryTableStructure, RefusesEmptyAndRepeatedNames) {
  for (const std::vector<std::string>& names :
       {std::vector<std::string>{"a", ""}, std::vector<std::string>{"Ort", "ort"}}) {
    TMemoryTable table;
    for (const auto& n : names) table.AddFieldDef(n, ftFloat);
    EXPECT_FALSE(table.CreateDataSet());
    EXPECT_FALSE(table.Active());
    EXPECT_EQ(table.FieldCount(), 0u);
  }
}

// Index fields are checked only when the table is made, so an index over a missing field can be
// selected first and CreateDataSet fails later. After a successful create, an unknown index name
// is refused and the old one stays.
TEST(MemoryTableStructure, RefusesAnIndexOverAMissingField) {
  TMemoryTable table;
  table.AddFieldDef("a", ftFloat);
  table.AddIndexDef("i", "a;b");
  ASSERT_TRUE(table.SetIndexName("i"));  // resolved when the table is made
  EXPECT_FALSE(table.CreateDataSet());
  table.IndexDefs.clear();
  table.AddIndexDef("i", "a");
  ASSERT_TRUE(table.CreateDataSet());
  EXPECT_FALSE(table.SetIndexName("j"));
  EXPECT_EQ(table.IndexName(), "i");
}

TEST_F(MemoryTable, AppendInsertEditDelete) {
  Add("b", 2.0, true);
  Add("d", 4.0, false);
  Table.First();
  Table.Next();  // on d
  // Insert places the new record before the current one: b, d with the cursor on d becomes b, c,
  // d, and inserting from b then gives a, b, c, d.
  ASSERT_TRUE(Table.Insert());
  Table.FieldByName("Name").SetAsString("c");
  ASSERT_TRUE(Table.Post());
  EXPECT_EQ(Table.FieldByName("Name").AsString(), "c");  // the inserted record is current
  Table.First();
  ASSERT_TRUE(Table.Insert());
  Table.FieldByName("Name").SetAsString("a");
  Table.Post();
  EXPECT_EQ(Names(), (TNames{"a", "b", "c", "d"}));

  Table.First();
  Table.Next();
  ASSERT_TRUE(Table.Edit());
  Table.FieldByName("Name").SetAsString("B");
  EXPECT_EQ(Table.FieldByName("Name").AsString(), "B");  // the pending edit reads back
  // Cancel drops the pending change, so the record reads b again.
  Table.Cancel();
  EXPECT_EQ(Table.FieldByName("Name").AsString(), "b");
  ASSERT_TRUE(Table.Edit());
  // Clear makes the value null, and the null survives Post.
  Table.FieldByName("Wert").Clear();
  Table.Post();
  EXPECT_TRUE(Table.FieldByName("Wert").IsNull());

  // After Post the cursor is still on b, so b is the record deleted.
  ASSERT_TRUE(Table.Delete());
  EXPECT_EQ(Table.FieldByName("Name").AsString(), "c");  // the next record becomes current
  EXPECT_EQ(Names(), (TNames{"a", "c", "d"}));
  EXPECT_EQ(Table.RecordCount(), 3u);

  ASSERT_TRUE(Table.Append());
  Table.Cancel();
  EXPECT_EQ(Table.RecordCount(), 3u);
}

TEST_F(MemoryTable, WritesOnlyWhileEditing) {
  Add("a", 1.0, true);
  Table.First();
  // Writing outside Edit, Insert or Append is refused; an unknown name yields a field that is not
  // Valid, reads null and refuses writes.
  EXPECT_FALSE(Table.FieldByName("Name").SetAsString("x"));
  EXPECT_FALSE(Table.FieldByName("Fehlt").SetAsString("x"));
  EXPECT_TRUE(Table.FieldByName("Fehlt").IsNull());
  EXPECT_FALSE(Table.FieldByName("Fehlt").Valid());
  // A closed table refuses Append, reads null and is at Eof, yet keeps its records for the next
  // Open, which puts the cursor on the first one.
  Table.Close();
  EXPECT_FALSE(Table.Append());
  EXPECT_TRUE(Table.FieldByName("Name").IsNull());
  EXPECT_TRUE(Table.Eof());
  Table.Open();  // the records survive closing
  EXPECT_EQ(Table.FieldByName("Name").AsString(), "a");
}

TEST_F(MemoryTable, ValueConversions) {
  Add("3,7", 2.5, true);
  // Every getter below gives its empty value for these nulls: empty text, 0 or false.
  Add(TFieldValue{}, TFieldValue{}, TFieldValue{});
  Table.First();
  EXPECT_EQ(Table.FieldByName("Wert").AsString(), "2.5");
  // AsInteger gives 3 for 2.5, so it rounds rather than truncates.
  EXPECT_EQ(Table.FieldByName("Wert").AsInteger(), 3);
  EXPECT_TRUE(Table.FieldByName("Wert").AsBoolean());
  EXPECT_EQ(Table.FieldByName("Aktiv").AsString(), "True");
  EXPECT_EQ(Table.FieldByName("Aktiv").AsInteger(), 1);
  EXPECT_EQ(Table.FieldByName("Name").AsFloat(), 0);  // not a number with "."
  Table.Next();
  for (int f = 0; f < 3; ++f) {
    EXPECT_TRUE(Table.Fields(f).IsNull());
    EXPECT_EQ(Table.Fields(f).AsString(), "");
    EXPECT_EQ(Table.Fields(f).AsFloat(), 0);
    EXPECT_FALSE(Table.Fields(f).AsBoolean());
  }
  ASSERT_TRUE(Table.Edit());
  // While editing, text is parsed by the field's type: a float takes exponent notation but not
  // letters, and a Boolean takes FALSE in capitals but not other words.
  EXPECT_TRUE(Table.FieldByName("Wert").SetAsString("1e3"));
  EXPECT_FALSE(Table.FieldByName("Wert").SetAsString("abc"));
  EXPECT_TRUE(Table.FieldByName("Aktiv").SetAsString("FALSE"));
  EXPECT_FALSE(Table.FieldByName("Aktiv").SetAsString("ja"));
  EXPECT_TRUE(Table.FieldByName("Name").SetAsFloat(0.125));
  EXPECT_TRUE(Table.FieldByName("Wert").SetAsInteger(-4));
  Table.Post();
  EXPECT_EQ(Table.FieldByName("Name").AsString(), "0.125");
  EXPECT_EQ(Table.FieldByName("Wert").AsFloat(), -4);
  EXPECT_FALSE(Table.FieldByName("Aktiv").AsBoolean());
  EXPECT_FALSE(Table.FieldByName("Aktiv").IsNull());
}

TEST_F(MemoryTable, IndexOverSeveralFieldsWithDescendingField) {
  // Traced: the false group holds a 2, c 1 and e 2, giving a, e, c with a before e by append
  // order; the true group holds b 1, d null and f 1, giving b, f, d.
  Add("b", 1.0, true);
  Add("a", 2.0, false);
  Add("c", 1.0, false);
  Add("d", TFieldValue{}, true);
  Add("e", 2.0, false);
  Add("f", 1.0, true);
  // Aktiv ascending (null first, false before true), then Wert descending (null last);
  // equal keys keep their order.
  Table.AddIndexDef("MyIndex", "Aktiv;Wert", "Wert");
  ASSERT_TRUE(Table.SetIndexName("MyIndex"));
  EXPECT_EQ(Names(), (TNames{"a", "e", "c", "b", "f", "d"}));

  // A record posted under the index takes its place; the cursor stays on it.
  Add("g", 3.0, true);
  EXPECT_EQ(Table.FieldByName("Name").AsString(), "g");
  // RecNo counts from 0: g is the fourth record in index order.
  EXPECT_EQ(Table.RecNo(), 3u);
  EXPECT_EQ(Names(), (TNames{"a", "e", "c", "g", "b", "f", "d"}));

  // An edit moves the record.
  Table.First();
  ASSERT_TRUE(Table.Edit());
  Table.FieldByName("Aktiv").Clear();
  Table.Post();
  EXPECT_EQ(Table.FieldByName("Name").AsString(), "a");
  EXPECT_EQ(Names(), (TNames{"a", "e", "c", "g", "b", "f", "d"}));
  Table.First();
  Table.Next();
  Table.Edit();
  // e, second in order, gets 0.5 and drops below c's 1 in the descending Wert of the false group.
  Table.FieldByName("Wert").SetAsFloat(0.5);
  Table.Post();
  EXPECT_EQ(Names(), (TNames{"a", "c", "e", "g", "b", "f", "d"}));

  // Deleting under the index.
  Table.First();
  Table.Next();
  // Deletes c; the record after it, e, becomes current.
  ASSERT_TRUE(Table.Delete());
  EXPECT_EQ(Table.FieldByName("Name").AsString(), "e");
  EXPECT_EQ(Names(), (TNames{"a", "e", "g", "b", "f", "d"}));

  ASSERT_TRUE(Table.SetIndexName(""));
  EXPECT_EQ(Names(), (TNames{"b", "a", "d", "e", "f", "g"}));
}

TEST_F(MemoryTable, TextsSortByTheirBytes) {
  // Field and index names match in any letter case ("name", "I"), yet values compare byte by byte:
  // the empty text first, capitals before small letters, and the text of two escaped high bytes
  // last.
  for (const char* name : {"b", "B", "a", "", "\xC3\xA4", "A"}) Add(name, 1.0, true);
  Table.AddIndexDef("i", "name");
  ASSERT_TRUE(Table.SetIndexName("I"));
  EXPECT_EQ(Names(), (TNames{"", "A", "B", "a", "b", "\xC3\xA4"}));
}

TEST_F(MemoryTable, EqualityFilter) {
  Add("a", 1.0, true);
  Add("b", 2.0, true);
  Add("c", 1.0, false);
  Add("d", TFieldValue{}, true);
  // Records with a null in the field do not match, so d stays out.
  ASSERT_TRUE(Table.SetFilter({{"Wert", 1.0}}));
  EXPECT_EQ(Table.RecordCount(), 2u);
  EXPECT_EQ(Names(), (TNames{"a", "c"}));
  // Field names match in any case, the text "1" is converted to the float field's type, and a
  // record must match every pair.
  ASSERT_TRUE(Table.SetFilter({{"wert", std::string("1")}, {"Aktiv", true}}));
  EXPECT_EQ(Names(), (TNames{"a"}));
  ASSERT_TRUE(Table.SetFilter({{"Wert", TFieldValue{}}}));  // null matches nothing
  EXPECT_EQ(Table.RecordCount(), 0u);
  // An unknown field, or a value that cannot be converted to the field's type, makes SetFilter
  // return false.
  EXPECT_FALSE(Table.SetFilter({{"Fehlt", 1.0}}));
  EXPECT_FALSE(Table.SetFilter({{"Wert", std::string("x")}}));
  EXPECT_EQ(Table.RecordCount(), 0u);  // a refused filter changes nothing
  Table.ClearFilter();
  EXPECT_EQ(Names(), (TNames{"a", "b", "c", "d"}));
}

TEST_F(MemoryTable, BulkRecordsAndCellCopies) {
  TMemoryTable other;
  other.AddFieldDef("x", ftFloat);
  ASSERT_TRUE(other.CreateDataSet());
  // AppendBlankRecord returns the new record's id; SetCell and CopyCell write by record id and
  // field index without Edit or Post.
  const auto r = other.AppendBlankRecord();
  ASSERT_TRUE(other.SetCell(r, 0, 7.0));
  const auto a = Table.AppendBlankRecord();
  // CopyCell takes the target record and field, then the source column and its record; Aktiv is
  // left null.
  Table.CopyCell(a, 1, other.Column(0), r);
  Table.CopyCell(a, 0, other.Column(0), r);  // converted to text
  EXPECT_EQ(RowsNotation(Table), std::vector<std::string>{"7|7|NULL"});
}

}  // namespace
