#pragma once
// Reference evaluations of an SQL description, written plainly for comparison with the
// program's evaluator:
//
// - ReferenceNestedLoop visits every combination of records (the first table slowest) and
//   tests the WHERE parts that the normalisation produced, item by item;
// - ReferencePrecedence ignores the normalisation and reads the original WHERE entries as a
//   clause with the usual precedence (NOT before AND before OR), a NOT on a condition taking
//   the complementary operator.
//
// Both take tables, result fields and index from TSQLEvaluation::Prepare, append the rows
// through the table's cursor (so the result's index sorts them) and remove duplicates by
// walking the result and deleting each record equal to an earlier one.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/base/number_text.h"
#include "core/base/ascii_text.h"
#include "core/data/sql_evaluation.h"

namespace zindora::test {

using TRecordIds = std::vector<std::uint32_t>;  // one record number per loaded table

inline bool RefHolds(int op, int c) {
  switch (op) {
    case coEqual:
    case coIs: return c == 0;
    case coGreater: return c > 0;
    case coGreaterEqual: return c >= 0;
    case coLess: return c < 0;
    case coLessEqual: return c <= 0;
    case coUnequal: return c != 0;
  }
  return false;
}

// Null equals null and orders first; values of different kinds cannot be compared.
inline std::optional<int> RefCompare(const TFieldValue& a, const TFieldValue& b) {
  if (IsNullValue(a) || IsNullValue(b)) return IsNullValue(a) == IsNullValue(b) ? 0 : (IsNullValue(a) ? -1 : 1);
  if (a.index() != b.index()) return std::nullopt;
  if (a < b) return -1;
  if (b < a) return 1;
  return 0;
}

// One condition, its right operand given as text (and read according to its type).
struct TRefCondition {
  int Table1 = -1, Field1 = -1;
  int Op = 0;
  int Type = 0;
  int Table2 = -1, Field2 = -1;
  std::string Text;
};

inline bool RefTest(const TRefCondition& c, const std::vector<const TMemoryTable*>& tables, const TRecordIds& recs,
                    const TFormatSettings& format) {
  if (c.Op < 0 || c.Op > 6 || c.Type < 0 || c.Type > 7) return false;
  if (c.Table1 < 0 || c.Field1 < 0) return false;
  const TTableColumn& left = tables[c.Table1]->Column(c.Field1);
  const TFieldValue lv = left.Value(recs[c.Table1]);
  const bool textKind = c.Type == ctString || c.Type == ctDateString || c.Type == ctTimeString ||
                        c.Type == ctShortTime || c.Type == ctDateTime;
  if (left.Def.DataType == ftWideString && textKind) {
    const std::string l = IsNullValue(lv) ? std::string() : std::get<std::string>(lv);
    return RefHolds(c.Op, CompareTextAscii(l, c.Text));
  }
  TFieldValue rv;
  if (c.Type == ctField) {
    if (c.Table2 < 0 || c.Field2 < 0) return false;
    rv = tables[c.Table2]->Column(c.Field2).Value(recs[c.Table2]);
  } else if (c.Type == ctNumber) {
    auto d = TryStrToFloat(c.Text, format);
    if (!d) d = TryStrToFloat(c.Text, TFormatSettings{'.', ':'});
    if (!d) return false;
    rv = *d;
  } else if (c.Type == ctBooleanString) {
    rv = c.Text == "true";
  } else {
    rv = c.Text;
  }
  const auto cmp = RefCompare(lv, rv);
  return cmp && RefHolds(c.Op, *cmp);
}

// Fills `result` (made by Prepare of `ev`) with the combinations for which `accept` holds.
inline void RefFill(const TSQLEvaluation& ev, TMemoryTable& result,
                    const std::function<bool(const TRecordIds&)>& accept) {
  const auto& loaded = ev.LoadedTables();
  if (!ev.WhereUsable() || loaded.empty()) return;
  std::vector<TRecordIds> ids;
  for (const auto& t : loaded) {
    ids.push_back(t.Table->RecordIds());
    if (ids.back().empty()) return;
  }
  std::vector<std::size_t> pos(loaded.size(), 0);
  TRecordIds recs(loaded.size());
  for (;;) {
    for (std::size_t t = 0; t < loaded.size(); ++t) recs[t] = ids[t][pos[t]];
    if (accept(recs)) {
      result.Append();
      for (std::size_t f = 0; f < ev.ResultFields().size(); ++f) {
        const auto& rf = ev.ResultFields()[f];
        result.Fields(f).SetValue(loaded[rf.TableIndex].Table->Column(rf.FieldIndex).Value(recs[rf.TableIndex]));
      }
      result.Post();
    }
    std::size_t t = loaded.size();
    while (t > 0 && ++pos[t - 1] == ids[t - 1].size()) pos[--t] = 0;
    if (t == 0) break;
  }
  if (ev.Distinct()) {
    std::vector<std::vector<TFieldValue>> seen;
    result.First();
    while (!result.Eof()) {
      std::vector<TFieldValue> row;
      for (std::size_t f = 0; f < result.FieldCount(); ++f) row.push_back(result.Value(f));
      bool duplicate = false;
      for (const auto& s : seen) duplicate = duplicate || s == row;
      if (duplicate) {
        result.Delete();
      } else {
        seen.push_back(std::move(row));
        result.Next();
      }
    }
  }
  result.First();
}

inline std::vector<const TMemoryTable*> RefTables(const TSQLEvaluation& ev) {
  std::vector<const TMemoryTable*> tables;
  for (const auto& t : ev.LoadedTables()) tables.push_back(t.Table.get());
  return tables;
}

inline void ReferenceNestedLoop(const TSQLInfo& info, const std::string& folder, const TFormatSettings& format,
                                TMemoryTable& result) {
  TSQLEvaluation ev(info, folder, format, nullptr);
  ev.Prepare(result);
  const auto tables = RefTables(ev);
  std::vector<TRefCondition> conditions;
  for (const TWhereCondition& w : ev.Conditions()) {
    TRefCondition c{w.TableIndex1, w.FieldIndex1, w.CompareOperator, w.ConditionType, w.TableIndex2, w.FieldIndex2, ""};
    if (w.ConditionType == ctNumber || w.ConditionType == ctBooleanString || w.StringIndex >= 0) {
      // The right operand's text: found again in the normalised entries.
      if (w.StringIndex >= 0) c.Text = std::string(SectionValue(ev.WhereCopy()[w.StringIndex]));
    }
    if (w.ConditionType == ctNumber) c.Text = w.DoubleValid ? "ok" : "";
    if (w.ConditionType == ctBooleanString) c.Text = w.BooleanValue ? "true" : "false";
    conditions.push_back(c);
  }
  const auto& parts = ev.Parts();
  std::function<bool(int, const TRecordIds&)> part = [&](int p, const TRecordIds& recs) -> bool {
    const TWherePart& wp = parts[p];
    if (wp.IndexArray.empty()) return true;
    auto item = [&](std::size_t i) {
      if (wp.IndexTypeArray[i] == 0) return part(wp.IndexArray[i], recs);
      const TWhereCondition& w = ev.Conditions()[wp.IndexArray[i]];
      if (w.ConditionType == ctNumber) {
        // Numbers as the evaluation read them.
        if (!w.DoubleValid || w.TableIndex1 < 0 || w.FieldIndex1 < 0 || w.CompareOperator < 0 || w.CompareOperator > 6)
          return false;
        const auto cmp = RefCompare(tables[w.TableIndex1]->Column(w.FieldIndex1).Value(recs[w.TableIndex1]),
                                    TFieldValue(w.DoubleValue));
        return cmp && RefHolds(w.CompareOperator, *cmp);
      }
      return RefTest(conditions[wp.IndexArray[i]], tables, recs, format);
    };
    if (wp.BoolOp == wsAnd) {
      for (std::size_t i = 0; i < wp.IndexArray.size(); ++i)
        if (!item(i)) return false;
      return true;
    }
    if (wp.BoolOp == wsOr) {
      for (std::size_t i = 0; i < wp.IndexArray.size(); ++i)
        if (item(i)) return true;
      return false;
    }
    return item(wp.IndexArray.size() - 1);
  };
  RefFill(ev, result, [&](const TRecordIds& recs) { return parts.empty() || part(0, recs); });
}

// The original entries as a clause with the usual precedence. Only for well-formed clauses.
inline void ReferencePrecedence(const TSQLInfo& info, const std::string& folder, const TFormatSettings& format,
                                TMemoryTable& result) {
  TSQLEvaluation ev(info, folder, format, nullptr);
  ev.Prepare(result);
  const auto tables = RefTables(ev);
  const auto& s = info.WhereSections;
  auto resolve = [&](std::string_view operand, int& table, int& field) {
    table = -1;
    field = -1;
    for (std::size_t i = 0; i < ev.LoadedTables().size(); ++i)
      if (SameTextAscii(ev.LoadedTables()[i].Name, OperandTable(operand))) table = static_cast<int>(i);
    if (table >= 0) field = tables[table]->FieldIndex(OperandField(operand));
  };
  static const int complement[] = {coUnequal, coLessEqual, coLess, coGreaterEqual, coGreater, coEqual};

  std::function<bool(std::size_t&, const TRecordIds&, bool)> expr, term, factor;
  factor = [&](std::size_t& i, const TRecordIds& recs, bool negated) -> bool {
    const int n = SectionNumber(s[i]);
    if (n == wsNot) return factor(++i, recs, !negated);
    if (n == wsOpenBracket) {
      const bool v = expr(++i, recs, negated);
      ++i;  // the closing bracket
      return v;
    }
    TRefCondition c;
    resolve(SectionValue(s[i]), c.Table1, c.Field1);
    c.Op = SectionIntValue(s[i + 1]);
    c.Type = SectionIntValue(s[i + 2]);
    c.Text = std::string(SectionValue(s[i + 3]));
    if (c.Type == ctField) resolve(c.Text, c.Table2, c.Field2);
    i += 4;
    if (negated) {
      if (c.Op == coIs) {
        if (c.Text == "true") c.Text = "false";
        else if (c.Text == "false") c.Text = "true";
      } else if (c.Op >= 0 && c.Op < coIs) {
        c.Op = complement[c.Op];
      }
    }
    return RefTest(c, tables, recs, format);
  };
  // A negated AND is an OR of the negated items and the other way round.
  term = [&](std::size_t& i, const TRecordIds& recs, bool negated) -> bool {
    bool v = factor(i, recs, negated);
    while (i < s.size() && SectionNumber(s[i]) == wsAnd) {
      const bool w = factor(++i, recs, negated);
      v = negated ? (v || w) : (v && w);
    }
    return v;
  };
  expr = [&](std::size_t& i, const TRecordIds& recs, bool negated) -> bool {
    bool v = term(i, recs, negated);
    while (i < s.size() && SectionNumber(s[i]) == wsOr) {
      const bool w = term(++i, recs, negated);
      v = negated ? (v && w) : (v || w);
    }
    return v;
  };
  RefFill(ev, result, [&](const TRecordIds& recs) {
    if (s.empty()) return true;
    std::size_t i = 0;
    return expr(i, recs, false);
  });
}

}  // namespace zindora::test
