/*
 * Implements the radio group component: its name, group and text position as inspector rows, and
 * its options, which are not edited through a row setter but replaced as a whole by SetItems.
 * EditItemDlgOk applies a new option list, passes it on to template copies and notifies the
 * project, and a copy receiving that propagation rebuilds its own list in TakeOverFromOriginal.
 */
#include "core/components/radio_group.h"

#include "core/model/html_window.h"
#include "core/model/object_inspector.h"
#include "core/model/project_info.h"

namespace zindora {

TWRadioGroup::TWRadioGroup(TWHTMLWindow& pg, int x, int y, int w, int h) : TWRadioGroup(pg, wotRadioGroup, x, y, w, h) {}

TWRadioGroup::TWRadioGroup(TWHTMLWindow& pg, TWebObjectType type, int x, int y, int w, int h)
    : TWPlaceableRectTextObject(pg, type, x, y, w, h) {
  WName = GetFreeWName();
  // Each new group starts in a group named after itself, so its buttons are not linked to any
  // other group's.
  WGroup = WName;
}

void TWRadioGroup::SetValueEditor(TObjectInspector& oi) {
  TWPlaceableRectTextObject::SetValueEditor(oi);
  // Kinds built on this class get no option or selection rows here.
  if (WOType == wotRadioGroup) {
    TWObjectinspectorItem& items = oi.AddRow(oiiItems, "Einträge", ItemsText());
    items.ReadOnly = true;
    items.EditStyle = esEllipsis;
    oi.AddRow(oiiSelectFirst, "Ausgewählt", SelectedText()).ReadOnly = true;
  }
  AddPickListRow(oi, oiiTextPosition, "Textposition", WTextPositionList, static_cast<int>(WTextPosition));
  oi.AddRow(oiiGroup, "Gruppe", WGroup);
}

TSetResult TWRadioGroup::SetValue(const std::string& sv, TObjectInspectorItem oi) {
  const TSetResult result = TWPlaceableRectTextObject::SetValue(sv, oi);
  switch (oi) {
    case oiiGroup: WGroup = sv; return srApplied;
    case oiiTextPosition:
      // The pick-list index is cast straight to TLeftRight, so the list order must match the
      // enumeration.
      WTextPosition = static_cast<TLeftRight>(PickListIndex(WTextPositionList, sv));
      return srApplied;
    case oiiSelectFirst:
      // The data radio group's row of this identifier is its own.
      if (WOType != wotRadioGroup) return result;
      WItemIndex = PickListIndex(WItemList, sv);
      return srApplied;
    default: return result;
  }
}

void TWRadioGroup::SetItems(std::vector<TWRadioGroupItem> items) {
  WItems = std::move(items);
  WItemList.clear();
  WItemIndex = -1;
  for (std::size_t i = 0; i < WItems.size(); ++i) {
    WItemList.push_back(WItems[i].WText);
    // When several items are marked selected the last one wins; none marked leaves -1.
    if (WItems[i].WSelected) WItemIndex = static_cast<int>(i);
  }
}

void TWRadioGroup::EditItemDlgOk(TObjectInspector& oi, std::vector<TWRadioGroupItem> items) {
  SetItems(std::move(items));
  // The options have no setter: the copies on open dependants take them over here.
  WPage->HandOnEdit(*this, ItemsText(), oiiItems);
  // Announced only after the dependants have taken the new options over.
  WPage->PrjInfo.Notify({ckObjectChanged, this, {oiiItems, oiiSelectFirst}});
  if (oi.Object() != this) return;
  oi.SetObjectsinspectorValueByItem(oiiItems, ItemsText());
  // A single blank, not an empty text, is written when nothing is selected.
  oi.SetObjectsinspectorValueByItem(oiiSelectFirst, WItemIndex < 0 ? " " : SelectedText());
}

// Overrides the TWObject overload directly, so the TWPageObject dispatch is not used for this
// class.
void TWRadioGroup::TakeOverFromOriginal(const TWObject& original, TObjectInspectorItem oi) {
  const auto* group = dynamic_cast<const TWRadioGroup*>(&original);
  // Only option edits matter here; an unchanged list is skipped so no change is announced.
  if (oi != oiiItems || !group || group->WItems == WItems) return;
  SetItems(group->WItems);
  WPage->PrjInfo.Notify({ckObjectChanged, this, {oiiItems, oiiSelectFirst}});
}

std::string TWRadioGroup::ItemsText() const {
  std::string text;
  for (std::size_t i = 0; i < WItemList.size(); ++i) text += (i == 0 ? "" : ", ") + WItemList[i];
  return text;
}

std::string TWRadioGroup::SelectedText() const {
  // An index of -1 or past the end gives an empty text.
  if (WItemIndex < 0 || static_cast<std::size_t>(WItemIndex) >= WItemList.size()) return {};
  return WItemList[static_cast<std::size_t>(WItemIndex)];
}

}  // namespace zindora
