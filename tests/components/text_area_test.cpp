/*
 * Tests the old (wotText) and new (wotText2) text-area kinds: their defaults after placement, the
 * inspector rows each offers in their order, how link and style rows read their text, which rows
 * the old kind ignores, and the names of side files and their folders. All of it uses the shared
 * KindTest fixture's Place, Inspector, ExpectRows and RunValueCases.
 */
#include <gtest/gtest.h>

#include "core/components/text.h"
#include "core/components/text2.h"
#include "core/components/text_side_file.h"
#include "kind_test_fixture.h"

using namespace zindora;
using namespace zindora::test;

namespace {

using TextAreaTest = KindTest;

// Placement gives the first free name, Textbereich1. The expected rows are listed alphabetically
// by their German captions.
TEST_F(TextAreaTest, OldTextAreaDefaultsAndRows) {
  TWText& area = Place<TWText>();
  EXPECT_EQ(area.WOType, wotText);
  EXPECT_EQ(area.WName, "Textbereich1");
  EXPECT_FALSE(area.FUpdating);
  EXPECT_EQ(area.ContentType, "RTF1");
  EXPECT_EQ(area.RTFText, "");
  EXPECT_EQ(area.OldFileName, "");
  // The stored 0x00F0FBFF appears as "FFFBF0 Cream" in the row, so colours are stored with red in
  // the low byte: FF red, FB green, F0 blue.
  EXPECT_EQ(area.WBackgroundColor, 0x00F0FBFF);

  Inspector.Fill(area);
  ExpectRows(Inspector, {
      Typed("Breite", oiiWidth, "100"),
      Colour("Farbe aktive Links", oiiALinkColor, "       800080 Purple"),
      Colour("Farbe besuchte Links", oiiVLinkColor, "       800000 Maroon"),
      Colour("Farbe Link bei Mouseover", oiiHLinkColor, "       800000 Maroon"),
      Colour("Farbe Link mit Fokus", oiiFLinkColor, "       800000 Maroon"),
      Colour("Hintergrundfarbe", oiiBGColor, "       FFFBF0 Cream"),
      Typed("Höhe", oiiHeight, "30"),
      Colour("Linkfarbe", oiiLinkColor, "       FF0000 Red"),
      Typed("Links", oiiLeft, "10"),
      YesNo("Links unterstreichen", oiiLinkUnderline, true),
      Typed("Name", oiiName, "Textbereich1"),
      Typed("Oben", oiiTop, "20"),
  });
}

TEST_F(TextAreaTest, NewTextAreaDefaultsAndRows) {
  TWText2& area = Place<TWText2>();
  EXPECT_EQ(area.WOType, wotText2);
  EXPECT_EQ(area.WName, "Textbereich1");
  EXPECT_FALSE(area.FUpdating);
  EXPECT_EQ(area.ContentType, "RTF1");
  EXPECT_EQ(area.RTFText, "");
  EXPECT_EQ(area.OldFileName, "");
  EXPECT_EQ(area.WText, "Text");  // kept in the file, never shown

  // The new kind adds font and style rows and has different link defaults. Colours that have no
  // name show only their six hex digits.
  Inspector.Fill(area);
  ExpectRows(Inspector, {
      Typed("Breite", oiiWidth, "100"),
      YesNo("Durchgestrichen", oiiStrikeThrough, false),
      Colour("Farbe aktive Links", oiiALinkColor, "       999999"),
      Colour("Farbe besuchte Links", oiiVLinkColor, "       660066"),
      Colour("Farbe Link bei Mouseover", oiiHLinkColor, "       FF9900"),
      Colour("Farbe Link mit Fokus", oiiFLinkColor, "       00FF00 Lime"),
      YesNo("Fette Schrift", oiiBold, false),
      YesNo("Größe anpassen", oiiAutoSize, false),
      Colour("Hintergrundfarbe", oiiBGColor, "       FFFFFF White"),
      Pick("Horizontale Ausrichtung", oiiHAlign, "Links", HAlignList),
      Typed("Höhe", oiiHeight, "30"),
      YesNo("Kursive Schrift", oiiCursive, false),
      Colour("Linkfarbe", oiiLinkColor, "       0000FF Blue"),
      Typed("Links", oiiLeft, "10"),
      YesNo("Links unterstreichen", oiiLinkUnderline, false),
      Typed("Name", oiiName, "Textbereich1"),
      Typed("Oben", oiiTop, "20"),
      Ellipsis("Schrift", oiiFontList, "Arial"),
      Pick("Schrifteinheit", oiiFontUnit, "Pixel", UnitList),
      Colour("Schriftfarbe", oiiTextColor, "       000000 Black"),
      Typed("Schriftgröße", oiiFontSize, "12"),
      YesNo("Unterstrichen", oiiUnderline, false),
  });
}

// Both kinds read their link rows alike: the row text trimmed, its first six characters as
// "RRGGBB"; text that is no colour gives -1 and is stored, never refused.
template <class Area>
std::vector<TValueCase<Area>> LinkValueCases() {
  // Worked examples: "123456789" keeps its first six characters, "123456", which is stored as
  // 0x00563412 and shown without a name. "rot" is no colour, so -1 is stored and the value is
  // still applied. Only the exact text "Ja" means yes, so "JA" is read as "Nein".
  return {
      {oiiLinkColor, "       00FF00 Lime", srApplied, "       00FF00 Lime",
       [](const Area& a) { EXPECT_EQ(a.WLinkColor, 0x0000FF00); }},
      {oiiVLinkColor, "  0000ff", srApplied, "       0000FF Blue",
       [](const Area& a) { EXPECT_EQ(a.WVLinkColor, 0x00FF0000); }},
      {oiiALinkColor, "123456789", srApplied, "       123456",
       [](const Area& a) { EXPECT_EQ(a.WALinkColor, 0x00563412); }},
      {oiiFLinkColor, "rot", srApplied, std::nullopt, [](const Area& a) { EXPECT_EQ(a.WFLinkColor, -1); }},
      {oiiHLinkColor, "FFFFFF", srApplied, "       FFFFFF White",
       [](const Area& a) { EXPECT_EQ(a.WHLinkColor, 0x00FFFFFF); }},
      {oiiLinkUnderline, "Nein", srApplied, "Nein", [](const Area& a) { EXPECT_FALSE(a.WLinkUnderline); }},
      {oiiLinkUnderline, "Ja", srApplied, "Ja", [](const Area& a) { EXPECT_TRUE(a.WLinkUnderline); }},
      {oiiLinkUnderline, "JA", srApplied, "Nein", [](const Area& a) { EXPECT_FALSE(a.WLinkUnderline); }},
  };
}

// The same cases run on the old kind.
TEST_F(TextAreaTest, LinkRowsOfTheOldKind) { RunValueCases(LinkValueCases<TWText>()); }

// The same cases run on the new kind, showing that both kinds read link rows alike.
TEST_F(TextAreaTest, LinkRowsOfTheNewKind) { RunValueCases(LinkValueCases<TWText2>()); }

// "zwölf" is not a number, so it is refused and the font size stays at 12.
TEST_F(TextAreaTest, NewKindTakesTheStyleRows) {
  RunValueCases<TWText2>({
      {oiiBGColor, "FF0000", srApplied, "       FF0000 Red",
       [](const TWText2& a) { EXPECT_EQ(a.WBackgroundColor, 0x000000FF); }},
      {oiiTextColor, "000080", srApplied, "       000080 Navy",
       [](const TWText2& a) { EXPECT_EQ(a.WTextColor, 0x00800000); }},
      {oiiBold, "Ja", srApplied, "Ja", [](const TWText2& a) { EXPECT_TRUE(a.WBold); }},
      {oiiStrikeThrough, "Ja", srApplied, "Ja", [](const TWText2& a) { EXPECT_TRUE(a.WStrikeThrough); }},
      {oiiFontSize, "zwölf", srRejected, "12", [](const TWText2& a) { EXPECT_EQ(a.WFontSize, 12.0); }},
  });
  // Its text is not set through a row.
  TWText2& area = Place<TWText2>();
  // The text row is ignored, so the value is not applied and WText keeps its default.
  EXPECT_EQ(area.SetAllValues("neu", oiiText), srIgnored);
  EXPECT_EQ(area.WText, "Text");
}

// Every one of these rows reports srIgnored on the old kind, even with the valid text "Ja".
TEST_F(TextAreaTest, OldKindHasNoTextStyle) {
  TWText& area = Place<TWText>();
  for (TObjectInspectorItem id : {oiiText, oiiBold, oiiFontList, oiiTextColor, oiiAutoSize})
    EXPECT_EQ(area.SetAllValues("Ja", id), srIgnored) << id;
}

// A side file goes in the kind's folder and is named "page_component", with the folder name as its
// extension and a backslash as separator. A kind with no side file gives an empty path.
TEST_F(TextAreaTest, SideFileNames) {
  struct TCase {
    TWebObjectType kind;
    std::string page, component, expected;
  };
  const std::vector<TCase> cases{
      {wotText2, "Start", "Textbereich1", "rte\\Start_Textbereich1.rte"},
      {wotText2, "Start", "Intro", "rte\\Start_Intro.rte"},
      {wotText, "Vorlage1", "Textbereich2", "rtf\\Vorlage1_Textbereich2.rtf"},
      {wotLabel, "Start", "Textfeld1", ""},
  };
  for (const TCase& c : cases) EXPECT_EQ(SideFilePath(c.kind, c.page, c.component), c.expected);
  EXPECT_EQ(SideFolderName(wotText), "rtf");
  EXPECT_EQ(SideFolderName(wotText2), "rte");
}

TEST_F(TextAreaTest, MissingSideFolderMessage) {
  // The folder is joined to the given directory with a forward slash, unlike the backslash used in
  // side-file paths.
  EXPECT_EQ(MissingSideFolderMessage(wotText, "/srv/web"), "Verzeichnis \"/srv/web/rtf\" nicht gefunden!");
  EXPECT_EQ(MissingSideFolderMessage(wotText2, "/srv/web"), "Verzeichnis \"/srv/web/rte\" nicht gefunden!");
}

}  // namespace
