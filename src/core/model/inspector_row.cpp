/*
 * Builds inspector rows and filters the keys typed into a row's value cell by the row's value
 * type.
 */
#include "core/model/inspector_row.h"

namespace zindora {

TWObjectinspectorItem::TWObjectinspectorItem(TObjectInspectorItem id, std::string name,
                                             std::string value)
    : ID(id), Name(std::move(name)), Value(std::move(value)) {}

TWObjectinspectorItem& TWObjectinspectorItem::SetPickList(std::vector<std::string> list) {
  PickList = std::move(list);
  // A pick-list row is read-only, so its value can only be chosen from the list.
  EditStyle = esPickList;
  ReadOnly = true;
  return *this;
}

bool TWObjectinspectorItem::AcceptsKey(char32_t key, std::string_view text, std::size_t caret) const {
  constexpr char32_t backspace = 8;
  if (ValueType != vinteger && ValueType != vcardinal) return true;
  if (key == backspace) return true;
  if (key >= U'0' && key <= U'9')  // nothing goes in front of the minus sign
    return !(caret == 0 && !text.empty() && text.front() == '-');
  // Example: for text "12" with the caret at 0, '-' is accepted; for text "-12" it is refused
  // because a minus is already there.
  if (ValueType == vinteger && key == U'-')
    return caret == 0 && text.find('-') == std::string_view::npos;
  return false;
}

}  // namespace zindora
