// Normalisation of WHERE entries: each step on its own, checked through the text form, and
// the trace of all steps.
#include <gtest/gtest.h>

#include "core/data/where_sections.h"
#include "data/where_notation.h"

using namespace zindora;
using zindora::test::WhereEntries;

namespace {

using TStep = void (*)(std::vector<std::string>&);

// Clause is written in the WhereEntries notation. Expected is WhereSectionsText's rendering, in
// which every word starts with a space, numbers lose their '#' and quotes are dropped.
struct TStepCase {
  const char* Clause;
  const char* Expected;  // text form after the step
};

// Converts the clause to entries, runs the single step in place on them, and renders the result,
// so each test sees one step in isolation.
std::string After(TStep step, const char* clause) {
  std::vector<std::string> s = WhereEntries(clause);
  step(s);
  return WhereSectionsText(s);
}

// BracketsToAnd is called through this wrapper so that it fits the TStep function-pointer type
// that After takes.
void BracketsToAndFromStart(std::vector<std::string>& s) { BracketsToAnd(s); }

// Operator codes 0 to 6 render as =, >, >=, <, <=, <> and IS. Code 0 is NOT, 1 and 2 are brackets,
// 7 is AND and 8 is OR.
TEST(WhereSections, TextForm) {
  EXPECT_EQ(WhereSectionsText({"0", "1", "3=k.Ort", "4=0", "5=1", "6=Bonn", "7", "3=k.n", "4=1", "5=2", "6=2", "2",
                               "8", "3=k.a", "4=2", "5=0", "6=k.b", "8", "3=k.a", "4=3", "5=3", "6=x", "7", "3=k.a",
                               "4=4", "5=4", "6=y", "7", "3=k.a", "4=5", "5=6", "6=z", "8", "3=k.b", "4=6", "5=7",
                               "6=true"}),
            " NOT ( k.Ort = Bonn AND k.n > 2 ) OR k.a >= k.b OR k.a < x AND k.a <= y AND k.a <> z OR k.b IS true");
  EXPECT_EQ(WhereSectionsText({}), "");
  // The entry "9", the entry "x" without a prefix, and the operator code 7 all lie outside the
  // known codes, so only "3=t.a" contributes a word.
  EXPECT_EQ(WhereSectionsText({"9", "x", "4=7", "3=t.a"}), " t.a");  // unknown entries add nothing
}

// Each AND run that shares a level with an OR is bracketed, so AND binds before OR. A level with
// only ANDs or only ORs stays as it is.
TEST(WhereSections, BracketsToAnd) {
  const TStepCase cases[] = {
      {"t.a = #1 AND t.b = #2 OR t.c = #3", " ( t.a = 1 AND t.b = 2 ) OR t.c = 3"},
      {"t.a = #1 OR t.b = #2 AND t.c = #3 AND t.d = #4", " t.a = 1 OR ( t.b = 2 AND t.c = 3 AND t.d = 4 )"},
      {"t.a = #1 AND t.b = #2 OR t.c = #3 AND t.d = #4", " ( t.a = 1 AND t.b = 2 ) OR ( t.c = 3 AND t.d = 4 )"},
      {"t.a = #1 AND t.b = #2 AND t.c = #3", " t.a = 1 AND t.b = 2 AND t.c = 3"},  // no OR
      {"t.a = #1 OR t.b = #2", " t.a = 1 OR t.b = 2"},
      // Bracketed groups are items of a run like conditions.
      {"( t.a = #1 ) AND t.b = #2 OR t.c = #3", " ( ( t.a = 1 ) AND t.b = 2 ) OR t.c = 3"},
      {"t.a = #1 AND ( t.b = #2 OR t.d = #4 ) OR t.c = #3", " ( t.a = 1 AND ( t.b = 2 OR t.d = 4 ) ) OR t.c = 3"},
      // The levels inside the first bracket, downwards.
      {"( t.a = #1 AND t.b = #2 OR t.c = #3 ) AND t.d = #4",
       " ( ( t.a = 1 AND t.b = 2 ) OR t.c = 3 ) AND t.d = 4"},
      {"t.x = #0 OR ( t.a = #1 OR ( t.b = #2 AND t.c = #3 OR t.d = #4 ) )",
       " t.x = 0 OR ( t.a = 1 OR ( ( t.b = 2 AND t.c = 3 ) OR t.d = 4 ) )"},
      // Every bracketed group of a level, not only the first.
      {"( t.x = #0 ) OR ( t.a = #1 OR t.b = #2 AND t.c = #3 )",
       " ( t.x = 0 ) OR ( t.a = 1 OR ( t.b = 2 AND t.c = 3 ) )"},
      // A NOT before the run goes inside the new bracket.
      {"NOT t.a = #1 AND t.b = #2 OR t.c = #3", " ( NOT t.a = 1 AND t.b = 2 ) OR t.c = 3"},
      {"t.c = #3 OR NOT t.a = #1 AND t.b = #2", " t.c = 3 OR ( NOT t.a = 1 AND t.b = 2 )"},
  };
  // Streaming the clause into the failure message names the case that failed.
  for (const auto& c : cases) EXPECT_EQ(After(BracketsToAndFromStart, c.Clause), c.Expected) << c.Clause;
}

// A NOT before a bracket is pushed inside it: AND and OR swap, and each item gains a NOT, or loses
// one it already had. Two NOTs before nested brackets cancel, leaving both brackets, while a NOT
// before a plain condition is left for the next step.
TEST(WhereSections, RemoveNOTTermsBeforeBracket) {
  const TStepCase cases[] = {
      {"NOT ( t.a = #1 OR t.b = #2 )", " ( NOT t.a = 1 AND NOT t.b = 2 )"},
      {"NOT ( NOT t.a = #1 AND t.b = #2 )", " ( t.a = 1 OR NOT t.b = 2 )"},
      {"NOT ( t.a = #1 AND ( t.b = #2 OR t.c = #3 ) )", " ( NOT t.a = 1 OR ( NOT t.b = 2 AND NOT t.c = 3 ) )"},
      {"NOT ( NOT ( t.a = #1 OR t.b = #2 ) )", " ( ( t.a = 1 OR t.b = 2 ) )"},
      {"t.x = #0 AND NOT ( t.a = #1 ) OR t.y = #2", " t.x = 0 AND ( NOT t.a = 1 ) OR t.y = 2"},
      {"NOT t.a = #1", " NOT t.a = 1"},
  };
  for (const auto& c : cases) EXPECT_EQ(After(RemoveNOTTermsBeforeBracket, c.Clause), c.Expected) << c.Clause;
}

// A NOT before a condition turns into the complementary operator: = with <>, > with <=, and >=
// with <. Under IS, true and false swap; any other IS text simply loses its NOT.
TEST(WhereSections, RemoveNOTTermsBeforeOperand) {
  const TStepCase cases[] = {
      {"NOT t.a = #1 AND NOT t.a <> #1", " t.a <> 1 AND t.a = 1"},
      {"NOT t.a > #1 AND NOT t.a <= #1", " t.a <= 1 AND t.a > 1"},
      {"NOT t.a >= #1 AND NOT t.a < #1", " t.a < 1 AND t.a >= 1"},
      {"NOT t.x IS true OR NOT t.x IS false", " t.x IS false OR t.x IS true"},
      {"NOT t.x IS 'vielleicht'", " t.x IS vielleicht"},  // the NOT is dropped
      {"( NOT t.a = t.b )", " ( t.a <> t.b )"},
  };
  for (const auto& c : cases) EXPECT_EQ(After(RemoveNOTTermsBeforeOperand, c.Clause), c.Expected) << c.Clause;
}

// Brackets around a single item, or around the whole clause, go away, and repeated layers shrink
// to none. Brackets that group two or more items inside a larger clause stay.
TEST(WhereSections, RemoveUselessBrackets) {
  const TStepCase cases[] = {
      {"( ( t.a = #1 ) )", " t.a = 1"},
      {"( ( ( t.a = #1 ) ) )", " t.a = 1"},
      {"( ( t.a = #1 ) ) AND t.b = #2", " ( t.a = 1 ) AND t.b = 2"},
      {"t.b = #2 OR ( ( t.a = #1 AND t.c = #3 ) )", " t.b = 2 OR ( t.a = 1 AND t.c = 3 )"},
      {"( t.a = #1 ) OR ( t.b = #2 )", " ( t.a = 1 ) OR ( t.b = 2 )"},
      {"( t.a = #1 OR t.b = #2 )", " t.a = 1 OR t.b = 2"},
      {"( ( t.a = #1 AND ( t.b = #2 ) ) )", " t.a = 1 AND ( t.b = 2 )"},
      // Brackets that group two items stay.
      {"( ( t.a = #1 ) AND ( t.b = #2 ) ) OR t.c = #3", " ( ( t.a = 1 ) AND ( t.b = 2 ) ) OR t.c = 3"},
      {"( ( t.a = #1 ) OR t.b = #2 ) AND ( ( t.c = #3 ) )", " ( ( t.a = 1 ) OR t.b = 2 ) AND ( t.c = 3 )"},
  };
  for (const auto& c : cases) EXPECT_EQ(After(RemoveUselessBrackets, c.Clause), c.Expected) << c.Clause;
}

// For each step, the trace holds a heading, the text form after that step and an empty line. There
// are six steps, starting with "Startwert" and running BracketsToAnd a second time at the end. In
// the final entries, "4=5" is the <> that replaced each NOT =.
TEST(WhereSections, TraceOfAllSteps) {
  std::vector<std::string> s = WhereEntries("NOT ( t.a = #1 OR t.b = #2 )");
  std::vector<std::string> trace;
  NormaliseWhereSections(s, &trace);
  const std::vector<std::string> expected = {
      "Startwert:", " NOT ( t.a = 1 OR t.b = 2 )", "",
      "BracketsToAnd:", " NOT ( t.a = 1 OR t.b = 2 )", "",
      "RemoveNOTTermsBeforeBracket:", " ( NOT t.a = 1 AND NOT t.b = 2 )", "",
      "RemoveNOTTermsBeforeOperand:", " ( t.a <> 1 AND t.b <> 2 )", "",
      "RemoveUselessBrackets:", " t.a <> 1 AND t.b <> 2", "",
      "BracketsToAnd:", " t.a <> 1 AND t.b <> 2", ""};
  EXPECT_EQ(trace, expected);
  EXPECT_EQ(s, (std::vector<std::string>{"3=t.a", "4=5", "5=2", "6=1", "7", "3=t.b", "4=5", "5=2", "6=2"}));

  std::vector<std::string> empty;
  trace.clear();
  NormaliseWhereSections(empty, &trace);
  EXPECT_TRUE(trace.empty());
}

// However malformed the entries, normalisation must finish and still write all six steps, three
// trace lines each, which makes 18 lines.
TEST(WhereSections, MalformedListsEndWithoutFault) {
  const std::vector<std::vector<std::string>> lists = {
      {"0"}, {"1"}, {"2"}, {"0", "1"}, {"1", "1", "2"}, {"2", "2", "1", "1"}, {"0", "0", "1", "0", "3=a.b", "4=9"},
      {"7", "8", "3=a.b", "7", "8", "6=x"}, {"3=a.b", "7", "1", "1", "3=a.c", "8", "3=a.d", "7", "6=x"},
      {"0", "3=a.b", "4=6"}, {"0", "3=a.b", "4=6", "5=7"}};
  for (auto s : lists) {
    std::vector<std::string> trace;
    NormaliseWhereSections(s, &trace);
    EXPECT_EQ(trace.size(), 18u);
  }
}

}  // namespace
