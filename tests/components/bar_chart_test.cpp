/*
 * Tests the design-time bar chart. They cover a new chart's defaults and inspector rows, and how
 * typed values are accepted, normalised or refused with a beep. They cover the rule that bar width
 * and gap are never both automatic, and the resizing of the extent along the bars from a chart
 * laid out with the fixture's fake measures. They also cover the values dialog model, its change
 * notices and how values reach template copies, and the static SetMinMaxTime, which picks time
 * units and formats. Charts are placed through Place and edited through Enter and RowValue.
 */
#include <gtest/gtest.h>

#include "components/placed_kind_fixture.h"
#include "core/components/bar_chart.h"

using namespace zindora;
using namespace zindora::test;

namespace {

// The data bar chart's part of the bar chart: it takes its own name and its values come from data.
class TDataBarChart : public TWBarChart {
public:
  // Passes wotDataBarChart to the base. The tests below show that this kind gets an empty name and
  // no data or value-type rows.
  TDataBarChart(TWHTMLWindow& pg, int x, int y, int w, int h) : TWBarChart(pg, wotDataBarChart, x, y, w, h) {}
};

// A date-time number: whole days plus the time of day.
double Time(int days, int h, int m, int s, int ms = 0) {
  // Converts the time of day to milliseconds and divides by 86,400,000 milliseconds per day.
  // Time(0, 10, 30, 0) gives 37,800,000 / 86,400,000 = 0.4375.
  return days + (((h * 60.0 + m) * 60.0 + s) * 1000.0 + ms) / 86400000.0;
}

class BarChartTest : public PlacedKindTest {
protected:
  // Each call places a new 300 × 200 chart at 10,20 on the fixture's page, so repeated calls yield
  // Balkendiagramm1, Balkendiagramm2 and so on.
  TWBarChart& Chart() { return Place<TWBarChart>(10, 20, 300, 200); }
  // Three values; with the fake's 9-point font, labels of 4, 3 and 4 characters of 6 pixels.
  static std::vector<TWBarChartDataItem> ThreeValues() {
    return {{"Nord", 12.5, clRed}, {"Süd", 7, clBlue}, {"West", 120, clLime}};
  }
};

// Expected pick lists for the value-type and legend-position rows. Index 0 of ValueTypes
// corresponds to cvtNumber, the default.
const std::vector<std::string> ValueTypes{"Zahl", "Zeit"};
const std::vector<std::string> LegendAligns{"Links", "Rechts", "Oben", "Unten"};

TEST_F(BarChartTest, NewChart) {
  TWBarChart& chart = Chart();
  EXPECT_EQ(chart.WOType, wotBarChart);
  EXPECT_EQ(chart.WName, "Balkendiagramm1");
  EXPECT_TRUE(chart.WVerticalBars);
  EXPECT_TRUE(chart.WAxisVisible);
  EXPECT_TRUE(chart.WAxisLabels);
  EXPECT_EQ(chart.WHeaderText, "");
  EXPECT_EQ(chart.WFooterText, "");
  EXPECT_EQ(chart.WStepWidth, 0.0);
  // The default step line colour appears in the rows below as "808080 Gray".
  EXPECT_EQ(chart.WStepLineColor, 0x00808080);
  EXPECT_TRUE(chart.WStepLabels);
  EXPECT_EQ(chart.WStepLabelUnitText, "");
  EXPECT_TRUE(chart.WValueToBar);
  EXPECT_FALSE(chart.WValueToBarVertical);
  EXPECT_EQ(chart.WBarDistance, 0);
  EXPECT_EQ(chart.WBarWidth, 20);
  EXPECT_EQ(chart.WDrawAreaMargin, 10);
  EXPECT_EQ(chart.WValueCount, 0);
  EXPECT_EQ(chart.WValueType, cvtNumber);
  EXPECT_EQ(chart.WValueTypeList, ValueTypes);
  EXPECT_TRUE(chart.WTextValues.empty());
  EXPECT_TRUE(chart.WDoubleValues.empty());
  EXPECT_TRUE(chart.WColorValues.empty());
  EXPECT_TRUE(chart.WLegend);
  EXPECT_TRUE(chart.WLegendAutoSize);
  EXPECT_EQ(chart.WLegendWidth, 100);
  EXPECT_EQ(chart.WLegendHeight, 200);
  EXPECT_EQ(chart.WLegendAlign, laRight);
  EXPECT_EQ(chart.WLegendAlignList, LegendAligns);
  EXPECT_EQ(chart.WLegendBackgroundColor, 0x00FFFFFF);
  EXPECT_EQ(Chart().WName, "Balkendiagramm2");
  // A data bar chart is given no numbered name.
  EXPECT_EQ(Place<TDataBarChart>(0, 0, 10, 10).WName, "");
}

TEST_F(BarChartTest, RowsOfANewChart) {
  Inspector.Fill(Chart());
  // Expected rows in caption order. The colour rows show the value right-aligned in hex followed
  // by its colour name.
  ExpectRows(Inspector, {
      {"Abschnittslinienfarbe", oiiStepLineColor, "       808080 Gray", true, esSimple, {}, vekColorBox},
      {"Achsen anzeigen", oiiAxisVisible, "Ja", false, esPickList, YesNo},
      {"Achsentext anzeigen", oiiBarLabels, "Ja", false, esPickList, YesNo},
      {"Balkenabstand", oiiBarDistance, "0", false, esSimple, {}},
      {"Balkenbreite", oiiBarWidth, "20", false, esSimple, {}},
      {"Balkentext", oiiValueToBar, "Ja", false, esPickList, YesNo},
      {"Balkentext vertikal", oiiValueToBarVertical, "Nein", false, esPickList, YesNo},
      {"Breite", oiiWidth, "300", false, esSimple, {}},
      {"Daten", oiiDataValues, "", true, esEllipsis, {}},
      {"Daten-Typ", oiiValueType, "Zahl", true, esPickList, ValueTypes},
      {"Durchgestrichen", oiiStrikeThrough, "Nein", false, esPickList, YesNo},
      {"Fette Schrift", oiiBold, "Nein", false, esPickList, YesNo},
      {"Fußzeile", oiiFooterText, "", false, esSimple, {}},
      {"Größe anpassen", oiiAutoSize, "Nein", false, esPickList, YesNo},
      {"Hintergrundfarbe", oiiBGColor, "       FFFBF0 Cream", true, esSimple, {}, vekColorBox},
      {"Horizontale Ausrichtung", oiiHAlign, "Links", true, esPickList, HAligns},
      {"Höhe", oiiHeight, "200", false, esSimple, {}},
      {"Kopfzeile", oiiHeaderText, "", false, esSimple, {}},
      {"Kursive Schrift", oiiCursive, "Nein", false, esPickList, YesNo},
      {"Legende", oiiLegend, "Ja", false, esPickList, YesNo},
      {"Legenden-Hintergrundfarbe", oiiLegendBackgroundColor, "       FFFFFF White", true, esSimple, {}, vekColorBox},
      {"Legenden-Position", oiiLegendAlign, "Rechts", false, esPickList, LegendAligns},
      {"Links", oiiLeft, "10", false, esSimple, {}},
      {"Name", oiiName, "Balkendiagramm1", false, esSimple, {}},
      {"Oben", oiiTop, "20", false, esSimple, {}},
      {"Schrift", oiiFontList, "Arial", true, esEllipsis, {}},
      {"Schrifteinheit", oiiFontUnit, "Pixel", true, esPickList, FontUnits},
      {"Schriftfarbe", oiiTextColor, "       000000 Black", true, esSimple, {}, vekColorBox},
      {"Schriftgröße", oiiFontSize, "12", false, esSimple, {}},
      {"Schrittweite", oiiStepWidth, "0", false, esSimple, {}},
      {"Schrittweitentext", oiiStepLabels, "Ja", false, esPickList, YesNo},
      {"Seitenabstand", oiiMargin, "10", false, esSimple, {}},
      {"Senkrechte Balken", oiiVerticalBars, "Ja", false, esPickList, YesNo},
      {"Text", oiiText, "Text", false, esSimple, {}},
      {"Unterstrichen", oiiUnderline, "Nein", false, esPickList, YesNo},
      {"Zusatztext für Werte", oiiStepLabelUnitText, "", false, esSimple, {}},
  });
}

// A data chart drops the data and value-type rows but adds a mask HTML row, which the plain
// chart's rows lack.
TEST_F(BarChartTest, DataBarChartsShowNoValueRows) {
  Inspector.Fill(Place<TDataBarChart>(0, 0, 10, 10));
  EXPECT_EQ(Inspector.FindRow(oiiDataValues), nullptr);
  EXPECT_EQ(Inspector.FindRow(oiiValueType), nullptr);
  EXPECT_NE(Inspector.FindRow(oiiLegendAlign), nullptr);
  EXPECT_NE(Inspector.FindRow(oiiMaskHTML), nullptr);
}

// Each case uses a fresh chart. A refused entry resets the row to the stored value and beeps
// exactly once; an accepted one does not beep. For example, "1E3" is accepted and shown as 1000,
// "nein" is shown as "Nein", and a lower-case, padded "ff0000" comes back as the formatted red.
TEST_F(BarChartTest, ValueRules) {
  struct TCase {
    TObjectInspectorItem id;
    std::string text;
    bool accepted;
    std::string shown;  // the row afterwards
  };
  const std::vector<TCase> cases{
      {oiiStepWidth, "2,5", true, "2,5"},
      {oiiStepWidth, "2.5", false, "0"},  // German number format
      {oiiStepWidth, "1E3", true, "1000"},
      {oiiStepWidth, "", false, "0"},
      {oiiMargin, "15", true, "15"},
      {oiiMargin, "x", false, "10"},
      {oiiBarDistance, "a", false, "0"},
      {oiiBarWidth, "1,5", false, "20"},
      {oiiStepLineColor, "  ff0000", true, "       FF0000 Red"},
      {oiiLegendBackgroundColor, "       FFFF00 Yellow", true, "       FFFF00 Yellow"},
      {oiiValueType, "Zeit", true, "Zeit"},
      {oiiValueType, "Datum", true, "Zeit"},  // anything but "Zahl" is a time
      {oiiValueType, "Zahl", true, "Zahl"},
      {oiiLegendAlign, "Oben", true, "Oben"},
      {oiiLegendAlign, "Mitte", true, ""},  // typed text outside the list: position -1
      {oiiHeaderText, "Umsatz & Gewinn", true, "Umsatz & Gewinn"},
      {oiiFooterText, " Quelle ", true, " Quelle "},
      {oiiStepLabelUnitText, " €", true, " €"},
      {oiiVerticalBars, "Nein", true, "Nein"},
      {oiiAxisVisible, "Nein", true, "Nein"},
      {oiiBarLabels, "nein", true, "Nein"},
      {oiiStepLabels, "Nein", true, "Nein"},
      {oiiValueToBar, "Nein", true, "Nein"},
      {oiiValueToBarVertical, "Ja", true, "Ja"},
      {oiiLegend, "Nein", true, "Nein"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " '" + c.text + "'");
    TWBarChart& chart = Chart();
    Inspector.Fill(chart);
    const int beeps = Ui.Beeps;
    EXPECT_EQ(Enter(c.id, c.text), c.accepted ? srApplied : srRejected);
    EXPECT_EQ(RowValue(c.id), c.shown);
    EXPECT_EQ(Ui.Beeps - beeps, c.accepted ? 0 : 1);
  }
}

// Sets fields that have no inspector row directly. For the legend position, "3" is matched against
// the list texts rather than read as an index, so it finds nothing and stores -1.
TEST_F(BarChartTest, FieldsWithoutRows) {
  TWBarChart& chart = Chart();
  EXPECT_EQ(chart.SetAllValues("Nein", oiiLegendAutoSize), srApplied);
  EXPECT_FALSE(chart.WLegendAutoSize);
  EXPECT_EQ(chart.SetAllValues("150", oiiLegendWidth), srApplied);
  EXPECT_EQ(chart.WLegendWidth, 150);
  EXPECT_EQ(chart.SetAllValues("80", oiiLegendHeight), srApplied);
  EXPECT_EQ(chart.WLegendHeight, 80);
  EXPECT_EQ(chart.SetAllValues("breit", oiiLegendWidth), srRejected);
  EXPECT_EQ(chart.WLegendWidth, 150);
  EXPECT_EQ(chart.SetAllValues("3", oiiLegendAlign), srApplied);
  EXPECT_EQ(static_cast<int>(chart.WLegendAlign), -1);
  // The values come from the values dialog only; committing the "Daten" row changes nothing.
  EXPECT_EQ(chart.SetAllValues("A, B", oiiDataValues), srIgnored);
  EXPECT_EQ(chart.WValueCount, 0);
  EXPECT_TRUE(chart.WTextValues.empty());
}

// Setting one of width and gap to 0 while the other is already 0 gives the other a default. The
// width becomes 20 for vertical bars and 15 for horizontal ones, and the gap becomes 5 or 4. If
// the other value is non-zero, it is kept. For example, width 0 with gap 3 is kept when the width
// is set to 0.
TEST_F(BarChartTest, BarWidthAndGapAreNeverBothAutomatic) {
  struct TCase {
    bool vertical;
    int width, distance;
    TObjectInspectorItem id;
    std::string text;
    int expectedWidth, expectedDistance;
  };
  const std::vector<TCase> cases{
      {true, 0, 0, oiiBarDistance, "0", 20, 0},
      {false, 0, 0, oiiBarDistance, "0", 15, 0},
      {true, 0, 3, oiiBarDistance, "0", 20, 0},
      {true, 20, 0, oiiBarWidth, "0", 0, 5},
      {false, 20, 0, oiiBarWidth, "0", 0, 4},
      {false, 0, 0, oiiBarWidth, "0", 0, 4},
      {true, 0, 3, oiiBarWidth, "0", 0, 3},
      {true, 20, 0, oiiBarDistance, "7", 20, 7},
      {true, 20, 0, oiiBarDistance, "x", 20, 0},  // refused: nothing follows
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " '" + c.text + "' vertical " + std::to_string(c.vertical));
    TWBarChart& chart = Chart();
    chart.WVerticalBars = c.vertical;
    chart.WBarWidth = c.width;
    chart.WBarDistance = c.distance;
    Inspector.Fill(chart);
    Enter(c.id, c.text);
    EXPECT_EQ(chart.WBarWidth, c.expectedWidth);
    EXPECT_EQ(chart.WBarDistance, c.expectedDistance);
    EXPECT_EQ(RowValue(oiiBarWidth), std::to_string(c.expectedWidth));
    EXPECT_EQ(RowValue(oiiBarDistance), std::to_string(c.expectedDistance));
  }
}

// Entering the size along the bars (the width for vertical bars, the height for horizontal ones)
// makes the gap automatic (0), but only when the bar width is fixed. A size across the bars, a bar
// width of 0 or refused text leaves the gap unchanged.
TEST_F(BarChartTest, ASizeAlongTheBarsMakesTheGapAutomatic) {
  struct TCase {
    bool vertical;
    int width, distance;
    TObjectInspectorItem id;
    std::string text;
    int expectedDistance;
  };
  const std::vector<TCase> cases{
      {false, 15, 4, oiiHeight, "300", 0}, {true, 20, 5, oiiWidth, "300", 0},
      {true, 20, 5, oiiHeight, "300", 5},  {false, 15, 4, oiiWidth, "300", 4},
      {false, 0, 4, oiiHeight, "300", 4},  {true, 20, 5, oiiWidth, "3x", 5},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " vertical " + std::to_string(c.vertical));
    TWBarChart& chart = Chart();
    chart.WVerticalBars = c.vertical;
    chart.WBarWidth = c.width;
    chart.WBarDistance = c.distance;
    Inspector.Fill(chart);
    Enter(c.id, c.text);
    EXPECT_EQ(chart.WBarDistance, c.expectedDistance);
    EXPECT_EQ(RowValue(oiiBarDistance), std::to_string(c.expectedDistance));
  }
}

// The design chart is laid out as the website's chart (TChartLayout) with the fake measures
// (9-point font: 12 px high, a third of it 4; characters 6 px wide). Values "12,5", "7", "120":
// legend beside the bars 24 + 30 (" Nord") + 2 * 12 + 2 * 4 = 86 wide; on a 200 px high chart
// the value axis runs in steps of 20 up to "140", 18 px wide; frame pen 1.
TEST_F(BarChartTest, TheExtentAlongTheBarsFollowsTheRedrawnChart) {
  TWBarChart& upright = Chart();
  upright.SetDataItems(ThreeValues());
  Inspector.Fill(upright);
  // Entering a gap recalculates only the extent along the bars: 136 + 12 + 80 = 228 wide, while
  // the height stays at 200.
  ASSERT_EQ(Enter(oiiBarDistance, "6"), srApplied);
  // fixed part 86 + 2 * 10 + 2 * 1 + 2 * 3 + 18 + 4 = 136; + 2 * 6 + 4 * 20
  EXPECT_EQ(upright.WWidth, 228);
  EXPECT_EQ(RowValue(oiiWidth), "228");
  EXPECT_EQ(upright.WHeight, 200);
  ASSERT_EQ(Enter(oiiBarWidth, "10"), srApplied);
  // With bars 10 wide: 136 + 12 + 40 = 188.
  EXPECT_EQ(upright.WWidth, 136 + 2 * 6 + 4 * 10);
  EXPECT_EQ(upright.DesignBarSizing().BarThickness, 10);

  // A legend that is not sized automatically counts with its stored width.
  TWBarChart& fixedLegend = Chart();
  fixedLegend.SetDataItems(ThreeValues());
  fixedLegend.WLegendAutoSize = false;
  Inspector.Fill(fixedLegend);
  ASSERT_EQ(Enter(oiiBarDistance, "6"), srApplied);
  // 136 − 86 + 100 + 12 + 80 = 242: the stored legend width of 100 replaces the measured 86.
  EXPECT_EQ(fixedLegend.WWidth, 136 - 86 + 100 + 2 * 6 + 4 * 20);

  TWBarChart& lying = Chart();
  lying.SetDataItems(ThreeValues());
  lying.WVerticalBars = false;
  lying.WBarWidth = 15;
  lying.WLegendAlign = laBottom;
  lying.WHeaderText = "Umsatz";
  Inspector.Fill(lying);
  ASSERT_EQ(Enter(oiiBarDistance, "4"), srApplied);
  // The legend below fits the 300 px in one row: 12 + 2 * 4 = 20 high; the value axis along
  // the bars runs in steps of 20 up to "120". Fixed part 20 + 20 + 2 + 6 + 18 + 4 + (12 + 1)
  // for the title = 83; + 2 * 4 + 4 * 15
  EXPECT_EQ(lying.WHeight, 151);
  // Horizontal bars grow downwards: 83 + 8 + 60 = 151, while the width stays at 300.
  EXPECT_EQ(RowValue(oiiHeight), "151");
  EXPECT_EQ(lying.WWidth, 300);
}

TEST_F(BarChartTest, AutomaticGapOrWidthKeepsTheExtent) {
  TWBarChart& chart = Chart();
  chart.SetDataItems(ThreeValues());
  Inspector.Fill(chart);

  // Gap automatic: bars of the given width spread over the unchanged width.
  ASSERT_EQ(Enter(oiiBarWidth, "25"), srApplied);
  EXPECT_EQ(chart.WWidth, 300);
  EXPECT_EQ(chart.DesignBarSizing().Extent, 300);
  EXPECT_EQ(chart.DesignBarSizing().BarThickness, 25);

  // Width automatic: the bars are (client width 300 - fixed part 136 - 2 * 6) div 4 thick.
  chart.WBarWidth = 0;
  Inspector.Fill(chart);
  ASSERT_EQ(Enter(oiiBarDistance, "6"), srApplied);
  EXPECT_EQ(chart.WBarWidth, 0);
  EXPECT_EQ(chart.WWidth, 300);
  EXPECT_EQ(chart.DesignBarSizing().Extent, 300);
  // (300 − 136 − 12) div 4 = 152 div 4 = 38 pixels per bar.
  EXPECT_EQ(chart.DesignBarSizing().BarThickness, 38);
}

// With no values, or with no metrics to measure text, the chart keeps its width. Without values
// the bar thickness is 0.
TEST_F(BarChartTest, NothingIsSizedWithoutValuesOrMeasurements) {
  TWBarChart& empty = Chart();
  Inspector.Fill(empty);
  ASSERT_EQ(Enter(oiiBarDistance, "6"), srApplied);
  EXPECT_EQ(empty.WWidth, 300);
  EXPECT_EQ(empty.DesignBarSizing().BarThickness, 0);

  // Removes the fixture's measurements, so the chart has nothing to lay text out with.
  Project.Metrics = nullptr;
  TWBarChart& unmeasured = Chart();
  unmeasured.SetDataItems(ThreeValues());
  Inspector.Fill(unmeasured);
  ASSERT_EQ(Enter(oiiBarDistance, "6"), srApplied);
  EXPECT_EQ(unmeasured.WWidth, 300);
}

// Gap and width both at INT_MAX would overflow if added as int. The extent is expected to end at
// INT_MAX instead of wrapping round.
TEST_F(BarChartTest, HugeBarWidthsDoNotOverflowTheExtent) {
  TWBarChart& chart = Chart();
  chart.SetDataItems(ThreeValues());
  chart.WBarDistance = 2147483647;
  Inspector.Fill(chart);
  ASSERT_EQ(Enter(oiiBarWidth, "2147483647"), srApplied);
  EXPECT_EQ(chart.WWidth, 2147483647);
}

// SetDataItems splits the items into three parallel vectors plus a count and sends exactly one
// ckObjectChanged for the chart. It does not mark the page modified. The inspector's Daten row
// then reads the labels joined by ", ".
TEST_F(BarChartTest, ValuesDialogModel) {
  TWBarChart& chart = Chart();
  Project.SetModified(Page, false);
  TChangeRecorder log;
  Project.AddObserver(&log);
  Inspector.Fill(chart);

  chart.SetDataItems(ThreeValues());
  EXPECT_EQ(chart.WValueCount, 3);
  EXPECT_EQ(chart.WTextValues, (std::vector<std::string>{"Nord", "Süd", "West"}));
  EXPECT_EQ(chart.WDoubleValues, (std::vector<double>{12.5, 7, 120}));
  EXPECT_EQ(chart.WColorValues, (std::vector<TColor>{clRed, clBlue, clLime}));
  EXPECT_EQ(chart.DataItems(), ThreeValues());
  EXPECT_FALSE(Page->Modified);  // the edit that makes a change marks the window (core/edits)
  EXPECT_EQ(log.Count(ckObjectChanged, &chart), 1);
  Inspector.ReadBack(chart);
  EXPECT_EQ(RowValue(oiiDataValues), "Nord, Süd, West");

  // Emptied in the dialog.
  chart.SetDataItems({});
  EXPECT_EQ(chart.WValueCount, 0);
  EXPECT_TRUE(chart.DataItems().empty());
  EXPECT_EQ(chart.DataValuesText(), "");
  Project.RemoveObserver(&log);
}

// Clear empties all three vectors with one change notice and leaves the page unmodified. The same
// holds for a chart marked as coming from a template.
TEST_F(BarChartTest, ClearDropsTheValues) {
  TWBarChart& chart = Chart();
  chart.SetDataItems(ThreeValues());
  Project.SetModified(Page, false);
  TChangeRecorder log;
  Project.AddObserver(&log);
  chart.Clear();
  EXPECT_EQ(chart.WValueCount, 0);
  EXPECT_TRUE(chart.WTextValues.empty());
  EXPECT_TRUE(chart.WDoubleValues.empty());
  EXPECT_TRUE(chart.WColorValues.empty());
  EXPECT_FALSE(Page->Modified);
  EXPECT_EQ(log.Count(ckObjectChanged, &chart), 1);

  TWBarChart& copy = Chart();
  copy.IsFromTemplate = true;
  copy.SetDataItems(ThreeValues());
  Project.SetModified(Page, false);
  copy.Clear();
  EXPECT_EQ(copy.WValueCount, 0);
  EXPECT_FALSE(Page->Modified);
  Project.RemoveObserver(&log);
}

TEST_F(BarChartTest, ValuesReachTheCopiesOnOpenDependants) {
  TWHTMLWindow& templ = Project.TemplateList.Add(std::make_unique<TWHTMLTemplate>(Project));
  Project.TemplateInfoList.Add(templ.WName);
  Page->WTemplateName = templ.WName;
  TWBarChart& original = Place<TWBarChart>(templ, 0, 0, 100, 100);
  TWBarChart& copy = Place<TWBarChart>(0, 0, 100, 100);
  copy.IsFromTemplate = true;
  // Sets up the copy's pairing with the original: the template name, an underscore, then the
  // original's name.
  copy.SetName(templ.WName + "_" + original.WName);

  // Setting the values on the template's original also changes the copy on the open page, and a
  // later change replaces them again.
  original.SetDataItems(ThreeValues());
  EXPECT_EQ(copy.DataItems(), ThreeValues());
  EXPECT_EQ(copy.WValueCount, 3);
  original.SetDataItems({{"Ost", 1, clBlack}});
  EXPECT_EQ(copy.DataValuesText(), "Ost");
}

// From the values, SetMinMaxTime picks the smallest and largest time units needed, a full format,
// a short format and a sample of 8s matching the short format. For example, 10:30:00 and 11:45:15
// need seconds up to hours: "hh:nn:ss", short "hh:nn". Whole days, or no values at all, fall back
// to minutes and hours.
TEST(BarChartTimes, SetMinMaxTime) {
  struct TCase {
    std::string name;
    std::vector<double> values;
    TTimeUnit min, max;
    std::string format, shortFormat, sample;
  };
  const std::vector<TCase> cases{
      {"hours to seconds", {Time(0, 10, 30, 0), Time(0, 11, 45, 15)}, tuSecond, tuHour, "hh:nn:ss", "hh:nn", "88:88"},
      {"whole days", {1.0, 2.0, 45000.0}, tuMinute, tuHour, "hh:nn", "hh:nn", "88:88"},
      {"no values", {}, tuMinute, tuHour, "hh:nn", "hh:nn", "88:88"},
      {"milliseconds to seconds", {Time(0, 0, 0, 0, 250), Time(0, 0, 0, 1)}, tuMillisecond, tuSecond, "ss,zzz",
       "ss,zzz", "88,888"},
      {"minutes only", {Time(3, 0, 5, 0)}, tuMinute, tuMinute, "nn", "nn", "88"},
      {"hours only", {Time(0, 12, 0, 0), 3.0}, tuHour, tuHour, "hh", "hh", "88"},
      {"every unit", {Time(0, 1, 2, 3, 4)}, tuMillisecond, tuHour, "hh:nn:ss,zzz", "hh:nn", "88:88"},
      {"minutes to milliseconds", {Time(0, 0, 1, 0), Time(0, 0, 0, 0, 5)}, tuMillisecond, tuMinute, "nn:ss,zzz",
       "nn:ss", "88:88"},
      {"before the epoch", {-1.25}, tuHour, tuHour, "hh", "hh", "88"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Both units start as milliseconds, so each expected unit shows that the call overwrote them.
    TTimeUnit min = tuMillisecond;
    TTimeUnit max = tuMillisecond;
    std::string format, shortFormat, sample;
    TWBarChart::SetMinMaxTime(c.values, min, max, format, shortFormat, sample);
    EXPECT_EQ(min, c.min);
    EXPECT_EQ(max, c.max);
    EXPECT_EQ(format, c.format);
    EXPECT_EQ(shortFormat, c.shortFormat);
    EXPECT_EQ(sample, c.sample);
  }
}

TEST(BarChartTimes, ATimePartBelowAMillisecondLeavesTheStrings) {
  // The value has a time part, but no unit shows it: the largest unit lies below the smallest.
  TTimeUnit min = tuMinute;
  TTimeUnit max = tuMinute;
  std::string format = "f", shortFormat = "s", sample = "t";
  // 1e-12 days is far below one millisecond (about 1.16e-8 days). The units end up inverted, and
  // the preset strings "f", "s" and "t" show that no format was written.
  TWBarChart::SetMinMaxTime({1e-12}, min, max, format, shortFormat, sample);
  EXPECT_EQ(min, tuHour);
  EXPECT_EQ(max, tuMillisecond);
  EXPECT_EQ(format, "f");
  EXPECT_EQ(shortFormat, "s");
  EXPECT_EQ(sample, "t");
}

}  // namespace
