#pragma once
#include "core/components/label.h"
#include "core/data/bound_view.h"

namespace zindora {

// The data text field ("DatenTextfeld"): a text field showing one value of its data source.
class TWDataLabel : public TWBoundView<TWLabel> {
public:
  TWDataLabel(TWHTMLWindow& pg, int x, int y, int w, int h);

  // The text becomes the first record's value of the data field (the first one the chain's
  // filters let through), or "[keine Datenquelle!]" without data.
  void SetVisComp() override;
};

}  // namespace zindora
