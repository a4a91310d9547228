/*
 * Turns the records of a bound data source into pairs of menu text and parameter and keeps one
 * pair selected. The constructor lists the entry among its page's data menu entries. SetVisComp
 * runs SetDataValue, which reads the two data fields over the records the binding's filters let
 * through. Picking a menu text in the object inspector sets the binding's field value to that
 * text's parameter and redraws the followers, which filter on it.
 */
#include "core/data/data_menu_item.h"

#include <algorithm>

#include "core/base/number_text.h"
#include "core/model/object_inspector.h"
#include "core/model/project_info.h"

namespace zindora {

TWDataMenuItem::TWDataMenuItem(TWHTMLWindow& pg, int x, int y)
    : TWBoundView<TWPosPageObject>(true, true, 2, pg, wotDataMenuItem, x, y) {
  WPage->WDataMenuItemList.emplace_back(WName, this);
}

void TWDataMenuItem::SetVisComp() {
  SetDataValue();
  WPage->PrjInfo.Notify({ckObjectChanged, this, {oiiMenuTextValue}});
}

void TWDataMenuItem::SetDataValue() {
  WMenuTextValues.clear();
  WParameterValues.clear();
  const TWDataView& b = Binding;
  // Both data fields must exist in the source's table; otherwise both lists stay empty and the
  // selection falls to -1 below.
  if (b.HasField(b.DataField(0)) && b.HasField(b.DataField(1))) {
    const TMemoryTable& table = *b.WDataSource->WDataSet;
    const auto textField = static_cast<std::size_t>(table.FieldIndex(b.DataField(0)));
    const auto parameterField = static_cast<std::size_t>(table.FieldIndex(b.DataField(1)));
    const bool booleanParameter = table.FieldDefOf(parameterField).DataType == ftBoolean;
    Binding.ForEachRecord([&](const TMemoryTable& t, std::uint32_t record) {
      const TFieldValue parameter = t.Column(parameterField).Value(record);
      // With a Boolean parameter field, the menu text is the parameter shown as the true or false
      // text (empty for null) instead of the text field's value.
      std::string text = booleanParameter ? (IsNullValue(parameter) ? std::string() : b.DisplayText(parameter))
                                          : TMemoryTable::ValueText(t.Column(textField).Value(record));
      // Duplicate texts are skipped only while unsorted; with sorting on, records with texts A, A,
      // B give three entries.
      if (b.WUnique && !b.WSorted &&
          std::find(WMenuTextValues.begin(), WMenuTextValues.end(), text) != WMenuTextValues.end())
        return;
      WMenuTextValues.push_back(std::move(text));
      WParameterValues.push_back(TMemoryTable::ValueText(parameter));
    });
  }
  // Descending order reverses both lists together, so each text keeps its own parameter.
  if (b.WSorted && b.WSortOrder == soDesc) {
    std::reverse(WMenuTextValues.begin(), WMenuTextValues.end());
    std::reverse(WParameterValues.begin(), WParameterValues.end());
  }
  const int count = static_cast<int>(WParameterValues.size());
  if (count == 0) {
    WItemIndex = -1;
    WMenuTextValue.clear();
    return;
  }
  std::string& value = Binding.WFieldValue;
  // The saved index is clamped into range, e.g. index 5 with 3 entries becomes 2.
  if (b.WSelectFirst) {
    WItemIndex = std::clamp(WItemIndex, 0, count - 1);
  } else if (WItemIndex < 0 || WItemIndex >= count || WParameterValues[static_cast<std::size_t>(WItemIndex)] != value) {
    const auto it = std::find(WParameterValues.begin(), WParameterValues.end(), value);
    WItemIndex = it == WParameterValues.end() ? 0 : static_cast<int>(it - WParameterValues.begin());
  }
  // The field value that followers filter on becomes the selected parameter, not the menu text.
  value = WParameterValues[static_cast<std::size_t>(WItemIndex)];
  WMenuTextValue = WMenuTextValues[static_cast<std::size_t>(WItemIndex)];
  Binding.WAfterLoad = false;
}

void TWDataMenuItem::Clear() {
  TWBoundView<TWPosPageObject>::Clear();
  WMenuTextValues.clear();
  WParameterValues.clear();
  WItemIndex = -1;
  WMenuTextValue.clear();
}

void TWDataMenuItem::SetValueEditor(TObjectInspector& oi) {
  TWBoundView<TWPosPageObject>::SetValueEditor(oi);
  AddPickListRow(oi, oiiMenuTextValue, "Menütext", WMenuTextValues, WItemIndex);
  oi.AddRow(oiiForbiddenChars, "Verbotene Zeichen", WForbiddenChars);
  oi.AddRow(oiiAllowedChars, "Erlaubte Zeichen", WAllowedChars);
  oi.AddRow(oiiMaxLength, "Maximale Parameter-Länge", std::to_string(WMaxLength)).ValueType = vinteger;
}

TSetResult TWDataMenuItem::SetValue(const std::string& sv, TObjectInspectorItem oi) {
  const TSetResult result = TWBoundView<TWPosPageObject>::SetValue(sv, oi);
  switch (oi) {
    case oiiMenuTextValue: {
      // The text is looked up among the menu texts; an unknown text, or one without a parameter,
      // leaves the selection unchanged.
      const int position = PickListIndex(WMenuTextValues, sv);
      if (position < 0 || static_cast<std::size_t>(position) >= WParameterValues.size()) return srIgnored;
      WItemIndex = position;
      WMenuTextValue = sv;
      Binding.WFieldValue = WParameterValues[static_cast<std::size_t>(position)];
      // Followers are redrawn with the new parameter as their filter value.
      Binding.UpdateFollowers();
      return srApplied;
    }
    case oiiForbiddenChars:
    case oiiAllowedChars: {
      // Only one of the two lists is used: setting one empties the other.
      std::string& field = oi == oiiForbiddenChars ? WForbiddenChars : WAllowedChars;
      std::string& other = oi == oiiForbiddenChars ? WAllowedChars : WForbiddenChars;
      field = sv;
      // An empty list leaves the other one as it is.
      if (!field.empty()) other.clear();
      return srApplied;
    }
    case oiiMaxLength: return SetIntegerValue(sv, WMaxLength);
    default: return result;
  }
}

}  // namespace zindora
