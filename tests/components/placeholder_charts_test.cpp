/*
 * Checks that line and pie charts are text-object kinds that add nothing of their own. After
 * placement they keep the base defaults and fill the inspector with the text rows minus the
 * HTML-masking row. They ignore chart-only values but still apply base values such as the top.
 */
#include <gtest/gtest.h>

#include "components/placed_kind_fixture.h"
#include "core/components/line_chart.h"
#include "core/components/pie_chart.h"

using namespace zindora;
using namespace zindora::test;

namespace {

class PlaceholderChartsTest : public PlacedKindTest {};

// Line and pie charts exist as kinds only: no name of their own, the text object's rows
// without "HTML maskieren", no rules of their own.
TEST_F(PlaceholderChartsTest, KindsWithoutPropertiesOfTheirOwn) {
  // Both kinds are placed with x 1, y 2, width 30 and height 40, so one expected row list serves
  // both. The loop pairs each chart with its type and class name by index.
  std::vector<TWPlaceableRectTextObject*> charts{&Place<TWLineChart>(1, 2, 30, 40), &Place<TWPieChart>(1, 2, 30, 40)};
  const std::vector<TWebObjectType> types{wotLineChart, wotPieChart};
  const std::vector<std::string> classes{"TWLineChart", "TWPieChart"};
  for (std::size_t i = 0; i < charts.size(); ++i) {
    TWPlaceableRectTextObject& chart = *charts[i];
    SCOPED_TRACE(classes[i]);
    EXPECT_EQ(chart.WOType, types[i]);
    EXPECT_EQ(chart.ClassName(), classes[i]);
    // Both names stay empty because neither kind takes a free name in its constructor.
    EXPECT_EQ(chart.DefaultName, "");
    EXPECT_EQ(chart.WName, "");
    EXPECT_EQ(chart.WText, "Text");
    EXPECT_EQ(chart.WWidth, 30);
    EXPECT_EQ(chart.WHeight, 40);

    Inspector.Fill(chart);
    ExpectRows(Inspector, {
        {"Breite", oiiWidth, "30", false, esSimple, {}},
        {"Durchgestrichen", oiiStrikeThrough, "Nein", false, esPickList, YesNo},
        {"Fette Schrift", oiiBold, "Nein", false, esPickList, YesNo},
        {"Größe anpassen", oiiAutoSize, "Nein", false, esPickList, YesNo},
        {"Hintergrundfarbe", oiiBGColor, "       FFFBF0 Cream", true, esSimple, {}, vekColorBox},
        {"Horizontale Ausrichtung", oiiHAlign, "Links", true, esPickList, HAligns},
        {"Höhe", oiiHeight, "40", false, esSimple, {}},
        {"Kursive Schrift", oiiCursive, "Nein", false, esPickList, YesNo},
        {"Links", oiiLeft, "1", false, esSimple, {}},
        {"Name", oiiName, "", false, esSimple, {}},
        {"Oben", oiiTop, "2", false, esSimple, {}},
        {"Schrift", oiiFontList, "Arial", true, esEllipsis, {}},
        {"Schrifteinheit", oiiFontUnit, "Pixel", true, esPickList, FontUnits},
        {"Schriftfarbe", oiiTextColor, "       000000 Black", true, esSimple, {}, vekColorBox},
        {"Schriftgröße", oiiFontSize, "12", false, esSimple, {}},
        {"Text", oiiText, "Text", false, esSimple, {}},
        {"Unterstrichen", oiiUnderline, "Nein", false, esPickList, YesNo},
    });
    // Chart-only items return srIgnored rather than srRejected. The base's top row is still
    // applied and written through to WTop.
    EXPECT_EQ(chart.SetAllValues("Nein", oiiLegend), srIgnored);
    EXPECT_EQ(chart.SetAllValues("7", oiiBarWidth), srIgnored);
    EXPECT_EQ(chart.SetAllValues("25", oiiTop), srApplied);
    EXPECT_EQ(chart.WTop, 25);
  }
}

}  // namespace
