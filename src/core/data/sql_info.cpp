/*
 * Implements the list operations of TSQLInfo and the readers for its "number=value" entries.
 * SelectFields and SelectFieldProperties are parallel lists, so AddSelectField and AssignStatement
 * first bring the property list to the field count to keep index i of both lists on the same
 * field. The entry readers split at the first "=" and report anything that is not a non-negative
 * whole number as -1, while the operand helpers split "table.field" at the first ".".
 */
#include "core/data/sql_info.h"

#include "core/base/number_text.h"

namespace zindora {

void TSQLInfo::AddSelectField(const std::string& entry, const std::string& alias) {
  // Padding or truncating first means a list already out of step cannot shift the new alias away
  // from its entry's index.
  SelectFieldProperties.resize(SelectFields.size());
  SelectFields.push_back(entry);
  SelectFieldProperties.push_back(TSelectedFieldProperty{alias});
}

TSelectedFieldProperty TSQLInfo::SelectFieldProperty(std::size_t i) const {
  return i < SelectFieldProperties.size() ? SelectFieldProperties[i] : TSelectedFieldProperty{};
}

void TSQLInfo::Clear() {
  SelectTables.clear();
  SelectFields.clear();
  SelectFieldProperties.clear();
  WhereTables.clear();
  WhereFields.clear();
  WhereSections.clear();
  OrderSections.clear();
  OpenBrackets = 0;
  Flags = 0;
}

void TSQLInfo::AssignStatement(const TSQLInfo& source) {
  SelectFields = source.SelectFields;
  SelectFieldProperties = source.SelectFieldProperties;
  // The source's property list may be shorter or longer than its fields; missing properties become
  // empty aliases and extra ones are dropped.
  SelectFieldProperties.resize(SelectFields.size());
  SelectTables = source.SelectTables;
  WhereSections = source.WhereSections;
  OrderSections = source.OrderSections;
  OpenBrackets = source.OpenBrackets;
  Flags = source.Flags;
}

int SectionNumber(std::string_view entry) {
  const std::size_t eq = entry.find('=');
  const std::string_view number = eq == std::string_view::npos ? entry : entry.substr(0, eq);
  // A leading blank or tab is rejected before parsing, so " 3=x" gives -1, while "5=2" gives 5 and
  // the bare "7" gives 7.
  if (number.empty() || number.front() == ' ' || number.front() == '\t') return -1;
  const auto value = TryStrToInt(number);
  return value && *value >= 0 ? *value : -1;
}

std::string_view SectionValue(std::string_view entry) {
  const std::size_t eq = entry.find('=');
  return eq == std::string_view::npos ? std::string_view{} : entry.substr(eq + 1);
}

int SectionIntValue(std::string_view entry) {
  const std::string_view value = SectionValue(entry);
  if (value.empty() || value.front() == ' ' || value.front() == '\t') return -1;
  const auto number = TryStrToInt(value);
  return number && *number >= 0 ? *number : -1;
}

std::string TableBaseName(std::string_view tableFileName) {
  const std::size_t dot = tableFileName.rfind('.');
  const std::size_t slash = tableFileName.find_last_of("\\/");
  // A dot before the last slash or backslash belongs to a folder, so "dir.v/kunden" comes back
  // whole.
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
    return std::string(tableFileName);
  return std::string(tableFileName.substr(0, dot));
}

std::string OperandTable(std::string_view operand) {
  const std::size_t dot = operand.find('.');
  // An operand without a dot yields just ".ptf".
  return std::string(dot == std::string_view::npos ? std::string_view{} : operand.substr(0, dot)) + ".ptf";
}

std::string OperandField(std::string_view operand) {
  const std::size_t dot = operand.find('.');
  return dot == std::string_view::npos ? std::string{} : std::string(operand.substr(dot + 1));
}

}  // namespace zindora
