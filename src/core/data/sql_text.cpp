/*
 * Writes the statement text of a TSQLInfo: SELECT with DISTINCT and "*" or the fields with their
 * aliases, then FROM, WHERE through WhereSectionsText, and ORDER BY, in that order. The FROM list
 * is not kept in the description, so FromTablesOf rebuilds it by replaying the WHERE conditions
 * through AddConditionTable on a fresh description that starts from a chosen list of SELECT
 * tables. The builder's own FROM state reaches the text through TSQLTextProgress.
 */
#include "core/data/sql_text.h"

#include <algorithm>

#include "core/data/where_sections.h"

namespace zindora {

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& entry) {
  return std::find(list.begin(), list.end(), entry) != list.end();
}

// The tables of the SELECT fields in order, each once: the FROM list the builder writes after
// the fields.
std::vector<std::string> SelectFieldTables(const TSQLInfo& info) {
  std::vector<std::string> tables;
  for (const std::string& entry : info.SelectFields) {
    // An entry without "=" counts as a table name as a whole.
    const std::string table = entry.substr(0, entry.find('='));
    if (!Contains(tables, table)) tables.push_back(table);
  }
  return tables;
}

// The builder's conditions replayed on `start` as the SELECT tables.
struct TReplay {
  std::vector<std::string> SelectTables;
  std::vector<std::string> From;
};
TReplay Replay(const TSQLInfo& info, std::vector<std::string> start) {
  TSQLInfo replayed;
  replayed.SelectTables = start;
  TReplay result{{}, std::move(start)};
  // Only the condition type of the current condition matters here: since a condition is always 3,
  // 4, 5, 6, each right operand sees the type of its own condition.
  int type = -1;
  for (const std::string& entry : info.WhereSections) {
    const int number = SectionNumber(entry);
    // A left operand's table can join FROM but is never added to the SELECT tables.
    if (number == wsOperand1) AddConditionTable(replayed, result.From, OperandTable(SectionValue(entry)), false);
    else if (number == wsConditionType) type = SectionIntValue(entry);
    else if (number == wsOperand2 && type == ctField)
      AddConditionTable(replayed, result.From, OperandTable(SectionValue(entry)), true);
  }
  // The replayed SELECT tables have grown by the tables of right operands that are fields;
  // FromTablesOf compares them with the real list.
  result.SelectTables = std::move(replayed.SelectTables);
  return result;
}

}  // namespace

const char* CompareOperatorWord(TCompareOperator op) {
  static const char* const words[] = {"=", ">", ">=", "<", "<=", "<>", "IS"};
  // An operator outside the enumeration gives an empty word.
  return op >= coEqual && op <= coIs ? words[op] : "";
}

std::string SQLStringValue(std::string_view value) {
  std::string text = "\"";
  for (const char c : value) {
    // Doubling the quote turns a"b into "a""b".
    if (c == '"') text += '"';
    text += c;
  }
  return text + '"';
}

std::string SQLRightOperand(TConditionType type, std::string_view value) {
  switch (type) {
    case ctString:
    case ctDateString:
    case ctTimeString:
    case ctShortTime:
    case ctDateTime: return SQLStringValue(value);
    // Fields, numbers, true/false and any unknown type are written unquoted.
    default: return std::string(value);
  }
}

void AddConditionTable(TSQLInfo& info, std::vector<std::string>& fromTables, const std::string& tableFile,
                       bool rightOperand) {
  // Only a table's first appearance in WHERE can add it to FROM; the SELECT addition below applies
  // on every right operand.
  if (!Contains(info.WhereTables, tableFile)) {
    info.WhereTables.push_back(tableFile);
    if (!Contains(info.SelectTables, tableFile) && !Contains(fromTables, tableFile)) fromTables.push_back(tableFile);
  }
  if (rightOperand && !Contains(info.SelectTables, tableFile)) info.SelectTables.push_back(tableFile);
}

std::vector<std::string> FromTablesOf(const TSQLInfo& info) {
  if (!info.HasFlag(IS_ALL)) return Replay(info, SelectFieldTables(info)).From;
  // With "*" the SELECT tables were chosen one by one before WHERE added those of its field
  // comparisons: the longest start that the conditions complete to the SELECT tables.
  const std::vector<std::string>& tables = info.SelectTables;
  // k runs from the full length down to 0, so the longest starting prefix that the conditions
  // complete to the SELECT tables is chosen. With tables {a, b} and a condition "a.x = b.y", k=2
  // already reproduces {a, b}.
  for (std::size_t k = tables.size() + 1; k-- > 0;) {
    TReplay replay = Replay(info, std::vector<std::string>(tables.begin(), tables.begin() + static_cast<long>(k)));
    if (replay.SelectTables == tables) return std::move(replay.From);
  }
  // No prefix reproduced the list, so the whole list serves as the start.
  return Replay(info, tables).From;
}

std::string SQLStatementText(const TSQLInfo& info, const TSQLTextProgress& progress) {
  std::string text = "SELECT";
  if (info.HasFlag(IS_DISTINCT)) text += " DISTINCT";
  if (info.HasFlag(IS_ALL)) {
    text += " *";
  } else {
    for (std::size_t i = 0; i < info.SelectFields.size(); ++i) {
      const std::string& entry = info.SelectFields[i];
      const std::size_t eq = entry.find('=');
      if (i > 0) text += ',';
      text += ' ' + TableBaseName(std::string_view(entry).substr(0, eq)) + '.' +
              (eq == std::string::npos ? std::string() : entry.substr(eq + 1));
      const std::string alias = info.SelectFieldProperty(i).Alias;
      if (!alias.empty()) text += " AS " + alias;
    }
  }
  // Without "*", FROM appears only once the builder reports having written it.
  if (info.HasFlag(IS_ALL) || progress.FromWritten) {
    text += " FROM";
    for (std::size_t i = 0; i < progress.FromTables.size(); ++i) {
      if (i > 0) text += ',';
      text += ' ' + TableBaseName(progress.FromTables[i]);
    }
  }
  if (info.HasFlag(IS_WHERE)) text += " WHERE" + WhereSectionsText(info.WhereSections, true);
  // While the builder is still at ORDER BY, the keyword may stand with no sort field yet.
  if (progress.OrderByWritten || !info.OrderSections.empty()) {
    text += " ORDER BY";
    bool first = true;
    for (const std::string& entry : info.OrderSections) {
      switch (SectionNumber(entry)) {
        case osField:
          // ASC and DESC are attached to the sort field before them, and only fields are separated
          // by commas.
          text += first ? " " : ", ";
          text += SectionValue(entry);
          first = false;
          break;
        case osAsc: text += " ASC"; break;
        case osDesc: text += " DESC"; break;
        default: break;
      }
    }
  }
  return text;
}

std::string SQLStatementText(const TSQLInfo& info) {
  TSQLTextProgress progress;
  // A finished description always shows FROM; ORDER BY appears only when it has sort entries.
  progress.FromWritten = true;
  progress.FromTables = FromTablesOf(info);
  return SQLStatementText(info, progress);
}

}  // namespace zindora
