/*
 * Tests the label kind on a fresh page. It covers a new label's defaults, the inspector rows it
 * fills, how typed values are applied or refused, self-sizing, the data-label kind and the name
 * counters of text kinds. Each test places components through Place, fills the inspector with one
 * object, types values through Enter, then checks both the row text and the object's fields.
 * RunValueCases places a new label for every case, so no case sees another's values.
 */
#include <gtest/gtest.h>

#include "core/components/label.h"
#include "core/components/text.h"
#include "core/components/text2.h"
#include "kind_test_fixture.h"

using namespace zindora;
using namespace zindora::test;

namespace {

// The vertical choices in position order. ValueRules shows "Mitte" giving tlCenter and "Unten"
// giving tlBottom, and a new label's tlTop shows as "Oben".
const std::vector<std::string> VAlignList{"Oben", "Mitte", "Unten"};

// The data label shares the label's class but for its kind.
class TDataLabelStandIn : public TWLabel {
public:
  TDataLabelStandIn(TWHTMLWindow& pg, int x, int y, int w, int h) : TWLabel(pg, wotDataLabel, x, y, w, h) {}
};

using LabelTest = KindTest;

// The name is the kind's default name plus a counter. The first label is Textfeld1, and a second
// Place in the same test yields Textfeld2.
TEST_F(LabelTest, NewLabelDefaults) {
  TWLabel& label = Place<TWLabel>();
  EXPECT_EQ(label.WOType, wotLabel);
  EXPECT_EQ(label.DefaultName, "Textfeld");
  EXPECT_EQ(label.WName, "Textfeld1");
  EXPECT_EQ(label.WText, "Text");
  EXPECT_EQ(label.WFontList, std::vector<std::string>{"Arial"});
  EXPECT_EQ(label.WFontSize, 12.0);
  EXPECT_EQ(label.WFontUnit, TSizeUnit::px);
  EXPECT_EQ(label.WTextColor, 0x000000);
  EXPECT_EQ(label.WBackgroundColor, 0x00F0FBFF);
  EXPECT_EQ(label.WVAlign, tlTop);
  EXPECT_EQ(label.WVAlignList, VAlignList);
  EXPECT_FALSE(label.WWordWrap);
  EXPECT_EQ(label.WLinkURL, "");
  EXPECT_EQ(label.WBorderWidthLeft, 3);
  EXPECT_EQ(label.WBorderWidthRight, 3);
  EXPECT_EQ(label.WBorderWidthTop, 3);
  EXPECT_EQ(label.WBorderWidthBottom, 3);
  EXPECT_EQ(label.WBorderUnit, TSizeUnit::px);
  EXPECT_EQ(label.WBorderUnitList, UnitList);
  EXPECT_EQ(Place<TWLabel>().WName, "Textfeld2");
}

TEST_F(LabelTest, RowsOfANewLabel) {
  Inspector.Fill(Place<TWLabel>());
  // Colour rows show the stored value with its three bytes in reverse order, padded and followed
  // by a colour name. For example, the background 0x00F0FBFF from the defaults test appears as
  // FFFBF0 Cream.
  ExpectRows(Inspector, {
      Typed("Breite", oiiWidth, "100"),
      YesNo("Durchgestrichen", oiiStrikeThrough, false),
      YesNo("Fette Schrift", oiiBold, false),
      YesNo("Größe anpassen", oiiAutoSize, false),
      Colour("Hintergrundfarbe", oiiBGColor, "       FFFBF0 Cream"),
      Pick("Horizontale Ausrichtung", oiiHAlign, "Links", HAlignList),
      YesNo("HTML maskieren", oiiMaskHTML, true),
      Typed("Höhe", oiiHeight, "30"),
      YesNo("Kursive Schrift", oiiCursive, false),
      Typed("Linkadresse", oiiLinkURL, ""),
      Typed("Links", oiiLeft, "10"),
      Typed("Name", oiiName, "Textfeld1"),
      Typed("Oben", oiiTop, "20"),
      Ellipsis("Schrift", oiiFontList, "Arial"),
      Pick("Schrifteinheit", oiiFontUnit, "Pixel", UnitList),
      Colour("Schriftfarbe", oiiTextColor, "       000000 Black"),
      Typed("Schriftgröße", oiiFontSize, "12"),
      Typed("Text", oiiText, "Text"),
      YesNo("Unterstrichen", oiiUnderline, false),
      Pick("Vertikale Ausrichtung", oiiVAlign, "Oben", VAlignList),
      YesNo("Zeilenumbruch", oiiWordWrap, false),
  });
}

// Pick and yes/no rows match only exact text. Lowercase "mitte" is not in the list, so the
// position becomes -1 and the row goes blank, yet the setter still reports srApplied. In the same
// way, any text other than "Ja" reads as no. Only the non-numeric height is refused: that beeps
// once and leaves the placed 30.
TEST_F(LabelTest, ValueRules) {
  RunValueCases<TWLabel>({
      {oiiVAlign, "Mitte", srApplied, "Mitte", [](const TWLabel& l) { EXPECT_EQ(l.WVAlign, tlCenter); }},
      {oiiVAlign, "Unten", srApplied, "Unten", [](const TWLabel& l) { EXPECT_EQ(l.WVAlign, tlBottom); }},
      // Not in the list: position -1, shown as an empty row.
      {oiiVAlign, "mitte", srApplied, "", [](const TWLabel& l) { EXPECT_EQ(static_cast<int>(l.WVAlign), -1); }},
      {oiiWordWrap, "Ja", srApplied, "Ja", [](const TWLabel& l) { EXPECT_TRUE(l.WWordWrap); }},
      {oiiWordWrap, "ja", srApplied, "Nein", [](const TWLabel& l) { EXPECT_FALSE(l.WWordWrap); }},
      {oiiLinkURL, "seite2.htm", srApplied, "seite2.htm", [](const TWLabel& l) { EXPECT_EQ(l.WLinkURL, "seite2.htm"); }},
      {oiiLinkURL, "http://a.de/?x=1&y=2", srApplied, "http://a.de/?x=1&y=2",
       [](const TWLabel& l) { EXPECT_EQ(l.WLinkURL, "http://a.de/?x=1&y=2"); }},
      {oiiText, "Willkommen", srApplied, "Willkommen", [](const TWLabel& l) { EXPECT_EQ(l.WText, "Willkommen"); }},
      {oiiHeight, "4x", srRejected, "30", [](const TWLabel& l) { EXPECT_EQ(l.WHeight, 30); }},
  });
}

TEST_F(LabelTest, TypedSizeEndsSelfSizingAndStays) {
  struct TCase {
    TObjectInspectorItem id;
    std::string typed;
    TSetResult result;
    // Whether the yes/no row and the object's flag should still say self-sizing after the entry.
    bool autoSizeAfter;
    int width, height;
  };
  // "Text" at 12 px = 9 pt measures 24 x 12.
  const std::vector<TCase> cases{
      {oiiHeight, "40", srApplied, false, 24, 40},
      {oiiWidth, "70", srApplied, false, 70, 12},
      // A refused size changes nothing, self-sizing included.
      {oiiHeight, "vierzig", srRejected, true, 24, 12},
      // Other rows leave self-sizing alone.
      {oiiTop, "5", srApplied, true, 24, 12},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.typed);
    TWLabel& label = Place<TWLabel>();
    Inspector.Fill(label);
    // Every case starts with self-sizing on, which shrinks the placed 100 x 30 to the measured 24
    // x 12. A typed width or height then ends self-sizing and keeps the other side measured: "40"
    // for the height gives 24 x 40.
    ASSERT_EQ(Enter(oiiAutoSize, "Ja"), srApplied);
    ASSERT_EQ(label.WWidth, 24);
    ASSERT_EQ(label.WHeight, 12);
    EXPECT_EQ(Enter(c.id, c.typed), c.result);
    EXPECT_EQ(label.WAutoSize, c.autoSizeAfter);
    EXPECT_EQ(RowValue(oiiAutoSize), c.autoSizeAfter ? "Ja" : "Nein");
    EXPECT_EQ(label.WWidth, c.width);
    EXPECT_EQ(label.WHeight, c.height);
  }
}

// Wrapping is switched on before self-sizing, so the width of 10 is held and only the height
// follows the text.
TEST_F(LabelTest, WrappingLabelKeepsItsWidthWhenSizingItself) {
  TWLabel& label = Place<TWLabel>(nullptr, 0, 0, 10, 30);
  Inspector.Fill(label);
  ASSERT_EQ(Enter(oiiWordWrap, "Ja"), srApplied);
  ASSERT_EQ(Enter(oiiAutoSize, "Ja"), srApplied);
  // 24 px of text in a box 10 px wide: three lines of 12 px.
  EXPECT_EQ(label.WWidth, 10);
  EXPECT_EQ(label.WHeight, 36);
  // The height row is refreshed to the computed value, not left at the typed 30.
  EXPECT_EQ(RowValue(oiiHeight), "36");
}

// The data kind removes both the link address row and the text row. SetAllValues also reports
// srIgnored for the link address and leaves it empty, so the kind filters the setter as well as
// the rows.
TEST_F(LabelTest, DataLabelHasNoLinkAddress) {
  TWLabel& label = Place<TDataLabelStandIn>();
  EXPECT_EQ(label.WName, "DatenTextfeld1");
  Inspector.Fill(label);
  EXPECT_EQ(Inspector.FindRow(oiiLinkURL), nullptr);
  EXPECT_EQ(Inspector.FindRow(oiiText), nullptr);
  EXPECT_NE(Inspector.FindRow(oiiVAlign), nullptr);
  EXPECT_NE(Inspector.FindRow(oiiWordWrap), nullptr);
  EXPECT_EQ(label.SetAllValues("seite2.htm", oiiLinkURL), srIgnored);
  EXPECT_EQ(label.WLinkURL, "");
}

// TWText and TWText2 share the stem Textbereich and take the first free number across both kinds.
// TWLabel has its own stem, so it still starts at 1.
TEST_F(LabelTest, TextKindsShareTheirStemButCountTheirOwnKind) {
  EXPECT_EQ(Place<TWText>().WName, "Textbereich1");
  EXPECT_EQ(Place<TWText2>().WName, "Textbereich2");  // none of its kind yet, but 1 is taken
  EXPECT_EQ(Place<TWText>().WName, "Textbereich3");
  EXPECT_EQ(Place<TWLabel>().WName, "Textfeld1");
}

TEST_F(LabelTest, AcceptedValueLeavesTheMarkToItsEdit) {
  TWLabel& label = Place<TWLabel>();
  // The mark is cleared first so that any mark found afterwards can only come from the entry.
  Project.SetModified(Page, false);
  Inspector.Fill(label);
  EXPECT_EQ(Enter(oiiVAlign, "Unten"), srApplied);
  EXPECT_FALSE(Page->Modified);  // the edit that makes a change marks the window (core/edits)
}

}  // namespace
