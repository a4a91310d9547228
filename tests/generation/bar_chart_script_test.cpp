// The bar chart's canvas script. Expected lines are worked out by hand from the layout rules
// with the fake measurements: a 12px font is 9 points, 12 pixels high, and every character is
// 6 pixels wide; so r3 = c3 = 4. The five charts of the golden page Statistik.htm are checked
// against the lines that page holds.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/base/format_settings.h"
#include "core/base/text_file.h"
#include "core/components/bar_chart.h"
#include "core/components/chart_layout.h"
#include "core/generation/build_state.h"
#include "core/generation/emit_bar_chart.h"
#include "core/model/html_window.h"
#include "core/model/prog_info.h"
#include "core/model/project_info.h"
#include "support/fake_metrics.h"

namespace zindora::test {
namespace {

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The canvas and script of a chart as the golden website of the bar charts holds them: the
// charts worked out below are the charts of that page, so their expected lines are written
// once, there.
std::vector<std::string> GoldenChartScript(const std::string& name) {
  const auto page = ReadTextFileLines(std::string(ZINDORA_TEST_DATA) + "/golden/bar_charts/expected/Statistik.htm");
  if (!page) return {"golden page not readable"};
  std::vector<std::string> lines;
  for (const std::string& line : *page) {
    if (lines.empty() && line.rfind("<canvas id=\"" + name + "\"", 0) != 0) continue;
    lines.push_back(line);
    if (line == "</script>") break;
  }
  return lines;
}

struct TBar {
  std::string Name;
  double Value;
  TColor Color;
};

class BarChartScriptTest : public ::testing::Test {
protected:
  void SetUp() override {
    Project.Metrics = &Metrics;
    Page = &Project.PageList.Add(std::make_unique<TWHTMLPage>(Project));
    Page->WName = "Start";
    Build.StartPage(*Page);
  }

  TWBarChart& Chart(const std::string& name, int x, int y, int w, int h, const std::vector<TBar>& bars) {
    auto& chart = static_cast<TWBarChart&>(Page->AddComponent(std::make_unique<TWBarChart>(*Page, x, y, w, h)));
    chart.WName = name;
    chart.WValueCount = static_cast<int>(bars.size());
    for (const TBar& bar : bars) {
      chart.WTextValues.push_back(bar.Name);
      chart.WDoubleValues.push_back(bar.Value);
      chart.WColorValues.push_back(bar.Color);
    }
    return chart;
  }

  std::vector<std::string> Emit(TWBarChart& chart) {
    Build.HtmlLines.Clear();
    Build.ComponentCssLines.Clear();
    EmitBarChart(chart, Build);
    return Build.HtmlLines.ToVector();
  }

  // The lines of the script as one text, for searching.
  std::string Script(TWBarChart& chart) {
    std::string text;
    for (const std::string& line : Emit(chart)) text += line + "\n";
    return text;
  }

  TProgInfo ProgInfo{"/opt/zindora/"};
  TPrjInfo Project{ProgInfo};
  TFakeMetrics Metrics;
  TWHTMLWindow* Page = nullptr;
  TBuildState Build{Project};
};

// Upright bars with the default width 20 and a computed gap, a legend on the right, a
// centred header with quotes, value labels and an automatic step.
//
// Legend: widths of value texts 6, 6, 24 and of " "-prefixed names 30, 24, 30, so
// legendW = 24 + 30 + 2*12 + 2*4 = 86 and legendH = 3*12 + 4*4 = 52. Plot: left 10 + 5,
// right 290 - 96 = 194, top 10 + 16 = 26, bottom 190 - 5 - 12 = 173, drawH 147. Room for the
// longest bar 147 - 5 - 20 = 122, axis maximum 147 * 12.5 / 122 = 15.06, at most
// Round(147 / 16) + 1 = 10 labels: 100, 50, 20, 10, 5, 2 and then 1 gives 15 steps, so the step
// is 2; 19.52 pixels per step, 8 step lines; the label column is 12 wide, so left = 27 and
// drawW = 167; the gap is (167 - 3 * 20) div 3 = 35; bars 29, 68 and 122 pixels long.
TEST_F(BarChartScriptTest, UprightBarsWithLegendHeaderAndValueLabels) {
  TWBarChart& chart = Chart("Diagramm", 30, 40, 300, 200,
                            {{"Nord", 3, clRed}, {"S\xC3\xBC" "d", 7, clGreen}, {"West", 12.5, clBlue}});
  chart.WHeaderText = "Umsatz \"2024\"";
  chart.WHAlign = taCenter;

  const std::vector<std::string> expected = GoldenChartScript("Diagramm");
  EXPECT_EQ(Emit(chart), expected);
  EXPECT_EQ(Build.ComponentCssLines.ToVector(),
            (std::vector<std::string>{"#Diagramm {", "position:absolute;", "top:40px;", "left:30px;", "}", ""}));
}

// Bar width 20 and gap 10 both set: the canvas grows with the bars. Width: 2 * 10 + 5, one
// zero for the integer digit of 4.5 (6), ",0" for the one decimal of the step width 2.5 (12),
// five slots of 30: 193. The legend at the bottom does not fit in one row (278 + 20 > 193)
// and takes two rows of three columns (col widths 42, 66, 54; 170 + 20 <= 193).
//
// Plot: bottom 190 - 36 - 10 - 5 - 12 = 127, top 10, drawH 117; axis maximum
// 117 * 4.5 / 112 = 4.70, at most Round(117 / 16) + 1 = 8 labels, n = 1 and t = 2.5 / 7,
// so the step stays 2.5 at 62.22 pixels: two step lines, labels "0,0" and "2,5" whose
// integer parts line up; left = 15 + 6 + 12 = 33.
TEST_F(BarChartScriptTest, SetBarWidthAndGapGrowTheCanvasAndTheLegendWraps) {
  TWBarChart& chart = Chart("Wachstum", 0, 0, 400, 200,
                            {{"A", 1, clRed}, {"B", 2, clLime}, {"C", 3, clBlue}, {"D", 4, clYellow},
                             {"E", 4.5, clFuchsia}});
  chart.WBarDistance = 10;
  chart.WStepWidth = 2.5;
  chart.WValueToBar = false;
  chart.WLegendAlign = laBottom;

  const std::vector<std::string> expected = GoldenChartScript("Wachstum");
  EXPECT_EQ(Emit(chart), expected);
}

// Lying bars with a computed width, a legend on the left, rotated value labels, a bar of
// value 0 and a right-aligned footer with a backslash.
//
// Legend: 12 + 54 + 24 + 8 = 98 wide, 52 high. Plot: left 10 + 108 + 5 + 48 (names) = 171,
// right 290, top 10, bottom 140 - 16 - 5 - 12 = 107; drawW 119, drawH 97. Room for the
// longest bar 119 - 5 - 20 = 94, axis maximum 119 * 42 / 94 = 53.17; labels fit
// Round(119 / (18 + 20)) + 1 = 4 times: 100, 50, 20 and then 10 gives 5, so the step is 20
// at 44.76 pixels, three step lines. Bars (97 - 12) div 3 = 28 thick, 4 apart; lengths 94,
// 56 and 0.
TEST_F(BarChartScriptTest, LyingBarsWithRotatedValueLabelsAndAZeroBar) {
  TWBarChart& chart = Chart("Obst", 0, 0, 300, 150,
                            {{"\xC3\x84pfel", 42, clOlive}, {"Birnen", 25, clTeal}, {"Kirschen", 0, clPurple}});
  chart.WVerticalBars = false;
  chart.WBarWidth = 0;
  chart.WBarDistance = 4;
  chart.WLegendAlign = laLeft;
  chart.WValueToBarVertical = true;
  chart.WFooterText = "Quelle: a\\b";
  chart.WHAlign = taRightJustify;

  const std::vector<std::string> expected = GoldenChartScript("Obst");
  EXPECT_EQ(Emit(chart), expected);
}

// Times of day on lying bars. 22:30 and 12:00 give the formats "hh:nn"; the axis maximum
// 163 * 0.9375 / 138 days passes one day, so with a step of 6 hours (1 day, 12 h, 6 h, and
// then 2 h would make 13 labels where 5 fit) the fifth label shows "24:00".
TEST_F(BarChartScriptTest, TimeAxisCountsPastTheEndOfTheDay) {
  TWBarChart& chart = Chart("Zeiten", 0, 0, 200, 100, {{"Mo", 0.9375, clNavy}, {"Di", 0.5, clMaroon}});
  chart.WValueType = cvtTime;
  chart.WVerticalBars = false;
  chart.WLegend = false;
  chart.WValueToBarVertical = true;

  const std::vector<std::string> expected = GoldenChartScript("Zeiten");
  EXPECT_EQ(Emit(chart), expected);
}

// A chart without values, or whose values are all 0 or below, has no value scale: the plot
// area stays empty (no bars), one step line marks 0, and no figure of the script is "NaN" or
// "Infinity". Without values and with a computed bar width there is nothing to divide by
// either.
TEST_F(BarChartScriptTest, ChartsWithoutScaleGetAnEmptyPlotArea) {
  struct TCase {
    const char* Label;
    std::vector<TBar> Bars;
    bool Vertical;
    int BarWidth;
  };
  const std::vector<TCase> cases = {
      {"no values", {}, true, 20},
      {"no values, computed bar width", {}, true, 0},
      {"no values, lying bars", {}, false, 0},
      {"all zero", {{"a", 0, clRed}, {"b", 0, clBlue}}, true, 20},
      {"all zero, lying bars", {{"a", 0, clRed}, {"b", 0, clBlue}}, false, 20},
      {"negative", {{"a", -3, clRed}}, true, 20},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Label);
    TWBarChart& chart = Chart("Leer", 0, 0, 200, 150, c.Bars);
    chart.WVerticalBars = c.Vertical;
    chart.WBarWidth = c.BarWidth;
    chart.WBarDistance = c.BarWidth == 0 ? 5 : 0;
    const std::string script = Script(chart);
    EXPECT_EQ(script.find("NaN"), std::string::npos);
    EXPECT_EQ(script.find("nan"), std::string::npos);
    EXPECT_EQ(script.find("Infinity"), std::string::npos);
    EXPECT_EQ(script.find("inf"), std::string::npos);
    // The only step line is the tick at 0, labelled "0".
    EXPECT_NE(script.find("  ctx.fillText(\"0\", "), std::string::npos);
    // No bar: the only fillRect calls are the background, the legend box and its entries and
    // the value labels' boxes.
    std::size_t bars = 0;
    for (std::size_t pos = 0; (pos = script.find("ctx.strokeRect(", pos)) != std::string::npos; ++pos) ++bars;
    EXPECT_EQ(bars, 1 + 1 + 2 * c.Bars.size()) << script;  // frame, legend box, entry boxes, label boxes
    Page->DeleteComponent(&chart);
  }
}

// A legend above or below the plot that does not fit in any number of rows, or has no
// entries, has no size and is not drawn; the plot still makes room for it by the margin.
TEST_F(BarChartScriptTest, LegendWithoutRoomIsNotDrawn) {
  TWBarChart& empty = Chart("Leer", 0, 0, 200, 150, {});
  empty.WLegendAlign = laBottom;
  EXPECT_EQ(Script(empty).find("black"), std::string::npos);
  // Two entries take 54 + 66 + 8 = 128 pixels in one row and 54 + 8 = 62 in two: neither fits
  // into 80 - 2 * 10. The plot's top moves by the margin only; the step 0.5 gives an 18 pixel
  // label column.
  TWBarChart& narrow = Chart("Schmal", 0, 0, 80, 150, {{"abc", 1, clRed}, {"def", 2, clRed}});
  narrow.WLegendAlign = laTop;
  const std::string script = Script(narrow);
  EXPECT_EQ(script.find("black"), std::string::npos);
  EXPECT_NE(script.find("  ctx.strokeRect(33, 20, 37, 103);\n"), std::string::npos) << script;
}

// The empty chart worked out in full: the legend on the right has no entries
// (legendW = 2*12 + 2*4 = 32, legendH = 4); the label column holds "0".
TEST_F(BarChartScriptTest, ChartWithoutValues) {
  TWBarChart& chart = Chart("Leer", 0, 0, 200, 150, {});
  const std::vector<std::string> expected = GoldenChartScript("Leer");
  EXPECT_EQ(Emit(chart), expected);
}

// Texts in the script's string literals cannot end the literal or the script element; plain
// texts are written as they are.
TEST_F(BarChartScriptTest, TextsAreEscapedForTheScriptLiterals) {
  TWBarChart& chart = Chart("Esc", 0, 0, 300, 200, {{"a\"b", 1, clRed}, {"</script><b>", 2, clRed}});
  chart.WHeaderText = "Zeile 1\r\nZeile 2";
  chart.WFooterText = "C:\\Daten";
  chart.WHAlign = taCenter;
  const std::string script = Script(chart);
  EXPECT_NE(script.find("ctx.fillText(\"a\\\"b\""), std::string::npos);
  EXPECT_NE(script.find("ctx.fillText(\"<\\/script><b>\""), std::string::npos);
  EXPECT_EQ(script.find("</script><b>"), std::string::npos);
  EXPECT_NE(script.find("ctx.fillText(\"Zeile 1\\r\\nZeile 2\", 150 - Math.round(ctx.measureText(\"Zeile 1\\r\\nZeile 2\")"),
            std::string::npos);
  EXPECT_NE(script.find("ctx.fillText(\"C:\\\\Daten\""), std::string::npos);
  EXPECT_NE(script.find("ctx.fillText(\"1 a\\\"b\""), std::string::npos);  // the legend entry
}

// Rotated value labels on upright bars take their room from the longest bar: with the bar
// 100 pixels long the label "10" would stand out by 12 + 4 + 4 = 20 pixels, so the bar may
// only be 120 - 20 = 100 long; axis maximum 125 * 10 / 100 = 12.5.
TEST_F(BarChartScriptTest, RotatedValueLabelsOnUprightBars) {
  TWBarChart& chart = Chart("Hoch", 0, 0, 200, 150, {{"a", 10, clRed}});
  chart.WLegend = false;
  chart.WAxisVisible = false;
  chart.WValueToBarVertical = true;
  const std::vector<std::string> lines = Emit(chart);
  const std::vector<std::string> expected = SplitLines(R"(  ctx.strokeStyle = "#000000";
  ctx.strokeRect(15, 10, 175, 125);
  ctx.strokeRect(92, 35, 20, 99);
  ctx.fillStyle = "#FF0000";
  ctx.fillRect(93, 36, 18, 97);
  ctx.fillStyle = "#000000";
  ctx.beginPath();
  ctx.strokeStyle = "#808080";
  ctx.moveTo(102, 35);
  ctx.lineTo(102, 30);
  ctx.stroke();
  ctx.save();
  ctx.translate(102, 35);
  ctx.rotate(270 * Math.PI / 180);
  ctx.strokeRect(5, -8, 14, 16);
  ctx.fillStyle = "#FFFFFF";
  ctx.fillRect(6, -7, 12, 14);
  ctx.fillStyle = "#000000";
  ctx.fillText("10", 7, 7);
  ctx.restore();
  ctx.fillStyle = "#000000";
}
initHoch();
</script>)");
  ASSERT_GE(lines.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(lines.end() - static_cast<std::ptrdiff_t>(expected.size()), lines.end()), expected);
}

// A legend above the plot stands centred below the header, its entries in one row when they
// fit: columns 6 + 12 + 2*12 = 42 and 6 + 12 + 3*12 = 54 wide, the legend 42 + 54 + 8 = 104.
TEST_F(BarChartScriptTest, LegendAboveThePlot) {
  TWBarChart& chart = Chart("Oben", 0, 0, 300, 200, {{"A", 1, clRed}, {"B", 2, clBlue}});
  chart.WLegendAlign = laTop;
  chart.WHeaderText = "H";
  const std::string script = Script(chart);
  for (const char* line : {"  ctx.strokeRect(98, 26, 104, 20);\n  ctx.fillRect(99, 27, 102, 18);\n",
                           "  ctx.strokeRect(102, 30, 12, 12);\n", "  ctx.fillText(\"1 A\", 126, 42);\n",
                           "  ctx.strokeRect(144, 30, 12, 12);\n", "  ctx.fillText(\"2 B\", 168, 42);\n",
                           "  ctx.fillText(\"H\", 10, 22);\n"})
    EXPECT_NE(script.find(line), std::string::npos) << line;
  // The plot starts below header (16) and legend (20 + 10); the step 0.5 (10, 5, 2, 1, 0.5,
  // and 0.2 would need 12 labels where 8 fit) makes the label column "0" + ",5" 18 wide.
  EXPECT_NE(script.find("  ctx.strokeRect(33, 56, 257, 117);\n"), std::string::npos) << script;
}

// Settings only a damaged file holds never crash the build or put "NaN" or "Infinity" into
// the script; without measurements every text is 0 wide.
TEST_F(BarChartScriptTest, OddSettingsGiveAFiniteScript) {
  const std::vector<std::function<void(TWBarChart&)>> settings = {
      [](TWBarChart& c) { c.WFontSize = 0; },
      [](TWBarChart& c) { c.WFontSize = -12; },
      [](TWBarChart& c) { c.WFontSize = 1e300; },
      [](TWBarChart& c) { c.WFontSize = std::nan(""); },
      [](TWBarChart& c) { c.WDoubleValues[0] = std::nan(""); },
      [](TWBarChart& c) { c.WDoubleValues[1] = HUGE_VAL; },
      [](TWBarChart& c) { c.WDoubleValues[1] = 1e300; },
      [](TWBarChart& c) { c.WDoubleValues = {1e-300, 2e-300}; },
      [](TWBarChart& c) { c.WStepWidth = -2; },
      [](TWBarChart& c) { c.WStepWidth = 1e-300; },
      [](TWBarChart& c) { c.WStepWidth = 1e300; },
      [](TWBarChart& c) { c.WValueCount = 7; },
      [](TWBarChart& c) { c.WTextValues.pop_back(); },
      [](TWBarChart& c) { c.WLegendAlign = static_cast<TLegendAlignment>(-1); },
      [](TWBarChart& c) { c.WHAlign = static_cast<TAlignment>(-1); },
      [](TWBarChart& c) { c.WWidth = 5; c.WHeight = 5; },
      [](TWBarChart& c) { c.WWidth = -100; c.WDrawAreaMargin = -50; },
      [](TWBarChart& c) { c.WBarWidth = -20; c.WBarDistance = 3; },
      [](TWBarChart& c) { c.WBarWidth = 2000000000; c.WBarDistance = 2000000000; },
      [](TWBarChart& c) { c.WHeight = 2000000000; c.WFontSize = 0.1; },
      [](TWBarChart& c) { c.WValueType = cvtTime; c.WDoubleValues = {45000.0, 45001.0}; },
      [](TWBarChart& c) { c.WValueType = cvtTime; c.WDoubleValues = {1e-12, 0.2 / 86400000}; },
      [](TWBarChart& c) { c.WValueType = cvtTime; c.WDoubleValues = {0.3 / 86400, 0.5 / 86400}; },
      [](TWBarChart& c) { c.WValueType = cvtTime; c.WVerticalBars = false; c.WDoubleValues = {0.9, -0.4}; },
      [](TWBarChart& c) { c.WVerticalBars = false; c.WLegendAlign = laBottom; c.WFooterText = "f"; },
  };
  for (std::size_t k = 0; k < settings.size(); ++k) {
    SCOPED_TRACE(k);
    for (TMetrics* metrics : {static_cast<TMetrics*>(&Metrics), static_cast<TMetrics*>(nullptr)}) {
      Project.Metrics = metrics;
      TWBarChart& chart = Chart("Odd", 0, 0, 300, 200, {{"a", 3, clRed}, {"b", 4, clBlue}});
      settings[k](chart);
      const std::string script = Script(chart);
      EXPECT_EQ(script.find("NaN"), std::string::npos) << script;
      EXPECT_EQ(script.find("nan"), std::string::npos) << script;
      EXPECT_EQ(script.find("inf"), std::string::npos) << script;
      EXPECT_EQ(script.find("Inf"), std::string::npos) << script;
      EXPECT_LT(script.size(), 2000000u);
      EXPECT_NE(script.find("initOdd();\n</script>\n"), std::string::npos);
      Page->DeleteComponent(&chart);
    }
  }
}

TEST(ChartTexts, NumbersAsTheLabelsShowThem) {
  const TFormatSettings german;
  TFormatSettings english;
  english.DecimalSeparator = '.';
  const struct {
    double Value;
    std::string German;
  } cases[] = {
      {12, "12"},         {12.5, "12,5"},      {0.1, "0,1"},  {1234.56, "1234,56"},        {-0.0, "0"},
      {-7.25, "-7,25"},   {1e-20, "0"},        {0.000123, "0,000123"}, {1.0 / 3, "0,333333333333333"},
      {123456789012345678.0, "123456789012346000"}, {100000, "100000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChartNumberText(c.Value, german), c.German) << c.Value;
  }
  EXPECT_EQ(ChartNumberText(12.5, english), "12.5");
  EXPECT_EQ(ChartFixedText(0, 1, german), "0,0");
  EXPECT_EQ(ChartFixedText(7.5, 2, german), "7,50");
  EXPECT_EQ(ChartFixedText(0.30000000000000004, 1, german), "0,3");
  EXPECT_EQ(ChartFixedText(20, 0, german), "20");
  EXPECT_EQ(ChartFixedText(-3, 2, german), "-3,00");
  EXPECT_EQ(ChartFixedText(-0.0, 2, german), "0,00");
  EXPECT_EQ(ChartFixedText(999999999999999, 1, german), "999999999999999,0");
  EXPECT_EQ(ChartFixedText(1e15, 1, german), "1000000000000000,0");
  EXPECT_EQ(ChartNumberText(-40, german), "-40");
  EXPECT_EQ(ChartFixedText(7.5, 3, german), "7,500");
  EXPECT_EQ(ChartFixedText(0.1 + 0.7, 2, german), "0,80");  // 0.7999999999999999
  EXPECT_EQ(ChartNumberText(0.1 + 0.7, german), "0,8");
  EXPECT_EQ(ChartFixedText(2.675, 2, german), "2,67");  // 2.67499999...
  EXPECT_EQ(ChartNumberText(1e-7, german), "0,0000001");
  EXPECT_EQ(ChartNumberText(-0.000123, german), "-0,000123");
  EXPECT_EQ(ChartFixedText(-0.0001, 2, german), "0,00");
  EXPECT_EQ(ChartNumberText(1e15 + 0.5, german), "1000000000000000");
}

// Numbers of a few decimals, as charts hold them: n / 10^k shows the digits of n with k
// decimals (trailing zeros dropped), and with more decimals asked for, zeros after them.
TEST(ChartTexts, NumbersOfFewDecimalsShowTheirDigits) {
  TFormatSettings english;
  english.DecimalSeparator = '.';
  std::mt19937_64 random(7);
  for (int round = 0; round < 3000; ++round) {
    const int k = static_cast<int>(random() % 7) + 1;
    const long long n = static_cast<long long>(random() % 1000000000000ULL) * (round % 2 ? 1 : -1);
    std::string digits = std::to_string(n < 0 ? -n : n);
    if (digits.size() <= static_cast<std::size_t>(k)) digits.insert(0, static_cast<std::size_t>(k) + 1 - digits.size(), '0');
    std::string fixed = (n < 0 ? "-" : "") + digits.substr(0, digits.size() - k) + "." + digits.substr(digits.size() - k);
    if (digits.size() > 15) continue;  // more than 15 significant digits: rounded
    std::string trimmed = fixed;
    while (trimmed.back() == '0') trimmed.pop_back();
    if (trimmed.back() == '.') trimmed.pop_back();
    if (trimmed == "-0") trimmed = "0";
    const double value = static_cast<double>(n) / std::pow(10.0, k);
    EXPECT_EQ(ChartNumberText(value, english), trimmed) << n << " " << k;
    if (n != 0) {
      EXPECT_EQ(ChartFixedText(value, k + 2, english), fixed + "00") << n << " " << k;
    }
  }
}

TEST(ChartTexts, TimesOfDay) {
  TFormatSettings format;
  EXPECT_EQ(ChartTimeText(0.4375 + 0.5 / 86400, "hh:nn:ss", format), "10:30:00");  // rounded to ms
  EXPECT_EQ(ChartTimeText(45000.75, "hh:nn", format), "18:00");                    // the date does not count
  EXPECT_EQ(ChartTimeText(1.25 / 86400, "ss,zzz", format), "01,250");
  format.TimeSeparator = '.';
  EXPECT_EQ(ChartTimeText(0.5, "hh:nn", format), "12.00");
  EXPECT_EQ(ChartTimeText(0.5, "", format), "");
}

}  // namespace
}  // namespace zindora::test
