/*
 * The radio group's options come from its binding. ListPreview fills the values and the selection,
 * and SetVisComp mirrors them into the option items and the item list. Clicks on the design grid
 * go to the binding's SelectEntry, which redraws the followers.
 */
#include "core/data/data_radio_group.h"

#include "core/model/project_info.h"

namespace zindora {

TWDataRadioGroup::TWDataRadioGroup(TWHTMLWindow& pg, int x, int y, int w, int h)
    : TWBoundView<TWRadioGroup>(true, true, 1, pg, wotDataRadioGroup, x, y, w, h) {
  WItems.clear();
  WItemList.clear();
  WItemIndex = -1;
}

void TWDataRadioGroup::SetVisComp() {
  Binding.ListPreview();
  WItems.clear();
  for (std::size_t i = 0; i < Binding.WValues.size(); ++i)
    WItems.push_back({Binding.WValues[i], Binding.WValues[i], false, static_cast<int>(i) == WItemIndex});
  WItemList = Binding.WValues;
  WPage->PrjInfo.Notify({ckObjectChanged, this, {oiiItems, oiiItemIndex}});
}

std::vector<std::string> TWDataRadioGroup::GridRows() const {
  std::vector<std::string> rows;
  for (std::size_t i = 0; i < Binding.WValues.size(); ++i)
    rows.push_back((static_cast<int>(i) == WItemIndex ? "\U0001F518 " : "\u25EF ") + Binding.WValues[i]);
  return rows;
}

bool TWDataRadioGroup::StringGridClick(int index) { return Binding.SelectEntry(index); }

}  // namespace zindora
