#pragma once
#include <string>
#include <vector>

#include "core/components/radio_group.h"
#include "core/dialogs/item_list.h"

namespace zindora {

// What the options dialog of a radio group decides: the options in order, the group "Optionsfeld
// bearbeiten" that adds one or changes the chosen one, and at most one selected option.
class TRadioOptionsEditor : public TGroupedItemList<TWRadioGroupItem> {
public:
  explicit TRadioOptionsEditor(std::vector<TWRadioGroupItem> options) : TGroupedItemList(std::move(options)) {}

  const std::vector<TWRadioGroupItem>& Options() const { return List.All(); }

  // "Hinzufügen": the group opens on "Option n" and "Wert n" (n: one more than the options),
  // neither box checked.
  void Add();
  // "Ändern": the group opens on the chosen option. False without a choice.
  bool Change();

  // The group's fields.
  std::string Text;
  std::string Value;
  bool Disabled = false;
  bool Selected = false;

  // The group's "OK": both fields trimmed, the option added after the chosen one (at the end
  // when none is chosen) or the chosen one changed; a selected option leaves every other one
  // unselected. The group closes.
  void GroupOk();
};

}  // namespace zindora
