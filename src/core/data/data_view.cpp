/*
 * Provides the binding shared by the data views. Each view's TWDataView links it to a data source
 * and, optionally, to a predecessor view whose selected value filters the records this view shows.
 * Four lists stay in step through JoinSource, JoinPrev, ClearSelf and Renamed: each predecessor's
 * followers, the source's bound views, and the page's possible predecessors and data menu entries.
 * A change of selection runs SetVisComp on the view and then UpdateFollowers down the chain; a
 * change of source or fields runs RefreshChain breadth-first from the view.
 */
#include "core/data/data_view.h"

#include <algorithm>

#include "core/components/page_object.h"
#include "core/data/data_source.h"
#include "core/model/html_window.h"
#include "core/model/object_inspector.h"
#include "core/model/project_info.h"

namespace zindora {

namespace {

// The kinds that may precede other views.
bool CanPrecede(const TWObject* component) {
  if (!component) return false;
  return component->WOType == wotDataListBox || component->WOType == wotDataRadioGroup ||
         component->WOType == wotDataMenuItem;
}

// Only these kinds have their selection reset to the first entry when their predecessor's
// selection changes.
bool IsListKind(TWebObjectType kind) { return kind == wotDataListBox || kind == wotDataRadioGroup; }

template <class List, class T>
void EraseObject(List& list, const T* object) {
  list.erase(std::remove_if(list.begin(), list.end(), [object](const auto& entry) { return entry.second == object; }),
             list.end());
}

// The rows each kind shows besides its standard kind's.
enum TRow : unsigned {
  rowDataField = 1u << 0,    // "Datenfeld"
  rowChartFields = 1u << 1,  // "Feld für Name", "Feld für Wert", "Feld für Farbe"
  rowMenuFields = 1u << 2,   // "Feld für Menütext", "Feld für Parameter"
  rowOrder = 1u << 3,        // "Duplikate ignorieren", "Sortieren", "Sortierrichtung"
  rowSelectFirst = 1u << 4,  // "Erster Eintrag vorausgewählt"
};

// E.g. a data list box gets "Datenfeld", the order rows and "Erster Eintrag vorausgewählt"; any
// kind not listed here gets none of the extra rows.
unsigned RowsOf(TWebObjectType kind) {
  switch (kind) {
    case wotDataLabel:
    case wotDataMemo: return rowDataField;
    case wotDataListBox:
    case wotDataRadioGroup: return rowDataField | rowOrder | rowSelectFirst;
    case wotDataBarChart: return rowChartFields;
    case wotDataMenuItem: return rowMenuFields | rowOrder;
    default: return 0;
  }
}

// The position of a data-field row's field in WDataFields; -1 for other rows.
int DataFieldPosition(TObjectInspectorItem oi, unsigned rows) {
  // Chart rows map to slots 0 to 2 and menu rows to slots 0 and 1; a row the kind does not show
  // gives -1, so SetValue treats it as a non-field row.
  switch (oi) {
    case oiiDataField: return rows & rowDataField ? 0 : -1;
    case oiiNameDataField: return rows & rowChartFields ? 0 : -1;
    case oiiValueDataField: return rows & rowChartFields ? 1 : -1;
    case oiiColorDataField: return rows & rowChartFields ? 2 : -1;
    case oiiMenuTextField: return rows & rowMenuFields ? 0 : -1;
    case oiiParameterField: return rows & rowMenuFields ? 1 : -1;
    default: return -1;
  }
}

const std::string ArrowPrefix = "\u2192 ";
const std::string NoDataText = "[keine Datenquelle!]";

}  // namespace

// WDataFields has one slot per field row; e.g. a data menu entry passes 2, for its text and its
// parameter.
TWDataView::TWDataView(TWPosPageObject& owner, TDataViewOwner& hooks, bool canBePrev, bool multipleRecords,
                       int dataFields)
    : WParent(&owner),
      WCanBePrev(canBePrev),
      WDataFields(static_cast<std::size_t>(dataFields)),
      WMultipleRecords(multipleRecords),
      Owner(&hooks) {}

void TWDataView::Register() {
  // Only kinds that can precede others are listed as possible predecessors.
  if (WCanBePrev) WParent->WPage->WPrevDataObjectList.emplace_back(WParent->WName, WParent);
}

TWDataView::~TWDataView() {
  // Copies, since every follower leaves the list as it is cleared.
  ClearFollowers();
  WNextDataObjectList.clear();
  // The view then leaves its predecessor's follower list, the page's lists and its source's views,
  // so no list keeps a pointer to the freed view.
  JoinPrev(nullptr);
  ClearSelf();
  JoinSource(nullptr);
}

TWDataView* TWDataView::Of(TWObject* component) {
  // Components that are not positioned page objects give null, as do those without a binding.
  auto* positioned = dynamic_cast<TWPosPageObject*>(component);
  return positioned ? positioned->WDataView : nullptr;
}

bool TWDataView::HasData() const {
  // Data exists only when the source is in table or SQL mode and its table is open.
  return WDataSource && (WDataSource->TableMode() || WDataSource->SQLMode()) && WDataSource->WDataSet->Active();
}

const std::string& TWDataView::DataField(std::size_t index) const {
  static const std::string none;
  // An out-of-range position gives an empty name, which HasField treats as no field.
  return index < WDataFields.size() ? WDataFields[index] : none;
}

bool TWDataView::HasField(const std::string& field) const {
  return WDataSource && !field.empty() && WDataSource->WDataSet->FieldIndex(field) >= 0;
}

TFieldType TWDataView::FieldType(const std::string& field) const {
  // Unknown fields count as text, so their filter values are quoted.
  if (!HasField(field)) return ftWideString;
  const TMemoryTable& table = *WDataSource->WDataSet;
  return table.FieldDefOf(static_cast<std::size_t>(table.FieldIndex(field))).DataType;
}

// Chaining ------------------------------------------------------------------------------------

void TWDataView::SetFilter() {
  WFilterList.clear();
  // A chain is free of loops (choosing and binding refuse them); the bound is for safety.
  std::size_t guard = 0;
  for (TWPosPageObject* member = WPrevDataObject; member && guard < 10000; ++guard) {
    TWDataView* binding = member->WDataView;
    if (!binding) break;
    const int* index = binding->Hooks().ItemIndexField();
    // A member with no selection (index -1) adds no filter, but the walk goes on past it, so an
    // earlier member can still filter.
    if (index && *index >= 0) {
      // A menu entry filters on its parameter field, the other kinds on their one data field; the
      // value is the member's current field value.
      const std::string& field = member->WOType == wotDataMenuItem ? binding->DataField(1) : binding->DataField(0);
      WFilterList.push_back({member, field, FieldType(field), binding->WFieldValue});
    }
    member = binding->WPrevDataObject;
  }
}

std::string TWDataView::GetFilterString() const {
  std::string text;
  for (const TDataFilter& filter : WFilterList) {
    if (!text.empty()) text += " and ";
    // E.g. text filter Ort = Bern followed by number filter Jahr = 2020 gives [Ort] = 'Bern' and
    // [Jahr] = 2020.
    text += "[" + filter.FieldName + "] = ";
    if (filter.FieldType == ftWideString) {
      // An apostrophe inside the value is doubled, as the filter expression quotes it.
      std::string value;
      for (const char c : filter.Value) value += c == '\'' ? std::string("''") : std::string(1, c);
      text += "'" + value + "'";
    } else {
      text += filter.Value;
    }
  }
  return text;
}

bool TWDataView::ApplyFilters(TMemoryTable& table) const {
  std::vector<TFieldFilter> conditions;
  for (const TDataFilter& filter : WFilterList) {
    TFieldValue value = filter.Value;
    // A Boolean member shows its true or false text; that text stands for the value.
    if (filter.FieldType == ftBoolean) {
      const TWDataView* member = filter.DisplayObject ? filter.DisplayObject->WDataView : nullptr;
      // The value becomes true when the text equals the member's true text, or this view's true
      // text when there is no member; e.g. with true text Ja, the text Ja gives true and Nein
      // gives false.
      value = member ? filter.Value == member->WTrueText : filter.Value == WTrueText;
    }
    conditions.push_back({filter.FieldName, std::move(value)});
  }
  return table.SetFilter(conditions);
}

bool TWDataView::IsFollower(const TWPosPageObject* candidate, const TWPosPageObject& start) {
  std::vector<const TWPosPageObject*> pending{&start};
  std::vector<const TWPosPageObject*> seen;
  while (!pending.empty()) {
    const TWPosPageObject* view = pending.back();
    pending.pop_back();
    // The walk is depth-first over followers and visits each view once, so a circle cannot hang
    // it; start itself counts only if it is reached again.
    if (std::find(seen.begin(), seen.end(), view) != seen.end() || !view->WDataView) continue;
    seen.push_back(view);
    for (const auto& entry : view->WDataView->WNextDataObjectList) {
      if (entry.second == candidate) return true;
      pending.push_back(entry.second);
    }
  }
  return false;
}

void TWDataView::ClearNextDataObjects(TWPosPageObject& view) {
  TWDataView* binding = view.WDataView;
  if (!binding) return;
  const auto followers = binding->WNextDataObjectList;
  for (const auto& entry : followers) {
    TWDataView* follower = Of(entry.second);
    if (!follower) continue;
    // Deeper followers are reset first, then each follower loses its predecessor, source, fields,
    // value and filters and is redrawn.
    ClearNextDataObjects(*entry.second);
    follower->WPrevDataObject = nullptr;
    follower->JoinSource(nullptr);
    std::fill(follower->WDataFields.begin(), follower->WDataFields.end(), std::string());
    follower->WFieldValue.clear();
    follower->WFieldList.clear();
    follower->WFilterList.clear();
    follower->Hooks().SetVisComp();
  }
  // The recursion has already emptied the followers' own lists; this view's list is emptied last.
  binding->WNextDataObjectList.clear();
}

void TWDataView::ClearFollowers() {
  // Each follower leaves the list as it is cleared.
  const auto followers = WNextDataObjectList;
  for (const auto& entry : followers) entry.second->ClearNext();
}

void TWDataView::ClearFromPrev(TWObject* follower) { EraseObject(WNextDataObjectList, follower); }

void TWDataView::ClearSelf() {
  TWHTMLWindow& page = *WParent->WPage;
  // Only kinds that can precede were listed by Register, so only they are removed here.
  if (WCanBePrev) EraseObject(page.WPrevDataObjectList, WParent);
  if (WParent->WOType == wotDataMenuItem) {
    auto& items = page.WDataMenuItemList;
    items.erase(std::remove_if(items.begin() + (items.empty() ? 0 : 1), items.end(),
                               [this](const auto& entry) { return entry.second == WParent; }),
                items.end());
    // A page bound to this menu entry forgets it.
    if (page.WDataMenuItem == WParent) page.WDataMenuItem = nullptr;
  }
  if (WDataSource) EraseObject(WDataSource->WDataObjects, static_cast<TWObject*>(WParent));
}

void TWDataView::Clear() {
  // A cleared view stays on its page, so it stays in the page's lists and can be chosen again;
  // only a page bound to it as its data menu entry lets it go, having no data to feed it.
  TWHTMLWindow& page = *WParent->WPage;
  if (page.WDataMenuItem == WParent) page.WDataMenuItem = nullptr;
  JoinSource(nullptr);
  ResetBinding();
  Hooks().SetVisComp();
}

void TWDataView::ResetBinding() {
  // Followers that are still attached lose only their link to this view.
  for (const auto& entry : WNextDataObjectList)
    if (TWDataView* follower = Of(entry.second)) follower->WPrevDataObject = nullptr;
  WNextDataObjectList.clear();
  JoinPrev(nullptr);
  WDataSource = nullptr;
  WDataSourceTempName.clear();
  WPrevDataObjectTempName.clear();
  WFieldValue.clear();
  WFieldList.clear();
  WFilterList.clear();
  // The field slots keep their count but are emptied, so their number still matches the kind's
  // rows.
  std::fill(WDataFields.begin(), WDataFields.end(), std::string());
}

void TWDataView::Renamed(const std::string& n) {
  TWHTMLWindow& page = *WParent->WPage;
  // Each list that names the view takes the new name: the page's two lists, the source's views and
  // the predecessor's followers.
  const auto rename = [&](auto& list) {
    for (auto& entry : list)
      if (entry.second == WParent) entry.first = n;
  };
  rename(page.WPrevDataObjectList);
  rename(page.WDataMenuItemList);
  if (WDataSource) rename(WDataSource->WDataObjects);
  if (WPrevDataObject && WPrevDataObject->WDataView) rename(WPrevDataObject->WDataView->WNextDataObjectList);
}

void TWDataView::JoinSource(TWDataSource* source) {
  // Rejoining the same source only makes sure the view is listed there; AddDataObject ignores a
  // second entry.
  if (WDataSource == source) {
    if (source) source->AddDataObject(WParent);
    return;
  }
  if (WDataSource) EraseObject(WDataSource->WDataObjects, static_cast<TWObject*>(WParent));
  WDataSource = source;
  if (source) source->AddDataObject(WParent);
}

void TWDataView::JoinPrev(TWPosPageObject* prev) {
  // Leaving the old predecessor first means the view does not stay in its follower list.
  if (WPrevDataObject && WPrevDataObject != prev)
    if (TWDataView* old = WPrevDataObject->WDataView) old->ClearFromPrev(WParent);
  WPrevDataObject = prev;
  // A predecessor without a binding is stored, but nothing is listed in it.
  if (!prev || !prev->WDataView) return;
  auto& list = prev->WDataView->WNextDataObjectList;
  // The duplicate check keeps repeated binding from listing the view twice.
  const bool listed = std::any_of(list.begin(), list.end(), [this](const auto& e) { return e.second == WParent; });
  if (!listed) list.emplace_back(WParent->WName, WParent);
}

void TWDataView::RefreshChain() {
  // The walk is breadth-first from this view, drawing each view once and before its followers;
  // e.g. A with followers B and C, where B has follower D, draws A, B, C, D.
  std::vector<TWPosPageObject*> pending{WParent};
  std::vector<TWPosPageObject*> done;
  while (!pending.empty()) {
    TWPosPageObject* view = pending.front();
    pending.erase(pending.begin());
    if (std::find(done.begin(), done.end(), view) != done.end() || !view->WDataView) continue;
    done.push_back(view);
    view->WDataView->Hooks().SetVisComp();
    for (const auto& entry : view->WDataView->WNextDataObjectList) pending.push_back(entry.second);
  }
}

bool TWDataView::SelectEntry(int index) {
  int* selected = Hooks().ItemIndexField();
  // The choice is refused without a selection field, for the current index, outside the values or
  // without data; e.g. 3 values accept 0 to 2.
  if (!selected || index == *selected || index < 0 || index >= static_cast<int>(WValues.size()) || !HasData())
    return false;
  *selected = index;
  // Clearing WAfterLoad makes ListPreview keep the chosen index instead of looking for the old
  // field value.
  WAfterLoad = false;
  Hooks().SetVisComp();
  UpdateFollowers();
  return true;
}

void TWDataView::UpdateFollowers() {
  const auto followers = WNextDataObjectList;
  for (const auto& entry : followers) {
    TWDataView* follower = Of(entry.second);
    // A follower that leads back to this view is skipped, which guards the recursion against a
    // circle.
    if (!follower || IsFollower(WParent, *entry.second)) continue;
    if (IsListKind(entry.second->WOType)) {
      // List followers restart at entry 0 with WAfterLoad cleared, so their preview clamps to it
      // and takes its value under the new filter.
      if (int* index = follower->Hooks().ItemIndexField()) *index = 0;
      follower->WAfterLoad = false;
    }
    follower->Hooks().SetVisComp();
    follower->UpdateFollowers();
  }
}

void TWDataView::SetNextVisComp() {
  Hooks().SetVisComp();
  // Only followers of the kinds that can precede are drawn and descended into here.
  for (const auto& entry : WNextDataObjectList)
    if (TWDataView* follower = Of(entry.second); follower && CanPrecede(entry.second)) follower->SetNextVisComp();
}

// Values --------------------------------------------------------------------------------------

std::string TWDataView::DisplayText(const TFieldValue& value) const {
  if (IsNullValue(value)) return "[NULL]";
  if (const auto* b = std::get_if<bool>(&value)) return *b ? WTrueText : WFalseText;
  return TMemoryTable::ValueText(value);
}

std::string TWDataView::SortKey(const TFieldValue& value) {
  if (IsNullValue(value)) return "[NULL]";
  // Sort keys ignore the true and false texts, so Booleans sort false before true whatever they
  // are shown as.
  if (const auto* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
  return TMemoryTable::ValueText(value);
}

std::string TWDataView::SingleValuePreview() {
  // Without a data field, a source with data shows an empty text rather than the no-data text.
  const int field = HasField(DataField(0)) ? WDataSource->WDataSet->FieldIndex(DataField(0)) : -1;
  bool found = false;
  std::string text;
  const bool hasData = ForEachRecord([&](const TMemoryTable& table, std::uint32_t record) {
    // Only the first record let through is used.
    if (found) return;
    found = true;
    if (field >= 0) text = DisplayText(table.Column(static_cast<std::size_t>(field)).Value(record));
  });
  if (!hasData) return NoDataText;
  WFieldValue = text;
  return text;
}

std::vector<std::string> TWDataView::ArrangeValues(const std::vector<TPreviewValue>& values, bool unique, bool sorted,
                                                   TSortOrder order) {
  std::vector<const TPreviewValue*> kept;
  for (const TPreviewValue& value : values) {
    // Duplicates need the same text and the same sort key; e.g. true shown as Ja and a text value
    // Ja both stay.
    if (unique && std::any_of(kept.begin(), kept.end(), [&](const TPreviewValue* k) {
          return k->SortKey == value.SortKey && k->Text == value.Text;
        }))
      continue;
    kept.push_back(&value);
  }
  // The browser sorts the values' texts by their characters; a stable sort keeps equal texts
  // in record order, as it does.
  if (sorted)
    std::stable_sort(kept.begin(), kept.end(),
                     [](const TPreviewValue* a, const TPreviewValue* b) { return a->SortKey < b->SortKey; });
  // Descending order reverses whatever order there is: the sorted order, or record order when
  // unsorted.
  if (order == soDesc) std::reverse(kept.begin(), kept.end());
  std::vector<std::string> texts;
  texts.reserve(kept.size());
  for (const TPreviewValue* value : kept) texts.push_back(value->Text);
  return texts;
}

void TWDataView::ListPreview() {
  int* index = Hooks().ItemIndexField();
  const int field = HasField(DataField(0)) ? WDataSource->WDataSet->FieldIndex(DataField(0)) : -1;
  std::vector<TPreviewValue> values;
  const bool hasData = ForEachRecord([&](const TMemoryTable& table, std::uint32_t record) {
    const TFieldValue value = field >= 0 ? table.Column(static_cast<std::size_t>(field)).Value(record) : TFieldValue{};
    values.push_back({DisplayText(value), SortKey(value)});
  });
  if (!hasData) {
    // The saved selection stays until data comes.
    WValues.assign(1, NoDataText);
    return;
  }
  WValues = ArrangeValues(values, WUnique, WSorted, WSortOrder);
  const int count = static_cast<int>(WValues.size());
  int selected = index ? *index : -1;
  // No values give -1. After a user's choice (WAfterLoad false) the index is clamped, e.g. 5 with
  // 3 values becomes 2. Right after loading, selecting the first entry picks 0. Otherwise the
  // saved field value is looked up and its position taken, or 0 when it is gone.
  if (count == 0) {
    selected = -1;
  } else if (!WAfterLoad) {
    selected = std::clamp(selected, 0, count - 1);
    WFieldValue = WValues[static_cast<std::size_t>(selected)];
  } else if (WSelectFirst) {
    selected = 0;
    WFieldValue = WValues.front();
  } else if (selected < 0 || selected >= count || WValues[static_cast<std::size_t>(selected)] != WFieldValue) {
    const auto it = std::find(WValues.begin(), WValues.end(), WFieldValue);
    selected = it == WValues.end() ? 0 : static_cast<int>(it - WValues.begin());
    WFieldValue = WValues[static_cast<std::size_t>(selected)];
  }
  if (index) *index = selected;
  WAfterLoad = false;
}

// Rows ----------------------------------------------------------------------------------------

void TWDataView::AddRows(TObjectInspector& oi) {
  TWHTMLWindow& page = *WParent->WPage;
  const unsigned rows = RowsOf(WParent->WOType);
  // The pick lists show the objects' current names.
  std::vector<std::string> sources;
  for (auto& [name, object] : page.WDataSourceList) {
    name = object->WName;
    sources.push_back(name);
  }
  const std::string sourceName = WDataSource ? WDataSource->WName : std::string();
  // A follower's source is shown behind an arrow, since it comes from the chain; ChooseSource
  // strips the arrow again.
  oi.AddRow(oiiDataSource, "Datenquelle", (WPrevDataObject && WDataSource ? ArrowPrefix : "") + sourceName)
      .SetPickList(std::move(sources));
  std::vector<std::string> predecessors;
  for (auto& [name, object] : page.WPrevDataObjectList) {
    name = object->WName;
    predecessors.push_back(name);
  }
  oi.AddRow(oiiPrevDataObject, "Vorgänger", WPrevDataObject ? WPrevDataObject->WName : std::string())
      .SetPickList(std::move(predecessors));
  if (rows & rowDataField) oi.AddRow(oiiDataField, "Datenfeld", DataField(0)).SetPickList(WFieldList);
  if (rows & rowChartFields) {
    oi.AddRow(oiiNameDataField, "Feld für Name", DataField(0)).SetPickList(WFieldList);
    oi.AddRow(oiiValueDataField, "Feld für Wert", DataField(1)).SetPickList(WFieldList);
    oi.AddRow(oiiColorDataField, "Feld für Farbe", DataField(2)).SetPickList(WFieldList);
  }
  if (rows & rowMenuFields) {
    oi.AddRow(oiiMenuTextField, "Feld für Menütext", DataField(0)).SetPickList(WFieldList);
    oi.AddRow(oiiParameterField, "Feld für Parameter", DataField(1)).SetPickList(WFieldList);
  }
  if (rows & rowOrder) {
    WParent->AddBooleanRow(oi, oiiUnique, "Duplikate ignorieren", WUnique);
    WParent->AddBooleanRow(oi, oiiSorted, "Sortieren", WSorted);
    TWObject::AddPickListRow(oi, oiiSortOrder, "Sortierrichtung", WSortOrderList, WSortOrder);
  }
  if (rows & rowSelectFirst) WParent->AddBooleanRow(oi, oiiSelectFirst, "Erster Eintrag vorausgewählt", WSelectFirst);
  oi.AddRow(oiiTrueText, "Text für Wahr", WTrueText);
  oi.AddRow(oiiFalseText, "Text für Falsch", WFalseText);
}

TSetResult TWDataView::SetValue(const std::string& sv, TObjectInspectorItem oi) {
  const unsigned rows = RowsOf(WParent->WOType);
  if (const int position = DataFieldPosition(oi, rows); position >= 0) {
    // The value and colour of a bar come from a number or a text (a time or a colour text).
    if ((oi == oiiValueDataField || oi == oiiColorDataField) && !sv.empty()) {
      const TFieldType type = FieldType(sv);
      if (!HasField(sv) || (type != ftFloat && type != ftWideString)) return srRejected;
    }
    WDataFields[static_cast<std::size_t>(position)] = sv;
    // The whole chain from this view is redrawn, since followers filter on its field.
    RefreshChain();
    return srApplied;
  }
  switch (oi) {
    case oiiDataSource: return ChooseSource(sv);
    case oiiPrevDataObject: return ChoosePrev(sv);
    case oiiTrueText:
      WTrueText = sv;
      Hooks().SetVisComp();
      return srApplied;
    case oiiFalseText:
      WFalseText = sv;
      Hooks().SetVisComp();
      return srApplied;
    case oiiUnique:
    case oiiSorted:
    case oiiSelectFirst: {
      // Flags the kind does not show are ignored.
      if (!(rows & (oi == oiiSelectFirst ? rowSelectFirst : rowOrder))) return srIgnored;
      bool& flag = oi == oiiUnique ? WUnique : oi == oiiSorted ? WSorted : WSelectFirst;
      // Any text other than Ja turns the flag off.
      flag = sv == "Ja";
      Hooks().SetVisComp();
      return srApplied;
    }
    case oiiSortOrder: {
      if (!(rows & rowOrder)) return srIgnored;
      const int position = TWObject::PickListIndex(WSortOrderList, sv);
      if (position < 0) return srIgnored;
      // The position in WSortOrderList is taken as the TSortOrder value.
      WSortOrder = static_cast<TSortOrder>(position);
      Hooks().SetVisComp();
      return srApplied;
    }
    default: return srIgnored;
  }
}

TSetResult TWDataView::ChooseSource(const std::string& sv) {
  std::string name = sv;
  // The row shows a follower's source behind an arrow; a template copy's name may stand before it.
  if (const std::size_t arrow = name.find(ArrowPrefix); arrow != std::string::npos) name.erase(arrow, ArrowPrefix.size());
  TWDataSource* source = nullptr;
  for (const auto& [entryName, object] : WParent->WPage->WDataSourceList)
    if (entryName == name) source = dynamic_cast<TWDataSource*>(object);
  // Unknown names and the current source are both ignored.
  if (!source || source == WDataSource) return srIgnored;
  JoinSource(source);
  // The view takes the source's field list and default fields before its chain is redrawn.
  WFieldList = source->WFieldList;
  DefaultDataFields();
  RefreshChain();
  return srApplied;
}

TSetResult TWDataView::ChoosePrev(const std::string& sv) {
  TWPosPageObject* prev = nullptr;
  for (const auto& [name, object] : WParent->WPage->WPrevDataObjectList)
    if (name == sv) prev = dynamic_cast<TWPosPageObject*>(object);
  // A view cannot precede itself, and a menu entry refuses any name that is not a predecessor, the
  // empty one included.
  if (prev == WParent || (!prev && WParent->WOType == wotDataMenuItem)) return srRejected;
  if (!prev) {
    // No such predecessor: an empty choice ends the chain here; the view keeps its source.
    if (!sv.empty() || !WPrevDataObject) return srIgnored;
    // Followers are reset before the link goes, since they took their source through the chain.
    ClearNextDataObjects(*WParent);
    JoinPrev(nullptr);
    WFilterList.clear();
    Hooks().SetVisComp();
    return srApplied;
  }
  if (prev == WPrevDataObject) return srIgnored;
  // A candidate that already follows this view would close a circle; e.g. when B follows A, A
  // choosing B is rejected.
  if (IsFollower(prev, *WParent) || !prev->WDataView) return srRejected;
  JoinPrev(prev);
  // A follower shares its predecessor's source and field list.
  JoinSource(prev->WDataView->WDataSource);
  WFieldList = prev->WDataView->WFieldList;
  DefaultDataFields();
  // The followers took their source from the old chain.
  ClearNextDataObjects(*WParent);
  Hooks().SetVisComp();
  return srApplied;
}

void TWDataView::DefaultDataFields() {
  // E.g. with fields Name, Preis, Farbe, a label gets Name; a menu entry gets Name and Preis; a
  // bar chart gets Name and the first float field after it.
  std::fill(WDataFields.begin(), WDataFields.end(), std::string());
  if (WDataFields.empty() || WFieldList.empty()) return;
  WDataFields[0] = WFieldList.front();
  if (WParent->WOType == wotDataMenuItem && WDataFields.size() > 1 && WFieldList.size() > 1) {
    WDataFields[1] = WFieldList[1];
  } else if (WParent->WOType == wotDataBarChart && WDataFields.size() > 1) {
    for (std::size_t i = 1; i < WFieldList.size(); ++i) {
      if (FieldType(WFieldList[i]) == ftFloat && HasField(WFieldList[i])) {
        WDataFields[1] = WFieldList[i];
        break;
      }
    }
  }
}

void RefreshDataViewPreview(TWObject& view) {
  // Only components with view hooks are redrawn; other objects are left alone.
  if (auto* hooks = dynamic_cast<TDataViewOwner*>(&view)) hooks->SetVisComp();
}

}  // namespace zindora
