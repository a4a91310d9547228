// The component objects of databases and data sources. A data source names its database; the
// names are bound, and the source's table loaded, after the window has been read. The lists of
// the objects bound to a database or a data source are written for the reader's information and
// rebuilt by the binding, never read.
#include "core/data/data_source.h"
#include "core/data/database.h"
#include "core/persistence/component_codec_families.h"
#include "core/persistence/component_keys.h"

namespace zindora {

namespace {

std::unique_ptr<TWPageObject> CreateDatabase(TWHTMLWindow& window) { return std::make_unique<TWDatabase>(window, 0, 0); }

std::unique_ptr<TWPageObject> CreateDataSource(TWHTMLWindow& window) {
  return std::make_unique<TWDataSource>(window, 0, 0);
}

void WriteDatabase(TJSON& js, const TWDatabase& c) {
  js.AddInteger("top", c.WTop);
  js.AddInteger("left", c.WLeft);
  js.AddString("path", c.WPath);
  std::vector<std::string> sources;
  for (const TWDataSource* source : c.WDataSourceObjects) sources.push_back(source->WName);
  WriteStringArray(js, "dataAccessList", sources);
}

void ReadDatabase(TJSON& js, TWDatabase& c, TComponentReadExtras&) {
  ReadInteger(js, "top", c.WTop);
  ReadInteger(js, "left", c.WLeft);
  js.GetString("path", c.WPath);
}

void WriteDataSource(TJSON& js, const TWDataSource& c) {
  js.AddInteger("top", c.WTop);
  js.AddInteger("left", c.WLeft);
  js.AddString("database", c.WDatabase ? c.WDatabase->WName : std::string());
  std::vector<std::string> views;
  for (const auto& entry : c.WDataObjects) views.push_back(entry.second->WName);
  WriteStringArray(js, "dataViewList", views);
  js.AddString("sql", c.WSQL);
  const TSQLInfo& info = c.WSQLInfo;
  WriteStringArray(js, "sqlSelectedTables", info.SelectTables);
  WriteStringArray(js, "sqlSelectedFields", info.SelectFields);
  WriteStringArray(js, "sqlWhereSections", info.WhereSections);
  WriteStringArray(js, "sqlOrderSections", info.OrderSections);
  js.AddBoolean("sqlDistinct", info.HasFlag(IS_DISTINCT));
  js.AddBoolean("sqlAll", info.HasFlag(IS_ALL));
  js.AddBoolean("sqlWhere", info.HasFlag(IS_WHERE));
  js.AddString("table", c.WTable);
  WriteStringArray(js, "fields", c.WAssignedFields);
}

void ReadDataSource(TJSON& js, TWDataSource& c, TComponentReadExtras&) {
  ReadInteger(js, "top", c.WTop);
  ReadInteger(js, "left", c.WLeft);
  js.GetString("database", c.WDatabaseTempName);
  js.GetString("sql", c.WSQL);
  TSQLInfo& info = c.WSQLInfo;
  ReadStringArray(js, "sqlSelectedTables", info.SelectTables);
  // The names given with AS are not stored: every selected field comes back without one.
  if (std::vector<std::string> fields; ReadStringArray(js, "sqlSelectedFields", fields)) {
    info.SelectFields.clear();
    info.SelectFieldProperties.clear();
    for (const std::string& field : fields) info.AddSelectField(field);
  }
  ReadStringArray(js, "sqlWhereSections", info.WhereSections);
  ReadStringArray(js, "sqlOrderSections", info.OrderSections);
  const auto readFlag = [&](const char* key, TSQLInfoFlag flag) {
    if (bool on = false; js.GetBoolean(key, on)) info.SetFlag(flag, on);
  };
  readFlag("sqlDistinct", IS_DISTINCT);
  readFlag("sqlAll", IS_ALL);
  readFlag("sqlWhere", IS_WHERE);
  js.GetString("table", c.WTable);
  ReadStringArray(js, "fields", c.WAssignedFields);
}

void RenameDataSourceReferences(TWPageObject& component, const TReferenceRename& rename) {
  auto* source = dynamic_cast<TWDataSource*>(&component);
  if (source && !source->WDatabaseTempName.empty()) source->WDatabaseTempName = rename(source->WDatabaseTempName);
}

// A pasted data source starts unbound: no database, no statement, no table, no fields.
void ForgetDataSourceBindings(TWPageObject& component) {
  auto* source = dynamic_cast<TWDataSource*>(&component);
  if (!source) return;
  source->WDatabase = nullptr;
  source->WDatabaseTempName.clear();
  source->WSQL.clear();
  source->WSQLInfo.Clear();
  source->WTable.clear();
  source->WAssignedFields.clear();
}

}  // namespace

void AddDataCodecs(std::vector<TComponentCodec>& codecs) {
  codecs.push_back({wotDatabase, "database", CreateDatabase, WriteAs<TWDatabase, WriteDatabase>,
                    ReadAs<TWDatabase, ReadDatabase>, nullptr, nullptr});
  codecs.push_back({wotDataSource, "dataSource", CreateDataSource, WriteAs<TWDataSource, WriteDataSource>,
                    ReadAs<TWDataSource, ReadDataSource>, RenameDataSourceReferences, ForgetDataSourceBindings});
}

}  // namespace zindora
