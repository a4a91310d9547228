/*
 * Keeps a bar chart component's settings and data, its inspector rows and the size it needs on the
 * page. SetValueEditor builds the rows and SetValue writes them back. For the bar width and gap,
 * SetValue also recomputes the chart's extent along the bars through DesignBarSizing, which
 * measures the design chart with the project's metrics. The data lives in three parallel arrays of
 * labels, values and colours. SetDataItems, TakeOverFromOriginal and Clear replace these arrays
 * and tell the project that the data row changed. SetMinMaxTime derives the time units and format
 * strings for time-valued data.
 */
#include "core/components/bar_chart.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/base/number_text.h"
#include "core/components/chart_layout.h"
#include "core/model/html_window.h"
#include "core/model/object_inspector.h"
#include "core/model/project_info.h"

namespace zindora {

namespace {

// Brings a size computed in 64 bits into int range; for example 3000000000 gives INT_MAX, so an
// oversized layout saturates instead of wrapping.
int ClampToInt(long long value) {
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

}  // namespace

TWBarChart::TWBarChart(TWHTMLWindow& pg, int x, int y, int w, int h) : TWBarChart(pg, wotBarChart, x, y, w, h) {}

TWBarChart::TWBarChart(TWHTMLWindow& pg, TWebObjectType type, int x, int y, int w, int h)
    : TWPlaceableRectTextObject(pg, type, x, y, w, h) {
  // Only a plain bar chart draws a free name here; a chart built through this constructor with
  // another type does not.
  if (WOType == wotBarChart) WName = GetFreeWName();
}

void TWBarChart::SetValueEditor(TObjectInspector& oi) {
  TWPlaceableRectTextObject::SetValueEditor(oi);
  // Adds a yes/no row the user may change.
  const auto yesNo = [&](TObjectInspectorItem id, const std::string& caption, bool value) {
    AddBooleanRow(oi, id, caption, value).ReadOnly = false;
  };
  yesNo(oiiVerticalBars, "Senkrechte Balken", WVerticalBars);
  yesNo(oiiAxisVisible, "Achsen anzeigen", WAxisVisible);
  oi.AddRow(oiiHeaderText, "Kopfzeile", WHeaderText);
  oi.AddRow(oiiFooterText, "Fußzeile", WFooterText);
  yesNo(oiiBarLabels, "Achsentext anzeigen", WAxisLabels);
  oi.AddRow(oiiStepWidth, "Schrittweite", FloatToStr(WStepWidth, FormatSettings()));
  AddColorRow(oi, oiiStepLineColor, "Abschnittslinienfarbe", WStepLineColor);
  yesNo(oiiStepLabels, "Schrittweitentext", WStepLabels);
  oi.AddRow(oiiStepLabelUnitText, "Zusatztext für Werte", WStepLabelUnitText);
  yesNo(oiiValueToBar, "Balkentext", WValueToBar);
  yesNo(oiiValueToBarVertical, "Balkentext vertikal", WValueToBarVertical);
  oi.AddRow(oiiBarDistance, "Balkenabstand", std::to_string(WBarDistance));
  oi.AddRow(oiiBarWidth, "Balkenbreite", std::to_string(WBarWidth));
  oi.AddRow(oiiMargin, "Seitenabstand", std::to_string(WDrawAreaMargin));
  // A data bar chart shows neither the data row nor its value type. Elsewhere the data row cannot
  // be typed into: its ellipsis is the way to change it, since SetValue has no case for it.
  if (WOType != wotDataBarChart) {
    TWObjectinspectorItem& data = oi.AddRow(oiiDataValues, "Daten", DataValuesText());
    data.ReadOnly = true;
    data.EditStyle = esEllipsis;
    AddPickListRow(oi, oiiValueType, "Daten-Typ", WValueTypeList, static_cast<int>(WValueType));
  }
  yesNo(oiiLegend, "Legende", WLegend);
  AddColorRow(oi, oiiLegendBackgroundColor, "Legenden-Hintergrundfarbe", WLegendBackgroundColor);
  AddPickListRow(oi, oiiLegendAlign, "Legenden-Position", WLegendAlignList, static_cast<int>(WLegendAlign))
      .ReadOnly = false;
}

TSetResult TWBarChart::SetValue(const std::string& sv, TObjectInspectorItem oi) {
  // The base class handles the common rows first; its result is what the size rows and any row not
  // listed below return.
  const TSetResult result = TWPlaceableRectTextObject::SetValue(sv, oi);
  // Any text other than "Ja" sets a yes/no value to false.
  const bool yes = sv == "Ja";
  switch (oi) {
    // Width is the side along vertical bars and height the side along horizontal ones. Clearing
    // the gap there keeps the size the user set, because DesignBarSizing leaves the extent alone
    // when the gap is zero.
    case oiiHeight:
    case oiiWidth:
      // A size given along the bars makes the gap automatic.
      if (result == srApplied && (oi == oiiWidth) == WVerticalBars && WBarWidth != 0 && WBarDistance != 0)
        WBarDistance = 0;
      return result;
    case oiiBarDistance: {
      const TSetResult stored = SetIntegerValue(sv, WBarDistance);
      if (stored != srApplied) return stored;
      // Setting the gap to zero while the width is also zero gives bars 20 wide (vertical) or 15
      // (horizontal); the extent is then recomputed.
      if (WBarDistance == 0 && WBarWidth == 0) WBarWidth = WVerticalBars ? 20 : 15;
      TakeRedrawnExtent();
      return srApplied;
    }
    case oiiBarWidth: {
      const TSetResult stored = SetIntegerValue(sv, WBarWidth);
      if (stored != srApplied) return stored;
      // Likewise, setting the width to zero with no gap gives a gap of 5 (vertical) or 4
      // (horizontal).
      if (WBarWidth == 0 && WBarDistance == 0) WBarDistance = WVerticalBars ? 5 : 4;
      TakeRedrawnExtent();
      return srApplied;
    }
    case oiiMargin: return SetIntegerValue(sv, WDrawAreaMargin);
    case oiiStepWidth: {
      const auto value = TryStrToFloat(sv, FormatSettings());
      // Text that does not parse as a number in the project's format is rejected and the step
      // width is kept.
      if (!value) return srRejected;
      WStepWidth = *value;
      return srApplied;
    }
    case oiiStepLineColor: WStepLineColor = ColorFromRowText(sv); return srApplied;
    case oiiLegendBackgroundColor: WLegendBackgroundColor = ColorFromRowText(sv); return srApplied;
    // Any text other than "Zahl" selects time values.
    case oiiValueType: WValueType = sv == "Zahl" ? cvtNumber : cvtTime; return srApplied;
    case oiiHeaderText: WHeaderText = sv; return srApplied;
    case oiiFooterText: WFooterText = sv; return srApplied;
    case oiiStepLabelUnitText: WStepLabelUnitText = sv; return srApplied;
    case oiiVerticalBars: WVerticalBars = yes; return srApplied;
    case oiiAxisVisible: WAxisVisible = yes; return srApplied;
    case oiiBarLabels: WAxisLabels = yes; return srApplied;
    case oiiStepLabels: WStepLabels = yes; return srApplied;
    case oiiValueToBar: WValueToBar = yes; return srApplied;
    case oiiValueToBarVertical: WValueToBarVertical = yes; return srApplied;
    case oiiLegend: WLegend = yes; return srApplied;
    case oiiLegendAutoSize: WLegendAutoSize = yes; return srApplied;
    case oiiLegendWidth: return SetIntegerValue(sv, WLegendWidth);
    case oiiLegendHeight: return SetIntegerValue(sv, WLegendHeight);
    case oiiLegendAlign:
      // The alignment is the position of the text in its pick list.
      WLegendAlign = static_cast<TLegendAlignment>(PickListIndex(WLegendAlignList, sv));
      return srApplied;
    default: return result;  // the values come from the bar values dialog only
  }
}

void TWBarChart::Clear() {
  // The data is emptied and its row announced before the base class clears the rest.
  WValueCount = 0;
  WTextValues.clear();
  WDoubleValues.clear();
  WColorValues.clear();
  WPage->PrjInfo.Notify({ckObjectChanged, this, {oiiDataValues}});
  TWPlaceableRectTextObject::Clear();
}

std::string TWBarChart::DataValuesText() const {
  std::string text;
  // Labels are joined with ", ", so "Jan" and "Feb" give "Jan, Feb"; no labels give empty text.
  for (std::size_t i = 0; i < WTextValues.size(); ++i) {
    if (i > 0) text += ", ";
    text += WTextValues[i];
  }
  return text;
}

std::vector<TWBarChartDataItem> TWBarChart::DataItems() const {
  // Arrays of different lengths are cut to the shortest, so every item has a label, a value and a
  // colour.
  const std::size_t count = std::min({WTextValues.size(), WDoubleValues.size(), WColorValues.size()});
  std::vector<TWBarChartDataItem> items(count);
  for (std::size_t i = 0; i < count; ++i) items[i] = {WTextValues[i], WDoubleValues[i], WColorValues[i]};
  return items;
}

void TWBarChart::SetDataItems(const std::vector<TWBarChartDataItem>& items) {
  // The count follows the items, and the three arrays are rebuilt in step.
  WValueCount = static_cast<int>(items.size());
  WTextValues.clear();
  WDoubleValues.clear();
  WColorValues.clear();
  for (const TWBarChartDataItem& item : items) {
    WTextValues.push_back(item.WText);
    WDoubleValues.push_back(item.WValue);
    WColorValues.push_back(item.WColor);
  }
  // The dialog's OK is an edit like a committed row: dependants follow.
  WPage->HandOnEdit(*this, DataValuesText(), oiiDataValues);
  ValuesChanged();
}

void TWBarChart::TakeOverFromOriginal(const TWObject& original, TObjectInspectorItem oi) {
  const auto* chart = dynamic_cast<const TWBarChart*>(&original);
  // Takes over only the data values row, and only from another bar chart; anything else is
  // ignored.
  if (oi != oiiDataValues || !chart) return;
  WValueCount = chart->WValueCount;
  WTextValues = chart->WTextValues;
  WDoubleValues = chart->WDoubleValues;
  WColorValues = chart->WColorValues;
  // The values have no setter, so the copy's view learns of the change here.
  ValuesChanged();
}

void TWBarChart::ValuesChanged() { WPage->PrjInfo.Notify({ckObjectChanged, this, {oiiDataValues}}); }

void TWBarChart::SetMinMaxTime(TTimeUnit& minTimeUnit, TTimeUnit& maxTimeUnit, std::string& timeFormatString,
                               std::string& shortTimeFormatString, std::string& tempTimeFormatString) const {
  SetMinMaxTime(WDoubleValues, minTimeUnit, maxTimeUnit, timeFormatString, shortTimeFormatString,
                tempTimeFormatString);
}

void TWBarChart::SetMinMaxTime(const std::vector<double>& values, TTimeUnit& minTimeUnit, TTimeUnit& maxTimeUnit,
                               std::string& timeFormatString, std::string& shortTimeFormatString,
                               std::string& tempTimeFormatString) {
  // Starting at hours for the minimum and milliseconds for the maximum, each value can lower the
  // minimum to its smallest nonzero part and raise the maximum to its largest.
  int minUnit = tuHour;
  int maxUnit = tuMillisecond;
  bool anyTimePart = false;
  for (const double value : values) {
    if (ChartTimeOfDay(value) != 0.0) anyTimePart = true;
    const auto parts = ChartTimeParts(value);
    // The inner loops look only below the current minimum and above the current maximum. The
    // downward loop's last hit is the smallest nonzero unit.
    if (minUnit > tuMillisecond)
      for (int u = minUnit - 1; u >= tuMillisecond; --u)
        if (parts[static_cast<std::size_t>(u)] != 0) minUnit = u;
    if (maxUnit < tuHour)
      for (int u = maxUnit + 1; u <= tuHour; ++u)
        if (parts[static_cast<std::size_t>(u)] != 0) maxUnit = u;
  }
  // Without any time-of-day part, including with no values at all, the range is minutes to hours.
  if (!anyTimePart) {
    minUnit = tuMinute;
    maxUnit = tuHour;
  }
  minTimeUnit = static_cast<TTimeUnit>(minUnit);
  maxTimeUnit = static_cast<TTimeUnit>(maxUnit);
  // When values have a time-of-day part but no unit holds a nonzero part, the range stays inverted
  // and the three strings are left unchanged.
  if (maxUnit < minUnit) return;

  // Parts go from the largest unit down. The highest part has no separator, milliseconds get a
  // comma and the others a colon. Only the two largest units go into the short format and the
  // sample, so seconds to hours give "hh:nn:ss", "hh:nn" and "88:88". The full format starts
  // afresh only at the hour part; otherwise parts are appended to the passed strings.
  for (int u = maxUnit; u >= minUnit; --u) {
    const bool highest = u == maxUnit;
    const bool shortPart = u >= maxUnit - 1;
    const std::string separator = highest ? "" : (u == tuMillisecond ? "," : ":");
    std::string part;
    std::string sample;
    switch (u) {
      case tuHour: part = "hh"; sample = "88"; break;
      case tuMinute: part = separator + "nn"; sample = separator + "88"; break;
      case tuSecond: part = separator + "ss"; sample = separator + "88"; break;
      default: part = separator + "zzz"; sample = separator + "888"; break;
    }
    if (u == tuHour)
      timeFormatString = part;
    else
      timeFormatString += part;
    if (shortPart) {
      shortTimeFormatString += part;
      tempTimeFormatString += sample;
    }
  }
}

TBarSizing TWBarChart::DesignBarSizing() const {
  TBarSizing layout;
  // By default the extent is the current size along the bars: the width for vertical bars, the
  // height for horizontal ones.
  layout.Extent = WVerticalBars ? WWidth : WHeight;
  TMetrics* metrics = Metrics();
  const long long count = WValueCount;
  // Without metrics, with no values, or with both width and gap zero, the layout carries only the
  // current extent.
  if (!metrics || count < 1 || (WBarWidth == 0 && WBarDistance == 0)) return layout;
  if (WBarDistance == 0) {
    layout.BarThickness = WBarWidth;  // spread over the unchanged extent
    return layout;
  }

  // The design chart is the chart the website draws; its frame pen is 1 pixel wide and it
  // has no bevel, so its client area is the whole control.
  const TChartLayout chart(*this, WPage->PrjInfo.FormatSettings, metrics->PixelsPerInch(),
                           DesignFontName(WFontList, metrics),
                           [metrics](const std::string& text, const TDesignFont& font) {
                             return metrics->TextWidth(text, font);
                           });
  constexpr long long kFramePen = 1;
  // The fixed part covers both margins, the frame pen on each side and two pixels per value, plus
  // any legend, step labels and header or footer added below.
  long long fixedPart = 2LL * WDrawAreaMargin + 2 * kFramePen + 2 * count;
  // A legend that is not sized automatically keeps its stored size.
  if (WVerticalBars && chart.LegendAtLeftOrRight()) fixedPart += WLegendAutoSize ? chart.LegendW : WLegendWidth;
  if (!WVerticalBars && chart.LegendAtTopOrBottom()) fixedPart += WLegendAutoSize ? chart.LegendH : WLegendHeight;
  if (WAxisVisible) fixedPart += chart.MaxIntW + chart.MaxFracW + 4;  // the widest step label
  if (!WVerticalBars) {
    // Header and footer lines count only for horizontal bars, where the extent is the height.
    if (chart.Header()) fixedPart += chart.FontPx + 1;
    if (chart.Footer()) fixedPart += chart.FontPx + 1;
  }

  // With a fixed bar width the extent follows. For example, margin 10, three values, gap 5, width
  // 20, vertical bars, no legend and hidden axes give a fixed part of 20+2+6=28 and an extent of
  // 28+2*5+4*20=118.
  if (WBarWidth != 0) {
    layout.Extent = ClampToInt(fixedPart + (count - 1) * WBarDistance + (count + 1) * WBarWidth);
    layout.BarThickness = WBarWidth;
  } else {
    // With the bar width zero, the thickness comes from the current extent. With the same example
    // at width 200, (200-28-10)/4 gives 40 after integer division; a negative result becomes 0.
    const long long inner = WVerticalBars ? WWidth : WHeight;
    layout.BarThickness = ClampToInt(std::max(0LL, (inner - fixedPart - WBarDistance * (count - 1)) / (count + 1)));
  }
  return layout;
}

// Writes the computed extent back to the width or height. When DesignBarSizing returns early or
// the gap is zero, the extent is the current one and nothing changes.
void TWBarChart::TakeRedrawnExtent() {
  if (!Metrics()) return;  // no design chart to measure
  (WVerticalBars ? WWidth : WHeight) = DesignBarSizing().Extent;
}

}  // namespace zindora
