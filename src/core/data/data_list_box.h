#pragma once
#include "core/components/list_box.h"
#include "core/data/bound_view.h"

namespace zindora {

// The data list box ("DatenAuswahlliste"): its entries are the values of its data field; it
// may precede other views, which then show the records of its selected value.
class TWDataListBox : public TWBoundView<TWListBox> {
public:
  TWDataListBox(TWHTMLWindow& pg, int x, int y, int w, int h);

  // The binding's WValues and the selection WItemIndex.
  void SetVisComp() override;
  int* ItemIndexField() override { return &WItemIndex; }

  // The user selected entry `index` on the design surface: the view and then its followers
  // follow. False when nothing changed.
  bool ListBoxClick(int index);
};

}  // namespace zindora
