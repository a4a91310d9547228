// The SQL builder without its dialog: what each step offers, what each "+" appends to the
// statement and to the SQL description, how changed choices change the offer, and the number
// field's key filter.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/data/sql_text.h"
#include "core/dialogs/sql_builder.h"
#include "support/temp_folder.h"

namespace zindora {
namespace {

using Strings = std::vector<std::string>;

// Three small tables; "kaputt.ptf" cannot be read.
class SqlBuilderTest : public ::testing::Test {
protected:
  // Start runs only after the files exist, because it reads the folder; with no table file it
  // returns false, as the test without tables shows. The .txt file is written too, yet the builder
  // never offers it as a table.
  SqlBuilderTest() {
    Folder.Put("t.ptf", "var t = new Array(\"a\", \"b\", 1, 2, 2);");
    Folder.Put("u.ptf", "var u = new Array(\"x\", \"y\", 3, 4, 2);");
    Folder.Put("kunden.ptf",
               "var k = new Array(\"Name\", \"Ort\", \"Umsatz\", \"Aktiv\", \"Meier\", \"Bonn\", 1200, true, 4);");
    Folder.Put("notiz.txt", "kein Tabellenfeld");
    B.Start();
  }

  // Chooses the table and field of the step's select, left-operand or sort-field lists.
  void Choose(const std::string& table, const std::string& field, TTableFieldChoice* choice = nullptr) {
    TTableFieldChoice& c = choice ? *choice : B.Choice;
    const auto t = std::find(c.Tables.begin(), c.Tables.end(), table);
    ASSERT_NE(t, c.Tables.end()) << table;
    // A change handler is called only when the table really differs, because each handler refills
    // the field list and preselects its first field. Which handler runs depends on the list: the
    // right operand, a WHERE left operand, a sort field, or else a select field.
    if (static_cast<int>(t - c.Tables.begin()) != c.Table) {
      const int index = static_cast<int>(t - c.Tables.begin());
      if (choice == &B.Choice2) B.ChangeWhereFieldTable2(index);
      else if (B.Step() == StepAfterWhere) B.ChangeWhereFieldTable(index);
      else if (B.Step() == StepAfterOrderBy || B.Step() == StepAfterOrderBySelectTabField) B.ChangeOrderByFieldTable(index);
      else B.ChangeSelectFieldTable(index);
    }
    // The field is looked up only after the handler has refilled Fields. It is set by index alone,
    // so no handler runs and ActTableField keeps its earlier value.
    TTableFieldChoice& after = choice ? *choice : B.Choice;
    const auto f = std::find(after.Fields.begin(), after.Fields.end(), field);
    ASSERT_NE(f, after.Fields.end()) << field;
    after.Field = static_cast<int>(f - after.Fields.begin());
  }
  // TableChoice.Tables shrinks as tables are added to FROM, so the index is found by name each
  // time and never kept.
  void ChooseTable(const std::string& table) {
    const auto& tables = B.TableChoice.Tables;
    const auto t = std::find(tables.begin(), tables.end(), table);
    ASSERT_NE(t, tables.end()) << table;
    B.TableChoice.Table = static_cast<int>(t - tables.begin());
  }
  // Add returns false for an action the current step does not offer, so the assertion also checks
  // the offer itself.
  void Plus(TSQLBuilderAction action) { ASSERT_TRUE(B.Add(action)) << "not offered: " << action; }
  // A condition: left operand, operator, and the right operand set by `right`.
  void Condition(const std::string& table, const std::string& field, TCompareOperator op,
                 const std::function<void()>& right) {
    Choose(table, field);
    if (op != B.Operator) B.ChangeCompareOperator(op);
    right();
    Plus(AddConditionWithFieldClick);
  }
  // The tests compare this list exactly, so the order of Groups() matters as much as its contents.
  std::vector<TSQLBuilderAction> Offered() const {
    std::vector<TSQLBuilderAction> actions;
    for (const auto& group : B.Groups()) actions.push_back(group.Action);
    return actions;
  }

  // Folder is declared before B, so it is constructed first and B's folder path already exists
  // when the builder is built.
  test::TTempFolder Folder{"sqlbuilder"};
  TSQLBuilder B{Folder.Text() + "/"};
};

TEST_F(SqlBuilderTest, DistinctFieldFromEnde) {
  EXPECT_EQ(B.Text(), "SELECT");
  EXPECT_FALSE(B.Finished());
  // Only the .ptf files are offered, in this order; notiz.txt is left out.
  EXPECT_EQ(B.Choice.Tables, (Strings{"kunden.ptf", "t.ptf", "u.ptf"})) << "the table files, with extension";
  Plus(AddDistinctClick);
  EXPECT_EQ(B.Text(), "SELECT DISTINCT");
  Choose("t.ptf", "a");
  Plus(AddSelectTabFieldClick);
  // AUTO-FROM writes FROM from the tables of the select fields, here only t.
  Plus(AddAutoFromClick);
  EXPECT_EQ(Offered(), (std::vector<TSQLBuilderAction>{AddWhereClick, AddOrderByClick, AddEndeClick}));
  Plus(AddEndeClick);
  EXPECT_TRUE(B.Finished());
  EXPECT_TRUE(B.Groups().empty());
  EXPECT_EQ(B.Text(), "SELECT DISTINCT t.a FROM t");
  EXPECT_TRUE(B.Info().HasFlag(IS_DISTINCT));
  EXPECT_FALSE(B.Info().HasFlag(IS_ALL));
  // The description stores each field as "file=field" with the .ptf extension, while the statement
  // text uses the table name without it.
  EXPECT_EQ(B.Info().SelectFields, Strings{"t.ptf=a"});
  EXPECT_EQ(B.Info().SelectTables, Strings{"t.ptf"});
}

TEST_F(SqlBuilderTest, StarWithTwoTables) {
  Plus(AddStarClick);
  // "*" appends FROM at once, and after it the only offer is a table.
  EXPECT_EQ(B.Text(), "SELECT * FROM");
  EXPECT_EQ(Offered(), std::vector<TSQLBuilderAction>{AddTableClick});
  ChooseTable("t.ptf");
  Plus(AddTableClick);
  // The table group carries "," as its separator, so each further table is written as ", name".
  EXPECT_EQ(B.Groups().front(), (TSQLBuilderGroup{AddTableClick, sgTable, ","}));
  EXPECT_EQ(B.TableChoice.Tables, (Strings{"kunden.ptf", "u.ptf"})) << "a chosen table is not offered again";
  ChooseTable("u.ptf");
  Plus(AddTableClick);
  ChooseTable("kunden.ptf");
  Plus(AddTableClick);
  // Every table is chosen: the list is empty and its "+" has nothing to add.
  EXPECT_TRUE(B.TableChoice.Tables.empty());
  // With no table left to choose, CanAdd and Add both refuse, so Plus would fail here.
  EXPECT_FALSE(B.CanAdd(AddTableClick));
  EXPECT_FALSE(B.Add(AddTableClick));
  Plus(AddEndeClick);
  EXPECT_EQ(B.Text(), "SELECT * FROM t, u, kunden");
  // Only the IS_ALL bit is set: no DISTINCT and no WHERE.
  EXPECT_EQ(B.Info().FlagBits(), 1u << IS_ALL);
  EXPECT_TRUE(B.Info().SelectFields.empty());
}

// The example statement: every kind of piece, commas directly after the previous piece.
TEST_F(SqlBuilderTest, TheWholeStatement) {
  Plus(AddDistinctClick);
  Choose("kunden.ptf", "Name");
  Plus(AddSelectTabFieldClick);
  Choose("kunden.ptf", "Ort");
  Plus(AddSelectTabFieldClick);
  // AS reads B.Alias when it is clicked, so the alias must be set first.
  B.Alias = "Stadt";
  Plus(AddAsClick);
  // After AS the offer is only FROM or another field; a second AS is not offered.
  EXPECT_EQ(Offered(), (std::vector<TSQLBuilderAction>{AddAutoFromClick, AddSelectTabFieldClick}));
  Plus(AddAutoFromClick);
  Plus(AddWhereClick);
  Plus(AddBracketOpenClick);
  Condition("kunden.ptf", "Umsatz", coGreater, [&] {
    B.ChangeConditionType(ctNumber);
    B.NumberValue = "1000";
  });
  Plus(AddOrClick);
  Plus(AddNotClick);
  // IS preselects a boolean value of true, as OperatorIsAndConditionTypes shows, so the right
  // operand needs no setting and the text reads "IS true".
  Condition("kunden.ptf", "Aktiv", coIs, [] {});
  Plus(AddBracketCloseClick);
  Plus(AddOrderByClick);
  Choose("kunden.ptf", "Name");
  Plus(AddOrderByFieldClick);
  Plus(AddDescClick);
  EXPECT_EQ(Offered(), (std::vector<TSQLBuilderAction>{AddOrderByNextFieldClick, AddEndeClick})) << "no ASC after DESC";
  Plus(AddEndeClick);
  const std::string text =
      "SELECT DISTINCT kunden.Name, kunden.Ort AS Stadt FROM kunden WHERE ( kunden.Umsatz > 1000 OR NOT "
      "kunden.Aktiv IS true ) ORDER BY kunden.Name DESC";
  EXPECT_EQ(B.Text(), text);
  const TSQLInfo& info = B.Info();
  EXPECT_EQ(info.SelectFields, (Strings{"kunden.ptf=Name", "kunden.ptf=Ort"}));
  EXPECT_EQ(info.SelectFieldProperty(0).Alias, "");
  EXPECT_EQ(info.SelectFieldProperty(1).Alias, "Stadt");
  // Each bracket, NOT and OR adds one bare entry. Each condition adds four keyed entries: 3= the
  // left operand as table.field without extension, then 4= the operator, 5= the kind and 6= the
  // value.
  EXPECT_EQ(info.WhereSections, (Strings{"1", "3=kunden.Umsatz", "4=1", "5=2", "6=1000", "8", "0", "3=kunden.Aktiv",
                                         "4=6", "5=7", "6=true", "2"}));
  // The sort field is keyed "0=". ASC and DESC each add a bare entry after it, as OrderByFields
  // shows.
  EXPECT_EQ(info.OrderSections, (Strings{"0=kunden.Name", "2"}));
  EXPECT_EQ(info.OpenBrackets, 0);
  EXPECT_EQ(info.FlagBits(), (1u << IS_DISTINCT) | (1u << IS_WHERE));
  // The text of the finished description alone is the same.
  EXPECT_EQ(SQLStatementText(info), text);
}

// Tables named only in WHERE join the FROM list before the condition; a right operand that is
// a field of another table also becomes a SELECT table.
TEST_F(SqlBuilderTest, ConditionTablesJoinTheFromList) {
  Choose("t.ptf", "a");
  Plus(AddSelectTabFieldClick);
  Plus(AddAutoFromClick);
  Plus(AddWhereClick);
  EXPECT_EQ(B.Text(), "SELECT t.a FROM t WHERE");
  Condition("u.ptf", "x", coEqual, [&] {
    B.ChangeConditionType(ctString);
    B.StringValue = "am WHERE-Weg";
  });
  // The WHERE table u is inserted into the FROM list ahead of " WHERE", not appended at the end of
  // the text.
  EXPECT_EQ(B.Text(), "SELECT t.a FROM t, u WHERE u.x = \"am WHERE-Weg\"");
  // The left operand's table goes only into WhereTables; t stays the only SELECT table.
  EXPECT_EQ(B.Info().WhereTables, Strings{"u.ptf"});
  EXPECT_EQ(B.Info().SelectTables, Strings{"t.ptf"});
  Plus(AddAndClick);
  Condition("t.ptf", "b", coLess, [&] {
    B.ChangeConditionType(ctField);
    // Passing &B.Choice2 routes the table change to ChangeWhereFieldTable2.
    Choose("kunden.ptf", "Umsatz", &B.Choice2);
  });
  // The joined table goes into the FROM list only, never into a value that holds " WHERE".
  EXPECT_EQ(B.Text(), "SELECT t.a FROM t, u, kunden WHERE u.x = \"am WHERE-Weg\" AND t.b < kunden.Umsatz");
  EXPECT_EQ(B.Info().WhereTables, (Strings{"u.ptf", "t.ptf", "kunden.ptf"}));
  // A right-operand field of a new table, kunden, goes into both WhereTables and SelectTables.
  EXPECT_EQ(B.Info().SelectTables, (Strings{"t.ptf", "kunden.ptf"}));
  // ORDER BY offers the SELECT tables, then the WHERE tables not among them.
  Plus(AddOrderByClick);
  // The sort tables are t and kunden from SelectTables, then u from WhereTables because it is not
  // among them.
  EXPECT_EQ(B.Choice.Tables, (Strings{"t.ptf", "kunden.ptf", "u.ptf"}));
  EXPECT_EQ(Offered(), std::vector<TSQLBuilderAction>{AddOrderByFieldClick}) << "a sort field first";
  Choose("u.ptf", "y");
  Plus(AddOrderByFieldClick);
  Plus(AddEndeClick);
  EXPECT_EQ(B.Text(), "SELECT t.a FROM t, u, kunden WHERE u.x = \"am WHERE-Weg\" AND t.b < kunden.Umsatz ORDER BY u.y");
  // The description alone reproduces the statement text.
  EXPECT_EQ(SQLStatementText(B.Info()), B.Text());
}

TEST_F(SqlBuilderTest, BracketsNotAndTheirOffers) {
  Plus(AddStarClick);
  ChooseTable("t.ptf");
  Plus(AddTableClick);
  Plus(AddWhereClick);
  Plus(AddNotClick);
  // A NOT cannot directly follow a NOT; "(" and a condition can.
  EXPECT_EQ(Offered(), (std::vector<TSQLBuilderAction>{AddBracketOpenClick, AddConditionWithFieldClick}))
      << "no NOT directly after NOT";
  Plus(AddBracketOpenClick);
  EXPECT_EQ(Offered(), (std::vector<TSQLBuilderAction>{AddBracketOpenClick, AddNotClick, AddConditionWithFieldClick}));
  Condition("t.ptf", "a", coEqual, [&] {
    B.ChangeConditionType(ctNumber);
    B.NumberValue = "1";
  });
  // While a bracket is open, ORDER BY and ENDE are withheld. AND and OR stay on offer, as does
  // ")".
  EXPECT_EQ(Offered(), (std::vector<TSQLBuilderAction>{AddBracketCloseClick, AddAndClick, AddOrClick}))
      << "ORDER BY and ENDE wait for the bracket";
  Plus(AddBracketCloseClick);
  EXPECT_EQ(Offered(),
            (std::vector<TSQLBuilderAction>{AddAndClick, AddOrClick, AddOrderByClick, AddEndeClick}));
  EXPECT_EQ(B.Text(), "SELECT * FROM t WHERE NOT ( t.a = 1 )");
  EXPECT_EQ(B.Info().WhereSections, (Strings{"0", "1", "3=t.a", "4=0", "5=2", "6=1", "2"}));
}

// After WHERE, "(" and NOT the condition starts from the first table and field, "=" and "Feld:";
// after AND and OR from the previous condition's choices.
TEST_F(SqlBuilderTest, PreselectionOfTheConditionGroup) {
  Plus(AddStarClick);
  ChooseTable("u.ptf");
  Plus(AddTableClick);
  Plus(AddWhereClick);
  // The preselection expected after WHERE, "(" and NOT is kunden.ptf, the first table, with its
  // first field Name, "=", and a field as the right operand, whose table is also the first one.
  const auto expectFirst = [&](const char* label) {
    SCOPED_TRACE(label);
    EXPECT_EQ(B.Choice.TableName(), "kunden.ptf");
    EXPECT_EQ(B.Choice.FieldName(), "Name");
    EXPECT_EQ(B.Operator, coEqual);
    EXPECT_EQ(B.ConditionType, ctField);
    EXPECT_EQ(B.Choice2.TableName(), "kunden.ptf");
  };
  expectFirst("WHERE");
  Condition("u.ptf", "y", coGreaterEqual, [&] {
    B.ChangeConditionType(ctField);
    Choose("t.ptf", "b", &B.Choice2);
  });
  // AND keeps the previous condition's left operand, operator and right-operand field.
  Plus(AddAndClick);
  EXPECT_EQ(B.Choice.TableName(), "u.ptf");
  EXPECT_EQ(B.Choice.FieldName(), "y");
  EXPECT_EQ(B.Operator, coGreaterEqual);
  EXPECT_EQ(B.Choice2.TableName(), "t.ptf");
  EXPECT_EQ(B.Choice2.FieldName(), "b");
  Plus(AddBracketOpenClick);
  expectFirst("(");
  Plus(AddNotClick);
  expectFirst("NOT");
}

TEST_F(SqlBuilderTest, ChangeHandlers) {
  // A select field's table: the fields follow, the first chosen, and both are remembered.
  B.ChangeSelectFieldTable(2);
  EXPECT_EQ(B.Choice.TableName(), "u.ptf");
  EXPECT_EQ(B.Choice.Fields, (Strings{"x", "y"}));
  EXPECT_EQ(B.Choice.FieldName(), "x");
  EXPECT_EQ(B.ActTable, "u.ptf");
  EXPECT_EQ(B.ActTableField, "x");
  // "+" and " &Löschen" keep the remembered choice, which StepAfterSelect preselects.
  B.Choice.Field = 1;
  Plus(AddSelectTabFieldClick);
  EXPECT_EQ(B.Choice.TableName(), "kunden.ptf") << "the next field starts from the first table";
  EXPECT_EQ(B.Info().SelectFields, Strings{"u.ptf=y"});
  // Start clears the statement and the description but preselects the remembered ActTable and
  // ActTableField.
  ASSERT_TRUE(B.Start());
  EXPECT_EQ(B.Text(), "SELECT");
  EXPECT_TRUE(B.Info().SelectFields.empty());
  EXPECT_EQ(B.Choice.TableName(), "u.ptf") << "starting again keeps the remembered choice";
  EXPECT_EQ(B.Choice.FieldName(), "x");
}

TEST_F(SqlBuilderTest, OperatorIsAndConditionTypes) {
  Plus(AddStarClick);
  ChooseTable("kunden.ptf");
  Plus(AddTableClick);
  Plus(AddWhereClick);
  Choose("kunden.ptf", "Ort");
  B.ChangeConditionType(ctString);
  EXPECT_EQ(B.ConditionType, ctString);
  EXPECT_EQ(B.Choice.FieldName(), "Ort") << "the left operand is remembered";
  B.StringValue = "x";
  // An operator other than IS leaves the typed string alone.
  B.ChangeCompareOperator(coGreater);
  EXPECT_EQ(B.StringValue, "x") << "another operator does not redraw";
  B.ChangeCompareOperator(coIs);
  EXPECT_EQ(B.ConditionType, ctBooleanString);
  EXPECT_EQ(B.ActWhereConditionType, ctBooleanString);
  EXPECT_TRUE(B.BooleanValue) << "\"true\" preselected";
  B.BooleanValue = false;
  // Leaving IS resets the type to ctField, clears ActTable2 and preselects the first table for the
  // right operand.
  B.ChangeCompareOperator(coUnequal);
  EXPECT_EQ(B.ConditionType, ctField) << "leaving IS compares with a field";
  EXPECT_TRUE(B.ActTable2.empty());
  EXPECT_EQ(B.Choice2.TableName(), "kunden.ptf");
  // Choosing IS again preselects true, so false must be set after it.
  B.ChangeCompareOperator(coIs);
  B.BooleanValue = false;
  Plus(AddConditionWithFieldClick);
  EXPECT_EQ(B.Text(), "SELECT * FROM kunden WHERE kunden.Ort IS false");
}

// Every condition type: its "5=" number, its "6=" value and its text.
TEST_F(SqlBuilderTest, RightOperandOfEachType) {
  struct TCase {
    TConditionType Type;
    std::function<void(TSQLBuilder&)> Set;
    std::string Kind, Value, Text;
  };
  // One fixed date and time is used by every date and time case below.
  const TSQLDateTime when{2024, 5, 4, 9, 7, 3};
  // A string's quotes are doubled in the text but kept as typed in the description. A number keeps
  // its comma. ctShortTime shares ctTimeString's kind but drops the seconds. ctField sets nothing
  // and uses the preselected first field of the first table, kunden.Name.
  const std::vector<TCase> cases = {
      {ctString, [](TSQLBuilder& b) { b.StringValue = "Sie sagte \"ja\""; }, "5=1", "6=Sie sagte \"ja\"",
       "t.a = \"Sie sagte \"\"ja\"\"\""},
      {ctNumber, [](TSQLBuilder& b) { b.NumberValue = "-1,5"; }, "5=2", "6=-1,5", "t.a = -1,5"},
      {ctDateString, [&](TSQLBuilder& b) { b.DateTime = when; }, "5=3", "6=2024-05-04", "t.a = \"2024-05-04\""},
      {ctTimeString, [&](TSQLBuilder& b) { b.DateTime = when; }, "5=4", "6=09:07:03", "t.a = \"09:07:03\""},
      {ctShortTime, [&](TSQLBuilder& b) { b.DateTime = when; }, "5=4", "6=09:07", "t.a = \"09:07\""},
      {ctDateTime, [&](TSQLBuilder& b) { b.DateTime = when; }, "5=6", "6=2024-05-04 09:07:03",
       "t.a = \"2024-05-04 09:07:03\""},
      {ctField, [](TSQLBuilder&) {}, "5=0", "6=kunden.Name", "t.a = kunden.Name"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Value);
    // Start restarts the statement each round, so every case begins from "SELECT".
    ASSERT_TRUE(B.Start());
    Plus(AddStarClick);
    ChooseTable("t.ptf");
    Plus(AddTableClick);
    Plus(AddWhereClick);
    Choose("t.ptf", "a");
    B.ChangeConditionType(c.Type);
    c.Set(B);
    Plus(AddConditionWithFieldClick);
    const Strings& where = B.Info().WhereSections;
    // WHERE itself adds no entry, so the four entries are the condition's 3= to 6=, and [2] and
    // [3] are its kind and value.
    ASSERT_EQ(where.size(), 4u);
    EXPECT_EQ(where[2], c.Kind);
    EXPECT_EQ(where[3], c.Value) << "the description keeps the value as typed";
    EXPECT_NE(B.Text().find("WHERE " + c.Text), std::string::npos) << B.Text();
  }
}

// An alias left empty names nothing: the statement gets no "AS" without a name after it.
TEST_F(SqlBuilderTest, EmptyAliasWritesNoAs) {
  Choose("t.ptf", "a");
  Plus(AddSelectTabFieldClick);
  // AS is offered even with the alias left at its default empty value.
  Plus(AddAsClick);
  Plus(AddAutoFromClick);
  Plus(AddEndeClick);
  EXPECT_EQ(B.Text(), "SELECT t.a FROM t");
  EXPECT_EQ(B.Info().SelectFieldProperty(0).Alias, "");
}

TEST_F(SqlBuilderTest, OrderByFields) {
  Choose("t.ptf", "a");
  Plus(AddSelectTabFieldClick);
  Plus(AddAutoFromClick);
  Plus(AddOrderByClick);
  EXPECT_EQ(B.Text(), "SELECT t.a FROM t ORDER BY");
  // Without WHERE, the only sort table is the select table t.
  EXPECT_EQ(B.Choice.Tables, Strings{"t.ptf"});
  Choose("t.ptf", "b");
  Plus(AddOrderByFieldClick);
  Plus(AddAscClick);
  // After ASC, DESC is not offered; only a next field or the end is.
  EXPECT_EQ(Offered(), (std::vector<TSQLBuilderAction>{AddOrderByNextFieldClick, AddEndeClick}));
  Choose("t.ptf", "a");
  // The next sort field is written after ", ".
  Plus(AddOrderByNextFieldClick);
  Plus(AddEndeClick);
  EXPECT_EQ(B.Text(), "SELECT t.a FROM t ORDER BY t.b ASC, t.a");
  EXPECT_EQ(B.Info().OrderSections, (Strings{"0=t.b", "1", "0=t.a"}));
}

TEST(SqlBuilder, FolderWithoutTablesAndUnreadableTables) {
  test::TTempFolder folder("sqlbuilder");
  TSQLBuilder empty(folder.Text() + "/");
  EXPECT_FALSE(empty.Start()) << "no table file: the dialog closes";

  // kaputt.ptf sorts before t.ptf, so it is preselected even though it yields no fields.
  folder.Put("kaputt.ptf", "kein Array");
  folder.Put("t.ptf", "var t = new Array(\"a\", 1, 1);");
  TSQLBuilder b(folder.Text() + "/");
  ASSERT_TRUE(b.Start());
  EXPECT_EQ(b.Choice.TableName(), "kaputt.ptf");
  EXPECT_TRUE(b.Choice.Fields.empty());
  EXPECT_FALSE(b.CanAdd(AddSelectTabFieldClick)) << "a table without fields gives nothing to add";
  // Index 1 is t.ptf, whose only field "a" becomes addable.
  b.ChangeSelectFieldTable(1);
  EXPECT_TRUE(b.Add(AddSelectTabFieldClick));
  EXPECT_EQ(b.Text(), "SELECT t.a");
}

TEST(SqlBuilder, NumberKeyFilter) {
  struct TCase {
    const char* Text;
    std::size_t Caret;
    char32_t Key;
    bool Accepted;
  };
  // Traced from the cases: digits and a backspace are taken at any caret after a leading "-", and
  // a newline is taken too. One "," or "." is taken only if neither is present. "-" is taken only
  // at caret 0 and only if the text does not start with "-". A space is refused.
  const TCase cases[] = {
      {"0", 1, U'5', true},    {"12", 1, U'\b', true},  {"12", 2, U'\n', true},  {"12", 2, U'a', false},
      {"12", 2, U',', true},   {"12", 2, U'.', true},   {"1,2", 3, U',', false}, {"1,2", 3, U'.', false},
      {"1.2", 1, U',', false}, {"12", 0, U'-', true},   {"12", 1, U'-', false},  {"-12", 0, U'-', false},
      {"-12", 0, U'5', false}, {"-12", 0, U'\b', true}, {"-12", 1, U'5', true},  {"", 0, U' ', false},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(AcceptsNumberKey(c.Text, c.Caret, c.Key), c.Accepted)
        << c.Text << " caret " << c.Caret << " key " << static_cast<int>(c.Key);
}

TEST(SqlBuilder, DateAndTimeTextsUseTheTimeSeparator) {
  const TSQLDateTime v{2024, 12, 31, 23, 5, 9};
  TFormatSettings dots;
  dots.TimeSeparator = '.';
  EXPECT_EQ(SQLDateTimeText(v, ctDateString, dots), "2024-12-31");
  // The time separator applies to the time parts only; the date keeps its "-" whatever the
  // settings.
  EXPECT_EQ(SQLDateTimeText(v, ctTimeString, dots), "23.05.09");
  EXPECT_EQ(SQLDateTimeText(v, ctShortTime, dots), "23.05");
  // Default settings write ":" between the time parts.
  EXPECT_EQ(SQLDateTimeText(v, ctDateTime, TFormatSettings{}), "2024-12-31 23:05:09");
}

}  // namespace
}  // namespace zindora
