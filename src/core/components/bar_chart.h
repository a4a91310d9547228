#pragma once
#include <string>
#include <vector>

#include "core/base/color.h"
#include "core/components/rect_text_object.h"

namespace zindora {

// Whether the values of a chart are numbers or times of day (stored as 0 and 1).
enum TChartValueType : int { cvtNumber, cvtTime };

// The parts of a time of day, smallest first.
enum TTimeUnit : int { tuMillisecond, tuSecond, tuMinute, tuHour };

// Where a chart's legend stands (stored as 0 to 3).
enum TLegendAlignment : int { laLeft, laRight, laTop, laBottom };

// One value as the bar values dialog handles it.
class TWBarChartDataItem {
public:
  std::string WText;  // the bar's label
  double WValue = 0.0;
  TColor WColor = clGray;

  bool operator==(const TWBarChartDataItem&) const = default;
};

// How the design chart sizes its bars: its extent along the bars (the width for upright bars,
// the height for lying ones) and the thickness of a bar.
struct TBarSizing {
  int Extent = 0;
  int BarThickness = 0;  // 0: the chart spreads the bars by itself
};

// A bar chart with typed-in values ("Balkendiagramm"); the data bar chart derives from it.
// The three value arrays always have WValueCount entries.
class TWBarChart : public TWPlaceableRectTextObject {
public:
  TWBarChart(TWHTMLWindow& pg, int x, int y, int w, int h);

  bool WVerticalBars = true;
  bool WAxisVisible = true;
  bool WAxisLabels = true;
  std::string WHeaderText;  // none when empty
  std::string WFooterText;  // none when empty
  double WStepWidth = 0.0;  // 0: automatic
  TColor WStepLineColor = clGray;
  bool WStepLabels = true;
  std::string WStepLabelUnitText;
  bool WValueToBar = true;
  bool WValueToBarVertical = false;
  int WBarDistance = 0;  // 0: automatic
  int WBarWidth = 20;    // 0: automatic
  int WDrawAreaMargin = 10;
  int WValueCount = 0;
  TChartValueType WValueType = cvtNumber;
  std::vector<std::string> WValueTypeList{"Zahl", "Zeit"};
  std::vector<std::string> WTextValues;  // bar labels
  std::vector<double> WDoubleValues;     // for cvtTime date-time numbers whose fraction is the time of day
  std::vector<TColor> WColorValues;
  bool WLegend = true;
  bool WLegendAutoSize = true;
  int WLegendWidth = 100;
  int WLegendHeight = 200;
  TLegendAlignment WLegendAlign = laRight;
  std::vector<std::string> WLegendAlignList{"Links", "Rechts", "Oben", "Unten"};
  TColor WLegendBackgroundColor = clWhite;

  // The chart's rows ("Daten" and "Daten-Typ" not for data bar charts).
  void SetValueEditor(TObjectInspector& oi) override;
  // Whole-number and real rows reject other text. An explicit size along the bars makes the
  // gap automatic when width and gap were both set; a bar width or gap never leaves both at
  // 0, and after either the extent along the bars follows the redrawn chart.
  TSetResult SetValue(const std::string& sv, TObjectInspectorItem oi) override;

  // Drops all values, then the base's Clear.
  void Clear() override;

  // The labels joined by ", ": the value of the "Daten" row.
  std::string DataValuesText() const;
  // The values as the bar values dialog lists them, in order.
  std::vector<TWBarChartDataItem> DataItems() const;
  // Takes the values of a bar values dialog closed with OK: the arrays are rebuilt in list
  // order, the page is marked modified, and the change reaches open dependants (as
  // oiiDataValues) and the views.
  void SetDataItems(const std::vector<TWBarChartDataItem>& items);

  // A template copy takes the values of the chart it copies when a values edit is handed on.
  void TakeOverFromOriginal(const TWObject& original, TObjectInspectorItem oi) override;

  // The time units present in the values and the label formats of a time axis (below).
  void SetMinMaxTime(TTimeUnit& minTimeUnit, TTimeUnit& maxTimeUnit, std::string& timeFormatString,
                     std::string& shortTimeFormatString, std::string& tempTimeFormatString) const;
  // For time values: minTimeUnit and maxTimeUnit receive the smallest and largest unit in
  // which any value's time of day is not zero (minutes to hours when no value has a time
  // part). When the largest lies below the smallest the strings stay as passed; otherwise
  // timeFormatString becomes the format from the largest to the smallest unit ("hh:nn:ss",
  // "ss,zzz"), and the two highest units are appended to shortTimeFormatString and, as the
  // digit sample "88:88" or "88,888" for measuring labels, to tempTimeFormatString. Callers
  // pass the strings empty.
  static void SetMinMaxTime(const std::vector<double>& values, TTimeUnit& minTimeUnit, TTimeUnit& maxTimeUnit,
                            std::string& timeFormatString, std::string& shortTimeFormatString,
                            std::string& tempTimeFormatString);

  // The bar sizing of the design chart, from the chart's layout (TChartLayout) measured
  // through the platform. With both bar width and gap set the extent grows with the values;
  // otherwise it is the current one. Without values or measurements nothing is sized.
  TBarSizing DesignBarSizing() const;

protected:
  // For the data bar chart, which takes its own name.
  TWBarChart(TWHTMLWindow& pg, TWebObjectType type, int x, int y, int w, int h);

private:
  // The extent along the bars is taken from the redrawn design chart.
  void TakeRedrawnExtent();
  void ValuesChanged();
};

}  // namespace zindora
