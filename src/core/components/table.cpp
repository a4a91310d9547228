/*
 * Keeps a table's cell matrix in step with its row and column counts, and shows its layout in the
 * object inspector. The constructor, SetCount, SetContent and TakeOverFromOriginal all end in
 * FitContent. SetContent and TakeOverFromOriginal announce only real changes through the page's
 * project info, and SetContent also hands the edit on to dependants.
 */
#include "core/components/table.h"

#include <algorithm>

#include "core/base/number_text.h"
#include "core/model/html_window.h"
#include "core/model/object_inspector.h"
#include "core/model/project_info.h"

namespace zindora {

TWTable::TWTable(TWHTMLWindow& pg, int x, int y, int w, int h) : TWTable(pg, wotTable, x, y, w, h) {}

TWTable::TWTable(TWHTMLWindow& pg, TWebObjectType type, int x, int y, int w, int h)
    : TWPlaceableRectTextObject(pg, type, x, y, w, h) {
  // Only a plain table takes a free name here; a derived kind names itself.
  if (WOType == wotTable) WName = GetFreeWName();
  FitContent();
}

void TWTable::SetValueEditor(TObjectInspector& oi) {
  TWPlaceableRectTextObject::SetValueEditor(oi);
  AddPickListRow(oi, oiiVAlign, "Vertikale Ausrichtung", WVAlignList, static_cast<int>(WVAlign));
  AddBooleanRow(oi, oiiWordWrap, "Zeilenumbruch", WWordWrap).ReadOnly = false;
  oi.AddRow(oiiCaption, "Titelzeile", WCaption);
  AddPickListRow(oi, oiiCaptionAlign, "Titelzeile-Ausrichtung", WCaptionAlignList,
                 WCaptionAlign == tlTop ? 0 : 1);
  if (WOType != wotDataTableView) {
    oi.AddRow(oiiRowCount, "Zeilenanzahl", std::to_string(WRowCount));
    oi.AddRow(oiiColCount, "Spaltenanzahl", std::to_string(WColCount));
  }
  oi.AddRow(oiiCellPadding, "Zellen-Innenabstand", std::to_string(WCellPadding));
  oi.AddRow(oiiCellSpacing, "Zellenabstand", std::to_string(WCellSpacing));
  oi.AddRow(oiiBorderWidth, "Rahmenbreite", std::to_string(WBorder));
  AddPickListRow(oi, oiiBorderRules, "Rahmen-Typ", WBorderRulesList, static_cast<int>(WBorderRules));
  AddPickListRow(oi, oiiGridLineRules, "Gitternetzlinien", WGridLineRulesList, static_cast<int>(WGridLineRules));
}

TSetResult TWTable::SetValue(const std::string& sv, TObjectInspectorItem oi) {
  const TSetResult result = TWPlaceableRectTextObject::SetValue(sv, oi);
  switch (oi) {
    case oiiVAlign:
      WVAlign = static_cast<TTextLayout>(PickListIndex(WVAlignList, sv));
      return srApplied;
    case oiiBorderRules:
      WBorderRules = static_cast<TBorderRules>(PickListIndex(WBorderRulesList, sv));
      return srApplied;
    case oiiGridLineRules:
      WGridLineRules = static_cast<TGridLineRules>(PickListIndex(WGridLineRulesList, sv));
      return srApplied;
    case oiiWordWrap: WWordWrap = sv == "Ja"; return srApplied;
    case oiiCaption: WCaption = sv; return srApplied;
    case oiiCaptionAlign:
      // Any text but "Oben" sets bottom.
      WCaptionAlign = sv == "Oben" ? tlTop : tlBottom;
      return srApplied;
    case oiiRowCount: return SetCount(sv, WRowCount, WColCount);
    case oiiColCount: return SetCount(sv, WColCount, WRowCount);
    case oiiCellPadding: return SetIntegerValue(sv, WCellPadding);
    case oiiCellSpacing: return SetIntegerValue(sv, WCellSpacing);
    case oiiBorderWidth: return SetIntegerValue(sv, WBorder);
    default: return result;
  }
}

TSetResult TWTable::SetCount(const std::string& sv, int& count, int other) {
  const auto value = TryStrToInt(sv);
  if (!value) return srRejected;
  // An empty row still takes room, so a count of rows counts even without columns.
  if (static_cast<long long>(std::max(*value, 1)) * std::max(other, 1) > MaxCellCount) return srRejected;
  // A negative count is stored as typed, and FitContent then treats it as zero.
  count = *value;
  FitContent();
  return srApplied;
}

void TWTable::FitContent() {
  // Counts are not checked when typed or read; below one the table has no rows or cells.
  const auto rows = static_cast<std::size_t>(std::max(WRowCount, 0));
  const auto cols = static_cast<std::size_t>(std::max(WColCount, 0));
  WContent.resize(rows);
  // resize keeps the leading rows and cells with their texts and fills new ones with empty
  // strings.
  for (auto& row : WContent) row.resize(cols);
}

void TWTable::SetContent(const TCellMatrix& cells) {
  // The old matrix is kept so that, after fitting, only a real change is handed on.
  const TCellMatrix before = WContent;
  WContent = cells;
  FitContent();
  if (WContent == before) return;
  WPage->HandOnEdit(*this, {}, oiiContent);
  WPage->PrjInfo.Notify({ckObjectChanged, this, {oiiContent}});
}

void TWTable::TakeOverFromOriginal(const TWObject& original, TObjectInspectorItem oi) {
  const auto* table = dynamic_cast<const TWTable*>(&original);
  // Edits of other rows, originals that are not tables and equal content are all ignored.
  if (oi != oiiContent || !table || table->WContent == WContent) return;
  WContent = table->WContent;
  FitContent();
  // The content has no setter, so the copy's view learns of the change here.
  WPage->PrjInfo.Notify({ckObjectChanged, this, {oiiContent}});
}

}  // namespace zindora
