// The table-file reader: the stretch, tokens, quotes and escapes, white space, column types and
// widths, failures; and ReshapeTable.
#include <gtest/gtest.h>

#include "core/data/table_file.h"
#include "data/data_test_util.h"

using namespace zindora;
using zindora::test::FieldsNotation;
using zindora::test::RowsNotation;

namespace {

// One table text and what loading it must give: the field notation and the rows as RowsNotation
// renders them. An empty Fields marks a text that LoadTableText must reject, and Rows is then not
// checked. In the expected widths, a text column is 16 plus its longest value in characters,
// counted from the value that made it text: 'abcdefghij' gives 26, and null counts as NULL, so
// 'ab', null gives 20. A column with no text value to count gets 32.
struct TLoadCase {
  const char* Name;
  std::string Text;
  std::string Fields;              // expected fields; empty when the load must fail
  std::vector<std::string> Rows;   // expected records
};

// Each returns a multi-byte sequence. The white-space cases expect the loader to skip it between
// tokens and to keep it unchanged inside quotes.
std::string Nbsp() { return "\xC2\xA0"; }
std::string EmSpace() { return "\xE2\x80\x83"; }
std::string IdeographicSpace() { return "\xE3\x80\x80"; }
std::string LineSeparator() { return "\xE2\x80\xA8"; }
std::string Nel() { return "\xC2\x85"; }

// In the expected results, the stretch runs from the first Array to the last closing bracket of
// the whole text. That is why "text around ignored" fails: its last bracket sits in the trailing
// comment. The last token is the column count, and the tokens between the header and the count
// must fill whole records.
const std::vector<TLoadCase>& LoadCases() {
  static const std::vector<TLoadCase> cases = {
      // The stretch.
      {"one record", "var t = new Array(\"Name\", \"Ort\", \"Meier\", \"Bonn\", 2);", "Name:WideString:21 Ort:WideString:20",
       {"Meier|Bonn"}},
      {"header only", "x = new Array(\"a\", \"b\", 2)", "a:WideString:32 b:WideString:32", {}},
      {"text around ignored", "// Kunden (Stand 2024)\r\nvar k = new Array('n', 1, 1); // Ende )x",
       "", {}},
      {"text around the stretch", "/* Liste */ var k = new Array('n', 1, 1); // Ende", "n:Float:0", {"1"}},
      {"last bracket of the whole text", "Array(\"a\", \"x)y\", 1) trailing", "a:WideString:19", {"x)y"}},
      {"no Array", "new array(\"a\", 1, 1)", "", {}},
      {"no bracket after Array", "(\"a\", 1, 1) Array", "", {}},
      {"closing bracket before the opening one", ") Array(\"a\", 1, 1", "", {}},
      {"Array in a comment comes first", "// Array\nvar a = (\"a\", 1, 1)", "a:Float:0", {"1"}},

      // Tokens and kinds.
      {"numbers", "Array('n', 1.5, -2.5E-1, +3, .5, 1e3, 1 000, 7., 1)", "n:Float:0",
       {"1.5", "-0.25", "3", "0.5", "1000", "1000", "7"}},
      {"booleans", "Array('b', true, false, null, 1)", "b:Boolean:0", {"true", "false", "NULL"}},
      {"True is no token", "Array('b', True, 1)", "", {}},
      {"NULL is no token", "Array('b', NULL, 1)", "", {}},
      {"hexadecimal is no number", "Array('n', 0x10, 1)", "", {}},
      {"two points", "Array('n', 1.2.3, 1)", "", {}},
      {"exponent without digits", "Array('n', 1e, 1)", "", {}},
      {"number too large", "Array('n', 1e999, 1)", "", {}},
      {"number too small reads as 0", "Array('n', 1e-999, 1)", "n:Float:0", {"0"}},
      {"two commas", "Array('a', 1,,2, 1)", "", {}},
      {"comma after the bracket", "Array(,'a', 1, 1)", "", {}},
      {"empty value at the end", "Array('a', 1, , 1)", "", {}},

      // Quotes and escapes.
      {"escaped quote", "Array(\"t\", \"a\\\"b\", 1)", "t:WideString:19", {"a\"b"}},
      {"other quote inside", "Array('t', 'sagt \"ja\"', \"it's\", 1)", "t:WideString:25", {"sagt \"ja\"", "it's"}},
      {"backslash escapes", "Array('t', 'a\\\\b', 'a\\nb', 'x\\'y', 1)", "t:WideString:19", {"a\\b", "anb", "x'y"}},
      {"comma, blanks and line break in quotes", "Array('t', ' a, b\r\n', 1)", "t:WideString:23", {" a, b\r\n"}},
      {"backslash outside quotes dropped", "Array('n', 1\\2, 1)", "n:Float:0", {"12"}},
      {"quoted null is null", "Array('t', \"null\", 'x', 1)", "t:WideString:20", {"NULL", "x"}},
      {"two quoted tokens without comma", "Array('a' 'b', 1)", "a:WideString:17", {"b"}},

      // White space.
      {"white space of every kind", "Array(\t'a'\r\n,\v'b'\f," + Nbsp() + "1" + EmSpace() + "0," + IdeographicSpace() +
           "true" + LineSeparator() + "," + Nel() + "2)",
       "a:Float:0 b:Boolean:0", {"10|true"}},
      {"white space in quotes kept", "Array('a', '" + Nbsp() + "x', 1)", "a:WideString:18", {Nbsp() + "x"}},

      // Column types and widths.
      {"mixed column is text from the switching value on", "Array('c', 1.5, 'x', 2, 1)", "c:WideString:17",
       {"1.5", "x", "2"}},
      {"text widened by later numbers", "Array('c', 'x', 12345, 1)", "c:WideString:21", {"x", "12345"}},
      {"text widened by null tokens", "Array('c', 'ab', null, 1)", "c:WideString:20", {"ab", "NULL"}},
      {"only nulls", "Array('c', null, null, 1)", "c:WideString:32", {"NULL", "NULL"}},
      {"boolean and number mix", "Array('c', true, 7, 1)", "c:WideString:17", {"true", "7"}},
      {"two widths", "Array('c', 'abcd', 'abcdefghij', 1)", "c:WideString:26", {"abcd", "abcdefghij"}},
      {"width in characters", "Array('c', '\xC3\xA4\xC3\xB6\xC3\xBC', 1)", "c:WideString:19", {"\xC3\xA4\xC3\xB6\xC3\xBC"}},
      {"the last value takes part", "Array('a', 'b', 1, 2, 3, 'long text', 2)", "a:Float:0 b:WideString:25",
       {"1|2", "3|long text"}},

      // The header and the count.
      {"number as header", "Array(5, 1, 1)", "", {}},
      {"count does not fit", "Array('a', 'b', 1, 2)", "", {}},
      {"fewer tokens than columns", "Array('a', 2)", "", {}},
      {"count zero", "Array(0)", "", {}},
      {"negative count", "Array('a', -1)", "", {}},
      {"count not whole", "Array('a', 1.0)", "", {}},
      {"quoted count", "Array('a', '1')", "", {}},
      {"repeated column name", "Array('a', 'A', 1, 2, 2)", "", {}},
      {"empty column name", "Array('', 1, 1)", "", {}},
  };
  return cases;
}

class TableFileLoad : public ::testing::TestWithParam<TLoadCase> {};

// Whether the load succeeds or fails, the table must come back inactive; records are read only
// after Open.
TEST_P(TableFileLoad, ReadsAsStated) {
  const TLoadCase& c = GetParam();
  TMemoryTable table;
  const bool ok = LoadTableText(c.Text, table);
  EXPECT_FALSE(table.Active());
  if (c.Fields.empty()) {
    EXPECT_FALSE(ok);
    return;
  }
  // ASSERT rather than EXPECT, so a failed load does not go on to compare the field and row
  // notations of an unloaded table.
  ASSERT_TRUE(ok);
  EXPECT_EQ(FieldsNotation(table), c.Fields);
  EXPECT_EQ(RowsNotation(table), c.Rows);
}

// Test names may hold only letters, digits and underscores, so every other character becomes '_'.
// For example, "comma, blanks and line break in quotes" becomes
// "comma__blanks_and_line_break_in_quotes". Two case names that differ only in such characters
// would then clash.
std::string CaseName(const ::testing::TestParamInfo<TLoadCase>& info) {
  std::string name;
  for (const char* p = info.param.Name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, TableFileLoad, ::testing::ValuesIn(LoadCases()), CaseName);

// The bytes before "var", which the test calls a byte order mark, must be skipped before the
// search for Array. FieldByName finds "Name" when asked for "name", so field lookup ignores case.
TEST(TableFile, LoadsFromFileWithByteOrderMarkAndOpens) {
  test::TDataDir dir;
  dir.Put("kunden.ptf", "\xEF\xBB\xBFvar kunden = new Array(\"Name\", \"Aktiv\", \"Meier\", true, \"Schulz\", false, 2);\r\n");
  TMemoryTable table;
  ASSERT_TRUE(LoadTableFile(dir.File("kunden.ptf"), table));
  EXPECT_FALSE(table.Active());
  // Open is required here because LoadTableFile, like LoadTableText, leaves the table inactive.
  table.Open();
  ASSERT_EQ(table.RecordCount(), 2u);
  EXPECT_EQ(table.FieldByName("name").AsString(), "Meier");
  EXPECT_TRUE(table.FieldByName("Aktiv").AsBoolean());
  table.Next();
  EXPECT_EQ(table.Fields(0).AsString(), "Schulz");
  EXPECT_FALSE(table.Fields(1).AsBoolean());
  table.Next();
  EXPECT_TRUE(table.Eof());
}

// A file that does not exist makes the load return false, and the table stays inactive.
TEST(TableFile, MissingFileFails) {
  test::TDataDir dir;
  TMemoryTable table;
  EXPECT_FALSE(LoadTableFile(dir.File("fehlt.ptf"), table));
  EXPECT_FALSE(table.Active());
}

// The second load must replace the two WideString columns with the single Boolean one and drop
// both the index definition and the selected index name, so no stale index refers to field a.
TEST(TableFile, ReloadReplacesStructureAndIndex) {
  TMemoryTable table;
  ASSERT_TRUE(LoadTableText("Array('a', 'b', 1, 'x', 2, 'y', 2)", table));
  table.AddIndexDef("i", "a", "a");
  ASSERT_TRUE(table.SetIndexName("i"));
  ASSERT_TRUE(LoadTableText("Array('c', true, 1)", table));
  EXPECT_EQ(FieldsNotation(table), "c:Boolean:0");
  EXPECT_TRUE(table.IndexDefs.empty());
  EXPECT_EQ(table.IndexName(), "");
}

// Only the listed fields stay, in list order. A name matches regardless of case but keeps its
// stored spelling: "name" yields Name with width 22, which is 16 plus the six characters of
// Schulz. The Alter values, including the null, are dropped, and a reshaped table can be reshaped
// again.
TEST(TableFile, ReshapeKeepsListedFieldsInListedOrder) {
  TMemoryTable table;
  ASSERT_TRUE(LoadTableText("Array('Name', 'Alter', 'Aktiv', 'Meier', 42, true, 'Schulz', null, false, 3)", table));
  ASSERT_TRUE(ReshapeTable(table, {"Aktiv", "name"}));
  EXPECT_FALSE(table.Active());
  EXPECT_EQ(FieldsNotation(table), "Aktiv:Boolean:0 Name:WideString:22");
  EXPECT_EQ(RowsNotation(table), (std::vector<std::string>{"true|Meier", "false|Schulz"}));
  ASSERT_TRUE(ReshapeTable(table, {"Name"}));
  EXPECT_EQ(RowsNotation(table), (std::vector<std::string>{"Meier", "Schulz"}));
}

// The list holds an unknown name, an empty name, and one field named twice in different case. Each
// must make ReshapeTable return false and leave fields and rows untouched, which is why the same
// table can be reused across the loop.
TEST(TableFile, ReshapeFailuresKeepTheTable) {
  TMemoryTable table;
  ASSERT_TRUE(LoadTableText("Array('a', 'b', 1, 2, 2)", table));
  for (const std::vector<std::string>& fields :
       {std::vector<std::string>{"a", "c"}, std::vector<std::string>{"a", ""}, std::vector<std::string>{"b", "B"}}) {
    EXPECT_FALSE(ReshapeTable(table, fields));
    EXPECT_EQ(FieldsNotation(table), "a:Float:0 b:Float:0");
    EXPECT_EQ(RowsNotation(table), std::vector<std::string>{"1|2"});
  }
}

// The records are (1,x), (3,y) and (2,z). The expected y, z, x is their order with a running from
// 3 down to 1 under index i, so the reshape copies rows in the active index order. Afterwards no
// index is selected.
TEST(TableFile, ReshapeFollowsTheActiveIndexAndDropsIt) {
  TMemoryTable table;
  ASSERT_TRUE(LoadTableText("Array('a', 'b', 1, 'x', 3, 'y', 2, 'z', 2)", table));
  table.AddIndexDef("i", "a", "a");
  ASSERT_TRUE(table.SetIndexName("i"));
  ASSERT_TRUE(ReshapeTable(table, {"b"}));
  EXPECT_EQ(RowsNotation(table), (std::vector<std::string>{"y", "z", "x"}));
  EXPECT_EQ(table.IndexName(), "");
}

}  // namespace
