#pragma once
#include <string>

#include "core/components/table.h"
#include "core/data/data_view.h"

namespace zindora {

class TWDataSource;

// The data table ("DatenTabelle"): a table showing every record of its data source under a
// header row of field names. It has no chain; in the website it runs its own query.
class TWDataTableView : public TWTable, public TDataViewOwner {
public:
  TWDataTableView(TWHTMLWindow& pg, int x, int y, int w, int h);
  // Leaves its source's views.
  ~TWDataTableView() override;

  TWDataSource* WDataSource = nullptr;  // not owned
  std::string WDataSourceTempName;      // as read from a page file
  std::string WTrueText = "Ja";
  std::string WFalseText = "Nein";

  // Makes `source` the table's source (none: no source), keeping the source's views in step.
  void JoinSource(TWDataSource* source);

  // The cells: a header row and a row per record over the source's assigned fields (all its
  // fields when none are assigned); no rows and no columns without data.
  void SetVisComp() override;

  // The entry in its source's views takes the new name too.
  void SetName(const std::string& n) override;
  // The table leaves its source's views and forgets the source.
  void Clear() override;

  // The table's rows, "Datenquelle", "Text für Wahr" and "Text für Falsch".
  void SetValueEditor(TObjectInspector& oi) override;
  TSetResult SetValue(const std::string& sv, TObjectInspectorItem oi) override;
};

}  // namespace zindora
