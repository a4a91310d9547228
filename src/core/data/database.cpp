/*
 * Keeps a page's database object: a folder holding table files, stored relative to the project
 * folder. The object enters its page's WDatabaseList under its name at construction and leaves it
 * in ClearSelf. It keeps the data sources that use it in WDataSourceObjects. The inspector's
 * read-only path row is set through a folder dialog, and every new path makes each source reload
 * its table list and drop its table and fields.
 */
#include "core/data/database.h"

#include <algorithm>

#include "core/base/stored_path.h"
#include "core/base/trim.h"
#include "core/ports/ui_port.h"
#include "core/data/data_source.h"
#include "core/model/html_window.h"
#include "core/model/object_inspector.h"
#include "core/model/project_info.h"

namespace zindora {

TWDatabase::TWDatabase(TWHTMLWindow& pg, int x, int y) : TWPosPageObject(pg, wotDatabase, x, y) {
  WName = GetFreeWName();
  WPage->WDatabaseList.emplace_back(WName, this);
}

TWDatabase::~TWDatabase() {
  // Loops over a copy, so a source's ClearNext may remove entries from WDataSourceObjects through
  // ClearFromPrev without breaking the loop.
  const std::vector<TWDataSource*> sources = WDataSourceObjects;
  for (TWDataSource* source : sources) source->ClearNext();
  WDataSourceObjects.clear();
  ClearSelf();
}

std::string TWDatabase::TableFolder() const {
  const std::string path = Trim(WPath);
  // No path means no folder, and DirectoryDlg then opens at the project folder.
  if (path.empty()) return {};
  const std::string& projectDir = WPage->PrjInfo.FileDir;
  // A lone separator is the project folder itself.
  if (path == "\\") return ToNativePath("", projectDir);
  return ToNativePath(path, projectDir);
}

void TWDatabase::SetName(const std::string& n) {
  for (auto& [name, object] : WPage->WDatabaseList)
    if (object == this) name = n;
  TWPosPageObject::SetName(n);
}

void TWDatabase::ClearFromPrev(TWObject* fromObj) {
  WDataSourceObjects.erase(std::remove(WDataSourceObjects.begin(), WDataSourceObjects.end(), fromObj),
                           WDataSourceObjects.end());
}

void TWDatabase::ClearSelf() {
  auto& list = WPage->WDatabaseList;
  list.erase(std::remove_if(list.begin(), list.end(), [this](const auto& entry) { return entry.second == this; }),
             list.end());
}

void TWDatabase::Clear() {
  ClearSelf();
  WPath.clear();
  WDataSourceObjects.clear();
  TWPosPageObject::Clear();
}

void TWDatabase::AddDataSource(TWDataSource* source) {
  if (source && std::find(WDataSourceObjects.begin(), WDataSourceObjects.end(), source) == WDataSourceObjects.end())
    WDataSourceObjects.push_back(source);
}

bool TWDatabase::DirectoryDlg(TObjectInspector& oi) {
  TUiPort* ui = WPage->PrjInfo.UiPort;
  if (!ui) return false;
  const std::string folder = TableFolder();
  const auto chosen = ui->DirectoryDialog("Datenbankverzeichnis wählen", folder.empty() ? WPage->PrjInfo.FileDir : folder);
  if (!chosen) return false;
  return CommitDirectory(oi, *chosen);
}

bool TWDatabase::CommitDirectory(TObjectInspector& oi, const std::string& chosenFolder) {
  // Applies only while the inspector shows this object and its path row can be selected.
  if (oi.Object() != this || !oi.SelectRow(oiiPath)) return false;
  std::string folder = chosenFolder;
  while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  std::string stored = ToStoredPath(folder, WPage->PrjInfo.FileDir);
  // The stored path always ends in a backslash; an empty one becomes "\", which TableFolder reads
  // as the project folder.
  if (stored.empty() || stored.back() != '\\') stored += '\\';
  // Compared with the separator in place, so choosing the same folder again changes nothing.
  if (stored == oi.CurrentValue()) return false;
  oi.SetCurrentValue(stored);
  oi.Commit();
  return true;
}

void TWDatabase::SetValueEditor(TObjectInspector& oi) {
  TWPosPageObject::SetValueEditor(oi);
  TWObjectinspectorItem& row = oi.AddRow(oiiPath, "Pfad", WPath);
  row.ReadOnly = true;
  row.EditStyle = esEllipsis;
}

TSetResult TWDatabase::SetValue(const std::string& sv, TObjectInspectorItem oi) {
  const TSetResult result = TWPosPageObject::SetValue(sv, oi);
  if (oi != oiiPath) return result;
  WPath = sv;
  // Loops over a copy, because the loop body calls into the sources.
  const std::vector<TWDataSource*> sources = WDataSourceObjects;
  for (TWDataSource* source : sources) {
    source->FillTableList();
    // The chosen table and assigned fields belonged to the old folder, so both are cleared before
    // the views redraw.
    source->WTable.clear();
    source->WAssignedFields.clear();
    source->RefreshViews();
  }
  return srApplied;
}

}  // namespace zindora
