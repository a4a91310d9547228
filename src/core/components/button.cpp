/*
 * Sets up the form button and its inspector rows; SetValue lets the base apply every edit first,
 * then stores the button's own items.
 */
#include "core/components/button.h"

#include "core/model/object_inspector.h"

namespace zindora {

TWButton::TWButton(TWHTMLWindow& pg, int x, int y, int w, int h)
    : TWPlaceableRectTextObject(pg, wotButton, x, y, w, h) {
  WName = GetFreeWName();
  WText = WName;
  WValue = WName;
}

void TWButton::SetValueEditor(TObjectInspector& oi) {
  TWPlaceableRectTextObject::SetValueEditor(oi);
  AddPickListRow(oi, oiiButtonType, "Aktion", WButtonTypeList, static_cast<int>(WButtonType));
  oi.AddRow(oiiValue, "Wert", WValue);
  AddBooleanRow(oi, oiiDisabled, "Gesperrt", WDisabled).ReadOnly = false;
}

TSetResult TWButton::SetValue(const std::string& sv, TObjectInspectorItem oi) {
  // Called for every item; its result is returned only for items this class does not handle.
  const TSetResult result = TWPlaceableRectTextObject::SetValue(sv, oi);
  switch (oi) {
    case oiiButtonType:
      WButtonType = static_cast<TSendButtonType>(PickListIndex(WButtonTypeList, sv));
      return srApplied;
    case oiiValue: WValue = sv; return srApplied;
    // Any text other than "Ja" clears WDisabled.
    case oiiDisabled: WDisabled = sv == "Ja"; return srApplied;
    default: return result;
  }
}

}  // namespace zindora
