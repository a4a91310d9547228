#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/base/format_settings.h"
#include "core/data/memory_table.h"
#include "core/data/sql_info.h"
#include "core/data/where_part.h"

namespace zindora {

class TUiPort;

// The evaluation of an SQL description over the table files of a database folder: the rows
// that a data source in SQL mode previews.
//
// The meaning is the nested loop over every combination of one record of each loaded table
// (the first table slowest): each combination whose WHERE clause holds becomes a record,
// sorted by the ORDER BY fields through the result's index "MyIndex" (equal keys keep their
// order), with later duplicates removed for DISTINCT (records equal field by field, null
// equal only to null). The rows are found without visiting every combination
// (TCombinationSearch), in the same order.
class TSQLEvaluation {
public:
  // `folder` is the resolved database folder; a table file's path is the folder immediately
  // followed by its name. `ui` receives the evaluation's error messages; may be null.
  TSQLEvaluation(const TSQLInfo& info, std::string folder, const TFormatSettings& format, TUiPort* ui);
  ~TSQLEvaluation();

  // Everything: Prepare, then FillRows.
  void Run(TMemoryTable& result);

  // Clears `result`, loads the tables, normalises the WHERE entries (with the trace) and
  // builds the parts, and creates the result's fields and index; the result is left open
  // and empty.
  void Prepare(TMemoryTable& result);
  // Appends the rows to a result made by Prepare and removes duplicates for DISTINCT.
  void FillRows(TMemoryTable& result);

  struct TLoadedTable {
    std::string Name;  // table file name with extension
    std::unique_ptr<TMemoryTable> Table;
    bool Loaded = false;  // a table that failed to load has no fields and no records
  };
  // A field of the result and the field it is copied from.
  struct TResultField {
    std::string Name;
    int TableIndex = -1;
    int FieldIndex = -1;
  };

  const std::vector<TLoadedTable>& LoadedTables() const { return Tables; }
  const std::vector<std::string>& WhereCopy() const { return WhereSections; }
  const std::vector<TWherePart>& Parts() const { return WhereParts; }
  const std::vector<TWhereCondition>& Conditions() const { return WhereConditions; }
  const std::vector<TResultField>& ResultFields() const { return Fields; }
  // The side list: per result field, the table's name without extension, "=" and the field.
  std::vector<std::string> SideList() const;
  bool Distinct() const { return Info.HasFlag(IS_DISTINCT); }
  // False when the WHERE clause could not be turned into parts (brackets nested beyond any
  // statement of the builder); no record satisfies it then.
  bool WhereUsable() const { return Usable; }

  // The trace of the normalisation steps.
  std::vector<std::string> Trace;

private:
  const TSQLInfo& Info;
  std::string Folder;
  TFormatSettings Format;
  TUiPort* Ui;
  std::vector<TLoadedTable> Tables;
  std::vector<std::string> WhereSections;
  std::vector<TWherePart> WhereParts;
  std::vector<TWhereCondition> WhereConditions;
  std::vector<TResultField> Fields;
  std::vector<std::string> FieldSources;  // side list entries
  bool Usable = true;

  void Message(const char* text);
  int TableIndex(const std::string& name) const;
  int LoadTable(const std::string& name);
  void LoadTables();
  void BuildParts();
  std::size_t BuildPart(std::size_t start);
  void ResolveOperand(std::string_view operand, int& table, int& field) const;
  void CreateResult(TMemoryTable& result);
};

// EvaluateSQLText of a data source: evaluates `info` over the table files of `folder` into
// `result`, which is left open on its first record. `trace` receives the normalisation trace.
void EvaluateSQLDescription(const TSQLInfo& info, const std::string& folder, const TFormatSettings& format,
                            TUiPort* ui, TMemoryTable& result, std::vector<std::string>* trace = nullptr);

}  // namespace zindora
