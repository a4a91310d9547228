#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zindora {

// The entries of a WHERE clause are numbered by this enumeration: "0" NOT, "1" opening
// bracket, "2" closing bracket, "3=" table.field (left operand), "4=" operator, "5=" condition
// type, "6=" right operand, "7" AND, "8" OR. A condition is always 3, 4, 5, 6 in this order.
enum TWhereSection : int {
  wsNot,           // 0
  wsOpenBracket,   // 1
  wsCloseBracket,  // 2
  wsOperand1,      // 3
  wsOperator,      // 4
  wsConditionType, // 5
  wsOperand2,      // 6
  wsAnd,           // 7
  wsOr             // 8
};

// SQL words "=", ">", ">=", "<", "<=", "<>", "IS".
enum TCompareOperator : int { coEqual, coGreater, coGreaterEqual, coLess, coLessEqual, coUnequal, coIs };

// The kind of a condition's right operand.
enum TConditionType : int {
  ctField,         // 0: table.field
  ctString,        // 1
  ctNumber,        // 2
  ctDateString,    // 3
  ctTimeString,    // 4
  ctShortTime,     // 5 (stored with the number of ctTimeString)
  ctDateTime,      // 6
  ctBooleanString  // 7: "true" or "false"
};

// The entries of an ORDER BY clause: "0=" table.field (a sort field), "1" ASC, "2" DESC for
// the sort field before it.
enum TOrderSection : int { osField, osAsc, osDesc };

enum TSQLInfoFlag : int { IS_DISTINCT, IS_ALL, IS_WHERE };

// The name given to a selected field with AS; empty when none.
struct TSelectedFieldProperty {
  std::string Alias;
};

// The SQL description of a statement made by the SQL builder: what a data source keeps
// beside its SQL text, and what the editor evaluates to preview the statement's rows.
class TSQLInfo {
public:
  std::vector<std::string> SelectTables;  // FROM tables, file names with extension
  // One entry per selected field: table file name, "=", field name.
  std::vector<std::string> SelectFields;
  // The property of each SelectFields entry, at the same position.
  std::vector<TSelectedFieldProperty> SelectFieldProperties;
  std::vector<std::string> WhereTables;  // filled by the builder only
  std::vector<std::string> WhereFields;  // no operation fills it
  std::vector<std::string> WhereSections;
  std::vector<std::string> OrderSections;
  int OpenBrackets = 0;

  bool HasFlag(TSQLInfoFlag flag) const { return (Flags & (1u << flag)) != 0; }
  void SetFlag(TSQLInfoFlag flag, bool on = true) {
    if (on) Flags |= 1u << flag;
    else Flags &= ~(1u << flag);
  }
  std::uint32_t FlagBits() const { return Flags; }
  void SetFlagBits(std::uint32_t bits) { Flags = bits & 7u; }

  // Appends a SelectFields entry with its property.
  void AddSelectField(const std::string& entry, const std::string& alias = "");
  // The property of SelectFields entry i; an empty one when the lists are out of step.
  TSelectedFieldProperty SelectFieldProperty(std::size_t i) const;
  // Empties every list and resets the flags and OpenBrackets.
  void Clear();
  // Copies what the builder hands over: SelectFields with their properties, SelectTables,
  // WhereSections, OrderSections, OpenBrackets and Flags.
  void AssignStatement(const TSQLInfo& source);

private:
  std::uint32_t Flags = 0;
};

// The number of an entry: the whole entry, or its part before "="; -1 when that is not a
// whole number.
int SectionNumber(std::string_view entry);
// The text after the first "=" of an entry; empty without "=".
std::string_view SectionValue(std::string_view entry);
// The value of an entry read as a whole number (operator and condition-type entries); -1
// when it is none.
int SectionIntValue(std::string_view entry);
// "kunden.ptf" → "kunden": a table file name without its extension.
std::string TableBaseName(std::string_view tableFileName);
// "kunden.Ort" → "kunden.ptf" and "Ort": an operand's table (the text before the first ".",
// with ".ptf" appended) and field (the text after it).
std::string OperandTable(std::string_view operand);
std::string OperandField(std::string_view operand);

}  // namespace zindora
