/*
 * Shows a data source's records as a plain grid of cells. The table binds to its source directly
 * through JoinSource rather than through a chain binding. It therefore stands in the source's list
 * of views but has no predecessor and no followers. SetVisComp rebuilds the cells from the
 * source's table whenever the source, the true text or the false text changes.
 */
#include "core/data/data_table_view.h"

#include <algorithm>

#include "core/data/data_source.h"
#include "core/model/html_window.h"
#include "core/model/object_inspector.h"
#include "core/model/project_info.h"

namespace zindora {

TWDataTableView::TWDataTableView(TWHTMLWindow& pg, int x, int y, int w, int h)
    : TWTable(pg, wotDataTableView, x, y, w, h) {
  WName = GetFreeWName();
}

TWDataTableView::~TWDataTableView() { JoinSource(nullptr); }

void TWDataTableView::JoinSource(TWDataSource* source) {
  // The old source's list is left only when the source changes; rejoining the same source just
  // lists the table again, which AddDataObject ignores.
  if (WDataSource && WDataSource != source) {
    auto& views = WDataSource->WDataObjects;
    views.erase(std::remove_if(views.begin(), views.end(), [this](const auto& e) { return e.second == this; }),
                views.end());
  }
  WDataSource = source;
  if (source) source->AddDataObject(this);
}

void TWDataTableView::SetVisComp() {
  WContent.clear();
  const TWDataSource* source = WDataSource;
  if (source && (source->TableMode() || source->SQLMode()) && source->WDataSet->Active()) {
    const TMemoryTable& table = *source->WDataSet;
    // The columns are the assigned fields, or every field of the table when none are assigned, as
    // in SQL mode.
    const std::vector<std::string> columns =
        source->WAssignedFields.empty() ? table.FieldNames() : source->WAssignedFields;
    WContent.push_back(columns);
    for (const std::uint32_t record : table.RecordIds()) {
      std::vector<std::string> row;
      for (const std::string& column : columns) {
        const int field = table.FieldIndex(column);
        // A column that is no longer in the table gives an empty value in every row.
        const TFieldValue value = field >= 0 ? table.Column(static_cast<std::size_t>(field)).Value(record) : TFieldValue{};
        const auto* flag = std::get_if<bool>(&value);
        // Boolean cells show the true or false text, e.g. Ja or Nein.
        row.push_back(flag ? (*flag ? WTrueText : WFalseText) : TMemoryTable::ValueText(value));
      }
      WContent.push_back(std::move(row));
    }
  }
  WRowCount = static_cast<int>(WContent.size());
  // Without data both counts are 0; with data the header row counts too, so 3 records over 2
  // fields give 4 rows and 2 columns.
  WColCount = WContent.empty() ? 0 : static_cast<int>(WContent.front().size());
  WPage->PrjInfo.Notify({ckObjectChanged, this, {oiiContent}});
}

void TWDataTableView::SetName(const std::string& n) {
  if (WDataSource)
    for (auto& entry : WDataSource->WDataObjects)
      if (entry.second == this) entry.first = n;
  TWTable::SetName(n);
}

void TWDataTableView::Clear() {
  JoinSource(nullptr);
  TWTable::Clear();
}

void TWDataTableView::SetValueEditor(TObjectInspector& oi) {
  TWTable::SetValueEditor(oi);
  std::vector<std::string> sources;
  for (auto& [name, object] : WPage->WDataSourceList) {
    name = object->WName;
    sources.push_back(name);
  }
  oi.AddRow(oiiDataSource, "Datenquelle", WDataSource ? WDataSource->WName : std::string())
      .SetPickList(std::move(sources));
  oi.AddRow(oiiTrueText, "Text für Wahr", WTrueText);
  oi.AddRow(oiiFalseText, "Text für Falsch", WFalseText);
}

TSetResult TWDataTableView::SetValue(const std::string& sv, TObjectInspectorItem oi) {
  const TSetResult result = TWTable::SetValue(sv, oi);
  switch (oi) {
    case oiiDataSource: {
      TWDataSource* source = nullptr;
      for (const auto& [name, object] : WPage->WDataSourceList)
        if (name == sv) source = dynamic_cast<TWDataSource*>(object);
      // Unknown names and the current source are both ignored.
      if (!source || source == WDataSource) return srIgnored;
      JoinSource(source);
      SetVisComp();
      return srApplied;
    }
    case oiiTrueText:
    case oiiFalseText:
      (oi == oiiTrueText ? WTrueText : WFalseText) = sv;
      SetVisComp();
      return srApplied;
    default: return result;
  }
}

}  // namespace zindora
