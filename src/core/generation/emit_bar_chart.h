#pragma once
#include <string>

#include "core/generation/build_state.h"

namespace zindora {

class TWObject;
struct TFormatSettings;

// The bar chart (a TWBarChart) of a page: a canvas with an inline script that draws the whole
// chart with pixel coordinates worked out here (background, plot frame, legend, value axis
// with step lines and labels, category ticks and names, bars, value labels, header and
// footer), and a style rule that places the canvas. All texts are measured through the
// project's measurements in the first font of the chart's font list (without measurements
// every text counts as 0 pixels wide); visible numbers follow the user's number format.
//
// A chart whose value axis has no extent (no values, no value above 0, or no room for the
// bars) gets an empty plot area: frame, legend, category names and a single step line at 0,
// no bars. Texts inside the script's string literals are escaped for them.
void EmitBarChart(TWObject& component, TBuildState& build);

// A chart value as its labels show it: at least one integer digit, no thousands separator,
// up to 15 decimals without trailing zeros, at most 15 significant digits, the user's
// decimal separator ("12,5", "12", "0,001").
std::string ChartNumberText(double value, const TFormatSettings& format);

// A value in fixed notation with exactly `decimals` decimals (at most 15 significant digits)
// and the user's decimal separator: the step labels of a number axis.
std::string ChartFixedText(double value, int decimals, const TFormatSettings& format);

// The time of day of a date-time number written in a time format made of "hh", "nn", "ss",
// "zzz" (two-digit hours, minutes and seconds, three-digit milliseconds), ":" (the user's time
// separator) and other characters that stand for themselves.
std::string ChartTimeText(double value, const std::string& timeFormat, const TFormatSettings& format);

}  // namespace zindora
