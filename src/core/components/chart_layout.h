#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/base/format_settings.h"
#include "core/ports/metrics_port.h"
#include "core/components/bar_chart.h"

namespace zindora {

// Where everything of a bar chart goes: the canvas, the legend, the plot area, the value axis
// with its step lines and labels, and the bars. The chart script of a website is drawn from it,
// and the design chart sizes its bars by it, so that both show the same chart.
//
// All texts are measured in the first font of the chart's font list, at the chart's font size;
// the caller says how (without measurements every text counts as 0 pixels wide). Visible
// numbers follow the user's number format.
//
// A chart whose value axis has no extent (no values, no value above 0, or no room for the
// bars) has no scale: one step line at 0 and bars of no length.
class TChartLayout {
public:
  // Pixel figures: wide enough for any number of bars times any bar size read from a file.
  using TPx = long long;
  using TTextWidth = std::function<int(const std::string& text, const TDesignFont& font)>;

  // fontName: the installed family the chart's font list stands for (DesignFontName).
  TChartLayout(const TWBarChart& chart, const TFormatSettings& format, int pixelsPerInch, const std::string& fontName,
               const TTextWidth& textWidth);

  // The height in pixels of the chart's font: its size in points at the given resolution.
  static TPx FontPixels(const TWBarChart& chart, int pixelsPerInch);

  bool HasLegend() const { return C.WLegend; }
  bool LegendAtLeftOrRight() const { return HasLegend() && (Align == laLeft || Align == laRight); }
  bool LegendAtTopOrBottom() const { return HasLegend() && (Align == laTop || Align == laBottom); }
  bool AxisLabels() const { return C.WAxisVisible && C.WAxisLabels; }
  bool Header() const { return !C.WHeaderText.empty(); }
  bool Footer() const { return !C.WFooterText.empty(); }
  // Pixels of a value along the value axis; none without a scale.
  TPx Length(double value) const;
  // Pixels from the value axis's origin to its step line i.
  TPx StepLineOffset(TPx i) const;

  TDesignFont Font;
  TPx FontPx = 0;  // the font's height in pixels ("em")
  TPx R3 = 0;      // a third of it, rounded
  TPx C3 = 0;      // a third of it, rounded up
  TPx Margin = 0;
  TLegendAlignment Align = laRight;  // a position outside the pick list counts as the right
  bool Time = false;

  std::size_t Count = 0;        // bars: values that have a label and a colour
  std::vector<double> Plotted;  // what a bar shows: the value, or its time of day
  std::vector<std::string> ValueTexts;
  std::vector<TPx> ValW, NameW, LegNameW;  // value texts, labels, legend labels (" " + label)
  TPx MaxNameW = 0, MaxLegValW = 0, MaxLegNameW = 0;
  double MaxVal = 0;

  // The legend's box; above or below the plot it is laid out in columns.
  TPx LegendW = 0, LegendH = 0, LegendColumns = 0;
  std::vector<TPx> ColValW, ColW;

  TPx CanvasW = 0, CanvasH = 0;
  TPx Left = 0, Right = 0, Top = 0, Bottom = 0, DrawW = 0, DrawH = 0;  // the plot area

  bool Scaled = false;
  double Step = 0, PixelsPerStep = 0;
  TPx StepLineCount = 1;
  // The step labels split at the decimal separator (they line up at it), and their widths.
  std::vector<std::string> LabelInt, LabelFrac;
  std::vector<TPx> LabelIntW, LabelFracW;
  TPx MaxIntW = 0, MaxFracW = 0;

  TPx Bw = 0, Bd = 0;  // bar width and the distance between bars

private:
  TPx Width(const std::string& text) const { return TextWidth(text, Font); }
  bool GrowsWithData() const { return C.WBarWidth != 0 && C.WBarDistance != 0; }
  TPx Slots() const;

  void Measure(int pixelsPerInch, const std::string& fontName);
  void LegendAtSide();
  void CanvasWidth();
  void LegendAboveOrBelow();
  void CanvasHeight();
  void PlotArea();
  TPx LabelOverhang(TPx avail) const;
  void VerticalValueAxis();
  void HorizontalValueAxis();
  void Scale(TPx length, TPx avail);
  double StepFor(double axisMax) const;
  void StepLabels();
  void OverflowLargestUnit(std::string& label, double value) const;
  void BarSizes();

  const TWBarChart& C;
  const TFormatSettings& Format;
  TTextWidth TextWidth;
  TTimeUnit MaxUnit = tuHour;
  std::string TimeFormat, ShortFormat, TimeTemplate;
  TPx LabelCount = 0;
  double Upv = 0;  // value units per pixel
};

// The time of day of a date-time number: its fraction (of the absolute value for dates before
// the epoch); 0 for what is not a number.
double ChartTimeOfDay(double value);

// Milliseconds, seconds, minutes and hours of a value's time of day, rounded to whole
// milliseconds (indexed by TTimeUnit).
std::array<long long, 4> ChartTimeParts(double value);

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
