/*
 * The text-entry area's preview takes the binding's single value as its text and tells the project
 * that the text row changed.
 */
#include "core/data/data_memo.h"

#include "core/model/project_info.h"

namespace zindora {

TWDataMemo::TWDataMemo(TWHTMLWindow& pg, int x, int y, int w, int h)
    : TWBoundView<TWMemo>(false, false, 1, pg, wotDataMemo, x, y, w, h) {}

void TWDataMemo::SetVisComp() {
  WText = Binding.SingleValuePreview();
  WPage->PrjInfo.Notify({ckObjectChanged, this, {oiiText}});
}

}  // namespace zindora
