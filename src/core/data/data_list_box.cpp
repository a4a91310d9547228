/*
 * The list box hands its work to its binding: ListPreview fills its values and selection, and a
 * click selects an entry and redraws the followers.
 */
#include "core/data/data_list_box.h"

#include "core/model/project_info.h"

namespace zindora {

TWDataListBox::TWDataListBox(TWHTMLWindow& pg, int x, int y, int w, int h)
    : TWBoundView<TWListBox>(true, true, 1, pg, wotDataListBox, x, y, w, h) {}

void TWDataListBox::SetVisComp() {
  Binding.ListPreview();
  WPage->PrjInfo.Notify({ckObjectChanged, this, {oiiItems, oiiItemIndex}});
}

bool TWDataListBox::ListBoxClick(int index) { return Binding.SelectEntry(index); }

}  // namespace zindora
