/*
 * Finds every combination of one record per table that satisfies a WHERE tree, by a depth-first
 * walk over the tables in order. Run prepares the walk: it marks the conditions the whole tree
 * depends on, thins single-table records with them, turns one cross-table equality per table into
 * a hash lookup, and checks whether the tree is one flat AND. It then starts either Search, which
 * evaluates the tree three-valued after each table's record is fixed, or SearchFlat, which runs
 * only each table's own list of tests. Current holds the record chosen per table and is what every
 * condition test reads; Found points at the caller's callback only while Run is running.
 */
#include "core/data/combination_search.h"

#include <cstring>
#include <string_view>
#include <unordered_map>

namespace zindora {

namespace {

// Deeper nesting than this is not a statement of the builder; such a tree is false.
constexpr int MaxNesting = 1000;

// A value as the key of an equality lookup: equal keys exactly when the typed comparison
// of a field condition says equal (null equals null; values of different types never match).
struct TKey {
  // Number carries both numbers and Booleans (0 or 1), so Kind is what keeps a number 1 from
  // matching true; Text is a view, not an owned copy.
  std::uint8_t Kind = 0;  // 0 null, 1 text, 2 number, 3 Boolean
  double Number = 0;
  std::string_view Text;

  // Fields a kind does not use stay at their defaults, so comparing all three is exact; two null
  // keys are equal.
  bool operator==(const TKey& o) const { return Kind == o.Kind && Number == o.Number && Text == o.Text; }
};

struct TKeyHash {
  // Starts from the kind and mixes in the text's hash or the bit pattern of Number; null keys hash
  // to 0.
  std::size_t operator()(const TKey& k) const {
    std::size_t h = k.Kind;
    if (k.Kind == 1) {
      h ^= std::hash<std::string_view>()(k.Text) + 0x9e3779b97f4a7c15ULL;
    } else if (k.Kind >= 2) {
      std::uint64_t bits = 0;
      std::memcpy(&bits, &k.Number, sizeof bits);
      h ^= std::hash<std::uint64_t>()(bits) + 0x9e3779b97f4a7c15ULL;
    }
    return h;
  }
};

// A null value keeps the default key (Kind 0).
TKey KeyOf(const TTableColumn& c, std::uint32_t record) {
  TKey key;
  if (c.IsNull(record)) return key;
  switch (c.Def.DataType) {
    case ftWideString:
      key.Kind = 1;
      key.Text = c.Texts[record];
      break;
    case ftFloat:
      key.Kind = 2;
      // -0 == 0 holds for doubles, but their bit patterns differ; folding -0 to 0 keeps the
      // bit-based hash consistent with ==.
      key.Number = c.Numbers[record] == 0 ? 0.0 : c.Numbers[record];  // -0 equals 0
      break;
    case ftBoolean:
      key.Kind = 3;
      key.Number = c.Booleans[record] ? 1 : 0;
      break;
  }
  return key;
}

}  // namespace

// The lookup for one inner table: the key of OuterColumn at the record currently fixed for
// OuterTable selects the inner records with an equal key, kept in their Records order.
struct TCombinationSearch::TJoin {
  std::size_t OuterTable = 0;
  const TTableColumn* OuterColumn = nullptr;
  std::unordered_map<TKey, std::vector<std::uint32_t>, TKeyHash> Matches;
};

TCombinationSearch::TCombinationSearch(std::vector<std::vector<std::uint32_t>> records,
                                       const std::vector<TConditionCheck>& conditions,
                                       const std::vector<TWherePart>& parts)
    : Records(std::move(records)), Conditions(conditions), Parts(parts) {}

TCombinationSearch::~TCombinationSearch() = default;

// Marks the conditions whose falsehood alone makes the part false. For AND, every item is marked;
// for OR, only a single-item OR marks its item; for any other operator, only the last item is
// marked, matching EvaluatePart. Sub-parts (item type 0) are marked recursively, and guard stops
// the recursion past MaxNesting.
void TCombinationSearch::MarkRequired(int part, int guard) {
  if (part < 0 || static_cast<std::size_t>(part) >= Parts.size() || guard > MaxNesting) return;
  const TWherePart& p = Parts[static_cast<std::size_t>(part)];
  const int count = static_cast<int>(p.IndexArray.size());
  if (count == 0) return;
  // The items whose falsehood makes the part false.
  int first = 0;
  if (p.BoolOp == wsOr) {
    if (count != 1) return;
  } else if (p.BoolOp != wsAnd) {
    first = count - 1;
  }
  for (int i = first; i < count; ++i) {
    const int index = p.IndexArray[static_cast<std::size_t>(i)];
    if (p.IndexTypeArray[static_cast<std::size_t>(i)] == 0) {
      MarkRequired(index, guard + 1);
    } else if (index >= 0 && static_cast<std::size_t>(index) < Conditions.size()) {
      Required[static_cast<std::size_t>(index)] = 1;
    }
  }
}

// Three-valued evaluation with only tables 0 to Depth fixed. AND is false at the first false item,
// otherwise unknown if any item was unknown, otherwise true; OR is the dual; any other operator
// takes the last item. Example: a AND b, with a on table 0 holding and b reading table 1, at Depth
// 0 gives tUnknown, so the branch is kept.
TCombinationSearch::TTruth TCombinationSearch::EvaluatePart(int part, int guard) const {
  if (part < 0 || static_cast<std::size_t>(part) >= Parts.size() || guard > MaxNesting) return tFalse;
  const TWherePart& p = Parts[static_cast<std::size_t>(part)];
  const std::size_t count = p.IndexArray.size();
  // An empty part counts as true; a bad index or too deep a nesting counts as false.
  if (count == 0) return tTrue;
  auto item = [&](std::size_t i) -> TTruth {
    const int index = p.IndexArray[i];
    if (p.IndexTypeArray[i] == 0) return EvaluatePart(index, guard + 1);
    if (index < 0 || static_cast<std::size_t>(index) >= Conditions.size()) return tFalse;
    const TConditionCheck& c = Conditions[static_cast<std::size_t>(index)];
    // A condition whose last table has no fixed record yet cannot be decided.
    if (static_cast<std::size_t>(c.Level()) > Depth) return tUnknown;
    return c.Test(Current.data()) ? tTrue : tFalse;
  };
  if (p.BoolOp == wsAnd) {
    TTruth result = tTrue;
    for (std::size_t i = 0; i < count; ++i) {
      const TTruth t = item(i);
      if (t == tFalse) return tFalse;
      if (t == tUnknown) result = tUnknown;
    }
    return result;
  }
  if (p.BoolOp == wsOr) {
    TTruth result = tFalse;
    for (std::size_t i = 0; i < count; ++i) {
      const TTruth t = item(i);
      if (t == tTrue) return tTrue;
      if (t == tUnknown) result = tUnknown;
    }
    return result;
  }
  return item(count - 1);
}

// before is the tree's truth with the earlier tables fixed. Once it is tTrue, no later table tests
// anything, and the branch is reported at the last table.
void TCombinationSearch::Search(std::size_t table, TTruth before) {
  const std::size_t last = Records.size() - 1;
  const std::vector<std::uint32_t>* candidates = &Records[table];
  if (const TJoin* join = Joins[table].get()) {
    const auto it = join->Matches.find(KeyOf(*join->OuterColumn, Current[join->OuterTable]));
    if (it == join->Matches.end()) return;
    candidates = &it->second;
  }
  // Tests run only while the truth is still unknown, and only at a table where some condition
  // becomes known, or at the last table. There every condition is decided, so unknown cannot reach
  // the callback.
  const bool test = before == tUnknown && (LevelHasTest[table] || table == last);
  for (const std::uint32_t record : *candidates) {
    Current[table] = record;
    TTruth truth = before;
    if (test) {
      Depth = table;
      truth = EvaluatePart(0, 0);
      if (truth == tFalse) continue;
    }
    if (table == last) {
      // A truth of tFalse was skipped above, so only tTrue reaches here.
      if (truth == tTrue) (*Found)(Current.data());
    } else {
      Search(table + 1, truth);
    }
  }
}

// Used only when the tree is one AND of conditions: each table's record must pass that table's
// tests, and the walk stops at the first one that fails.
void TCombinationSearch::SearchFlat(std::size_t table) {
  const std::size_t last = Records.size() - 1;
  const std::vector<std::uint32_t>* candidates = &Records[table];
  if (const TJoin* join = Joins[table].get()) {
    const auto it = join->Matches.find(KeyOf(*join->OuterColumn, Current[join->OuterTable]));
    if (it == join->Matches.end()) return;
    candidates = &it->second;
  }
  const std::vector<const TConditionCheck*>& tests = LevelTests[table];
  for (const std::uint32_t record : *candidates) {
    Current[table] = record;
    bool holds = true;
    for (const TConditionCheck* test : tests) {
      if (!test->Test(Current.data())) {
        holds = false;
        break;
      }
    }
    if (!holds) continue;
    if (table == last) (*Found)(Current.data());
    else SearchFlat(table + 1);
  }
}

// Each call resets the per-run state. Any empty table means there is no combination, so found is
// never called.
void TCombinationSearch::Run(const std::function<void(const std::uint32_t* records)>& found) {
  const std::size_t tables = Records.size();
  if (tables == 0) return;
  for (const auto& r : Records)
    if (r.empty()) return;
  Current.assign(tables, 0);
  FlatAnd = false;
  Joins.clear();
  Joins.resize(tables);
  LevelHasTest.assign(tables, 0);

  if (!Parts.empty()) {
    Required.assign(Conditions.size(), 0);
    MarkRequired(0, 0);
    // This covers all conditions, not only required ones, so Search knows at which tables the tree
    // can change.
    for (const TConditionCheck& c : Conditions) LevelHasTest[static_cast<std::size_t>(c.Level())] = 1;

    // Required conditions on one table thin out that table's records once.
    std::vector<std::uint8_t> answered(Conditions.size(), 0);
    for (std::size_t i = 0; i < Conditions.size(); ++i) {
      if (!Required[i]) continue;
      const TConditionCheck& c = Conditions[i];
      // A required condition that can never hold makes the whole tree false, so nothing is
      // reported.
      if (c.Mode() == TConditionCheck::cmNever) return;
      // Only conditions that read a single table can be applied by themselves here; Current[t] is
      // the only entry they read.
      if (c.Table2() >= 0 && c.Table2() != c.Table1()) continue;
      const auto t = static_cast<std::size_t>(c.Table1());
      std::vector<std::uint32_t> kept;
      for (const std::uint32_t record : Records[t]) {
        Current[t] = record;
        if (c.Test(Current.data())) kept.push_back(record);
      }
      // A table thinned to nothing leaves no combination.
      if (kept.empty()) return;
      Records[t] = std::move(kept);
      answered[i] = 1;
    }

    // One required equality with an earlier table per table becomes a lookup.
    for (std::size_t i = 0; i < Conditions.size(); ++i) {
      const TConditionCheck& c = Conditions[i];
      // Only a required field = field or IS comparison between two different tables can become a
      // lookup.
      if (!Required[i] || c.Mode() != TConditionCheck::cmField || c.Table1() == c.Table2()) continue;
      if (c.Operator() != coEqual && c.Operator() != coIs) continue;
      // The table loaded later is the inner one, since its record is fixed after the other's.
      // Example: Table1 2 and Table2 0 give inner table 2, outer table 0, outer column the right
      // column, and the lookup keyed by the left column.
      const bool leftInner = c.Table1() > c.Table2();
      const auto inner = static_cast<std::size_t>(leftInner ? c.Table1() : c.Table2());
      // Only the first such condition per inner table becomes a lookup; later ones stay as
      // ordinary tests.
      if (Joins[inner]) continue;
      auto join = std::make_unique<TJoin>();
      join->OuterTable = static_cast<std::size_t>(leftInner ? c.Table2() : c.Table1());
      join->OuterColumn = leftInner ? c.RightColumn() : c.LeftColumn();
      const TTableColumn& innerColumn = *(leftInner ? c.LeftColumn() : c.RightColumn());
      // The lookup is built after thinning, so it holds only the kept records, in order.
      for (const std::uint32_t record : Records[inner]) join->Matches[KeyOf(innerColumn, record)].push_back(record);
      Joins[inner] = std::move(join);
      answered[i] = 1;  // the lookup's keys are equal exactly when the condition holds
    }

    // One AND of conditions: only the conditions of each table are tested there.
    const TWherePart& root = Parts[0];
    // Flat when the root is an AND, or has a single item, and every item is a condition rather
    // than a sub-part.
    FlatAnd = root.BoolOp == wsAnd || root.IndexArray.size() == 1;
    for (const std::uint8_t type : root.IndexTypeArray) FlatAnd = FlatAnd && type == 1;
    if (FlatAnd) {
      LevelTests.assign(tables, {});
      for (const int index : root.IndexArray) {
        // Conditions already guaranteed by thinning or a lookup are not tested again.
        if (index < 0 || static_cast<std::size_t>(index) >= Conditions.size() || answered[static_cast<std::size_t>(index)])
          continue;
        const TConditionCheck& c = Conditions[static_cast<std::size_t>(index)];
        LevelTests[static_cast<std::size_t>(c.Level())].push_back(&c);
      }
    }
  }

  // found is borrowed only for this call and cleared afterwards.
  Found = &found;
  if (FlatAnd) SearchFlat(0);
  else Search(0, Parts.empty() ? tTrue : tUnknown);
  Found = nullptr;
}

}  // namespace zindora
