#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/components/page_object.h"
#include "core/data/memory_table.h"
#include "core/data/sql_info.h"

namespace zindora {

class TWDatabase;

// A data source: an invisible page component that belongs to a database of its page and
// produces one table — one table file with a chosen list of fields (table mode, WTable set)
// or the result of the SQL description made by the SQL builder (SQL mode, WSQL set and
// WTable empty). The data views bound to it show the rows of WDataSet.
//
// From creation until it is cleared the source stands in its page window's WDataSourceList
// under its name.
class TWDataSource : public TWPosPageObject {
public:
  TWDataSource(TWHTMLWindow& pg, int x, int y);
  ~TWDataSource() override;

  TWDatabase* WDatabase = nullptr;      // not owned
  std::string WDatabaseTempName;        // the database's name as read from a page file
  std::vector<std::pair<std::string, TWObject*>> WDataObjects;  // views bound directly; not owned
  std::string WSQL;                     // the statement text; empty: none
  std::string WTable;                   // the table file name with extension; empty: none
  std::vector<std::string> WTableList{""};  // pick list of "Tabelle"
  std::vector<std::string> WAssignedFields;  // the fields chosen for table mode
  std::vector<std::string> WFieldList;  // the field names of WDataSet
  TSQLInfo WSQLInfo;
  std::unique_ptr<TMemoryTable> WDataSet = std::make_unique<TMemoryTable>();
  // The trace of the last evaluation's normalisation steps (the SQL builder's hidden list).
  std::vector<std::string> EvaluationTrace;

  bool TableMode() const { return !WTable.empty(); }
  bool SQLMode() const { return !WSQL.empty() && WTable.empty(); }

  // The database's table folder; empty without database or folder.
  std::string TableFolder() const;

  // WTableList: one empty entry, then the names of the "*.ptf" files of the database folder
  // in ordinal order of their names (the same list on every machine).
  void FillTableList();
  // Evaluates WSQLInfo over the database folder into WDataSet (left open).
  void EvaluateSQLText();
  // After the page was read: table mode loads the table with all its fields and opens it;
  // SQL mode evaluates the description and clears the assigned fields. WFieldList follows.
  void LoadData();

  // The SQL editor: offered while the source has a database with a folder.
  bool CanEditSQL() const;
  // The builder dialog ended with OK. A statement that differs from WSQL is taken over with
  // the description (SelectFields with their properties, SelectTables, WhereSections,
  // OrderSections, OpenBrackets, Flags) and committed into "SQL", which evaluates it. In
  // every case the table and the assigned fields are cleared.
  void CommitSQLEditor(TObjectInspector& oi, const std::string& statement, const TSQLInfo& description);

  // The field assignment: offered while the source has a database and an open table with
  // at least one record.
  bool CanAssignFields() const;
  // The assign dialog ended with OK and `fields` in its right list. A list that differs from
  // WAssignedFields is committed into "Felder" in comma-text form, which reloads the table
  // and keeps only those fields. False when nothing changed.
  bool CommitAssignedFields(TObjectInspector& oi, const std::vector<std::string>& fields);

  // Lists `view` among the views bound to the source (once, under its name).
  void AddDataObject(TWObject* view);
  // Rebuilds the previews of the views bound to the source, each chain from its start.
  void RefreshViews();

  // Renames the source together with its entry in the page window's list.
  void SetName(const std::string& n) override;
  // Takes the source out of its page window's list.
  void ClearSelf() override;
  // Detaches the views one by one (each first view's ClearNext) and then clears the source.
  void ClearNext() override;
  // ClearSelf; the source leaves its database and forgets everything: texts, lists, the SQL
  // description and the table's structure and records.
  void Clear() override;

  using TWPageObject::TakeOverFromOriginal;
  // A template copy takes over the original's SQL description before "SQL" reaches it.
  void TakeOverFromOriginal(const TWPageObject& original, TObjectInspectorItem oi) override;

  // Rows "Datenbank", "SQL", "Tabelle" and "Felder".
  void SetValueEditor(TObjectInspector& oi) override;
  TSetResult SetValue(const std::string& sv, TObjectInspectorItem oi) override;

private:
  void LeaveDatabase();
  bool LoadTable();  // WTable into WDataSet, opened; WFieldList follows
  void SetFieldList();
};

}  // namespace zindora
