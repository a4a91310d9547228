#pragma once
#include <string>

#include "core/generation/build_state.h"

namespace zindora {

class TWObject;

// The bar chart (a TWBarChart) of a page: a canvas with an inline script that draws the whole
// chart with the pixel coordinates of its layout (TChartLayout: background, plot frame, legend,
// value axis with step lines and labels, category ticks and names, bars, value labels, header
// and footer), and a style rule that places the canvas. Texts are measured through the
// project's measurements.
//
// A chart whose value axis has no extent (no values, no value above 0, or no room for the
// bars) gets an empty plot area: frame, legend, category names and a single step line at 0,
// no bars. Texts inside the script's string literals are escaped for them.
void EmitBarChart(TWObject& component, TBuildState& build);

}  // namespace zindora
