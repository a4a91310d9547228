#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/data/memory_table.h"
#include "core/data/where_part.h"

namespace zindora {

// A WHERE condition prepared for testing many records: the columns it reads and the right
// operand in the form it is compared in.
//
// Meaning: on a text field with a string, date or time condition, the field's text (null
// reads as an empty text) is compared with the operand's text, ASCII letter case ignored.
// Otherwise the values are compared by type: null equals only null and orders before every
// value; texts by their bytes, numbers by value, false before true; values of different
// types cannot be compared and make the condition false. IS means equal.
class TConditionCheck {
public:
  enum TMode { cmNever, cmFoldedText, cmField, cmNumber, cmBoolean, cmTypedText };

  // `tables` are the loaded tables in load order; `sections` the normalised WHERE entries.
  TConditionCheck(const TWhereCondition& condition, const std::vector<const TMemoryTable*>& tables,
                 const std::vector<std::string>& sections);

  // The condition on the records (by record number, one per loaded table).
  bool Test(const std::uint32_t* records) const;

  TMode Mode() const { return ModeOf; }
  int Operator() const { return Op; }
  int Table1() const { return T1; }
  int Table2() const { return T2; }  // -1 unless the right operand is a field
  const TTableColumn* LeftColumn() const { return Left; }
  const TTableColumn* RightColumn() const { return Right; }
  // The last loaded table the condition reads; the condition can be tested as soon as the
  // records of the tables up to it are fixed.
  int Level() const { return T2 > T1 ? T2 : (T1 < 0 ? 0 : T1); }

  // Whether an operator holds for a comparison result (negative, zero, positive).
  static bool Holds(int op, int comparison);

private:
  TMode ModeOf = cmNever;
  int Op = coEqual;
  int T1 = -1;
  int T2 = -1;
  const TTableColumn* Left = nullptr;
  const TTableColumn* Right = nullptr;
  std::string Text;
  double Number = 0;
  bool Boolean = false;
};

}  // namespace zindora
