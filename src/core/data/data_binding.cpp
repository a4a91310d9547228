#include "core/data/data_binding.h"

#include <vector>

#include "core/data/data_source.h"
#include "core/data/data_table_view.h"
#include "core/data/data_view.h"
#include "core/data/database.h"
#include "core/model/html_window.h"

namespace zindora {

namespace {

bool CanPrecede(TWebObjectType kind) {
  return kind == wotDataListBox || kind == wotDataRadioGroup || kind == wotDataMenuItem;
}

}  // namespace

void BindDataObjects(TWHTMLWindow& window) {
  std::vector<TWDatabase*> databases;
  std::vector<TWDataSource*> sources;
  std::vector<TWDataTableView*> tables;
  std::vector<TWPosPageObject*> views;
  // By kind first: a cast that fails walks the whole class chain of the component, and a page
  // holds many components and few data objects.
  for (const auto& component : window.PageComponents) {
    switch (component->WOType) {
      case wotDatabase:
        if (auto* database = dynamic_cast<TWDatabase*>(component.get())) databases.push_back(database);
        break;
      case wotDataSource:
        if (auto* source = dynamic_cast<TWDataSource*>(component.get())) sources.push_back(source);
        break;
      case wotDataTableView:
        if (auto* table = dynamic_cast<TWDataTableView*>(component.get())) tables.push_back(table);
        break;
      case wotDataLabel:
      case wotDataMemo:
      case wotDataListBox:
      case wotDataRadioGroup:
      case wotDataBarChart:
      case wotDataMenuItem:
        if (auto* view = dynamic_cast<TWPosPageObject*>(component.get()); view && view->WDataView)
          views.push_back(view);
        break;
      default: break;
    }
  }
  for (TWDatabase* database : databases) {
    for (TWDataSource* source : sources) {
      if (source->WDatabaseTempName.empty() || source->WDatabaseTempName != database->WName) continue;
      if (source->WDatabase && source->WDatabase != database) source->WDatabase->ClearFromPrev(source);
      database->AddDataSource(source);
      source->WDatabase = database;
      source->LoadData();
    }
  }
  // The views are bound to their sources whether or not a source has found its database, so a
  // view keeps naming its source when the window is saved again; in the window's order, so a
  // source lists its views in the same order however often the window is read.
  const auto sourceNamed = [&sources](const std::string& name) -> TWDataSource* {
    for (TWDataSource* source : sources)
      if (!name.empty() && source->WName == name) return source;
    return nullptr;
  };
  for (const auto& component : window.PageComponents) {
    if (auto* table = component->WOType == wotDataTableView ? dynamic_cast<TWDataTableView*>(component.get()) : nullptr) {
      if (TWDataSource* source = sourceNamed(table->WDataSourceTempName)) table->JoinSource(source);
    } else if (TWDataView* binding = TWDataView::Of(component.get())) {
      if (TWDataSource* source = sourceNamed(binding->WDataSourceTempName)) {
        binding->JoinSource(source);
        binding->WFieldList = source->WFieldList;
      }
    }
  }
  // Predecessors: a list box, radio group or menu entry of the window, never the view itself
  // nor one of its own followers (a file naming views in a circle leaves the closing link out).
  for (TWPosPageObject* view : views) {
    TWDataView& binding = *view->WDataView;
    if (binding.WPrevDataObjectTempName.empty()) continue;
    for (TWPosPageObject* candidate : views) {
      if (candidate->WName != binding.WPrevDataObjectTempName || !CanPrecede(candidate->WOType)) continue;
      if (candidate != view && !TWDataView::IsFollower(candidate, *view)) binding.JoinPrev(candidate);
      break;
    }
  }
  // The previews, each chain from its start, so followers filter by their predecessors' choice.
  for (TWDataTableView* table : tables) table->SetVisComp();
  for (TWPosPageObject* view : views)
    if (!view->WDataView->WPrevDataObject) view->WDataView->RefreshChain();
}

}  // namespace zindora
