/*
 * The label's preview takes the binding's single value as its text and tells the project that the
 * text row changed.
 */
#include "core/data/data_label.h"

#include "core/model/project_info.h"

namespace zindora {

TWDataLabel::TWDataLabel(TWHTMLWindow& pg, int x, int y, int w, int h)
    : TWBoundView<TWLabel>(false, false, 1, pg, wotDataLabel, x, y, w, h) {}

void TWDataLabel::SetVisComp() {
  WText = Binding.SingleValuePreview();
  WPage->PrjInfo.Notify({ckObjectChanged, this, {oiiText}});
}

}  // namespace zindora
