#pragma once
#include <cstdint>
#include <vector>

#include "core/data/sql_info.h"

namespace zindora {

// One bracket level of a normalised WHERE clause.
struct TWherePart {
  int BoolOp = 0;  // 0 while the level has no operator yet, else wsAnd or wsOr
  int Count = 0;   // number of items
  std::vector<std::uint8_t> IndexTypeArray;  // per item: 0 a bracketed sub-part, 1 a condition
  std::vector<int> IndexArray;  // per item: index in the parts or in the conditions
};

// One condition of a WHERE clause, resolved against the loaded tables. Table and field
// positions are -1 when the table or the field is missing; such a condition is false.
struct TWhereCondition {
  int TableIndex1 = -1;
  int FieldIndex1 = -1;
  int CompareOperator = coEqual;  // TCompareOperator; anything else makes the condition false
  int ConditionType = ctField;    // TConditionType; likewise
  int TableIndex2 = -1;  // ctField
  int FieldIndex2 = -1;
  int StringIndex = -1;  // position of the right operand in the WHERE entries (text kinds)
  double DoubleValue = 0;       // ctNumber
  bool DoubleValid = false;     // whether the number could be read
  bool BooleanValue = false;    // ctBooleanString
};

}  // namespace zindora
