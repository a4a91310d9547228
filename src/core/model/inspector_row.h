#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/inspector_item_id.h"
#include "core/model/value_enums.h"

namespace zindora {

// How the value cell of a row is edited.
enum TEditStyle {
  esSimple,    // typed
  esEllipsis,  // a button opens EditorProc
  esPickList,  // a drop-down offers PickList
};

// The special editor the inspector lays over the value cell while the row is current.
enum TValueEditorKind {
  vekNone,
  vekColorBox,   // colour rows
  vekTimeUnits,  // duration rows ("Cache-Zeit")
};

// One row of the object inspector, made by an object when it fills the inspector.
class TWObjectinspectorItem {
public:
  TWObjectinspectorItem(TObjectInspectorItem id, std::string name, std::string value = {});

  TObjectInspectorItem ID;
  std::string Name;   // the caption
  std::string Value;  // the value as text: what the cell shows
  TValueType ValueType = vtext;
  bool ReadOnly = false;
  std::string EditMask;
  TEditStyle EditStyle = esSimple;
  std::vector<std::string> PickList;  // a copy of the object's list, taken when the row is made
  TValueEditorKind ValueEditor = vekNone;
  std::function<void()> EditorProc;                    // called by the ellipsis button
  std::function<bool(const std::string&)> ValidateProc;  // reserved; no row sets it

  // Makes the row a read-only drop-down of `list`.
  TWObjectinspectorItem& SetPickList(std::vector<std::string> list);

  // The key filter of the row: vinteger rows accept digits, backspace and one minus sign at
  // the start; vcardinal rows digits and backspace; other rows every key. `text` is the
  // cell's text before the key, `caret` the insertion position in it.
  bool AcceptsKey(char32_t key, std::string_view text, std::size_t caret) const;
};

}  // namespace zindora
