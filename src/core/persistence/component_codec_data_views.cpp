// The component objects of the data views. A view names its data source and its predecessor;
// the names are bound, and the previews drawn, after the window has been read. The list of a
// view's followers is written for the reader's information and rebuilt by the binding, never
// read.
#include "core/data/data_bar_chart.h"
#include "core/data/data_label.h"
#include "core/data/data_list_box.h"
#include "core/data/data_memo.h"
#include "core/data/data_menu_item.h"
#include "core/data/data_menu_structure.h"
#include "core/data/data_radio_group.h"
#include "core/data/data_table_view.h"
#include "core/persistence/component_codec_families.h"
#include "core/persistence/component_keys.h"

namespace zindora {

namespace {

// Writes and reads the JSON keys of the data-bound views (labels, text-entry areas, tables, list
// boxes, radio groups, bar charts, menu structures and menu items) and registers their codecs.
// Most views hold their data link in a TWDataView binding. WriteData stores the linked source and
// predecessor by name, and ReadData leaves those names in the temp-name fields for the later
// binding to resolve. Data fields are indexed slots of the binding, numbered per kind: 0 for a
// label's field, 0 to 2 for a bar chart's name, value and colour. The table view keeps its source
// name outside any binding, which is why the rename and forget hooks test for it first.
std::string NameOf(const TWObject* object) { return object ? object->WName : std::string(); }

// Data: "dataSource", "trueText", "falseText", "prevDataComponent".
void WriteData(TJSON& js, const TWDataView& b) {
  js.AddString("dataSource", NameOf(b.WDataSource));
  js.AddString("trueText", b.WTrueText);
  js.AddString("falseText", b.WFalseText);
  js.AddString("prevDataComponent", NameOf(b.WPrevDataObject));
}

// What the binding reads (GetJSON): the pending names and the texts. A read view restores its
// saved selection at its first preview.
void ReadData(TJSON& js, TWDataView& b) {
  // The names go into the temp-name fields, not the pointers, so a name that matches nothing is
  // only found out when the binding resolves it.
  js.GetString("dataSource", b.WDataSourceTempName);
  js.GetString("trueText", b.WTrueText);
  js.GetString("falseText", b.WFalseText);
  js.GetString("prevDataComponent", b.WPrevDataObjectTempName);
  // WAfterLoad is set even when none of these keys is present, so every view read here is marked.
  b.WAfterLoad = true;
}

void WriteNextList(TJSON& js, const TWDataView& b) {
  std::vector<std::string> names;
  // Followers are written by name in the order of WNextDataObjectList, and no reader in this file
  // takes the key back.
  for (const auto& entry : b.WNextDataObjectList) names.push_back(entry.second->WName);
  WriteStringArray(js, "nextDataComponentList", names);
}

void WriteDataField(TJSON& js, const char* key, const TWDataView& b, std::size_t index) {
  // The text comes from DataField(index), so the writer never indexes WDataFields itself.
  js.AddString(key, b.DataField(index));
}

void ReadDataField(TJSON& js, const char* key, TWDataView& b, std::size_t index) {
  // A slot index the view does not have leaves the key unread, so a file cannot add slots to a
  // binding.
  if (index < b.WDataFields.size()) js.GetString(key, b.WDataFields[index]);
}

// "unique", "sorted", "sortOrder" and, for list boxes and radio groups, "selectFirst".
void WriteOrder(TJSON& js, const TWDataView& b, bool selectFirst) {
  js.AddBoolean("unique", b.WUnique);
  js.AddBoolean("sorted", b.WSorted);
  WriteEnum(js, "sortOrder", b.WSortOrder);
  // Menu items pass false and so never write the key.
  if (selectFirst) js.AddBoolean("selectFirst", b.WSelectFirst);
}

void ReadOrder(TJSON& js, TWDataView& b) {
  js.GetBoolean("unique", b.WUnique);
  js.GetBoolean("sorted", b.WSorted);
  ReadEnum(js, "sortOrder", b.WSortOrder, 2);
  // Read whenever present, whatever the kind; for menu items, which never write it, the field
  // keeps its current value.
  js.GetBoolean("selectFirst", b.WSelectFirst);
}

// A selection is an entry's position or -1 for none.
void ReadItemIndex(TJSON& js, int& itemIndex) {
  int read = itemIndex;
  // Any negative value becomes -1 and any other value is kept as read: -7 gives -1 and 4 stays 4.
  // A missing key leaves the index unchanged.
  if (ReadInteger(js, "itemIndex", read)) itemIndex = read < 0 ? -1 : read;
}

void WriteDataLabel(TJSON& js, const TWDataLabel& c) {
  WriteBox(js, c);
  WriteFont(js, c);
  WriteEnum(js, "vAlign", c.WVAlign);
  js.AddBoolean("wordWrap", c.WWordWrap);
  WriteBorders(js, c);
  WriteData(js, c.Binding);
  WriteDataField(js, "dataField", c.Binding, 0);
  js.AddString("fieldValue", c.Binding.WFieldValue);
}

void ReadDataLabel(TJSON& js, TWDataLabel& c, TComponentReadExtras&) {
  ReadBox(js, c);
  ReadFont(js, c);
  ReadEnum(js, "vAlign", c.WVAlign, 3);
  js.GetBoolean("wordWrap", c.WWordWrap);
  ReadBorders(js, c);
  // ReadData runs before ReadDataField, as in the writer, and both touch only the binding, not the
  // label's box or font.
  ReadData(js, c.Binding);
  ReadDataField(js, "dataField", c.Binding, 0);
  js.GetString("fieldValue", c.Binding.WFieldValue);
}

void WriteDataMemo(TJSON& js, const TWDataMemo& c) {
  WriteBox(js, c);
  WriteFont(js, c);
  WriteMemoFields(js, c);
  WriteData(js, c.Binding);
  WriteDataField(js, "dataField", c.Binding, 0);
  js.AddString("fieldValue", c.Binding.WFieldValue);
}

void ReadDataMemo(TJSON& js, TWDataMemo& c, TComponentReadExtras&) {
  ReadBox(js, c);
  ReadFont(js, c);
  ReadMemoFields(js, c);
  ReadData(js, c.Binding);
  ReadDataField(js, "dataField", c.Binding, 0);
  js.GetString("fieldValue", c.Binding.WFieldValue);
}

void WriteDataTable(TJSON& js, const TWDataTableView& c) {
  WriteBox(js, c);
  js.AddBoolean("autoSize", c.WAutoSize);
  WriteColor(js, "textColor", c.WTextColor);
  WriteStringArray(js, "fonts", c.WFontList);
  WriteFontStyle(js, c);
  WriteEnum(js, "hAlign", c.WHAlign);
  WriteEnum(js, "vAlign", c.WVAlign);
  js.AddBoolean("wordWrap", c.WWordWrap);
  js.AddString("caption", c.WCaption);
  js.AddInteger("cellPadding", c.WCellPadding);
  js.AddInteger("cellSpacing", c.WCellSpacing);
  js.AddInteger("border", c.WBorder);
  WriteEnum(js, "borderRules", c.WBorderRules);
  WriteEnum(js, "gridLineRules", c.WGridLineRules);
  // The table view writes its source name itself, not through WriteData, so it has no predecessor
  // or data-field keys.
  js.AddString("dataSource", NameOf(c.WDataSource));
  js.AddString("trueText", c.WTrueText);
  js.AddString("falseText", c.WFalseText);
}

void ReadDataTable(TJSON& js, TWDataTableView& c, TComponentReadExtras&) {
  ReadBox(js, c);
  ReadFont(js, c);
  ReadEnum(js, "vAlign", c.WVAlign, 3);
  js.GetBoolean("wordWrap", c.WWordWrap);
  js.GetString("caption", c.WCaption);
  ReadInteger(js, "cellPadding", c.WCellPadding);
  ReadInteger(js, "cellSpacing", c.WCellSpacing);
  ReadInteger(js, "border", c.WBorder);
  ReadEnum(js, "borderRules", c.WBorderRules, 8);
  ReadEnum(js, "gridLineRules", c.WGridLineRules, 5);
  // The name waits in WDataSourceTempName for the binding, as with the other views.
  js.GetString("dataSource", c.WDataSourceTempName);
  js.GetString("trueText", c.WTrueText);
  js.GetString("falseText", c.WFalseText);
}

void WriteDataListBox(TJSON& js, const TWDataListBox& c) {
  WriteBox(js, c);
  WriteFont(js, c);
  js.AddInteger("itemIndex", c.WItemIndex);
  js.AddInteger("size", c.WSize);
  js.AddBoolean("multiSelect", c.WMultiSelect);
  WriteData(js, c.Binding);
  // The follower list sits between the data keys and the field keys; ReadDataListBox has no
  // matching step.
  WriteNextList(js, c.Binding);
  WriteDataField(js, "dataField", c.Binding, 0);
  js.AddString("fieldValue", c.Binding.WFieldValue);
  WriteOrder(js, c.Binding, true);
}

void ReadDataListBox(TJSON& js, TWDataListBox& c, TComponentReadExtras&) {
  ReadBox(js, c);
  ReadFont(js, c);
  ReadItemIndex(js, c.WItemIndex);
  ReadInteger(js, "size", c.WSize);
  js.GetBoolean("multiSelect", c.WMultiSelect);
  ReadData(js, c.Binding);
  ReadDataField(js, "dataField", c.Binding, 0);
  js.GetString("fieldValue", c.Binding.WFieldValue);
  ReadOrder(js, c.Binding);
}

void WriteDataRadioGroup(TJSON& js, const TWDataRadioGroup& c) {
  WriteBox(js, c);
  WriteFont(js, c);
  js.AddInteger("itemIndex", c.WItemIndex);
  js.AddString("group", c.WGroup);
  WriteEnum(js, "textPosition", c.WTextPosition);
  WriteData(js, c.Binding);
  WriteNextList(js, c.Binding);
  WriteDataField(js, "dataField", c.Binding, 0);
  js.AddString("fieldValue", c.Binding.WFieldValue);
  WriteOrder(js, c.Binding, true);
}

void ReadDataRadioGroup(TJSON& js, TWDataRadioGroup& c, TComponentReadExtras&) {
  ReadBox(js, c);
  ReadFont(js, c);
  ReadItemIndex(js, c.WItemIndex);
  js.GetString("group", c.WGroup);
  ReadEnum(js, "textPosition", c.WTextPosition, 2);
  ReadData(js, c.Binding);
  ReadDataField(js, "dataField", c.Binding, 0);
  js.GetString("fieldValue", c.Binding.WFieldValue);
  ReadOrder(js, c.Binding);
}

void WriteDataBarChart(TJSON& js, const TWDataBarChart& c) {
  // Passing false leaves out "valueCount" and "dataItems"; the bars come from binding slots 0, 1
  // and 2.
  WriteBarChartKeys(js, c, false);
  WriteData(js, c.Binding);
  WriteDataField(js, "nameDataField", c.Binding, 0);
  WriteDataField(js, "valueDataField", c.Binding, 1);
  WriteDataField(js, "colorDataField", c.Binding, 2);
  WriteColorArray(js, "barColors", c.WColors);
}

void ReadDataBarChart(TJSON& js, TWDataBarChart& c, TComponentReadExtras&) {
  // ReadBarChartKeys still takes "dataItems" if a file holds them, since it is shared with the
  // plain bar chart.
  ReadBarChartKeys(js, c);
  ReadData(js, c.Binding);
  ReadDataField(js, "nameDataField", c.Binding, 0);
  ReadDataField(js, "valueDataField", c.Binding, 1);
  ReadDataField(js, "colorDataField", c.Binding, 2);
  // "barColors" is read at the same place it is written, after the binding keys.
  ReadColorArray(js, "barColors", c.WColors);
}

// This wrapper only adapts ReadMenuStructureKeys to the read signature with extras.
void ReadDataMenuStructure(TJSON& js, TWDataMenuStructure& c, TComponentReadExtras&) { ReadMenuStructureKeys(js, c); }

void WriteDataMenuItem(TJSON& js, const TWDataMenuItem& c) {
  // A menu item stores only its position, with no box size or font.
  js.AddInteger("top", c.WTop);
  js.AddInteger("left", c.WLeft);
  WriteColor(js, "backgroundColor", c.WBackgroundColor);
  WriteData(js, c.Binding);
  WriteNextList(js, c.Binding);
  WriteDataField(js, "menutextDataField", c.Binding, 0);
  WriteDataField(js, "parameterDataField", c.Binding, 1);
  // The binding's WFieldValue goes out as "parameterValue", not as "fieldValue" as in the other
  // views.
  js.AddString("parameterValue", c.Binding.WFieldValue);
  WriteOrder(js, c.Binding, false);
  js.AddInteger("itemIndex", c.WItemIndex);
  js.AddString("menutextValue", c.WMenuTextValue);
  js.AddString("forbiddenChars", c.WForbiddenChars);
  js.AddString("allowedChars", c.WAllowedChars);
  js.AddInteger("maxLength", c.WMaxLength);
}

void ReadDataMenuItem(TJSON& js, TWDataMenuItem& c, TComponentReadExtras&) {
  ReadInteger(js, "top", c.WTop);
  ReadInteger(js, "left", c.WLeft);
  ReadColor(js, "backgroundColor", c.WBackgroundColor);
  ReadData(js, c.Binding);
  ReadDataField(js, "menutextDataField", c.Binding, 0);
  ReadDataField(js, "parameterDataField", c.Binding, 1);
  js.GetString("parameterValue", c.Binding.WFieldValue);
  ReadOrder(js, c.Binding);
  ReadItemIndex(js, c.WItemIndex);
  js.GetString("menutextValue", c.WMenuTextValue);
  js.GetString("forbiddenChars", c.WForbiddenChars);
  js.GetString("allowedChars", c.WAllowedChars);
  ReadInteger(js, "maxLength", c.WMaxLength);
}

// Menu structures and items are built with a position only, not the placed size CreatePlaced
// gives.
std::unique_ptr<TWPageObject> CreateDataMenuStructure(TWHTMLWindow& window) {
  return std::make_unique<TWDataMenuStructure>(window, 0, 0);
}

std::unique_ptr<TWPageObject> CreateDataMenuItem(TWHTMLWindow& window) {
  return std::make_unique<TWDataMenuItem>(window, 0, 0);
}

// A template copy names its source and predecessor with its own template path.
void RenameViewReferences(TWPageObject& component, const TReferenceRename& rename) {
  // The table view is tested first and returns, because its source name lives on the view and not
  // in a TWDataView binding.
  if (auto* table = dynamic_cast<TWDataTableView*>(&component)) {
    if (!table->WDataSourceTempName.empty()) table->WDataSourceTempName = rename(table->WDataSourceTempName);
    return;
  }
  // TWDataView::Of gives null for a component without a binding, and such a component has nothing
  // to rename.
  TWDataView* binding = TWDataView::Of(&component);
  if (!binding) return;
  // Empty names stay empty, so rename is only called for names that are actually set.
  if (!binding->WDataSourceTempName.empty()) binding->WDataSourceTempName = rename(binding->WDataSourceTempName);
  if (!binding->WPrevDataObjectTempName.empty())
    binding->WPrevDataObjectTempName = rename(binding->WPrevDataObjectTempName);
}

// A pasted view starts unbound: no source, no predecessor, no data fields, no value; a data
// text-entry area says so in its text; a selection is none.
void ForgetViewBindings(TWPageObject& component) {
  if (auto* table = dynamic_cast<TWDataTableView*>(&component)) {
    // The live link, through JoinSource, and the pending name are both cleared, so the pasted
    // table keeps no link in either form.
    table->JoinSource(nullptr);
    table->WDataSourceTempName.clear();
    return;
  }
  TWDataView* binding = TWDataView::Of(&component);
  if (!binding) return;
  binding->JoinSource(nullptr);
  binding->JoinPrev(nullptr);
  binding->WDataSourceTempName.clear();
  binding->WPrevDataObjectTempName.clear();
  // The slots are emptied, not removed, so each kind keeps its slot count for DataField and
  // ReadDataField.
  std::fill(binding->WDataFields.begin(), binding->WDataFields.end(), std::string());
  binding->WFieldValue.clear();
  if (auto* memo = dynamic_cast<TWDataMemo*>(&component)) memo->WText = "[keine Datenquelle!]";
  // Views without a selection give no item-index field; the others get -1, the same none value
  // that ReadItemIndex produces.
  if (int* index = binding->Hooks().ItemIndexField()) *index = -1;
  if (auto* item = dynamic_cast<TWDataMenuItem*>(&component)) item->WMenuTextValue.clear();
}

}  // namespace

void AddDataViewCodecs(std::vector<TComponentCodec>& codecs) {
  codecs.push_back({wotDataLabel, "dataLabel", CreatePlaced<TWDataLabel>, WriteAs<TWDataLabel, WriteDataLabel>,
                    ReadAs<TWDataLabel, ReadDataLabel>, RenameViewReferences, ForgetViewBindings});
  codecs.push_back({wotDataMemo, "dataTextArea", CreatePlaced<TWDataMemo>, WriteAs<TWDataMemo, WriteDataMemo>,
                    ReadAs<TWDataMemo, ReadDataMemo>, RenameViewReferences, ForgetViewBindings});
  codecs.push_back({wotDataTableView, "dataTable", CreatePlaced<TWDataTableView>,
                    WriteAs<TWDataTableView, WriteDataTable>, ReadAs<TWDataTableView, ReadDataTable>,
                    RenameViewReferences, ForgetViewBindings});
  codecs.push_back({wotDataListBox, "dataListBox", CreatePlaced<TWDataListBox>,
                    WriteAs<TWDataListBox, WriteDataListBox>, ReadAs<TWDataListBox, ReadDataListBox>,
                    RenameViewReferences, ForgetViewBindings});
  codecs.push_back({wotDataRadioGroup, "dataRadioGroup", CreatePlaced<TWDataRadioGroup>,
                    WriteAs<TWDataRadioGroup, WriteDataRadioGroup>, ReadAs<TWDataRadioGroup, ReadDataRadioGroup>,
                    RenameViewReferences, ForgetViewBindings});
  codecs.push_back({wotDataBarChart, "dataBarChart", CreatePlaced<TWDataBarChart>,
                    WriteAs<TWDataBarChart, WriteDataBarChart>, ReadAs<TWDataBarChart, ReadDataBarChart>,
                    RenameViewReferences, ForgetViewBindings});
  // The data menu structure is written through its TWMenuStructure base with the plain structure's
  // keys, and it uses the menu-list hooks instead of the view hooks.
  codecs.push_back({wotDataMenuStructure, "dataMenuStructure", CreateDataMenuStructure,
                    WriteAs<TWMenuStructure, WriteMenuStructureKeys>,
                    ReadAs<TWDataMenuStructure, ReadDataMenuStructure>, RenameMenuListReferences, ForgetMenuList});
  codecs.push_back({wotDataMenuItem, "dataMenuItem", CreateDataMenuItem, WriteAs<TWDataMenuItem, WriteDataMenuItem>,
                    ReadAs<TWDataMenuItem, ReadDataMenuItem>, RenameViewReferences, ForgetViewBindings});
}

}  // namespace zindora
