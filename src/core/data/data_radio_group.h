#pragma once
#include <string>
#include <vector>

#include "core/components/radio_group.h"
#include "core/data/bound_view.h"

namespace zindora {

// The data radio group ("DatenOptionsschaltergruppe"): one option per value of its data field;
// it may precede other views like the data list box.
class TWDataRadioGroup : public TWBoundView<TWRadioGroup> {
public:
  // No options and no selection until the data gives them.
  TWDataRadioGroup(TWHTMLWindow& pg, int x, int y, int w, int h);

  // The binding's WValues become the options; WItemIndex is the selection.
  void SetVisComp() override;
  int* ItemIndexField() override { return &WItemIndex; }

  // The rows of the design grid: the selected option behind "🔘 ", the others behind "◯ ".
  std::vector<std::string> GridRows() const;

  // The user selected row `index` of the design grid; as the data list box's click.
  bool StringGridClick(int index);
};

}  // namespace zindora
