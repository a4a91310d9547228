/*
 * Fills the edit group's fields for adding or changing a radio option. On the group's OK it stores
 * them through the base list and, when the stored option is selected, unselects every other
 * option.
 */
#include "core/dialogs/radio_options_editor.h"

#include "core/base/trim.h"

namespace zindora {

void TRadioOptionsEditor::Add() {
  OpenGroup(true);
  // The number comes from the current count: three options give "Option 4" and "Wert 4".
  const std::string number = std::to_string(List.Count() + 1);
  Text = "Option " + number;
  Value = "Wert " + number;
  Disabled = false;
  Selected = false;
}

bool TRadioOptionsEditor::Change() {
  if (!OpenGroup(false)) return false;
  const TWRadioGroupItem& option = List.At(List.Chosen());
  Text = option.WText;
  Value = option.WValue;
  Disabled = option.WDisabled;
  Selected = option.WSelected;
  return true;
}

void TRadioOptionsEditor::GroupOk() {
  CloseGroup({Trim(Text), Trim(Value), Disabled, Selected});
  if (!Selected) return;
  // Without a choice the option went to the end.
  const int placed = List.HasChoice() ? List.Chosen() : List.Count() - 1;
  for (int i = 0; i < List.Count(); ++i)
    if (i != placed) List.At(i).WSelected = false;
}

}  // namespace zindora
