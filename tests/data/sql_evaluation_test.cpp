// Evaluation of SQL descriptions over table files: tables, result fields and names, row order,
// WHERE meaning after normalisation, ORDER BY, DISTINCT and the messages.
#include <gtest/gtest.h>

#include <algorithm>

#include <vector>

#include "core/data/sql_evaluation.h"
#include "data/data_test_util.h"
#include "data/where_notation.h"
#include "support/recording_ui_port.h"

using namespace zindora;
using zindora::test::FieldsNotation;
using zindora::test::RowsNotation;
using zindora::test::WhereEntries;
using TRows = std::vector<std::string>;

namespace {

// Each test fills Info, calls Run and checks the rows, the fields, the normalisation Trace, the
// load order in Loaded and the messages in Ui.
class SqlEvaluation : public ::testing::Test {
protected:
  void SetUp() override {
    // A table file is an Array of the field names, then the values row by row, then the field
    // count last; kunden has nulls in Ort, Umsatz and Aktiv for the null cases below.
    Dir.Put("kunden.ptf",
            "var kunden = new Array(\"Name\", \"Ort\", \"Umsatz\", \"Aktiv\",\n"
            "  \"Meier\", \"Bonn\", 1200, true,\n"
            "  \"schulz\", \"bonn\", 800, false,\n"
            "  \"Abel\", \"K\xC3\xB6ln\", null, true,\n"
            "  \"Zander\", null, 1500, null, 4);");
    Dir.Put("orte.ptf", "var orte = new Array('Ort', 'Land', 'Bonn', 'NRW', 'K\xC3\xB6ln', 'NRW', 'Mainz', 'RP', 2);");
    // The short form without var: a has x = 1, 2, 3 and b has y = p, q, r, s, so together they
    // give 12 combinations.
    Dir.Put("a.ptf", "Array('x', 1, 2, 3, 1)");
    Dir.Put("b.ptf", "Array('y', 'p', 'q', 'r', 's', 1)");
  }

  // Evaluates Info; the result is in Result, the messages in Ui.
  TRows Run() {
    // Each call makes a fresh evaluation writing into the same Result.
    TSQLEvaluation evaluation(Info, Dir.Folder(), TFormatSettings{}, &Ui);
    evaluation.Run(Result);
    Trace = evaluation.Trace;
    Loaded.clear();
    // Names of the loaded tables in the order they were loaded.
    for (const auto& t : evaluation.LoadedTables()) Loaded.push_back(t.Name);
    return RowsNotation(Result);
  }
  void Select(std::initializer_list<const char*> fields) {
    for (const char* f : fields) Info.AddSelectField(f);
  }
  void Where(const std::string& clause) {
    // WhereEntries turns the readable clause into section entries; each call replaces the earlier
    // clause.
    Info.WhereSections = WhereEntries(clause);
    Info.SetFlag(IS_WHERE);
  }

  test::TDataDir Dir;
  TSQLInfo Info;
  TMemoryTable Result;
  test::TRecordingUiPort Ui;
  std::vector<std::string> Trace;
  std::vector<std::string> Loaded;
};

TEST_F(SqlEvaluation, EveryCombinationWithTheLastTableFastest) {
  Select({"a.ptf=x", "b.ptf=y"});
  // The tables nest in the order they are first needed, so the last one varies fastest.
  EXPECT_EQ(Run(), (TRows{"1|p", "1|q", "1|r", "1|s", "2|p", "2|q", "2|r", "2|s", "3|p", "3|q", "3|r", "3|s"}));
  EXPECT_EQ(FieldsNotation(Result), "x:Float:0 y:WideString:17");
  EXPECT_TRUE(Result.Active());
  EXPECT_TRUE(Trace.empty());
  EXPECT_TRUE(Ui.Messages.empty());
}

// Tables load in the order first needed: selected fields, then WHERE, then ORDER BY, giving
// kunden, a, orte, b. The message comes from b, which is named only in ORDER BY.
TEST_F(SqlEvaluation, TablesInTheOrderFirstNeeded) {
  Select({"kunden.ptf=Name"});
  Info.SelectTables = {"orte.ptf", "kunden.ptf"};  // not loaded without "*"
  Where("a.x = #1 AND kunden.Ort = orte.Ort");
  Info.OrderSections = {"0=b.y"};
  Run();
  EXPECT_EQ(Loaded, (std::vector<std::string>{"kunden.ptf", "a.ptf", "orte.ptf", "b.ptf"}));
  EXPECT_EQ(Ui.Messages, std::vector<std::string>{"Fehler in Funktion SetTablesAndFields()!"});

  Info = TSQLInfo();
  Info.SetFlag(IS_ALL);
  // With IS_ALL the listed tables come first, with orte loaded once, then b and a in the order the
  // clause names them.
  Info.SelectTables = {"orte.ptf", "kunden.ptf", "orte.ptf"};
  Where("b.y = a.x");
  Run();
  EXPECT_EQ(Loaded, (std::vector<std::string>{"orte.ptf", "kunden.ptf", "b.ptf", "a.ptf"}));
}

TEST_F(SqlEvaluation, NotBeforeBracketAndBeforeIs) {
  Select({"kunden.ptf=Name"});
  // NOT before a bracket is pushed inside, as the second clause writes out; Abel fails only by
  // name, because 'abel' ignores case and a null Umsatz differs from 1200.
  Where("NOT ( kunden.Umsatz = #1200 OR kunden.Name = 'abel' )");
  EXPECT_EQ(Run(), (TRows{"schulz", "Zander"}));
  Where("kunden.Umsatz <> #1200 AND kunden.Name <> 'abel'");
  EXPECT_EQ(Run(), (TRows{"schulz", "Zander"}));

  // NOT x IS true becomes x IS false, which Zander's null Aktiv does not match.
  Where("NOT kunden.Aktiv IS true");
  EXPECT_EQ(Run(), TRows{"schulz"});
  Where("kunden.Aktiv IS false");
  EXPECT_EQ(Run(), TRows{"schulz"});
  EXPECT_TRUE(Ui.Messages.empty());
}

TEST_F(SqlEvaluation, AndBindsBeforeOr) {
  Select({"kunden.ptf=Name"});
  // AND binds first on either side of OR: Meier is active in Bonn, and Zander has more than 1000.
  Where("kunden.Aktiv IS true AND kunden.Ort = 'bonn' OR kunden.Umsatz > #1000");
  EXPECT_EQ(Run(), (TRows{"Meier", "Zander"}));
  Where("kunden.Umsatz > #1000 OR kunden.Aktiv IS true AND kunden.Ort = 'bonn'");
  EXPECT_EQ(Run(), (TRows{"Meier", "Zander"}));
  // The AND part matches nobody: the only other record above 1000 is Zander, whose null Aktiv is
  // not false.
  Where("kunden.Umsatz < #1000 OR NOT kunden.Aktiv IS true AND kunden.Umsatz > #1000");
  EXPECT_EQ(Run(), (TRows{"schulz", "Abel"}));  // null orders before every number
  EXPECT_TRUE(Ui.Messages.empty());
}

TEST_F(SqlEvaluation, RedundantBracketsChangeNothing) {
  Select({"kunden.ptf=Name"});
  Where("( ( kunden.Umsatz = #800 ) )");
  EXPECT_EQ(Run(), TRows{"schulz"});
  // The second-last trace entry is the clause after the last step, now without brackets.
  EXPECT_EQ(Trace.at(Trace.size() - 2), " kunden.Umsatz = 800");
}

TEST_F(SqlEvaluation, StarNamesFieldsOfSeveralTablesWithTheirTable) {
  Info.SetFlag(IS_ALL);
  Info.SelectTables = {"kunden.ptf", "orte.ptf"};
  // Only the shared name Ort gets its table as prefix; schulz's "bonn" finds no row, because a
  // comparison of two fields is exact.
  Where("kunden.Ort = orte.Ort");
  EXPECT_EQ(Run(), (TRows{"Meier|Bonn|1200|true|Bonn|NRW", "Abel|K\xC3\xB6ln|NULL|true|K\xC3\xB6ln|NRW"}));
  EXPECT_EQ(FieldsNotation(Result),
            "Name:WideString:22 kunden_Ort:WideString:20 Umsatz:Float:0 Aktiv:Boolean:0 orte_Ort:WideString:21 "
            "Land:WideString:19");
}

TEST_F(SqlEvaluation, SelectedFieldsOfTheSameNameAreNamedWithTheirTable) {
  // Fehlt, which kunden lacks, gives no field, and the second kunden.Ort gets the suffix _2.
  Select({"kunden.ptf=Ort", "orte.ptf=Ort", "orte.ptf=Land", "kunden.ptf=Fehlt", "kunden.ptf=Ort"});
  Where("kunden.Ort = orte.Ort");
  EXPECT_EQ(Run(), (TRows{"Bonn|Bonn|NRW|Bonn", "K\xC3\xB6ln|K\xC3\xB6ln|NRW|K\xC3\xB6ln"}));
  // The same field twice keeps a field of its own.
  EXPECT_EQ(FieldsNotation(Result),
            "kunden_Ort:WideString:20 orte_Ort:WideString:21 Land:WideString:19 kunden_Ort_2:WideString:20");
}

TEST_F(SqlEvaluation, OrderByAFieldThatIsNotSelected) {
  Select({"kunden.ptf=Name"});
  // An entry 0=field is followed by its direction, where 2 gives descending with nulls last. The
  // sort field joins the result under a table-prefixed name and is sorted through an index named
  // MyIndex.
  Info.OrderSections = {"0=kunden.Umsatz", "2"};
  EXPECT_EQ(Run(), (TRows{"Zander|1500", "Meier|1200", "schulz|800", "Abel|NULL"}));
  EXPECT_EQ(FieldsNotation(Result), "Name:WideString:22 kunden_Umsatz:Float:0");
  EXPECT_EQ(Result.IndexName(), "MyIndex");
  ASSERT_EQ(Result.IndexDefs.size(), 1u);
  EXPECT_EQ(Result.IndexDefs[0].Fields, "kunden_Umsatz");
  EXPECT_EQ(Result.IndexDefs[0].DescFields, "kunden_Umsatz");

  // With "*" a sort field outside the result is ignored.
  Info = TSQLInfo();
  Info.SetFlag(IS_ALL);
  Info.SelectTables = {"a.ptf"};
  Info.OrderSections = {"0=a.fehlt", "2", "0=a.x", "2"};
  EXPECT_EQ(Run(), (TRows{"3", "2", "1"}));
  EXPECT_EQ(FieldsNotation(Result), "x:Float:0");
}

TEST_F(SqlEvaluation, MixedSortDirectionsKeepTheLoopOrderOfEqualKeys) {
  Select({"kunden.ptf=Aktiv", "a.ptf=x", "kunden.ptf=Name"});
  // Aktiv descending gives true, false, null, and x follows ascending; within equal keys Meier
  // stays before Abel, as in the loop where kunden is outer and a inner.
  Info.OrderSections = {"0=kunden.Aktiv", "2", "0=a.x", "1"};
  EXPECT_EQ(Run(), (TRows{"true|1|Meier", "true|1|Abel", "true|2|Meier", "true|2|Abel", "true|3|Meier",
                          "true|3|Abel", "false|1|schulz", "false|2|schulz", "false|3|schulz", "NULL|1|Zander",
                          "NULL|2|Zander", "NULL|3|Zander"}));
}

TEST_F(SqlEvaluation, OrderByATableNeitherSelectedNorUsedShowsTheMessageAndSorts) {
  Select({"a.ptf=x"});
  // b still joins as column b_y: 3 x 4 rows sorted by y and then by x, both descending.
  Info.OrderSections = {"0=b.y", "2", "0=a.x", "2"};
  const TRows rows = Run();
  EXPECT_EQ(Ui.Messages, std::vector<std::string>{"Fehler in Funktion SetTablesAndFields()!"});
  EXPECT_EQ(FieldsNotation(Result), "x:Float:0 b_y:WideString:17");
  ASSERT_EQ(rows.size(), 12u);
  EXPECT_EQ(rows[0], "3|s");
  EXPECT_EQ(rows[1], "2|s");
  EXPECT_EQ(rows[11], "1|p");
}

// Duplicates were once found by joining the field texts without separator, so ("ab", "c")
// and ("a", "bc"), or a null and an empty text, counted as one record.
TEST_F(SqlEvaluation, DistinctComparesFieldByField) {
  // Fields a and b: the records are (ab, c), (a, bc), (ab, c), ("", x), (null, x), (null, x) and
  // (A, bc); the empty text differs from null, and A differs from a.
  Dir.Put("d.ptf", "Array('a', 'b', 'ab', 'c', 'a', 'bc', 'ab', 'c', '', 'x', null, 'x', null, 'x', 'A', 'bc', 2)");
  Info.SetFlag(IS_DISTINCT);
  Select({"d.ptf=a", "d.ptf=b"});
  EXPECT_EQ(Run(), (TRows{"ab|c", "a|bc", "|x", "NULL|x", "A|bc"}));

  // The first of equal records in index order stays.
  Info.OrderSections = {"0=d.b", "2"};
  // By b descending: both x rows first, then c, then the two bc rows in their original order.
  EXPECT_EQ(Run(), (TRows{"|x", "NULL|x", "ab|c", "a|bc", "A|bc"}));
}

TEST_F(SqlEvaluation, DistinctOverSeveralTables) {
  Info.SetFlag(IS_DISTINCT);
  Select({"kunden.ptf=Aktiv"});
  Where("kunden.Umsatz > a.x");  // three records of a per customer with a turnover
  // Without DISTINCT there would be nine rows, three each for Meier, schulz and Zander; Abel's
  // null turnover exceeds no x.
  EXPECT_EQ(Run(), (TRows{"true", "false", "NULL"}));
}

TEST_F(SqlEvaluation, StringConditionsOnTextIgnoreLetterCase) {
  Select({"kunden.ptf=Name"});
  // A text constant compares without regard to letter case, so BONN matches Bonn and bonn.
  Where("kunden.Ort = 'BONN'");
  EXPECT_EQ(Run(), (TRows{"Meier", "schulz"}));
  Where("kunden.Name < 'n'");  // "schulz" and "Zander" are after n, "Abel" and "Meier" before
  EXPECT_EQ(Run(), (TRows{"Meier", "Abel"}));
  Where("kunden.Ort = ''");  // a null text reads as empty
  EXPECT_EQ(Run(), TRows{"Zander"});
  // The prefixed constants joined by OR give the same two rows.
  Where("kunden.Ort = d'bonn' OR kunden.Ort = t'BONN' OR kunden.Ort = s'Bonn' OR kunden.Ort = dt'bOnN'");
  EXPECT_EQ(Run(), (TRows{"Meier", "schulz"}));
  // A field comparison of texts is exact.
  Dir.Put("o2.ptf", "Array('Ort', 'BONN', 1)");
  Where("kunden.Ort = o2.Ort");
  EXPECT_EQ(Run(), TRows{});
}

TEST_F(SqlEvaluation, TypedComparisons) {
  Select({"kunden.ptf=Name"});
  const struct {
    const char* Clause;
    TRows Rows;
  } cases[] = {
      {"kunden.Umsatz >= #1200", {"Meier", "Zander"}},
      {"kunden.Umsatz = #1200,0", {"Meier"}},  // the user's decimal separator
      {"kunden.Umsatz < #1000.5", {"schulz", "Abel"}},  // or the statement's
      {"kunden.Umsatz = #zwölf", {}},
      {"kunden.Aktiv IS true", {"Meier", "Abel"}},
      {"kunden.Aktiv <> true", {"schulz", "Zander"}},
      {"kunden.Umsatz IS true", {}},      // a number against a Boolean
      {"kunden.Name = #5", {}},           // a text against a number
      {"kunden.Name <> #5", {}},
      {"kunden.Umsatz = '800'", {}},      // a number against a text
      {"kunden.Umsatz <> '800'", {"Abel"}},  // null orders before every value
      {"kunden.Ort = kunden.Ort", {"Meier", "schulz", "Abel", "Zander"}},  // null equals null
      {"kunden.Umsatz > kunden.Name", {}},
  };
  // Each clause replaces the last and Run rebuilds Result, so the cases do not affect one another.
  for (const auto& c : cases) {
    Where(c.Clause);
    EXPECT_EQ(Run(), c.Rows) << c.Clause;
  }
  EXPECT_TRUE(Ui.Messages.empty());
}

TEST_F(SqlEvaluation, MessagesOfTheWhereParts) {
  Select({"kunden.ptf=Name"});
  // Of two NOTs the second turns = into <>; the first is left over.
  Info.WhereSections = {"0", "0", "3=kunden.Umsatz", "4=0", "5=2", "6=800"};
  EXPECT_EQ(Run(), (TRows{"Meier", "Abel", "Zander"}));
  EXPECT_EQ(Ui.Messages, std::vector<std::string>{"Fehler in WHERE-Section - NOT gefunden!"});

  // A level that still mixes AND and OR (here around an empty item) keeps the operator met last.
  Ui.Messages.clear();
  Info.WhereSections = {"3=kunden.Umsatz", "4=0", "5=2", "6=800", "7", "8", "3=kunden.Name", "4=0", "5=1", "6=abel"};
  // The rows are schulz by Umsatz 800 and Abel by name, the union of both conditions.
  EXPECT_EQ(Run(), (TRows{"schulz", "Abel"}));
  EXPECT_EQ(Ui.Messages, std::vector<std::string>{"Fehler: AND-OR-Wechsel!"});
}

// Groups in a run of ANDs: a NOT before the clause must not split "b AND ( … )".
TEST_F(SqlEvaluation, BracketedGroupsInRunsOfAnd) {
  Select({"kunden.ptf=Name"});
  // The bracketed condition AND Meier matches nobody, leaving Abel from the OR.
  Where("( kunden.Umsatz = #800 ) AND kunden.Name = 'Meier' OR kunden.Name = 'Abel'");
  EXPECT_EQ(Run(), TRows{"Abel"});
  Where("NOT ( NOT kunden.Aktiv IS true OR kunden.Ort = 'bonn' AND ( ( kunden.Umsatz > #1000 ) AND kunden.Name <> 'x' ) )");
  EXPECT_EQ(Run(), TRows{"Abel"});  // Aktiv AND NOT (Bonn AND more than 1000)
  EXPECT_TRUE(Ui.Messages.empty());
}

TEST_F(SqlEvaluation, TraceOfTheNormalisation) {
  Select({"kunden.ptf=Name"});
  Where("kunden.Umsatz = #1 AND kunden.Ort = 'x' OR NOT kunden.Aktiv IS true");
  Run();
  // Each step adds its name, the clause after it and an empty line; BracketsToAnd runs both first
  // and last.
  const std::vector<std::string> expected = {
      "Startwert:", " kunden.Umsatz = 1 AND kunden.Ort = x OR NOT kunden.Aktiv IS true", "",
      "BracketsToAnd:", " ( kunden.Umsatz = 1 AND kunden.Ort = x ) OR NOT kunden.Aktiv IS true", "",
      "RemoveNOTTermsBeforeBracket:", " ( kunden.Umsatz = 1 AND kunden.Ort = x ) OR NOT kunden.Aktiv IS true", "",
      "RemoveNOTTermsBeforeOperand:", " ( kunden.Umsatz = 1 AND kunden.Ort = x ) OR kunden.Aktiv IS false", "",
      "RemoveUselessBrackets:", " ( kunden.Umsatz = 1 AND kunden.Ort = x ) OR kunden.Aktiv IS false", "",
      "BracketsToAnd:", " ( kunden.Umsatz = 1 AND kunden.Ort = x ) OR kunden.Aktiv IS false", ""};
  EXPECT_EQ(Trace, expected);
  // Normalisation works on a copy: the description's WhereSections are unchanged after Run.
  EXPECT_EQ(Info.WhereSections, WhereEntries("kunden.Umsatz = #1 AND kunden.Ort = 'x' OR NOT kunden.Aktiv IS true"));
}

TEST_F(SqlEvaluation, ATableThatFailsToLoadGivesNoRows) {
  Dir.Put("kaputt.ptf", "Array('a', 1, 2)");
  // A selected table that fails to load leaves only kunden's field and no rows.
  Select({"kunden.ptf=Name", "kaputt.ptf=a"});
  EXPECT_EQ(Run(), TRows{});
  EXPECT_EQ(FieldsNotation(Result), "Name:WideString:22");
  Info = TSQLInfo();
  Select({"kunden.ptf=Name"});
  // An unknown table in WHERE gives no rows even under OR, while an unknown field only makes its
  // own condition false.
  Where("fehlt.x = #1 OR kunden.Umsatz = #800");
  EXPECT_EQ(Run(), TRows{});
  Where("kunden.Fehlt = #1 OR kunden.Umsatz = #800");  // a missing field: the condition is false
  EXPECT_EQ(Run(), TRows{"schulz"});
  EXPECT_TRUE(Ui.Messages.empty());
}

TEST_F(SqlEvaluation, NothingSelected) {
  EXPECT_EQ(Run(), TRows{});
  EXPECT_EQ(Result.FieldCount(), 0u);
  EXPECT_TRUE(Result.Active());
}

TEST_F(SqlEvaluation, ResultIsRebuiltEachTime) {
  Select({"a.ptf=x"});
  Info.OrderSections = {"0=a.x", "2"};
  Run();
  Info = TSQLInfo();
  Select({"b.ptf=y"});
  // No index is left over from the first run's ORDER BY.
  EXPECT_EQ(Run(), (TRows{"p", "q", "r", "s"}));
  EXPECT_EQ(Result.IndexName(), "");
  EXPECT_TRUE(Result.IndexDefs.empty());
}

TEST_F(SqlEvaluation, MalformedDescriptionsEndWithoutFault) {
  // Each list breaks the section grammar another way: a cut-short condition, one without a field,
  // unclosed or unopened brackets, operator 99, type 42, a value without a dot, an empty field and
  // value, operators and an empty bracket in place of terms, and 5000 opening brackets.
  const std::vector<std::vector<std::string>> wheres = {
      {"3=kunden.Name"}, {"4=0", "5=1", "6=x"}, {"1", "1", "3=kunden.Name", "4=0"}, {"2", "3=a.x"},
      {"3=kunden.Name", "4=99", "5=1", "6=x"}, {"3=kunden.Name", "4=0", "5=42", "6=x"},
      {"3=kunden.Name", "4=0", "5=0", "6=nodot"}, {"3=", "4=0", "5=1", "6="}, {"7", "8", "1", "2"},
      std::vector<std::string>(5000, "1")};
  for (const auto& where : wheres) {
    Info = TSQLInfo();
    // Select entries without a field, without = and with two =.
    Select({"kunden.ptf=Name", "=", "kunden.ptf", "x=y=z"});
    Info.WhereSections = where;
    // Order entries with an empty field, a direction before any field, a field without a dot and a
    // missing field.
    Info.OrderSections = {"0=", "2", "1", "0=nodot", "0=kunden.Fehlt", "2"};
    const TRows rows = Run();
    // Whatever the description, the result is an open table whose records are some of the
    // customers' names, each at most once.
    EXPECT_TRUE(Result.Active());
    ASSERT_LE(Result.FieldCount(), 1u);
    if (Result.FieldCount() == 1) {
      EXPECT_EQ(Result.FieldDefOf(0).Name, "Name");
    }
    EXPECT_LE(rows.size(), 4u);
    for (const std::string& row : rows) {
      EXPECT_TRUE(row == "Meier" || row == "schulz" || row == "Abel" || row == "Zander") << row;
      EXPECT_EQ(std::count(rows.begin(), rows.end(), row), 1) << row;
    }
  }
}

}  // namespace
