#pragma once
#include "core/components/memo.h"
#include "core/data/bound_view.h"

namespace zindora {

// The data text-entry area ("DatenTextbereich"): a text-entry area showing one value of its
// data source.
class TWDataMemo : public TWBoundView<TWMemo> {
public:
  TWDataMemo(TWHTMLWindow& pg, int x, int y, int w, int h);

  // As the data text field.
  void SetVisComp() override;
};

}  // namespace zindora
