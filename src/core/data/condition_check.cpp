/*
 * Turns a WHERE condition into a check that can be run on many record combinations. The
 * constructor resolves the columns and the right operand and picks a mode, and any input it cannot
 * resolve leaves cmNever, for which Test is false. Test reads each operand's record from the
 * per-table record array and dispatches on the mode.
 */
#include "core/data/condition_check.h"

#include "core/base/ascii_text.h"

namespace zindora {

namespace {

// Condition types whose operand, on a text field, is compared with letter case ignored.
bool IsTextKind(int type) {
  return type == ctString || type == ctDateString || type == ctTimeString || type == ctShortTime ||
         type == ctDateTime;
}

// Null for a table or field index out of range, or for a table slot that holds no table.
const TTableColumn* ColumnOf(const std::vector<const TMemoryTable*>& tables, int table, int field) {
  if (table < 0 || static_cast<std::size_t>(table) >= tables.size() || !tables[table]) return nullptr;
  const TMemoryTable& t = *tables[table];
  if (field < 0 || static_cast<std::size_t>(field) >= t.FieldCount()) return nullptr;
  return &t.Column(static_cast<std::size_t>(field));
}

// A three-way result built from operator< alone: -1, 0 or 1.
template <typename T>
int Order(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

// An unknown operator never holds.
bool TConditionCheck::Holds(int op, int comparison) {
  switch (op) {
    case coEqual:
    case coIs: return comparison == 0;
    case coGreater: return comparison > 0;
    case coGreaterEqual: return comparison >= 0;
    case coLess: return comparison < 0;
    case coLessEqual: return comparison <= 0;
    case coUnequal: return comparison != 0;
    default: return false;
  }
}

TConditionCheck::TConditionCheck(const TWhereCondition& c, const std::vector<const TMemoryTable*>& tables,
                               const std::vector<std::string>& sections) {
  Op = c.CompareOperator;
  // This relies on the operator and condition-type enumerators being contiguous; anything outside
  // them stays cmNever.
  if (Op < coEqual || Op > coIs || c.ConditionType < ctField || c.ConditionType > ctBooleanString) return;
  Left = ColumnOf(tables, c.TableIndex1, c.FieldIndex1);
  if (!Left) return;
  T1 = c.TableIndex1;
  if (c.ConditionType == ctField) {
    Right = ColumnOf(tables, c.TableIndex2, c.FieldIndex2);
    if (!Right) return;
    T2 = c.TableIndex2;
    ModeOf = cmField;
  } else if (c.ConditionType == ctNumber) {
    if (!c.DoubleValid) return;
    Number = c.DoubleValue;
    ModeOf = cmNumber;
  } else if (c.ConditionType == ctBooleanString) {
    Boolean = c.BooleanValue;
    ModeOf = cmBoolean;
  } else {
    if (c.StringIndex < 0 || static_cast<std::size_t>(c.StringIndex) >= sections.size()) return;
    Text = std::string(SectionValue(sections[static_cast<std::size_t>(c.StringIndex)]));
    // Case folding applies only to a text field with a text-kind condition; every other text
    // operand is compared by type and bytes.
    ModeOf = Left->Def.DataType == ftWideString && IsTextKind(c.ConditionType) ? cmFoldedText : cmTypedText;
  }
}

bool TConditionCheck::Test(const std::uint32_t* records) const {
  switch (ModeOf) {
    case cmNever: return false;
    case cmFoldedText: {
      const std::uint32_t a = records[T1];
      // Null reads as the empty text here, so a null field equals the empty string.
      static const std::string empty;
      return Holds(Op, CompareTextAscii(Left->IsNull(a) ? empty : Left->Texts[a], Text));
    }
    case cmField: {
      const std::uint32_t a = records[T1];
      const std::uint32_t b = records[T2];
      const bool nullA = Left->IsNull(a);
      const bool nullB = Right->IsNull(b);
      // Two nulls compare equal; a single null orders first. Example: null < 5 holds, and null =
      // null holds.
      if (nullA || nullB) return Holds(Op, nullA == nullB ? 0 : (nullA ? -1 : 1));
      // Different types fail every operator, <> included.
      if (Left->Def.DataType != Right->Def.DataType) return false;
      switch (Left->Def.DataType) {
        case ftWideString: return Holds(Op, Order(Left->Texts[a], Right->Texts[b]));
        case ftFloat: return Holds(Op, Order(Left->Numbers[a], Right->Numbers[b]));
        case ftBoolean: return Holds(Op, Order(Left->Booleans[a], Right->Booleans[b]));
      }
      return false;
    }
    case cmNumber: {
      const std::uint32_t a = records[T1];
      // A null field orders before the constant, so <, <= and <> hold and = fails.
      if (Left->IsNull(a)) return Holds(Op, -1);
      return Left->Def.DataType == ftFloat && Holds(Op, Order(Left->Numbers[a], Number));
    }
    case cmBoolean: {
      const std::uint32_t a = records[T1];
      if (Left->IsNull(a)) return Holds(Op, -1);
      // The field's stored value is turned into a bool, so false orders before true.
      return Left->Def.DataType == ftBoolean && Holds(Op, Order(Left->Booleans[a] != 0, Boolean));
    }
    case cmTypedText: {
      const std::uint32_t a = records[T1];
      if (Left->IsNull(a)) return Holds(Op, -1);
      return Left->Def.DataType == ftWideString && Holds(Op, Order(Left->Texts[a], Text));
    }
  }
  return false;
}

}  // namespace zindora
