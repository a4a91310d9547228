/*
 * Tests the check box, radio button, radio group and data radio group kinds on the KindTest
 * fixture. It checks the default fields and names after placement, the inspector rows each kind
 * fills, and whether entered row values are applied, rejected or ignored. Check box and radio
 * button share their value cases through a template. The radio group's options dialog is checked
 * for the items, selection, rows and change notice it leaves behind. Tests that call Enter or
 * RowValue fill the inspector with the placed object first.
 */
#include <gtest/gtest.h>

#include "core/components/check_box.h"
#include "core/components/radio_group.h"
#include "kind_test_fixture.h"
#include "support/change_recorder.h"

using namespace zindora;
using namespace zindora::test;

namespace {

// The text position picks in list order: "davor" maps to TLeftRight::left and "dahinter" to
// TLeftRight::right, as the value cases below show.
const std::vector<std::string> PositionList{"davor", "dahinter"};

// The data radio group shares the radio group's class but for its kind.
class TDataRadioGroupStandIn : public TWRadioGroup {
public:
  // Passing wotDataRadioGroup instead of the radio group's own kind is enough to change the
  // default name and the set of rows, as DataRadioGroupTakesItsOptionsFromTheData checks.
  TDataRadioGroupStandIn(TWHTMLWindow& pg, int x, int y, int w, int h)
      : TWRadioGroup(pg, wotDataRadioGroup, x, y, w, h) {}
};

using CheckBoxTest = KindTest;

// ---------------------------------------------------------------------------------------------
// Check box and radio button

template <class T>
void ExpectCheckableDefaults(T& box, TWebObjectType type, const std::string& name) {
  // Name, caption and value all start as the default name, so a maintainer changing one default
  // must expect all three to move.
  EXPECT_EQ(box.WOType, type);
  EXPECT_EQ(box.WName, name);
  EXPECT_EQ(box.WText, name);
  EXPECT_EQ(box.WValue, name);
  EXPECT_EQ(box.WGroup, "Gruppe 1");
  EXPECT_EQ(box.WTextPosition, TLeftRight::right);
  EXPECT_EQ(box.WTextPositionList, PositionList);
  EXPECT_FALSE(box.WChecked);
  EXPECT_FALSE(box.WDisabled);
}

TEST_F(CheckBoxTest, NewCheckBoxAndRadioButton) {
  // Default names count per kind: the radio button placed between the two check boxes does not use
  // up a check box number.
  ExpectCheckableDefaults(Place<TWCheckBox>(), wotCheckBox, "Kontrollkaestchen1");
  ExpectCheckableDefaults(Place<TWRadioButton>(), wotRadioButton, "Optionsschalter1");
  // The second check box gets "Kontrollkaestchen2" because the earlier check box already holds
  // number 1.
  ExpectCheckableDefaults(Place<TWCheckBox>(), wotCheckBox, "Kontrollkaestchen2");
}

TEST_F(CheckBoxTest, RowsOfANewCheckBox) {
  Inspector.Fill(Place<TWCheckBox>());
  // The expected list runs in the captions' alphabetical order, with umlauts sorted as their base
  // letters, and the flag rows read "Ja" or "Nein".
  ExpectRows(Inspector, {
      YesNo("Ausgewählt", oiiChecked, false),
      Typed("Breite", oiiWidth, "100"),
      YesNo("Durchgestrichen", oiiStrikeThrough, false),
      YesNo("Fette Schrift", oiiBold, false),
      YesNo("Gesperrt", oiiDisabled, false),
      Typed("Gruppe", oiiGroup, "Gruppe 1"),
      YesNo("Größe anpassen", oiiAutoSize, false),
      Colour("Hintergrundfarbe", oiiBGColor, "       FFFBF0 Cream"),
      Pick("Horizontale Ausrichtung", oiiHAlign, "Links", HAlignList),
      YesNo("HTML maskieren", oiiMaskHTML, true),
      Typed("Höhe", oiiHeight, "30"),
      YesNo("Kursive Schrift", oiiCursive, false),
      Typed("Links", oiiLeft, "10"),
      Typed("Name", oiiName, "Kontrollkaestchen1"),
      Typed("Oben", oiiTop, "20"),
      Ellipsis("Schrift", oiiFontList, "Arial"),
      Pick("Schrifteinheit", oiiFontUnit, "Pixel", UnitList),
      Colour("Schriftfarbe", oiiTextColor, "       000000 Black"),
      Typed("Schriftgröße", oiiFontSize, "12"),
      Typed("Text", oiiText, "Kontrollkaestchen1"),
      Pick("Textposition", oiiTextPosition, "dahinter", PositionList),
      YesNo("Unterstrichen", oiiUnderline, false),
      Typed("Wert", oiiValue, "Kontrollkaestchen1"),
  });
}

template <class T>
std::vector<TValueCase<T>> CheckableValueCases() {
  // Each case gives the row, the text entered, the expected result, the row's text afterwards and
  // a check of the object. An unknown pick such as "links" is still applied: the field becomes -1
  // and the row reads empty. The rejected height "hoch" leaves both the field and the row at 30.
  return {
      {oiiGroup, "Farben", srApplied, "Farben", [](const T& b) { EXPECT_EQ(b.WGroup, "Farben"); }},
      {oiiValue, "rot", srApplied, "rot", [](const T& b) { EXPECT_EQ(b.WValue, "rot"); }},
      {oiiTextPosition, "davor", srApplied, "davor", [](const T& b) { EXPECT_EQ(b.WTextPosition, TLeftRight::left); }},
      {oiiTextPosition, "links", srApplied, "",
       [](const T& b) { EXPECT_EQ(static_cast<int>(b.WTextPosition), -1); }},
      {oiiChecked, "Ja", srApplied, "Ja", [](const T& b) { EXPECT_TRUE(b.WChecked); }},
      {oiiDisabled, "Ja", srApplied, "Ja", [](const T& b) { EXPECT_TRUE(b.WDisabled); }},
      {oiiDisabled, "Nein", srApplied, "Nein", [](const T& b) { EXPECT_FALSE(b.WDisabled); }},
      // The caption is kept literally; the design control shows the ampersand.
      {oiiText, "A & B", srApplied, "A & B", [](const T& b) { EXPECT_EQ(b.WText, "A & B"); }},
      {oiiHeight, "hoch", srRejected, "30", [](const T& b) { EXPECT_EQ(b.WHeight, 30); }},
  };
}

// The same cases run on a check box and a radio button, so both kinds must treat these rows alike.
TEST_F(CheckBoxTest, CheckBoxValueRules) { RunValueCases(CheckableValueCases<TWCheckBox>()); }

TEST_F(CheckBoxTest, RadioButtonValueRules) { RunValueCases(CheckableValueCases<TWRadioButton>()); }

TEST_F(CheckBoxTest, CheckBoxSizesItselfToItsCaption) {
  TWCheckBox& box = Place<TWCheckBox>();
  Inspector.Fill(box);
  // Auto size is entered through the row so the caption is measured with the fixture's metrics, at
  // 6 px per character and 12 px per line at font size 12.
  ASSERT_EQ(Enter(oiiAutoSize, "Ja"), srApplied);
  // 18 characters of 6 px, plus the box as wide as the line is high, plus 4.
  EXPECT_EQ(box.WWidth, 18 * 6 + 12 + 4);
  // The height is one line of 12 px plus 4, the same 4 added to the width.
  EXPECT_EQ(box.WHeight, 12 + 4);
}

// ---------------------------------------------------------------------------------------------
// Radio group

TEST_F(CheckBoxTest, NewRadioGroup) {
  TWRadioGroup& group = Place<TWRadioGroup>();
  EXPECT_EQ(group.WOType, wotRadioGroup);
  EXPECT_EQ(group.WName, "Optionsschaltergruppe1");
  EXPECT_EQ(group.WGroup, "Optionsschaltergruppe1");
  // A new group holds one item, and that item's last flag is set, which matches WItemIndex 0.
  EXPECT_EQ(group.WItems, (std::vector<TWRadioGroupItem>{{"Option 1", "Wert 1", false, true}}));
  EXPECT_EQ(group.WItemIndex, 0);
  EXPECT_EQ(group.WItemList, std::vector<std::string>{"Option 1"});
  EXPECT_EQ(group.WTextPosition, TLeftRight::right);
  EXPECT_EQ(group.WTextPositionList, PositionList);
  // The group name follows the default name, so a second group gets its own
  // "Optionsschaltergruppe2" and does not join the first.
  EXPECT_EQ(Place<TWRadioGroup>().WGroup, "Optionsschaltergruppe2");
}

TEST_F(CheckBoxTest, RowsOfANewRadioGroup) {
  Inspector.Fill(Place<TWRadioGroup>());
  // Unlike the check box there are no "Gesperrt" or "Wert" rows. "Ausgewählt" is a shown row keyed
  // oiiSelectFirst instead of a yes/no row, and "Einträge" opens a dialog.
  ExpectRows(Inspector, {
      Shown("Ausgewählt", oiiSelectFirst, "Option 1"),
      Typed("Breite", oiiWidth, "100"),
      YesNo("Durchgestrichen", oiiStrikeThrough, false),
      Ellipsis("Einträge", oiiItems, "Option 1"),
      YesNo("Fette Schrift", oiiBold, false),
      Typed("Gruppe", oiiGroup, "Optionsschaltergruppe1"),
      YesNo("Größe anpassen", oiiAutoSize, false),
      Colour("Hintergrundfarbe", oiiBGColor, "       FFFBF0 Cream"),
      Pick("Horizontale Ausrichtung", oiiHAlign, "Links", HAlignList),
      YesNo("HTML maskieren", oiiMaskHTML, true),
      Typed("Höhe", oiiHeight, "30"),
      YesNo("Kursive Schrift", oiiCursive, false),
      Typed("Links", oiiLeft, "10"),
      Typed("Name", oiiName, "Optionsschaltergruppe1"),
      Typed("Oben", oiiTop, "20"),
      Ellipsis("Schrift", oiiFontList, "Arial"),
      Pick("Schrifteinheit", oiiFontUnit, "Pixel", UnitList),
      Colour("Schriftfarbe", oiiTextColor, "       000000 Black"),
      Typed("Schriftgröße", oiiFontSize, "12"),
      Typed("Text", oiiText, "Text"),
      Pick("Textposition", oiiTextPosition, "dahinter", PositionList),
      YesNo("Unterstrichen", oiiUnderline, false),
  });
}

TEST_F(CheckBoxTest, RadioGroupValueRules) {
  // Selecting "Option 2", which is not among the items, is still applied, but the index becomes -1
  // and the row reads empty. "5O" uses a letter O, so the width is rejected and stays 100.
  RunValueCases<TWRadioGroup>({
      {oiiGroup, "Farbe", srApplied, "Farbe", [](const TWRadioGroup& g) { EXPECT_EQ(g.WGroup, "Farbe"); }},
      {oiiTextPosition, "davor", srApplied, "davor",
       [](const TWRadioGroup& g) { EXPECT_EQ(g.WTextPosition, TLeftRight::left); }},
      {oiiSelectFirst, "Option 1", srApplied, "Option 1", [](const TWRadioGroup& g) { EXPECT_EQ(g.WItemIndex, 0); }},
      {oiiSelectFirst, "Option 2", srApplied, "", [](const TWRadioGroup& g) { EXPECT_EQ(g.WItemIndex, -1); }},
      {oiiHeight, "50", srApplied, "50", [](const TWRadioGroup& g) { EXPECT_EQ(g.WHeight, 50); }},
      {oiiWidth, "5O", srRejected, "100", [](const TWRadioGroup& g) { EXPECT_EQ(g.WWidth, 100); }},
  });
}

TEST_F(CheckBoxTest, OptionsDialogReplacesTheOptions) {
  // itemsRow and selectedRow hold the texts the oiiItems and oiiSelectFirst rows must show after
  // the dialog's result is taken.
  struct TCase {
    std::vector<TWRadioGroupItem> items;
    int itemIndex;
    std::string itemsRow, selectedRow;
  };
  // The index follows the items' last flag, and the last item that has it set wins: in the second
  // case Rot and Blau are both marked, giving 2. With nothing marked, or with no items, the index
  // is -1 and the selected row shows a single space.
  const std::vector<TCase> cases{
      {{{"Rot", "r", false, false}, {"Grün", "g", false, false}, {"Blau", "b", false, false}},
       -1, "Rot, Grün, Blau", " "},
      {{{"Rot", "r", false, true}, {"Grün", "g", true, false}, {"Blau", "b", false, true}}, 2, "Rot, Grün, Blau", "Blau"},
      {{{"Rot", "r", false, true}}, 0, "Rot", "Rot"},
      {{}, -1, "", " "},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.itemsRow);
    TWRadioGroup& group = Place<TWRadioGroup>();
    Inspector.Fill(group);
    // The modified flag is cleared first so the check at the end shows that EditItemDlgOk itself
    // does not mark the page.
    Project.SetModified(Page, false);
    TChangeRecorder changes;
    Project.AddObserver(&changes);
    // The recorder is attached only around the dialog call, so the changes it holds come from the
    // dialog alone.
    group.EditItemDlgOk(Inspector, c.items);
    Project.RemoveObserver(&changes);
    EXPECT_EQ(group.WItems, c.items);
    EXPECT_EQ(group.WItemIndex, c.itemIndex);
    ASSERT_EQ(group.WItemList.size(), c.items.size());
    // WItemList mirrors the items' captions one for one, which the size assertion above guards
    // before indexing.
    for (std::size_t i = 0; i < c.items.size(); ++i) EXPECT_EQ(group.WItemList[i], c.items[i].WText);
    EXPECT_EQ(RowValue(oiiItems), c.itemsRow);
    // After the dialog a group without selection shows " ", whereas a freshly filled one shows ""
    // (see the next test).
    EXPECT_EQ(RowValue(oiiSelectFirst), c.selectedRow);
    EXPECT_FALSE(Page->Modified);  // the edit that makes a change marks the window (core/edits)
    EXPECT_TRUE(std::any_of(changes.Changes.begin(), changes.Changes.end(),
                            [&](const TChange& ch) { return ch.Kind == ckObjectChanged && ch.Object == &group; }));
  }
}

TEST_F(CheckBoxTest, ReadRowsOfAGroupWithoutSelectionShowNothing) {
  TWRadioGroup& group = Place<TWRadioGroup>();
  // Neither item has its last flag set, so the group starts without a selection.
  group.SetItems({{"A", "1", false, false}, {"B", "2", false, false}});
  Inspector.Fill(group);
  EXPECT_EQ(RowValue(oiiSelectFirst), "");
  EXPECT_EQ(RowValue(oiiItems), "A, B");
  // Entering a caption that exists selects it by position: "B" is the second item, giving index 1.
  EXPECT_EQ(Enter(oiiSelectFirst, "B"), srApplied);
  EXPECT_EQ(group.WItemIndex, 1);
  EXPECT_EQ(RowValue(oiiSelectFirst), "B");
}

TEST_F(CheckBoxTest, DataRadioGroupTakesItsOptionsFromTheData) {
  TWRadioGroup& group = Place<TDataRadioGroupStandIn>();
  EXPECT_EQ(group.WName, "DatenOptionsschaltergruppe1");
  EXPECT_EQ(group.WGroup, "DatenOptionsschaltergruppe1");
  Inspector.Fill(group);
  // The data kind fills no items or selection rows, but keeps the group and text position rows of
  // the radio group.
  EXPECT_EQ(Inspector.FindRow(oiiItems), nullptr);
  EXPECT_EQ(Inspector.FindRow(oiiSelectFirst), nullptr);
  EXPECT_NE(Inspector.FindRow(oiiGroup), nullptr);
  EXPECT_NE(Inspector.FindRow(oiiTextPosition), nullptr);
  // Its own row of that identifier is the data binding's.
  EXPECT_EQ(group.SetAllValues("Option 1", oiiSelectFirst), srIgnored);
  // The ignored value leaves the index at its starting 0.
  EXPECT_EQ(group.WItemIndex, 0);
}

}  // namespace
