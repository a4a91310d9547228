// Golden websites of the bar charts and the three menus (see golden_site.h). The charts are
// measured with the fake measurements: a 12px font is 12 pixels high and every character 6
// pixels wide.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/components/bar_chart.h"
#include "core/components/menu.h"
#include "core/components/menu_structure.h"
#include "golden_site.h"

namespace zindora::test::golden {
namespace {

struct TBar {
  std::string Name;
  double Value;
  TColor Color;
};

TWBarChart& Chart(TGoldenProject& p, TWHTMLWindow& page, const std::string& name, int x, int y, int w, int h,
                  const std::vector<TBar>& bars) {
  auto& chart = p.Place<TWBarChart>(page, name, x, y, w, h);
  chart.WValueCount = static_cast<int>(bars.size());
  for (const TBar& bar : bars) {
    chart.WTextValues.push_back(bar.Name);
    chart.WDoubleValues.push_back(bar.Value);
    chart.WColorValues.push_back(bar.Color);
  }
  return chart;
}

// Five charts on one page: upright bars with a legend on the right, a centred header with
// quotes, value labels and an automatic step; bar width and gap set, so the canvas grows, with
// a step width of 2.5 and a legend at the bottom in two rows; lying bars with a computed
// width, rotated value labels, a bar of value 0 and a right-aligned footer with a backslash;
// times of day whose axis passes 24 hours; and a chart without values (empty plot area).
void BarCharts(TGoldenProject& p) {
  TWHTMLWindow& page = p.AddPage("Statistik");

  TWBarChart& sales = Chart(p, page, "Diagramm", 30, 40, 300, 200,
                            {{"Nord", 3, clRed}, {"S\xC3\xBC" "d", 7, clGreen}, {"West", 12.5, clBlue}});
  sales.WHeaderText = "Umsatz \"2024\"";
  sales.WHAlign = TAlignment::taCenter;

  TWBarChart& growth = Chart(p, page, "Wachstum", 350, 40, 400, 200,
                             {{"A", 1, clRed}, {"B", 2, clLime}, {"C", 3, clBlue}, {"D", 4, clYellow},
                              {"E", 4.5, clFuchsia}});
  growth.WBarDistance = 10;
  growth.WStepWidth = 2.5;
  growth.WValueToBar = false;
  growth.WLegendAlign = laBottom;

  TWBarChart& fruit = Chart(p, page, "Obst", 30, 260, 300, 150,
                            {{"\xC3\x84pfel", 42, clOlive}, {"Birnen", 25, clTeal}, {"Kirschen", 0, clPurple}});
  fruit.WVerticalBars = false;
  fruit.WBarWidth = 0;
  fruit.WBarDistance = 4;
  fruit.WLegendAlign = laLeft;
  fruit.WValueToBarVertical = true;
  fruit.WFooterText = "Quelle: a\\b";
  fruit.WHAlign = TAlignment::taRightJustify;

  TWBarChart& times = Chart(p, page, "Zeiten", 350, 260, 200, 100, {{"Mo", 0.9375, clNavy}, {"Di", 0.5, clMaroon}});
  times.WValueType = cvtTime;
  times.WVerticalBars = false;
  times.WLegend = false;
  times.WValueToBarVertical = true;

  Chart(p, page, "Leer", 600, 260, 200, 150, {});
}

// The three menus over one outline on three pages (of six in the project):
//   Start(0) -> Start, Verein(0) -> Verein, Vorstand(1) -> Vorstand, Kasse(2) -> Kasse,
//   "Termine & Feste"(1) -> Termine, Kontakt(0) -> Kontakt.
// The vertical menu opens along the path to each page, the horizontal one shows everything,
// the breadcrumb's separator has double blanks.
void Menus(TGoldenProject& p) {
  for (const char* name : {"Start", "Verein", "Termine"}) p.Project.PageInfoList.Add(name, std::string(name) + ".tpg");
  std::vector<TWHTMLWindow*> pages;
  for (const char* name : {"Vorstand", "Kasse", "Kontakt"}) pages.push_back(&p.AddPage(name));
  for (TWHTMLWindow* open : pages) {
    TWHTMLWindow& page = *open;
    auto& structure = static_cast<TWMenuStructure&>(page.AddComponent(std::make_unique<TWMenuStructure>(page, 5, 5)));
    const auto record = [&p](const char* n) { return p.Project.PageInfoList.Find(n); };
    structure.WPages = {{"Start", 0, record("Start")},          {"Verein", 0, record("Verein")},
                        {"Vorstand", 1, record("Vorstand")},    {"Kasse", 2, record("Kasse")},
                        {"Termine & Feste", 1, record("Termine")}, {"Kontakt", 0, record("Kontakt")}};

    auto& vertical = p.Place<TWVerticalMenu>(page, "Hauptmenue", 10, 10, 150, 200);
    vertical.SetMenuStructure(&structure);

    auto& horizontal = p.Place<TWHorizontalMenu>(page, "Leiste", 200, 10, 400, 30);
    horizontal.SetMenuStructure(&structure);
    horizontal.WBold = true;
    horizontal.WTextColor = clNavy;
    horizontal.WBackgroundColor = clWhite;

    auto& breadcrumb = p.Place<TWBreadcrumbMenu>(page, "Pfad", 200, 50, 400, 20);
    breadcrumb.SetMenuStructure(&structure);
    breadcrumb.WSeperator = "  |  ";
    breadcrumb.WWordWrap = true;
  }
}

const std::vector<TGoldenCase>& Cases() {
  static const std::vector<TGoldenCase> cases{{"bar_charts", BarCharts}, {"menus", Menus}};
  return cases;
}

class GoldenChartsMenus : public ::testing::TestWithParam<TGoldenCase> {};

TEST_P(GoldenChartsMenus, BuildsTheExpectedWebsite) { CheckGoldenWebsite(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Cases, GoldenChartsMenus, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<TGoldenCase>& info) { return info.param.Name; });

}  // namespace
}  // namespace zindora::test::golden
