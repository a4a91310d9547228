#pragma once
#include "core/generation/build_state.h"

namespace zindora {

// The page-script function dataBarChartSetData(name), which draws a data bar chart from the
// records of its source that pass its filters: the bars, the legend, the value axis and its
// step lines, the bars' value labels, header and footer, on a canvas sized to them. The
// function is written once per page, either for values that are numbers or for values that
// are times of day (`time`); a number axis writes `decimalSeparator` into the width it keeps
// for its labels.
TLineBuffer DataBarChartFunction(bool time, char decimalSeparator);

}  // namespace zindora
