#include "core/data/data_binding.h"

#include <vector>

#include "core/data/data_source.h"
#include "core/data/database.h"
#include "core/model/html_window.h"

namespace zindora {

void BindDataObjects(TWHTMLWindow& window) {
  std::vector<TWDatabase*> databases;
  std::vector<TWDataSource*> sources;
  // By kind first: a cast that fails walks the whole class chain of the component, and a page
  // holds many components and few data objects.
  for (const auto& component : window.PageComponents) {
    if (component->WOType == wotDatabase)
      if (auto* database = dynamic_cast<TWDatabase*>(component.get())) databases.push_back(database);
    if (component->WOType == wotDataSource)
      if (auto* source = dynamic_cast<TWDataSource*>(component.get())) sources.push_back(source);
  }
  for (TWDatabase* database : databases) {
    for (TWDataSource* source : sources) {
      if (source->WDatabaseTempName.empty() || source->WDatabaseTempName != database->WName) continue;
      if (source->WDatabase && source->WDatabase != database) source->WDatabase->ClearFromPrev(source);
      database->AddDataSource(source);
      source->WDatabase = database;
      source->LoadData();
      // The data views that show the source, and the views that follow them, are bound here
      // once the window holds data views.
    }
  }
}

}  // namespace zindora
