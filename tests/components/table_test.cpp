/*
 * Tests the table component: its defaults and free names, its inspector rows, and how typed values
 * for its own rows are parsed. It also checks how the cell matrix WContent is kept at WRowCount by
 * WColCount when counts change, when a grid is taken over with SetContent, and when a template's
 * table passes its cells to copies on dependent pages. A data-table subclass checks the rows where
 * that kind differs.
 */
#include <gtest/gtest.h>

#include "components/placed_kind_fixture.h"
#include "core/components/table.h"

using namespace zindora;
using namespace zindora::test;

namespace {

// The data table's part of the table: it takes its own name and its counts come from its data.
class TDataTable : public TWTable {
public:
  // The constructor sets no name, so the object's name stays empty after placement.
  TDataTable(TWHTMLWindow& pg, int x, int y, int w, int h) : TWTable(pg, wotDataTableView, x, y, w, h) {}
};

class TableTest : public PlacedKindTest {
protected:
  // Each call places a new table at 5, 6 with a size of 300 by 200, so it gets the next free
  // Tabelle number.
  TWTable& Table() { return Place<TWTable>(5, 6, 300, 200); }
  // Builds a matrix of the given size whose cells read row/column, for example 1/2 in row 1,
  // column 2, so that moved or lost texts are easy to spot.
  static TCellMatrix Numbered(int rows, int cols) {
    TCellMatrix cells(static_cast<std::size_t>(rows), std::vector<std::string>(static_cast<std::size_t>(cols)));
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c)
        cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = std::to_string(r) + "/" + std::to_string(c);
    return cells;
  }
};

// The caption lists of the table's pick lists. The position test maps each caption, by its place
// in the list, to the stored value.
const std::vector<std::string> VAligns{"Oben", "Mitte", "Unten"};
const std::vector<std::string> CaptionAligns{"Oben", "Unten"};
const std::vector<std::string> BorderRules{"alle Seiten", "oben", "unten", "oben und unten",
                                           "links und rechts", "links", "rechts", "ohne"};
const std::vector<std::string> GridLines{"Keine", "Zwischen Zeilen", "Zwischen Spalten", "Kopf und Fuß", "Komplett"};

TEST_F(TableTest, NewTable) {
  TWTable& table = Table();
  EXPECT_EQ(table.WOType, wotTable);
  EXPECT_EQ(table.WName, "Tabelle1");
  // A new table has 5 by 5 empty cells, matching its counts.
  EXPECT_EQ(table.WContent, TCellMatrix(5, std::vector<std::string>(5)));
  EXPECT_EQ(table.WVAlign, tlTop);
  EXPECT_EQ(table.WVAlignList, VAligns);
  EXPECT_FALSE(table.WWordWrap);
  EXPECT_EQ(table.WCaption, "");
  EXPECT_EQ(table.WCaptionAlign, tlTop);
  EXPECT_EQ(table.WCaptionAlignList, CaptionAligns);
  EXPECT_EQ(table.WRowCount, 5);
  EXPECT_EQ(table.WColCount, 5);
  EXPECT_EQ(table.WCellPadding, 5);
  EXPECT_EQ(table.WCellSpacing, 0);
  EXPECT_EQ(table.WBorder, 1);
  EXPECT_EQ(table.WBorderRules, TBorderRules::box);
  EXPECT_EQ(table.WBorderRulesList, BorderRules);
  EXPECT_EQ(table.WGridLineRules, TGridLineRules::all);
  EXPECT_EQ(table.WGridLineRulesList, GridLines);
  EXPECT_EQ(Table().WName, "Tabelle2");

  // The data table names itself.
  EXPECT_EQ(Place<TDataTable>(0, 0, 10, 10).WName, "");
}

// The text-object rows and the table's own rows, together in caption order.
TEST_F(TableTest, RowsOfANewTable) {
  Inspector.Fill(Table());
  ExpectRows(Inspector, {
      {"Breite", oiiWidth, "300", false, esSimple, {}},
      {"Durchgestrichen", oiiStrikeThrough, "Nein", false, esPickList, YesNo},
      {"Fette Schrift", oiiBold, "Nein", false, esPickList, YesNo},
      {"Gitternetzlinien", oiiGridLineRules, "Komplett", true, esPickList, GridLines},
      {"Größe anpassen", oiiAutoSize, "Nein", false, esPickList, YesNo},
      {"Hintergrundfarbe", oiiBGColor, "       FFFBF0 Cream", true, esSimple, {}, vekColorBox},
      {"Horizontale Ausrichtung", oiiHAlign, "Links", true, esPickList, HAligns},
      {"HTML maskieren", oiiMaskHTML, "Ja", false, esPickList, YesNo},
      {"Höhe", oiiHeight, "200", false, esSimple, {}},
      {"Kursive Schrift", oiiCursive, "Nein", false, esPickList, YesNo},
      {"Links", oiiLeft, "5", false, esSimple, {}},
      {"Name", oiiName, "Tabelle1", false, esSimple, {}},
      {"Oben", oiiTop, "6", false, esSimple, {}},
      {"Rahmen-Typ", oiiBorderRules, "alle Seiten", true, esPickList, BorderRules},
      {"Rahmenbreite", oiiBorderWidth, "1", false, esSimple, {}},
      {"Schrift", oiiFontList, "Arial", true, esEllipsis, {}},
      {"Schrifteinheit", oiiFontUnit, "Pixel", true, esPickList, FontUnits},
      {"Schriftfarbe", oiiTextColor, "       000000 Black", true, esSimple, {}, vekColorBox},
      {"Schriftgröße", oiiFontSize, "12", false, esSimple, {}},
      {"Spaltenanzahl", oiiColCount, "5", false, esSimple, {}},
      {"Text", oiiText, "Text", false, esSimple, {}},
      {"Titelzeile", oiiCaption, "", false, esSimple, {}},
      {"Titelzeile-Ausrichtung", oiiCaptionAlign, "Oben", true, esPickList, CaptionAligns},
      {"Unterstrichen", oiiUnderline, "Nein", false, esPickList, YesNo},
      {"Vertikale Ausrichtung", oiiVAlign, "Oben", true, esPickList, VAligns},
      {"Zeilenanzahl", oiiRowCount, "5", false, esSimple, {}},
      {"Zeilenumbruch", oiiWordWrap, "Nein", false, esPickList, YesNo},
      {"Zellen-Innenabstand", oiiCellPadding, "5", false, esSimple, {}},
      {"Zellenabstand", oiiCellSpacing, "0", false, esSimple, {}},
  });
}

// Only the two count rows are missing; padding, caption and the other table rows remain.
TEST_F(TableTest, DataTablesShowNoCountRows) {
  Inspector.Fill(Place<TDataTable>(0, 0, 10, 10));
  EXPECT_EQ(Inspector.FindRow(oiiRowCount), nullptr);
  EXPECT_EQ(Inspector.FindRow(oiiColCount), nullptr);
  EXPECT_NE(Inspector.FindRow(oiiCellPadding), nullptr);
  EXPECT_NE(Inspector.FindRow(oiiCaption), nullptr);
}

// Whole-number table rows are refused with one beep and show the old value, while pick-list and
// text rows are never refused. 200001 rows with 5 columns would make 1000005 cells and is refused,
// whereas 0 and negative counts are taken as they are.
TEST_F(TableTest, ValueRules) {
  struct TCase {
    TObjectInspectorItem id;
    std::string text;
    bool accepted;
    std::string shown;  // the row afterwards
  };
  const std::vector<TCase> cases{
      {oiiVAlign, "Mitte", true, "Mitte"},
      {oiiVAlign, "Seitlich", true, ""},  // not in the list: position -1
      {oiiWordWrap, "Ja", true, "Ja"},
      {oiiWordWrap, "JA", true, "Nein"},
      {oiiCaption, " Umsatz & <Gewinn> ", true, " Umsatz & <Gewinn> "},
      {oiiCaptionAlign, "Unten", true, "Unten"},
      {oiiCaptionAlign, "Mitte", true, "Unten"},  // anything but "Oben" is below
      {oiiCaptionAlign, "Oben", true, "Oben"},
      {oiiRowCount, "7", true, "7"},
      {oiiRowCount, "x", false, "5"},
      {oiiRowCount, "0", true, "0"},  // not checked
      {oiiRowCount, "-2", true, "-2"},
      {oiiRowCount, "200001", false, "5"},  // more cells than a table can hold
      {oiiColCount, "1,5", false, "5"},
      {oiiColCount, "12", true, "12"},
      {oiiCellPadding, "8", true, "8"},
      {oiiCellPadding, "8px", false, "5"},
      {oiiCellSpacing, "3", true, "3"},
      {oiiCellSpacing, "", false, "0"},
      {oiiBorderWidth, "0", true, "0"},
      {oiiBorderWidth, "dick", false, "1"},
      {oiiBorderRules, "ohne", true, "ohne"},
      {oiiBorderRules, "keine", true, ""},
      {oiiGridLineRules, "Kopf und Fuß", true, "Kopf und Fuß"},
  };
  for (const TCase& c : cases) {
    // The trace shows the item as its integer value, followed by the typed text in quotes.
    SCOPED_TRACE(std::to_string(c.id) + " '" + c.text + "'");
    // A fresh table for each case, so every case starts from the defaults checked in NewTable.
    TWTable& table = Table();
    Inspector.Fill(table);
    const int beeps = Ui.Beeps;
    EXPECT_EQ(Enter(c.id, c.text), c.accepted ? srApplied : srRejected);
    EXPECT_EQ(RowValue(c.id), c.shown);
    EXPECT_EQ(Ui.Beeps - beeps, c.accepted ? 0 : 1);
  }
}

// A caption's position in its list selects the stored value, and a caption not in the list stores
// -1.
TEST_F(TableTest, PickListsStoreThePosition) {
  TWTable& table = Table();
  Inspector.Fill(table);
  Enter(oiiVAlign, "Unten");
  EXPECT_EQ(table.WVAlign, tlBottom);
  Enter(oiiBorderRules, "oben und unten");
  EXPECT_EQ(table.WBorderRules, TBorderRules::hsides);
  Enter(oiiBorderRules, "ohne");
  EXPECT_EQ(table.WBorderRules, TBorderRules::void_);
  Enter(oiiGridLineRules, "Keine");
  EXPECT_EQ(table.WGridLineRules, TGridLineRules::norules);
  Enter(oiiGridLineRules, "Alle");
  EXPECT_EQ(static_cast<int>(table.WGridLineRules), -1);
  Enter(oiiCaptionAlign, "Unten");
  EXPECT_EQ(table.WCaptionAlign, tlBottom);
}

// Resizing keeps the top-left cells. Rows and columns are added empty at the end or cut from the
// end, and texts that are cut are lost.
TEST_F(TableTest, CellsFollowTheCounts) {
  TWTable& table = Table();
  table.WContent = Numbered(5, 5);
  Inspector.Fill(table);

  // From 5 to 7 rows: the first five keep their texts, two empty rows follow.
  ASSERT_EQ(Enter(oiiRowCount, "7"), srApplied);
  TCellMatrix expected = Numbered(5, 5);
  expected.resize(7, std::vector<std::string>(5));
  EXPECT_EQ(table.WContent, expected);

  // Going down to 2 columns cuts columns 2 to 4 from every row, including the two new empty rows.
  ASSERT_EQ(Enter(oiiColCount, "2"), srApplied);
  for (auto& row : expected) row.resize(2);
  EXPECT_EQ(table.WContent, expected);

  ASSERT_EQ(Enter(oiiColCount, "3"), srApplied);
  for (auto& row : expected) row.resize(3);
  EXPECT_EQ(table.WContent, expected);
  EXPECT_EQ(table.WContent[0][2], "");  // a column cut off does not come back

  // Counts below one leave no cells; growing again gives empty ones.
  ASSERT_EQ(Enter(oiiRowCount, "-3"), srApplied);
  EXPECT_TRUE(table.WContent.empty());
  ASSERT_EQ(Enter(oiiRowCount, "2"), srApplied);
  EXPECT_EQ(table.WContent, TCellMatrix(2, std::vector<std::string>(3)));
  ASSERT_EQ(Enter(oiiColCount, "0"), srApplied);
  // Zero columns leave 2 rows, each of them empty.
  EXPECT_EQ(table.WContent, TCellMatrix(2));

  // A refused count leaves the cells alone.
  ASSERT_EQ(Enter(oiiColCount, "5"), srApplied);
  table.WContent[1][4] = "bleibt";
  // 1000000 rows with 5 columns is refused before any resizing, so the cell set in row 1 survives.
  EXPECT_EQ(Enter(oiiRowCount, "1000000"), srRejected);
  EXPECT_EQ(table.WContent[1][4], "bleibt");
}

// SetContent stores the typed cells unchanged. It sends one ckObjectChanged for the table but does
// not mark the page, and passing the same matrix again sends nothing more.
TEST_F(TableTest, TakingOverTheGridKeepsTextsAsTypedAndFitsTheCounts) {
  TWTable& table = Table();
  table.WRowCount = 2;
  table.WColCount = 2;
  // FitContent brings WContent to the 2 by 2 counts before the grid is taken over.
  table.FitContent();
  Project.SetModified(Page, false);
  TChangeRecorder log;
  Project.AddObserver(&log);

  const TCellMatrix typed{{"a & b", "x<y"}, {"Zeile 1\r\nZeile 2", "  "}};
  table.SetContent(typed);
  EXPECT_EQ(table.WContent, typed);
  EXPECT_FALSE(Page->Modified);  // the edit that makes a change marks the window (core/edits)
  EXPECT_EQ(log.Count(ckObjectChanged, &table), 1);

  // Leaving the grid again without a change changes nothing, however often.
  Project.SetModified(Page, false);
  for (int i = 0; i < 3; ++i) table.SetContent(table.WContent);
  EXPECT_EQ(table.WContent, typed);
  EXPECT_FALSE(Page->Modified);
  EXPECT_EQ(log.Count(ckObjectChanged, &table), 1);

  // A grid of another size is fitted to the counts.
  table.SetContent({{"1", "2", "3"}});
  EXPECT_EQ(table.WContent, (TCellMatrix{{"1", "2"}, {"", ""}}));
  // The local recorder is detached before it goes out of scope.
  Project.RemoveObserver(&log);
}

// The template window holds the original table. The page uses that template through WTemplateName,
// and its table, marked IsFromTemplate and named template name, underscore, original name, is the
// copy. SetContent on the original writes the 2 by 2 cells into the top-left of the copy's 5 by 5
// matrix and sends one change notice for the copy.
TEST_F(TableTest, CellsReachTheCopiesOnOpenDependants) {
  // The template is registered in both the template list and the template info list, by name,
  // before the page refers to it.
  TWHTMLWindow& templ = Project.TemplateList.Add(std::make_unique<TWHTMLTemplate>(Project));
  Project.TemplateInfoList.Add(templ.WName);
  Page->WTemplateName = templ.WName;
  // Placed on the template window through the fixture's window overload.
  TWTable& original = Place<TWTable>(templ, 0, 0, 100, 100);
  TWTable& copy = Place<TWTable>(0, 0, 100, 100);
  copy.IsFromTemplate = true;
  copy.SetName(templ.WName + "_" + original.WName);
  TChangeRecorder log;
  Project.AddObserver(&log);

  const TCellMatrix typed{{"a", "b"}, {"c", "d"}};
  original.SetContent(typed);
  EXPECT_EQ(copy.WContent[0], (std::vector<std::string>{"a", "b", "", "", ""}));
  EXPECT_EQ(copy.WContent[1][1], "d");
  EXPECT_EQ(copy.WContent.size(), 5u);
  EXPECT_EQ(log.Count(ckObjectChanged, &copy), 1);
  Project.RemoveObserver(&log);
}

}  // namespace
