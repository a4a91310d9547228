#include "core/components/chart_layout.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/base/css_number.h"
#include "core/base/size_unit.h"

namespace zindora {

namespace {

using TPx = TChartLayout::TPx;

constexpr double kMsPerDay = 86400000.0;
// Beyond this a figure is nonsense from a damaged file; it is clamped so that sums stay exact.
constexpr double kPxLimit = 1e15;
// The largest font height the measurements know (the same limit as the design surface's).
constexpr TPx kMaxFontPx = 16383;
// More step lines than this only come from charts millions of pixels long.
constexpr TPx kMaxStepLines = 10000;

TPx ToPx(double value) {
  if (std::isnan(value)) return 0;
  return static_cast<TPx>(std::clamp(value, -kPxLimit, kPxLimit));
}
TPx RoundPx(double value) { return ToPx(std::nearbyint(value)); }  // ties to even
TPx FloorPx(double value) { return ToPx(std::floor(value)); }
TPx CeilPx(double value) { return ToPx(std::ceil(value)); }

double Finite(double value) { return std::isfinite(value) ? value : 0.0; }

// The short way to DecimalText for a value that is no whole number: the shortest decimal text
// that reads back as the value. When it has at most 15 significant digits and at most
// `decimals` decimals, rounding the value to 15 significant digits or to `decimals` decimals
// gives just those digits: the value lies within half a unit of its last binary digit of
// them (about 1e-16 of it), well inside half a unit of their 15th digit (at least 5e-16 of
// it). False when the full rounding is needed.
bool ShortDecimalText(double value, int decimals, bool trim, std::string& text) {
  char buffer[48];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  if (ec != std::errc()) return false;
  const char* point = std::find(buffer, end, '.');
  if (point == end) return false;
  int digits = 0;
  for (const char* p = buffer; p != end; ++p)
    if (*p >= '0' && *p <= '9' && (digits > 0 || *p != '0')) ++digits;
  const auto fraction = static_cast<int>(end - point - 1);
  if (digits > 15 || fraction > decimals) return false;
  text.assign(buffer, end);
  if (!trim) text.append(static_cast<std::size_t>(decimals - fraction), '0');
  return true;
}

// The value rounded to 15 significant digits, in decimal notation with at most `decimals`
// decimals ("." as separator); trailing zeros of the fraction are dropped when `trim`.
std::string DecimalText(double value, int decimals, bool trim) {
  value = Finite(value);
  decimals = std::clamp(decimals, 0, 15);
  // A whole number of at most 15 digits is exact as it is: its digits and the zero decimals.
  if (std::fabs(value) < 1e15 && value == std::trunc(value)) {
    std::string text = std::to_string(static_cast<long long>(value));  // -0 gives "0"
    if (!trim && decimals > 0) {
      text += '.';
      text.append(static_cast<std::size_t>(decimals), '0');
    }
    return text;
  }
  if (std::string text; ShortDecimalText(value, decimals, trim, text)) return text;
  // to_chars, not printf: the process locale (which the desktop sets) must not change the point.
  char buffer[64];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14).ptr;
  const std::string scientific(buffer, end);
  const auto ePos = scientific.find('e');
  const int exponent = std::atoi(scientific.c_str() + ePos + 1);
  std::string text;
  if (exponent >= 15) {
    // More integer digits than significant ones: the 15 digits, then zeros.
    if (value < 0) text = "-";
    for (std::size_t i = 0; i < ePos; ++i)
      if (scientific[i] >= '0' && scientific[i] <= '9') text += scientific[i];
    text += std::string(static_cast<std::size_t>(exponent - 14), '0');
    if (decimals > 0) text += "." + std::string(static_cast<std::size_t>(decimals), '0');
  } else {
    // With no more than 15 significant digits printed, the binary value's noise stays out.
    const int shown = std::min(decimals, 14 - exponent);
    text.assign(buffer, std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, shown).ptr);
    if (shown < decimals) {
      if (shown == 0) text += ".";
      text += std::string(static_cast<std::size_t>(decimals - shown), '0');
    }
  }
  if (trim && text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  if (text[0] == '-' && text.find_first_of("123456789") == std::string::npos) text.erase(0, 1);
  return text;
}

std::string WithSeparator(std::string text, char decimalSeparator) {
  std::replace(text.begin(), text.end(), '.', decimalSeparator);
  return text;
}

// Appended rather than put in front: g++ 12 warns of a bogus overflow for the optimised
// "literal + string" (here and in the header and footer script).
std::string Padded(const char* zeros, long long v) {
  std::string text = zeros;
  text += std::to_string(v);
  return text;
}
std::string Two(long long v) { return Padded(v < 10 ? "0" : "", v); }
std::string Three(long long v) { return Padded(v < 10 ? "00" : v < 100 ? "0" : "", v); }

}  // namespace

double ChartTimeOfDay(double value) {
  const double a = std::fabs(Finite(value));
  return a - std::floor(a);
}

std::array<long long, 4> ChartTimeParts(double value) {
  const long long ms = std::llround(ChartTimeOfDay(value) * kMsPerDay);
  return {ms % 1000, ms / 1000 % 60, ms / 60000 % 60, ms / 3600000};
}

TChartLayout::TChartLayout(const TWBarChart& chart, const TFormatSettings& format, int pixelsPerInch,
                           const std::string& fontName, const TTextWidth& textWidth)
    : C(chart), Format(format), TextWidth(textWidth) {
  Measure(pixelsPerInch, fontName);
  LegendAtSide();
  CanvasWidth();
  LegendAboveOrBelow();
  CanvasHeight();
  PlotArea();
  if (C.WVerticalBars)
    VerticalValueAxis();
  else
    HorizontalValueAxis();
  BarSizes();
}

TChartLayout::TPx TChartLayout::FontPixels(const TWBarChart& chart, int pixelsPerInch) {
  const int points = SizeToPoints(chart.WFontUnit, chart.WFontSize);
  return std::clamp<TPx>(RoundPx(static_cast<double>(points) * pixelsPerInch / 72.0), 0, kMaxFontPx);
}

TChartLayout::TPx TChartLayout::Length(double value) const { return Scaled ? RoundPx(value / Upv) : 0; }

TChartLayout::TPx TChartLayout::StepLineOffset(TPx i) const {
  return FloorPx(static_cast<double>(i) * PixelsPerStep);
}

void TChartLayout::Measure(int pixelsPerInch, const std::string& fontName) {
  const int points = SizeToPoints(C.WFontUnit, C.WFontSize);
  FontPx = FontPixels(C, pixelsPerInch);
  R3 = RoundPx(static_cast<double>(FontPx) / 3.0);
  C3 = CeilPx(static_cast<double>(FontPx) / 3.0);
  Margin = C.WDrawAreaMargin;
  Font.Name = fontName;
  Font.SizePoints = points;
  // A legend position outside the pick list stands where a new chart's legend stands.
  Align = C.WLegendAlign >= laLeft && C.WLegendAlign <= laBottom ? C.WLegendAlign : laRight;
  Time = C.WValueType == cvtTime;

  Count = std::min({C.WDoubleValues.size(), C.WTextValues.size(), C.WColorValues.size(),
                    static_cast<std::size_t>(std::max(C.WValueCount, 0))});
  std::vector<double> values;  // as stored, made finite
  values.reserve(Count);
  for (std::size_t i = 0; i < Count; ++i) values.push_back(Finite(C.WDoubleValues[i]));
  if (Time) {
    TTimeUnit minUnit = tuMillisecond;
    TWBarChart::SetMinMaxTime(values, minUnit, MaxUnit, TimeFormat, ShortFormat, TimeTemplate);
  }
  MaxVal = 0;
  Plotted.reserve(Count);
  ValueTexts.reserve(Count);
  ValW.reserve(Count);
  NameW.reserve(Count);
  LegNameW.reserve(Count);
  for (std::size_t i = 0; i < Count; ++i) {
    // A time chart plots the time of day; its bars and labels all use it.
    Plotted.push_back(Time ? ChartTimeOfDay(values[i]) : values[i]);
    MaxVal = std::max(MaxVal, Plotted[i]);
    ValueTexts.push_back(Time ? ChartTimeText(values[i], TimeFormat, Format) : ChartNumberText(values[i], Format));
    ValW.push_back(Width(ValueTexts[i]));
    NameW.push_back(Width(C.WTextValues[i]));
    MaxNameW = std::max(MaxNameW, NameW[i]);
    LegNameW.push_back(Width(" " + C.WTextValues[i]));
    MaxLegValW = std::max(MaxLegValW, ValW[i]);
    MaxLegNameW = std::max(MaxLegNameW, LegNameW[i]);
  }
}

void TChartLayout::LegendAtSide() {
  if (!LegendAtLeftOrRight()) return;
  const auto n = static_cast<TPx>(Count);
  LegendW = MaxLegValW + MaxLegNameW + 2 * FontPx + 2 * R3;
  LegendH = n * FontPx + R3 * (n + 1);
}

TChartLayout::TPx TChartLayout::Slots() const {
  return (static_cast<TPx>(C.WBarWidth) + C.WBarDistance) * static_cast<TPx>(Count);
}

void TChartLayout::CanvasWidth() {
  CanvasW = C.WWidth;
  if (!GrowsWithData() || !C.WVerticalBars) return;
  CanvasW = 2 * Margin;
  if (C.WAxisVisible) {
    CanvasW += 5;
    if (C.WAxisLabels) {
      // Room for the widest step label: as many zeros as the largest value has integer
      // digits, and the decimals of the step width.
      const std::string integerText = DecimalText(std::trunc(MaxVal), 0, true);
      CanvasW += Width(std::string(integerText.size(), '0'));
      const std::string stepText = CssNumber(Finite(C.WStepWidth));
      const auto point = stepText.find('.');
      if (point != std::string::npos) {
        const auto digits = stepText.find('E', point) == std::string::npos ? stepText.size() - point - 1
                                                                            : stepText.find('E', point) - point - 1;
        if (digits > 0) CanvasW += Width(std::string(1, Format.DecimalSeparator) + std::string(digits, '0'));
      }
    }
  }
  if (LegendAtLeftOrRight()) CanvasW += LegendW + Margin;
  CanvasW += Slots();
}

// A legend above or below the plot takes as few rows as let it fit between the margins.
void TChartLayout::LegendAboveOrBelow() {
  if (!LegendAtTopOrBottom()) return;
  const auto n = static_cast<TPx>(Count);
  for (TPx rows = 1; rows <= n; ++rows) {
    const TPx columns = (n + rows - 1) / rows;
    std::vector<TPx> colValW(static_cast<std::size_t>(columns), 0);
    std::vector<TPx> colNameW(static_cast<std::size_t>(columns), 0);
    for (TPx k = 0; k < n; ++k) {
      const auto j = static_cast<std::size_t>(k % columns);
      colValW[j] = std::max(colValW[j], ValW[static_cast<std::size_t>(k)]);
      colNameW[j] = std::max(colNameW[j], LegNameW[static_cast<std::size_t>(k)]);
    }
    std::vector<TPx> colW(static_cast<std::size_t>(columns));
    TPx total = 2 * R3;
    for (std::size_t j = 0; j < colW.size(); ++j) {
      colW[j] = colValW[j] + colNameW[j] + (j == 0 ? 2 : 3) * FontPx;
      total += colW[j];
    }
    if (total + 2 * Margin <= CanvasW) {
      LegendW = total;
      LegendH = rows * FontPx + R3 * (rows + 1);
      LegendColumns = columns;
      ColValW = std::move(colValW);
      ColW = std::move(colW);
      return;
    }
  }
}

void TChartLayout::CanvasHeight() {
  CanvasH = C.WHeight;
  if (!GrowsWithData() || C.WVerticalBars) return;
  CanvasH = 2 * Margin;
  if (C.WAxisVisible) {
    CanvasH += 5;
    if (C.WAxisLabels) CanvasH += FontPx;
  }
  if (Header()) CanvasH += FontPx + C3;
  if (Footer()) CanvasH += FontPx + C3;
  if (LegendAtTopOrBottom()) CanvasH += LegendH + Margin;
  CanvasH += Slots();
}

void TChartLayout::PlotArea() {
  Left = Margin;
  Right = CanvasW - Margin;
  Top = Margin;
  Bottom = CanvasH - Margin;
  if (Header()) Top += FontPx + C3;
  if (Footer()) Bottom -= FontPx + C3;
  if (HasLegend()) {
    switch (Align) {
      case laLeft: Left += LegendW + Margin; break;
      case laRight: Right -= LegendW + Margin; break;
      case laTop: Top += LegendH + Margin; break;
      case laBottom: Bottom -= LegendH + Margin; break;
    }
  }
  Left += 5;
  Bottom -= 5;
  if (AxisLabels()) Bottom -= FontPx;
  DrawH = Bottom - Top;
}

// The room the value labels take at the end of the bars, when they are written along the
// value axis: every bar is checked, because a shorter bar may carry a longer text.
TChartLayout::TPx TChartLayout::LabelOverhang(TPx avail) const {
  if (MaxVal <= 0) return 0;
  TPx largest = 0;
  for (std::size_t i = 0; i < Count; ++i) {
    const TPx h = avail - ValW[i] - 4 - C3;
    const TPx over = CeilPx(static_cast<double>(h) * Plotted[i] / MaxVal) + ValW[i] + 4 + C3 - h;
    largest = std::max(largest, over);
  }
  return largest;
}

void TChartLayout::VerticalValueAxis() {
  TPx avail = DrawH - 5;
  if (C.WValueToBar) avail -= C.WValueToBarVertical ? LabelOverhang(avail) : FontPx + 4 + C3;
  const TPx labelDistance = std::max<TPx>(1, C3 + FontPx);
  LabelCount = RoundPx(static_cast<double>(DrawH) / static_cast<double>(labelDistance)) + 1;
  Scale(DrawH, avail);
  StepLabels();
  Left += MaxIntW + MaxFracW;
  DrawW = Right - Left;
}

void TChartLayout::HorizontalValueAxis() {
  if (AxisLabels()) Left += MaxNameW;
  DrawW = Right - Left;
  TPx avail = DrawW - 5;
  if (C.WValueToBar) avail -= C.WValueToBarVertical ? FontPx + 4 + C3 : LabelOverhang(avail);
  TPx labelWidth = 0;
  if (MaxVal > 0 && avail > 0) {
    const double axisMax = static_cast<double>(DrawW) * MaxVal / static_cast<double>(avail);
    labelWidth = Time ? Width(TimeTemplate) + FontPx
                      : Width(ChartNumberText(std::pow(10.0, std::ceil(std::log10(axisMax))), Format)) +
                            CeilPx(static_cast<double>(FontPx) / 0.6);
  }
  LabelCount = RoundPx(static_cast<double>(DrawW) / static_cast<double>(std::max<TPx>(1, labelWidth))) + 1;
  Scale(DrawW, avail);
  StepLabels();
}

// The axis maximum, the step and the step lines along an axis of `length` pixels, of which
// `avail` are left for the longest bar. Without a value above 0 or without room there is no
// scale: one step line at 0 and no bars.
void TChartLayout::Scale(TPx length, TPx avail) {
  Scaled = false;
  Step = 0;
  Upv = 0;
  PixelsPerStep = 0;
  StepLineCount = 1;
  if (MaxVal <= 0 || avail <= 0) return;
  const double axisMax = static_cast<double>(length) * MaxVal / static_cast<double>(avail);
  const double step = StepFor(axisMax);
  const double pps = static_cast<double>(length) / axisMax * step;
  if (!std::isfinite(step) || step <= 0 || !std::isfinite(pps) || pps <= 0) return;
  Scaled = true;
  Step = step;
  PixelsPerStep = pps;
  Upv = step / pps;
  StepLineCount = std::clamp<TPx>(FloorPx(static_cast<double>(length) / pps) + 1, 1, kMaxStepLines);
}

double TChartLayout::StepFor(double axisMax) const {
  const double given = std::fabs(Finite(C.WStepWidth));
  if (given != 0) {
    const double n = std::floor(axisMax / given);
    const double t = n * given / static_cast<double>(std::max<TPx>(1, LabelCount - 1));
    return t > given ? std::ceil(t / given) * given : given;
  }
  // Automatic: from a round start value, divide through a cycle of divisors until the
  // axis would need more labels than fit; the step is the last value that did not.
  double start = 0;
  std::vector<double> cycle;
  if (!Time) {
    start = std::pow(10.0, std::ceil(std::log10(axisMax)));
    cycle = {2, 2.5, 2};
  } else {
    switch (MaxUnit) {
      case tuHour: start = 24.0 / 24; cycle = {2, 2, 3, 2}; break;
      case tuMinute: start = 60.0 / 1440; cycle = {2, 2, 3, 5}; break;
      case tuSecond: start = 60.0 / 86400; cycle = {2, 2, 3, 5}; break;
      case tuMillisecond: {
        // An axis maximum of whole seconds has no millisecond part to start from: start at
        // one second.
        const auto ms = static_cast<double>(ChartTimeParts(axisMax)[tuMillisecond]);
        start = (ms > 0 ? std::pow(10.0, std::ceil(std::log10(ms))) : 1000.0) / kMsPerDay;
        cycle = {2, 2.5, 2, 1};
        break;
      }
    }
  }
  double s = start;
  double remembered = s;
  const auto limit = static_cast<double>(LabelCount);
  for (std::size_t k = 0; k < 4000; ++k) {
    remembered = s;
    s /= cycle[k % cycle.size()];
    if (std::floor(axisMax / s) > limit) break;
  }
  return remembered;
}

void TChartLayout::StepLabels() {
  if (!AxisLabels()) return;
  int decimals = 0;
  if (!Time) {
    const std::string stepText = ChartNumberText(Step, Format);
    const auto separator = stepText.find(Format.DecimalSeparator);
    if (separator != std::string::npos) decimals = static_cast<int>(stepText.size() - separator - 1);
  }
  const auto count = static_cast<std::size_t>(StepLineCount);
  LabelInt.reserve(count);
  LabelFrac.reserve(count);
  LabelIntW.reserve(count);
  LabelFracW.reserve(count);
  for (TPx i = 0; i < StepLineCount; ++i) {
    const double value = static_cast<double>(i) * Step;
    std::string label;
    std::string fraction;
    if (!Time) {
      label = ChartFixedText(value, decimals, Format);
      const auto separator = label.find(Format.DecimalSeparator);
      if (separator != std::string::npos) {
        fraction = label.substr(separator);
        label.erase(separator);
      }
    } else {
      label = ChartTimeText(value, ShortFormat, Format);
      if (i > 0) OverflowLargestUnit(label, value);
    }
    LabelIntW.push_back(Width(label));
    LabelFracW.push_back(Width(fraction));
    MaxIntW = std::max(MaxIntW, LabelIntW.back());
    MaxFracW = std::max(MaxFracW, LabelFracW.back());
    LabelInt.push_back(std::move(label));
    LabelFrac.push_back(std::move(fraction));
  }
}

// A time label past the largest unit shows the overflowed count in its first unit
// ("65" seconds rather than "05").
void TChartLayout::OverflowLargestUnit(std::string& label, double value) const {
  const auto parts = ChartTimeParts(value);
  const auto replace = [&label](std::size_t width, long long count) {
    if (label.size() >= width) label.replace(0, width, std::to_string(count));
  };
  switch (MaxUnit) {
    case tuMillisecond:
      if (parts[tuSecond] > 0) replace(3, parts[tuMillisecond] + 1000);
      break;
    case tuSecond:
      if (parts[tuMinute] > 0) replace(2, parts[tuSecond] + 60);
      break;
    case tuMinute:
      if (parts[tuHour] > 0) replace(2, parts[tuMinute] + 60);
      break;
    case tuHour:
      if (value >= 1) replace(2, parts[tuHour] + 24);
      break;
  }
}

void TChartLayout::BarSizes() {
  const auto n = static_cast<TPx>(Count);
  const TPx length = C.WVerticalBars ? DrawW : DrawH;
  Bw = C.WBarWidth != 0 ? C.WBarWidth : (n > 0 ? (length - n * C.WBarDistance) / n : 0);
  Bd = C.WBarDistance != 0 ? C.WBarDistance : (n > 0 ? (length - n * C.WBarWidth) / n : 0);
}

std::string ChartNumberText(double value, const TFormatSettings& format) {
  return WithSeparator(DecimalText(value, 15, true), format.DecimalSeparator);
}

std::string ChartFixedText(double value, int decimals, const TFormatSettings& format) {
  return WithSeparator(DecimalText(value, decimals, false), format.DecimalSeparator);
}

std::string ChartTimeText(double value, const std::string& timeFormat, const TFormatSettings& format) {
  const auto parts = ChartTimeParts(value);
  std::string text;
  for (std::size_t i = 0; i < timeFormat.size();) {
    const std::string_view rest = std::string_view(timeFormat).substr(i);
    if (rest.starts_with("hh")) {
      text += Two(parts[tuHour]);
      i += 2;
    } else if (rest.starts_with("nn")) {
      text += Two(parts[tuMinute]);
      i += 2;
    } else if (rest.starts_with("ss")) {
      text += Two(parts[tuSecond]);
      i += 2;
    } else if (rest.starts_with("zzz")) {
      text += Three(parts[tuMillisecond]);
      i += 3;
    } else {
      text += timeFormat[i] == ':' ? format.TimeSeparator : timeFormat[i];
      ++i;
    }
  }
  return text;
}

}  // namespace zindora
