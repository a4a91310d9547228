// Randomised comparison of the evaluator with the plain nested loop: random tables of all three
// types with nulls and random descriptions with NOT, brackets, AND, OR, every operator and
// condition type, DISTINCT and ORDER BY must give the same fields and the same rows in the same
// order. Where the evaluation shows no message about its WHERE parts, the rows must also be
// those of the clause read with the usual precedence.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "core/data/sql_evaluation.h"
#include "core/data/where_sections.h"
#include "data/data_test_util.h"
#include "data/sql_reference.h"
#include "support/recording_ui_port.h"

using namespace zindora;
using zindora::test::FieldsNotation;
using zindora::test::RowsNotation;

namespace {

struct TGenColumn {
  std::string Name;
};

// A seed fixes every table and description, so the seed in a failure message reproduces the case.
class TGenerator {
public:
  explicit TGenerator(std::uint32_t seed) : Rng(seed) {}

  // Both bounds are inclusive.
  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(Rng); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(Rng); }
  template <typename T>
  const T& Pick(const std::vector<T>& v) { return v[static_cast<std::size_t>(Int(0, static_cast<int>(v.size()) - 1))]; }

  // Writes tables t0 … t(n-1) into the folder; remembers their fields.
  void MakeTables(const test::TDataDir& dir) {
    Tables.clear();
    // One to three tables. The folder is shared across seeds, but fields and IS_ALL tables are
    // drawn only from Tables, so files left over from an earlier seed are never named.
    const int count = Int(1, 3);
    for (int t = 0; t < count; ++t) {
      // Every table starts with the number field k and adds one to three fields from c0 to c3,
      // each of kind text, number, Boolean or mixed.
      std::vector<std::string> names = {"k"};
      std::vector<char> kinds = {'n'};
      const int extra = Int(1, 3);
      for (int c = 0; c < extra; ++c) {
        names.push_back("c" + std::to_string(Int(0, 3)));
        kinds.push_back("tnbm"[Int(0, 3)]);
      }
      // Repeated names within one table would fail the load; keep the first.
      std::vector<std::string> uniqueNames;
      std::vector<char> uniqueKinds;
      for (std::size_t i = 0; i < names.size(); ++i) {
        if (std::find(uniqueNames.begin(), uniqueNames.end(), names[i]) != uniqueNames.end()) continue;
        uniqueNames.push_back(names[i]);
        uniqueKinds.push_back(kinds[i]);
      }
      std::string text = "var t = new Array(";
      for (const auto& n : uniqueNames) text += "\"" + n + "\", ";
      // One table in ten has no records.
      const int rows = Chance(0.1) ? 0 : Int(1, 7);
      for (int r = 0; r < rows; ++r) {
        for (char kind : uniqueKinds) text += Value(kind) + ", ";
      }
      // The field count closes the array.
      text += std::to_string(uniqueNames.size()) + ");";
      const std::string table = "t" + std::to_string(t);
      dir.Put(table + ".ptf", text);
      Tables.push_back({table, uniqueNames});
    }
  }

  std::string Value(char kind) {
    // Any kind is null in 15 % of values; a mixed field gets numbers or texts and so is a text
    // column.
    if (Chance(0.15)) return "null";
    static const std::vector<std::string> texts = {"\"a\"", "\"A\"", "\"b\"", "\"ab\"", "\"\"", "\"Bonn\"",
                                                   "\"bonn\"", "\"1\"", "\"2024-01-05\"", "'B'"};
    static const std::vector<std::string> numbers = {"0", "1", "2", "2.5", "-1", "3"};
    switch (kind) {
      case 'n': return Pick(numbers);
      case 't': return Pick(texts);
      case 'b': return Chance(0.5) ? "true" : "false";
      default: return Chance(0.5) ? Pick(numbers) : Pick(texts);  // mixed: a text column
    }
  }

  std::string Field() {
    const auto& t = Pick(Tables);
    return t.Name + "." + Pick(t.Fields);
  }

  // A condition as the four entries.
  void Condition(std::vector<std::string>& s) {
    s.push_back("3=" + Field());
    const int op = Int(0, 6);
    s.push_back("4=" + std::to_string(op));
    // The operator is drawn from 0 to 6 and the type from 0 to 7, except that IS gets a Boolean
    // value four times in five.
    int type = op == coIs && Chance(0.8) ? ctBooleanString : Int(0, 7);
    if (type == ctShortTime) type = ctTimeString;  // as the builder stores it
    s.push_back("5=" + std::to_string(type));
    static const std::vector<std::string> texts = {"a", "A", "B", "ab", "", "bonn", "1", "2024-01-05", "x"};
    // The numbers include a comma separator and a word that does not parse.
    static const std::vector<std::string> numbers = {"0", "1", "2,5", "2.5", "-1", "3", "zwei"};
    switch (type) {
      case ctField: s.push_back("6=" + Field()); break;
      case ctNumber: s.push_back("6=" + Pick(numbers)); break;
      case ctBooleanString: s.push_back(std::string("6=") + (Chance(0.5) ? "true" : "false")); break;
      default: s.push_back("6=" + Pick(texts)); break;
    }
  }

  // term (AND|OR term)*, term = [NOT] condition | [NOT] ( clause ), as the builder allows.
  void Clause(std::vector<std::string>& s, int depth) {
    const int terms = Int(1, 4);
    for (int i = 0; i < terms; ++i) {
      // 7 and 8 are the two operators between terms.
      if (i > 0) s.push_back(Chance(0.5) ? "7" : "8");
      if (Chance(0.3)) s.push_back("0");
      if (depth < 3 && Chance(0.25)) {
        s.push_back("1");
        Clause(s, depth + 1);
        s.push_back("2");
      } else {
        Condition(s);
      }
    }
  }

  TSQLInfo Description() {
    TSQLInfo info;
    // Three descriptions in ten use IS_ALL over a subset of the tables; the rest select one to
    // four fields.
    if (Chance(0.3)) {
      info.SetFlag(IS_ALL);
      for (const auto& t : Tables)
        if (info.SelectTables.empty() || Chance(0.6)) info.SelectTables.push_back(t.Name + ".ptf");
    } else {
      const int fields = Int(1, 4);
      for (int i = 0; i < fields; ++i) {
        const std::string f = Field();
        // t0.c1 becomes t0.ptf=c1, the form of a select field.
        info.AddSelectField(f.substr(0, f.find('.')) + ".ptf=" + f.substr(f.find('.') + 1));
      }
    }
    if (Chance(0.4)) info.SetFlag(IS_DISTINCT);
    if (Chance(0.8)) {
      info.SetFlag(IS_WHERE);
      Clause(info.WhereSections, 0);
    }
    if (Chance(0.5)) {
      const int keys = Int(1, 3);
      for (int i = 0; i < keys; ++i) {
        info.OrderSections.push_back("0=" + Field());
        const int direction = Int(0, 2);
        // Direction 0 adds no entry, leaving the key without a direction.
        if (direction > 0) info.OrderSections.push_back(std::to_string(direction));
      }
    }
    return info;
  }

  struct TGenTable {
    std::string Name;
    std::vector<std::string> Fields;
  };
  std::vector<TGenTable> Tables;

private:
  std::mt19937 Rng;
};

// True for any message other than the one an ORDER BY table outside the selection gives; such
// messages count as WHERE messages and skip the precedence check.
bool WhereMessages(const std::vector<std::string>& messages) {
  for (const auto& m : messages)
    if (m != "Fehler in Funktion SetTablesAndFields()!") return true;
  return false;
}

TEST(SqlRandom, SameRowsInTheSameOrderAsTheNestedLoop) {
  // One folder serves all 400 seeds, and each seed overwrites its own tables.
  test::TDataDir dir;
  const TFormatSettings format;
  int compared = 0;
  int withRows = 0;
  for (std::uint32_t seed = 1; seed <= 400; ++seed) {
    TGenerator gen(seed);
    gen.MakeTables(dir);
    const TSQLInfo info = gen.Description();

    test::TRecordingUiPort ui;
    TMemoryTable result;
    TSQLEvaluation evaluation(info, dir.Folder(), format, &ui);
    evaluation.Run(result);

    TMemoryTable reference;
    test::ReferenceNestedLoop(info, dir.Folder(), format, reference);
    const auto rows = RowsNotation(result);
    ASSERT_EQ(FieldsNotation(result), FieldsNotation(reference)) << "seed " << seed;
    ASSERT_EQ(rows, RowsNotation(reference)) << "seed " << seed << "\nWHERE" << WhereSectionsText(info.WhereSections);
    if (!rows.empty()) ++withRows;

    if (!WhereMessages(ui.Messages)) {
      TMemoryTable precedence;
      test::ReferencePrecedence(info, dir.Folder(), format, precedence);
      // On a mismatch the failure shows the raw sections and the normalised copy.
      ASSERT_EQ(rows, RowsNotation(precedence)) << "seed " << seed << "\nWHERE" << WhereSectionsText(info.WhereSections)
                                                << "\nnormalised" << WhereSectionsText(evaluation.WhereCopy());
      ++compared;
    }
  }
  // The cases must not be trivial.
  std::printf("%d cases with rows, %d compared with the precedence reading\n", withRows, compared);
  // At least 150 of the 400 cases must give rows, and over 300 must be compared with the
  // precedence reading.
  EXPECT_GT(withRows, 150);
  EXPECT_GT(compared, 300);
}

}  // namespace
