/*
 * Builds check boxes and radio buttons on one shared base and lets the object inspector show and
 * set their group, value, caption side, checked and disabled flags. SetValue first passes the row
 * to the base, then replaces its result for the rows this class owns.
 */
#include "core/components/check_box.h"

#include "core/model/object_inspector.h"

namespace zindora {

TWCheckableObject::TWCheckableObject(TWHTMLWindow& pg, TWebObjectType type, int x, int y, int w, int h)
    : TWPlaceableRectTextObject(pg, type, x, y, w, h) {
  // The free name is taken once and copied into caption and value, so a new box starts with all
  // three equal.
  WName = GetFreeWName();
  WText = WName;
  WValue = WName;
}

void TWCheckableObject::SetValueEditor(TObjectInspector& oi) {
  TWPlaceableRectTextObject::SetValueEditor(oi);
  oi.AddRow(oiiGroup, "Gruppe", WGroup);
  oi.AddRow(oiiValue, "Wert", WValue);
  AddPickListRow(oi, oiiTextPosition, "Textposition", WTextPositionList, static_cast<int>(WTextPosition));
  AddBooleanRow(oi, oiiChecked, "Ausgewählt", WChecked).ReadOnly = false;
  AddBooleanRow(oi, oiiDisabled, "Gesperrt", WDisabled).ReadOnly = false;
}

TSetResult TWCheckableObject::SetValue(const std::string& sv, TObjectInspectorItem oi) {
  const TSetResult result = TWPlaceableRectTextObject::SetValue(sv, oi);
  switch (oi) {
    case oiiGroup: WGroup = sv; return srApplied;
    case oiiValue: WValue = sv; return srApplied;
    case oiiTextPosition:
      WTextPosition = static_cast<TLeftRight>(PickListIndex(WTextPositionList, sv));
      return srApplied;
    // Only the exact text "Ja" checks the box; any other text, an empty one included, unchecks it.
    case oiiChecked: WChecked = sv == "Ja"; return srApplied;
    case oiiDisabled: WDisabled = sv == "Ja"; return srApplied;
    default: return result;
  }
}

TWCheckBox::TWCheckBox(TWHTMLWindow& pg, int x, int y, int w, int h)
    : TWCheckableObject(pg, wotCheckBox, x, y, w, h) {}

TWRadioButton::TWRadioButton(TWHTMLWindow& pg, int x, int y, int w, int h)
    : TWCheckableObject(pg, wotRadioButton, x, y, w, h) {}

}  // namespace zindora
