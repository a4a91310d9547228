#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/data/sql_info.h"

namespace zindora {

// The statement text of an SQL description: the text the SQL builder shows while it grows and
// hands to the data source, and which the generated website gives the client query script.
// Every piece is written here once; the builder composes its text from its description with
// SQLStatementText, so the text always says what the description says.

// "=", ">", ">=", "<", "<=", "<>", "IS".
const char* CompareOperatorWord(TCompareOperator op);

// A text value in double quotes. A double quote inside it is written twice, so that the value
// cannot end early (the client query script reads two quotes inside a value as one).
std::string SQLStringValue(std::string_view value);

// The right operand of a condition as the statement writes it: text, date and time values in
// double quotes, fields, numbers and true/false as they are.
std::string SQLRightOperand(TConditionType type, std::string_view value);

// What the builder has written beyond its description: the FROM keyword and its tables in the
// order they entered the list, and the ORDER BY keyword before its first sort field.
struct TSQLTextProgress {
  bool FromWritten = false;
  std::vector<std::string> FromTables;  // file names with extension
  bool OrderByWritten = false;
};

// A condition's operand names `tableFile`: a table not yet used in WHERE is listed in
// `whereTables` and, when it is not among the SELECT tables either, joins the FROM list. The
// table of a right operand that is a field is also added to the SELECT tables.
void AddConditionTable(TSQLInfo& info, std::vector<std::string>& fromTables, const std::string& tableFile,
                       bool rightOperand);

// The FROM list of a finished description: the SELECT tables the builder started WHERE with,
// then the tables its conditions joined, in order.
std::vector<std::string> FromTablesOf(const TSQLInfo& info);

// The statement text of a description at the stage `progress` describes.
std::string SQLStatementText(const TSQLInfo& info, const TSQLTextProgress& progress);
// The statement text of a finished description, e.g.
//   SELECT DISTINCT kunden.Name, kunden.Ort AS Stadt FROM kunden WHERE ( kunden.Umsatz > 1000 ) ORDER BY kunden.Name DESC
std::string SQLStatementText(const TSQLInfo& info);

}  // namespace zindora
