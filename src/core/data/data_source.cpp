/*
 * Connects a data source to its database and builds the one table it produces, either loaded from
 * a table file or evaluated from an SQL description. Choosing a database fills the table pick
 * list. Choosing a table loads it with all its fields, and committing a statement or a field list
 * reloads WDataSet. Each of these changes then redraws the bound views through RefreshViews, chain
 * by chain. As the source is renamed, cleared or destroyed, it keeps three lists in step: its
 * page's source list, its database's source list and its own list of bound views.
 */
#include "core/data/data_source.h"

#include <algorithm>

#include "core/base/ascii_text.h"
#include "core/base/stored_path.h"
#include "core/base/delimited_text.h"
#include "core/base/trim.h"
#include "core/data/data_view.h"
#include "core/data/database.h"
#include "core/data/sql_evaluation.h"
#include "core/data/table_file.h"
#include "core/model/html_window.h"
#include "core/model/object_inspector.h"
#include "core/model/project_info.h"

namespace zindora {

namespace {

std::string Join(const std::vector<std::string>& list, const char* separator) {
  std::string text;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i > 0) text += separator;
    text += list[i];
  }
  return text;
}

// A database counts only when its path is not blank; table mode and the SQL editor both depend on
// this.
bool HasFolder(const TWDatabase* database) {
  return database && !IsBlank(database->WPath);
}

}  // namespace

TWDataSource::TWDataSource(TWHTMLWindow& pg, int x, int y) : TWPosPageObject(pg, wotDataSource, x, y) {
  // The source takes a name not yet in use and lists itself in the page's source list under it.
  WName = GetFreeWName();
  WPage->WDataSourceList.emplace_back(WName, this);
}

TWDataSource::~TWDataSource() {
  // As ClearNext, without clearing the source itself.
  while (!WDataObjects.empty()) {
    const std::size_t before = WDataObjects.size();
    if (auto* view = dynamic_cast<TWPosPageObject*>(WDataObjects.front().second)) view->ClearNext();
    // The loop ends when a ClearNext does not shrink the list, so a view that stays listed cannot
    // keep it running.
    if (WDataObjects.size() >= before) break;
  }
  // Then the source leaves its database and its page's list, so neither keeps a pointer to the
  // freed source.
  LeaveDatabase();
  ClearSelf();
}

std::string TWDataSource::TableFolder() const { return WDatabase ? WDatabase->TableFolder() : std::string(); }

void TWDataSource::FillTableList() {
  // The first entry is empty, so "Tabelle" can also be set to no table.
  WTableList.assign(1, "");
  const std::string folder = TableFolder();
  if (folder.empty()) return;
  const std::vector<std::string> names = TableFileNames(folder);
  WTableList.insert(WTableList.end(), names.begin(), names.end());
}

bool TWDataSource::LoadTable() {
  // A name from a damaged page file that is no plain file name leaves the source without data,
  // as a missing table does.
  if (!IsPlainFileName(WTable) || !LoadTableFile(TableFolder() + WTable, *WDataSet)) return false;
  WDataSet->Open();
  return true;
}

void TWDataSource::SetFieldList() { WFieldList = WDataSet->FieldNames(); }

void TWDataSource::EvaluateSQLText() {
  EvaluateSQLDescription(WSQLInfo, TableFolder(), FormatSettings(), WPage->PrjInfo.UiPort, *WDataSet,
                         &EvaluationTrace);
}

void TWDataSource::LoadData() {
  // Table mode wins when the database has a folder and a table is named; otherwise a statement is
  // evaluated. With neither, nothing is loaded.
  if (HasFolder(WDatabase) && !WTable.empty()) {
    FillTableList();
    if (LoadTable()) SetFieldList();
  } else if (!WSQL.empty()) {
    EvaluateSQLText();
    // SQL mode has no assigned fields; its columns come from the statement.
    WAssignedFields.clear();
    SetFieldList();
  }
}

bool TWDataSource::CanEditSQL() const { return HasFolder(WDatabase); }

void TWDataSource::CommitSQLEditor(TObjectInspector& oi, const std::string& statement, const TSQLInfo& description) {
  if (statement != WSQL) {
    // The description is taken over before committing, because committing "SQL" evaluates
    // WSQLInfo.
    WSQLInfo.AssignStatement(description);
    // When the inspector shows this source, the value goes through its row so the grid stays in
    // step; otherwise SetValue applies it directly.
    if (oi.Object() == this && oi.SelectRow(oiiSQL)) {
      oi.SetCurrentValue(statement);
      oi.Commit();
    } else {
      SetValue(statement, oiiSQL);
    }
  }
  // Clearing the table puts the source into SQL mode; the inspector rereads its rows if it shows
  // this source.
  if (!WTable.empty() || !WAssignedFields.empty()) {
    WTable.clear();
    WAssignedFields.clear();
    if (oi.Object() == this) oi.ReadBack(*this);
  }
}

bool TWDataSource::CanAssignFields() const {
  return WDatabase && WDataSet->Active() && WDataSet->RecordCount() >= 1;
}

bool TWDataSource::CommitAssignedFields(TObjectInspector& oi, const std::vector<std::string>& fields) {
  if (fields == WAssignedFields) return false;
  // The result is also false when the inspector shows another object or has no "Felder" row; the
  // list is then not applied.
  if (oi.Object() != this || !oi.SelectRow(oiiFields)) return false;
  oi.SetCurrentValue(DelimitedText(fields, ',', '"'));
  oi.Commit();
  return true;
}

void TWDataSource::AddDataObject(TWObject* view) {
  // Null views and views already listed are ignored, so binding again lists nothing twice.
  if (!view) return;
  for (const auto& entry : WDataObjects)
    if (entry.second == view) return;
  WDataObjects.emplace_back(view->WName, view);
}

void TWDataSource::RefreshViews() {
  // Each chain from its start: its followers are redrawn after it. The list may change while
  // the previews run, so it is copied.
  const auto views = WDataObjects;
  for (const auto& entry : views) {
    TWDataView* binding = TWDataView::Of(entry.second);
    // Followers are skipped here, because their chain start's RefreshChain reaches them; objects
    // without a binding, such as the data table, redraw through their own SetVisComp.
    if (binding && binding->WPrevDataObject) continue;
    if (binding) {
      binding->RefreshChain();
    } else {
      RefreshDataViewPreview(*entry.second);
    }
  }
}

void TWDataSource::SetName(const std::string& n) {
  for (auto& [name, object] : WPage->WDataSourceList)
    if (object == this) name = n;
  TWPosPageObject::SetName(n);
}

void TWDataSource::ClearSelf() {
  auto& list = WPage->WDataSourceList;
  list.erase(std::remove_if(list.begin(), list.end(), [this](const auto& entry) { return entry.second == this; }),
             list.end());
}

void TWDataSource::ClearNext() {
  while (!WDataObjects.empty()) {
    const std::size_t before = WDataObjects.size();
    if (auto* view = dynamic_cast<TWPosPageObject*>(WDataObjects.front().second)) view->ClearNext();
    if (WDataObjects.size() >= before) break;
  }
  TWPosPageObject::ClearNext();
}

void TWDataSource::LeaveDatabase() {
  if (!WDatabase) return;
  // The database drops the source from its list before the pointer is forgotten.
  WDatabase->ClearFromPrev(this);
  WDatabase = nullptr;
}

void TWDataSource::Clear() {
  ClearSelf();
  // Leaving the database's list too keeps it from naming a source that may be freed first.
  LeaveDatabase();
  WDatabaseTempName.clear();
  WSQL.clear();
  WTable.clear();
  WDataObjects.clear();
  WTableList.clear();
  WAssignedFields.clear();
  WFieldList.clear();
  WSQLInfo.Clear();
  WDataSet->ClearDefinitions();
  WDataSet->ClearFields();
  TWPosPageObject::Clear();
}

void TWDataSource::TakeOverFromOriginal(const TWPageObject& original, TObjectInspectorItem oi) {
  // Only the SQL row needs this: evaluation reads WSQLInfo, which the statement text alone does
  // not carry.
  if (oi != oiiSQL) return;
  if (const auto* source = dynamic_cast<const TWDataSource*>(&original); source && source != this)
    WSQLInfo.AssignStatement(source->WSQLInfo);
}

void TWDataSource::SetValueEditor(TObjectInspector& oi) {
  TWPosPageObject::SetValueEditor(oi);
  // The pick list shows the databases' current names.
  std::vector<std::string> databases;
  for (auto& [name, object] : WPage->WDatabaseList) {
    name = object->WName;
    databases.push_back(name);
  }
  oi.AddRow(oiiDatabase, "Datenbank", WDatabase ? WDatabase->WName : "").SetPickList(databases);
  // "SQL" and "Felder" cannot be typed into; CommitSQLEditor and CommitAssignedFields set them
  // through the inspector.
  TWObjectinspectorItem& sql = oi.AddRow(oiiSQL, "SQL", WSQL);
  sql.ReadOnly = true;
  sql.EditStyle = esEllipsis;
  oi.AddRow(oiiTable, "Tabelle", WTable).SetPickList(WTableList);
  TWObjectinspectorItem& fields = oi.AddRow(oiiFields, "Felder", Join(WAssignedFields, ", "));
  fields.ReadOnly = true;
  fields.EditStyle = esEllipsis;
}

TSetResult TWDataSource::SetValue(const std::string& sv, TObjectInspectorItem oi) {
  const TSetResult result = TWPosPageObject::SetValue(sv, oi);
  switch (oi) {
    case oiiDatabase: {
      TWDatabase* database = nullptr;
      for (const auto& [name, object] : WPage->WDatabaseList)
        if (name == sv) database = dynamic_cast<TWDatabase*>(object);
      // An unknown name undoes the edit; choosing the current database is ignored.
      if (!database) return srUndone;
      if (database == WDatabase) return srIgnored;
      LeaveDatabase();
      database->AddDataSource(this);
      WDatabase = database;
      // Joining another database resets the table to the empty first entry and drops the field
      // choice.
      FillTableList();
      WTable = WTableList.front();
      WAssignedFields.clear();
      return srApplied;
    }
    case oiiTable:
      if (sv == WTable) return srIgnored;
      WTable = sv;
      // Choosing no table also drops the statement, which leaves the source in neither mode.
      if (WTable.empty()) {
        WSQL.clear();
        WAssignedFields.clear();
        return srApplied;
      }
      // A new table starts with all its fields assigned; a table that cannot be loaded keeps its
      // name, but the views are not redrawn.
      if (LoadTable()) {
        SetFieldList();
        WAssignedFields = WFieldList;
        RefreshViews();
      }
      return srApplied;
    case oiiSQL:
      WSQL = sv;
      // The statement is evaluated, then the table and the field choice are dropped, which puts
      // the source into SQL mode.
      EvaluateSQLText();
      SetFieldList();
      WTable.clear();
      WAssignedFields.clear();
      WPage->PrjInfo.Notify({ckObjectChanged, this, {oiiSQL}});  // the icon is redrawn
      RefreshViews();
      return srApplied;
    case oiiFields: {
      WAssignedFields = ParseDelimitedText(sv, ',', '"');
      // A source in SQL mode has no table file; its result is evaluated again instead.
      bool loaded = false;
      if (!WTable.empty()) {
        loaded = LoadTable();
      } else if (!WSQL.empty()) {
        EvaluateSQLText();
        loaded = true;
      }
      // The table is opened again only when reshaping succeeds; the views are redrawn either way.
      if (loaded && ReshapeTable(*WDataSet, WAssignedFields)) WDataSet->Open();
      RefreshViews();
      return srApplied;
    }
    default: return result;
  }
}

}  // namespace zindora
