/*
 * Tests the shared bases of placed page components through small subclasses that do nothing but
 * pick a free name. The tests cover construction defaults, free-name numbering, which inspector
 * rows each kind gets, and how typed row values are parsed and accepted or refused with a beep.
 * They also cover auto sizing through the fixture's metrics, the design font, and how deleting a
 * container or closing a window removes nested components. Edits go through the inspector filled
 * by Inspector.Fill and are committed with Enter; their results are checked against RowValue and
 * the Ui beep count.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/components/container_rect_object.h"
#include "core/components/rect_text_object.h"
#include "core/model/html_window.h"
#include "core/model/object_inspector.h"
#include "core/model/prog_info.h"
#include "core/model/project_info.h"
#include "support/page_fixture.h"
#include "support/inspector_rows.h"
#include "support/change_recorder.h"
#include "support/recording_ui_port.h"
#include "support/fake_metrics.h"
#include "support/lifetimes.h"

using namespace zindora;
using namespace zindora::test;

namespace {

// Stand-ins for the concrete kinds: each takes a free name the way the kinds' constructors do.
class TTextObject : public TWPlaceableRectTextObject {
public:
  // The default geometry of x 10, y 20, width 100 and height 30 is what later tests read back, for
  // example the width 100 kept when auto size does nothing.
  TTextObject(TWHTMLWindow& pg, TWebObjectType type, int x = 10, int y = 20, int w = 100, int h = 30)
      : TWPlaceableRectTextObject(pg, type, x, y, w, h) {
    WName = GetFreeWName();
  }
};

// A form-kind container that takes a free name the same way; its names start with Formular.
class TContainer : public TWContainerRectObject {
public:
  TContainer(TWHTMLWindow& pg, int x, int y, int w, int h) : TWContainerRectObject(pg, wotForm, x, y, w, h) {
    WName = GetFreeWName();
  }
};

// A positioned object of the menu-structure kind, with a place but no size. Its only rows are
// left, name and top.
class TPositioned : public TWPosPageObject {
public:
  TPositioned(TWHTMLWindow& pg, int x, int y) : TWPosPageObject(pg, wotMenuStructure, x, y) { WName = GetFreeWName(); }
};

// Place takes the container first. A nullptr puts the object at the top level of the page, and a
// container pointer nests it in that container.
class PositionedBases : public PageFixture {
protected:
  template <class T, class... Args>
  T& Place(TWObject* container, Args&&... args) {
    return PlaceOn<T>(*Page, container, std::forward<Args>(args)...);
  }
  // Each call adds another label and therefore another free name. Tests use this to get a fresh
  // object for every case.
  TTextObject& Label() { return Place<TTextObject>(nullptr, wotLabel); }

  std::vector<std::string> Captions() {
    std::vector<std::string> captions;
    for (int i = 0; i < Inspector.Count(); ++i) captions.push_back(Inspector.Row(i).Name);
    return captions;
  }

};

// ---------------------------------------------------------------------------------------------
// Construction and free names

TEST_F(PositionedBases, ConstructorDefaults) {
  TTextObject& label = Label();
  EXPECT_EQ(label.WPage, Page);
  EXPECT_EQ(label.FromTemplateName, "");
  EXPECT_EQ(label.WLeft, 10);
  EXPECT_EQ(label.WTop, 20);
  EXPECT_EQ(label.WWidth, 100);
  EXPECT_EQ(label.WHeight, 30);
  // The stored background number and the shown hex text differ in byte order; the colour test
  // below traces that mapping.
  EXPECT_EQ(label.WBackgroundColor, 0x00F0FBFF);
  EXPECT_EQ(label.WDataView, nullptr);
  // A new object starts invisible and with no data view.
  EXPECT_FALSE(label.WVisible);
  EXPECT_EQ(label.WText, "Text");
  EXPECT_FALSE(label.WAutoSize);
  EXPECT_EQ(label.WTextColor, 0);
  EXPECT_EQ(label.WFontList, std::vector<std::string>{"Arial"});
  EXPECT_EQ(label.WFontSize, 12.0);
  EXPECT_EQ(label.WFontUnit, TSizeUnit::px);
  EXPECT_EQ(label.WFontUnitList, (std::vector<std::string>{"em", "Pixel", "Prozent", "Punkt", "cm", "mm", "Inch"}));
  EXPECT_FALSE(label.WBold || label.WCursive || label.WUnderline || label.WStrikeThrough);
  EXPECT_EQ(label.WHAlign, taLeftJustify);
  EXPECT_EQ(label.WHAlignList, (std::vector<std::string>{"Links", "Rechts", "Zentriert"}));
  EXPECT_TRUE(label.WMaskHTML);
  EXPECT_FALSE(label.IsContainer);

  // A container keeps its children in IncludedComponents, IncludedList returns that list by
  // address, and PageWindow returns the page.
  TContainer& form = Place<TContainer>(nullptr, 1, 2, 3, 4);
  EXPECT_TRUE(form.IsContainer);
  EXPECT_TRUE(form.IncludedComponents.empty());
  EXPECT_EQ(form.IncludedList(), &form.IncludedComponents);
  EXPECT_EQ(form.PageWindow(), Page);
}

// The count of existing labels gives the starting point, and from there the first number whose
// name is not taken wins. With Textfeld1 and Textfeld7 the count is 2, so the search starts at 3,
// which is free. With only Textfeld5 the count is 1, so the search starts at 2, which gives
// Textfeld2.
TEST_F(PositionedBases, FreeNamesTakeTheFirstFreeNumberAfterTheCountOfTheKind) {
  struct TCase {
    std::vector<std::string> existing;
    std::string expected;
  };
  const std::vector<TCase> cases{
      {{}, "Textfeld1"},
      {{"Textfeld1", "Textfeld7"}, "Textfeld3"},
      {{"Textfeld1", "Textfeld2"}, "Textfeld3"},
      {{"Textfeld2"}, "Textfeld3"},  // one label: start after 1, 2 is taken
      {{"Textfeld5"}, "Textfeld2"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.existing));
    while (!Page->PageComponents.empty()) Page->DeleteComponent(Page->PageComponents.back().get());
    // Each name is made by placing a label and renaming it, so the number of labels equals the
    // number of names.
    for (const std::string& name : c.existing) Label().WName = name;
    EXPECT_EQ(Label().WName, c.expected);
  }
}

// Only labels are counted, but every name on the page and the window's own name are skipped. Here
// the label count is 0 and the search starts at 1, which the form already holds, so the result is
// Textfeld2.
TEST_F(PositionedBases, FreeNamesCountOnlyTheSameKindButAvoidEveryName) {
  Place<TContainer>(nullptr, 0, 0, 50, 50).WName = "Textfeld1";  // another kind with a label's name
  Place<TTextObject>(nullptr, wotButton);                         // another kind: not counted
  EXPECT_EQ(Label().WName, "Textfeld2");
  Page->WName = "Textfeld3";  // the window's own name is not free either
  // Now one label exists, so the search starts at 2. Number 2 is taken by that label and 3 by the
  // window, which leaves Textfeld4.
  EXPECT_EQ(Label().WName, "Textfeld4");
  // Buttons have their own count. The earlier button took Schaltflaeche1, so a count of 1 gives
  // Schaltflaeche2.
  EXPECT_EQ(Place<TTextObject>(nullptr, wotButton).WName, "Schaltflaeche2");
}

// ---------------------------------------------------------------------------------------------
// Inspector rows

const std::vector<std::string> YesNo{"Ja", "Nein"};

TEST_F(PositionedBases, RowsOfATextObjectInCaptionOrder) {
  // A fresh label, named Textfeld1, with the constructor's default geometry.
  Inspector.Fill(Label());
  const std::vector<std::string> units{"em", "Pixel", "Prozent", "Punkt", "cm", "mm", "Inch"};
  ExpectRows(Inspector, {
      {"Breite", oiiWidth, "100", false, esSimple, {}},
      {"Durchgestrichen", oiiStrikeThrough, "Nein", false, esPickList, YesNo},
      {"Fette Schrift", oiiBold, "Nein", false, esPickList, YesNo},
      {"Größe anpassen", oiiAutoSize, "Nein", false, esPickList, YesNo},
      {"Hintergrundfarbe", oiiBGColor, "       FFFBF0 Cream", true, esSimple, {}, vekColorBox},
      {"Horizontale Ausrichtung", oiiHAlign, "Links", true, esPickList, {"Links", "Rechts", "Zentriert"}},
      {"HTML maskieren", oiiMaskHTML, "Ja", false, esPickList, YesNo},
      {"Höhe", oiiHeight, "30", false, esSimple, {}},
      {"Kursive Schrift", oiiCursive, "Nein", false, esPickList, YesNo},
      {"Links", oiiLeft, "10", false, esSimple, {}},
      {"Name", oiiName, "Textfeld1", false, esSimple, {}},
      {"Oben", oiiTop, "20", false, esSimple, {}},
      {"Schrift", oiiFontList, "Arial", true, esEllipsis, {}},
      {"Schrifteinheit", oiiFontUnit, "Pixel", true, esPickList, units},
      {"Schriftfarbe", oiiTextColor, "       000000 Black", true, esSimple, {}, vekColorBox},
      {"Schriftgröße", oiiFontSize, "12", false, esSimple, {}},
      {"Text", oiiText, "Text", false, esSimple, {}},
      {"Unterstrichen", oiiUnderline, "Nein", false, esPickList, YesNo},
  });
}

// A positioned object shows only place and name. A container adds size and background but no text
// or font rows.
TEST_F(PositionedBases, RowsOfPositionedAndPlacedObjects) {
  Inspector.Fill(Place<TPositioned>(nullptr, 7, 8));
  ExpectRows(Inspector, {
      {"Links", oiiLeft, "7", false, esSimple, {}},
      {"Name", oiiName, "Menuestruktur1", false, esSimple, {}},
      {"Oben", oiiTop, "8", false, esSimple, {}},
  });
  Inspector.Fill(Place<TContainer>(nullptr, 1, 2, 3, 4));
  ExpectRows(Inspector, {
      {"Breite", oiiWidth, "3", false, esSimple, {}},
      {"Hintergrundfarbe", oiiBGColor, "       FFFBF0 Cream", true, esSimple, {}, vekColorBox},
      {"Höhe", oiiHeight, "4", false, esSimple, {}},
      {"Links", oiiLeft, "1", false, esSimple, {}},
      {"Name", oiiName, "Formular1", false, esSimple, {}},
      {"Oben", oiiTop, "2", false, esSimple, {}},
  });
}

// For each kind, the table states whether the text, horizontal-alignment and HTML-masking rows
// appear; the auto-size and font rows appear for every kind listed. For example, list boxes have
// no alignment row, and the charts other than the data bar chart have no masking row.
TEST_F(PositionedBases, KindsWithoutSomeTextRows) {
  struct TCase {
    TWebObjectType type;
    bool text, hAlign, maskHTML;
  };
  const std::vector<TCase> cases{
      {wotLabel, true, true, true},          {wotText2, false, true, false},
      {wotMemo, false, true, true},          {wotDataLabel, false, true, true},
      {wotDataMemo, false, true, true},      {wotListBox, true, false, true},
      {wotDataListBox, true, false, true},   {wotBarChart, true, true, false},
      {wotLineChart, true, true, false},     {wotPieChart, true, true, false},
      {wotDataBarChart, true, true, true},   {wotButton, true, true, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(WebObjectClassName(c.type));
    Inspector.Fill(Place<TTextObject>(nullptr, c.type));
    EXPECT_EQ(Inspector.FindRow(oiiText) != nullptr, c.text);
    EXPECT_EQ(Inspector.FindRow(oiiHAlign) != nullptr, c.hAlign);
    EXPECT_EQ(Inspector.FindRow(oiiMaskHTML) != nullptr, c.maskHTML);
    EXPECT_NE(Inspector.FindRow(oiiAutoSize), nullptr);
    EXPECT_NE(Inspector.FindRow(oiiFontList), nullptr);
  }
}

// Font entries that contain a blank are shown in single quotes, and entries are joined by commas
// without spaces.
TEST_F(PositionedBases, FontListRowQuotesEntriesWithBlanks) {
  TTextObject& label = Label();
  label.WFontList = {"Times New Roman", "serif"};
  Inspector.Fill(label);
  EXPECT_EQ(RowValue(oiiFontList), "'Times New Roman',serif");
  label.WFontSize = 10.25;
  label.WFontUnit = TSizeUnit::pt;
  label.WHAlign = taCenter;
  Inspector.Fill(label);
  // 10.25 is shown as 10,25 because the size row is written with the project's decimal separator,
  // which starts as a comma here (see the decimal-format test).
  EXPECT_EQ(RowValue(oiiFontSize), "10,25");
  EXPECT_EQ(RowValue(oiiFontUnit), "Punkt");
  EXPECT_EQ(RowValue(oiiHAlign), "Zentriert");
}

// ---------------------------------------------------------------------------------------------
// Value rules

TEST_F(PositionedBases, WholeNumberRowsRejectOtherTextWithABeep) {
  struct TCase {
    TObjectInspectorItem id;
    std::string text;
    bool accepted;
    std::string shown;  // the row after the commit
  };
  const std::vector<TCase> cases{
      {oiiTop, "12a", false, "20"},   {oiiTop, "-5", true, "-5"},     {oiiTop, "", false, "20"},
      {oiiTop, "1.0", false, "20"},   {oiiTop, "+7", true, "7"},      {oiiLeft, "x", false, "10"},
      {oiiLeft, "0", true, "0"},      {oiiWidth, "2147483648", false, "100"},
      {oiiWidth, "250", true, "250"}, {oiiHeight, "12 ", false, "30"}, {oiiHeight, "-30", true, "-30"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.text);
    // A new label for each case, so every case starts from top 20, left 10, width 100 and height
    // 30.
    TTextObject& label = Label();
    Inspector.Fill(label);
    // Beeps are counted from this point, so beeps from earlier cases do not count.
    const int beeps = Ui.Beeps;
    EXPECT_EQ(Enter(c.id, c.text), c.accepted ? srApplied : srRejected);
    EXPECT_EQ(RowValue(c.id), c.shown);
    EXPECT_EQ(Ui.Beeps - beeps, c.accepted ? 0 : 1);
  }
}

// The font size is parsed with Project.FormatSettings.DecimalSeparator and with that separator
// only. With a comma, 1.5 is refused with a beep and the size stays at the 1,5 entered before.
// Switching to a point reverses which form is accepted.
TEST_F(PositionedBases, FontSizeIsReadInTheUsersDecimalFormat) {
  TTextObject& label = Label();
  Inspector.Fill(label);
  EXPECT_EQ(Enter(oiiFontSize, "1,5"), srApplied);
  EXPECT_EQ(label.WFontSize, 1.5);
  EXPECT_EQ(RowValue(oiiFontSize), "1,5");
  EXPECT_EQ(Enter(oiiFontSize, "1.5"), srRejected);
  EXPECT_EQ(label.WFontSize, 1.5);
  EXPECT_EQ(RowValue(oiiFontSize), "1,5");
  EXPECT_EQ(Ui.Beeps, 1);

  // The new separator applies to the next entry without refilling the inspector.
  Project.FormatSettings.DecimalSeparator = '.';
  EXPECT_EQ(Enter(oiiFontSize, "2.25"), srApplied);
  EXPECT_EQ(label.WFontSize, 2.25);
  EXPECT_EQ(RowValue(oiiFontSize), "2.25");
  EXPECT_EQ(Enter(oiiFontSize, "2,5"), srRejected);
}

// Colour text is trimmed and its first six characters are read as hex RGB, stored with red in the
// lowest byte: FF0000 gives 0x000000FF and 0000FF gives 0x00FF0000. Trailing text such as a colour
// name is ignored. Fewer than six characters or non-hex text stores -1 instead of being refused,
// so no entry here beeps.
TEST_F(PositionedBases, ColourRowsTrimTheTextAndReadItsFirstSixCharacters) {
  struct TCase {
    TObjectInspectorItem id;
    std::string text;
    TColor expected;
  };
  const std::vector<TCase> cases{
      {oiiBGColor, "  00ff00", 0x0000FF00},
      {oiiBGColor, "       FF0000 Red", 0x000000FF},
      {oiiBGColor, "00ff00xyz", 0x0000FF00},
      {oiiBGColor, "12345", -1},
      {oiiBGColor, "Gelb", -1},
      {oiiTextColor, "       0000FF Blue", 0x00FF0000},
      {oiiTextColor, "zzzzzz", -1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.text);
    TTextObject& label = Label();
    Inspector.Fill(label);
    EXPECT_EQ(Enter(c.id, c.text), srApplied);  // never rejected
    EXPECT_EQ(c.id == oiiBGColor ? label.WBackgroundColor : label.WTextColor, c.expected);
  }
  EXPECT_EQ(Ui.Beeps, 0);
}

TEST_F(PositionedBases, TextStyleRows) {
  TTextObject& label = Label();
  Inspector.Fill(label);
  EXPECT_EQ(Enter(oiiText, "Willkommen & mehr"), srApplied);
  EXPECT_EQ(label.WText, "Willkommen & mehr");
  EXPECT_EQ(Enter(oiiFontList, "'Times New Roman',serif"), srApplied);
  EXPECT_EQ(label.WFontList, (std::vector<std::string>{"Times New Roman", "serif"}));
  EXPECT_EQ(Enter(oiiFontUnit, "Punkt"), srApplied);
  EXPECT_EQ(label.WFontUnit, TSizeUnit::pt);
  EXPECT_EQ(Enter(oiiHAlign, "Rechts"), srApplied);
  EXPECT_EQ(label.WHAlign, taRightJustify);
  for (auto [id, field] : {std::pair{oiiBold, &label.WBold}, std::pair{oiiCursive, &label.WCursive},
                           std::pair{oiiUnderline, &label.WUnderline},
                           std::pair{oiiStrikeThrough, &label.WStrikeThrough}}) {
    EXPECT_EQ(Enter(id, "Ja"), srApplied);
    EXPECT_TRUE(*field);
    // Only the exact caption Ja sets a flag; any other text, such as ja, clears it.
    EXPECT_EQ(Enter(id, "ja"), srApplied);  // only "Ja" is yes
    EXPECT_FALSE(*field);
  }
  EXPECT_EQ(Enter(oiiMaskHTML, "Nein"), srApplied);
  EXPECT_FALSE(label.WMaskHTML);

  // Values outside a pick list are kept as position -1 and shown as an empty row.
  EXPECT_EQ(Enter(oiiFontUnit, "Meilen"), srApplied);
  EXPECT_EQ(static_cast<int>(label.WFontUnit), -1);
  EXPECT_EQ(RowValue(oiiFontUnit), "");
  EXPECT_EQ(Enter(oiiHAlign, "Mitte"), srApplied);
  EXPECT_EQ(static_cast<int>(label.WHAlign), -1);
  // No entry in this test beeps, including the out-of-list ones.
  EXPECT_EQ(Ui.Beeps, 0);
}

// For these four kinds the text value returns srIgnored and the default Text stays. They are the
// same kinds that have no text row in the row table above.
TEST_F(PositionedBases, KindsWithTheirOwnTextIgnoreTheTextValue) {
  for (TWebObjectType type : {wotMemo, wotDataLabel, wotDataMemo, wotText2}) {
    TTextObject& object = Place<TTextObject>(nullptr, type);
    EXPECT_EQ(object.SetAllValues("neu", oiiText), srIgnored);
    EXPECT_EQ(object.WText, "Text");
  }
}

// Auto size takes the natural size from the fixture's metrics, writes it to width and height, and
// refreshes those rows.
TEST_F(PositionedBases, AutoSizeTakesTheNaturalSizeOfTheDesignControl) {
  TTextObject& label = Label();  // "Text", 12 px = 9 pt: 4 characters of 6 px, 12 px high
  Inspector.Fill(label);
  EXPECT_EQ(Enter(oiiAutoSize, "Ja"), srApplied);
  EXPECT_TRUE(label.WAutoSize);
  EXPECT_EQ(label.WWidth, 24);
  EXPECT_EQ(label.WHeight, 12);
  EXPECT_EQ(RowValue(oiiWidth), "24");
  EXPECT_EQ(RowValue(oiiHeight), "12");

  EXPECT_EQ(Enter(oiiAutoSize, "Nein"), srApplied);
  EXPECT_FALSE(label.WAutoSize);
  // Switching auto size off keeps the size it set.
  EXPECT_EQ(label.WWidth, 24);

  TTextObject& button = Place<TTextObject>(nullptr, wotButton);
  button.WText = "OK";
  button.WFontUnit = TSizeUnit::pt;  // 12 pt: characters of 8 px, 16 px high
  Inspector.Fill(button);
  EXPECT_EQ(Enter(oiiAutoSize, "Ja"), srApplied);
  // For a button, two characters of 8 px plus 16 give the width, and a height of 16 plus 8 gives
  // the height; the extra 16 and 8 are what the base adds for this kind.
  EXPECT_EQ(button.WWidth, 2 * 8 + 16);
  EXPECT_EQ(button.WHeight, 16 + 8);

  // A list box sizes itself: the base leaves it alone.
  TTextObject& list = Place<TTextObject>(nullptr, wotListBox);
  EXPECT_EQ(list.SetAllValues("Ja", oiiAutoSize), srIgnored);
  EXPECT_FALSE(list.WAutoSize);
  EXPECT_EQ(list.WWidth, 100);

  // Kinds that keep their size take the flag only.
  TTextObject& chart = Place<TTextObject>(nullptr, wotBarChart);
  EXPECT_EQ(chart.SetAllValues("Ja", oiiAutoSize), srApplied);
  EXPECT_TRUE(chart.WAutoSize);
  EXPECT_EQ(chart.WWidth, 100);
  EXPECT_EQ(chart.WHeight, 30);
}

// With no metrics in the project, the flag is still taken but the size stays at the constructor's
// 100 by 30.
TEST_F(PositionedBases, AutoSizeWithoutMeasurementsKeepsTheSize) {
  Project.Metrics = nullptr;
  TTextObject& label = Label();
  EXPECT_EQ(label.SetAllValues("Ja", oiiAutoSize), srApplied);
  EXPECT_TRUE(label.WAutoSize);
  EXPECT_EQ(label.WWidth, 100);
  EXPECT_EQ(label.WHeight, 30);
}

// CommitFontList commits through the inspector's font row. An empty list is refused with a beep
// and the old list is kept. A filled list is applied, and the row shows it quoted.
TEST_F(PositionedBases, FontDialogResultIsCommittedThroughTheRow) {
  TTextObject& label = Label();
  Inspector.Fill(label);
  EXPECT_FALSE(label.CommitFontList(Inspector, {}));
  EXPECT_EQ(Ui.Beeps, 1);
  EXPECT_EQ(label.WFontList, std::vector<std::string>{"Arial"});

  EXPECT_TRUE(label.CommitFontList(Inspector, {"Comic Sans MS", "cursive"}));
  EXPECT_EQ(label.WFontList, (std::vector<std::string>{"Comic Sans MS", "cursive"}));
  EXPECT_EQ(RowValue(oiiFontList), "'Comic Sans MS',cursive");
}

// An inspector entry on a template copy does not set Page->Modified, and neither does Clear on
// either object.
TEST_F(PositionedBases, EditingAComponentLeavesTheMarkToItsEdit) {
  TTextObject& own = Label();
  TTextObject& copy = Label();
  copy.IsFromTemplate = true;
  // Starts from an unmodified page so that any marking by the calls below would show.
  Project.SetModified(Page, false);

  Inspector.Fill(copy);
  EXPECT_EQ(Enter(oiiTop, "3"), srApplied);
  EXPECT_FALSE(Page->Modified);
  copy.Clear();
  EXPECT_FALSE(Page->Modified);

  own.Clear();
  EXPECT_FALSE(Page->Modified);  // the edit that makes a change marks the window (core/edits)
  Project.SetModified(Page, false);
  own.ClearNext();  // reaches Clear
  EXPECT_FALSE(Page->Modified);
}

// ---------------------------------------------------------------------------------------------
// Design font

TEST_F(PositionedBases, DesignFontNameLooksAtTheFirstEntryOnly) {
  struct TCase {
    std::vector<std::string> fonts;
    std::string expected;
  };
  const std::vector<TCase> cases{
      {{"Verdana", "sans-serif"}, "Verdana"},
      {{"Tahoma", "Verdana"}, "Arial"},
      {{"sans-serif"}, "Arial"},
      {{"serif", "Verdana"}, "Arial"},
      {{"cursive"}, "Comic Sans MS"},
      {{"fantasy"}, "Brush Script MT"},
      {{"monospace"}, "Courier"},
      {{"Monospace"}, "Arial"},  // families are compared exactly
      {{}, "Arial"},
      {{""}, "Arial"},
      {{"'Verdana'"}, "'Verdana'"},
      {{"'Tahoma'"}, "Arial"},
      {{"'"}, "Arial"},
      {{"Courier"}, "Courier"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.fonts));
    EXPECT_EQ(DesignFontName(c.fonts, &Metrics), c.expected);
  }
  // Once the name is no longer in the installed set, or when no metrics are given at all, the
  // fallback is used.
  Metrics.InstalledFontNames.erase("Verdana");
  EXPECT_EQ(DesignFontName({"Verdana", "sans-serif"}, &Metrics), "Arial");
  EXPECT_EQ(DesignFontName({"Verdana"}, nullptr), "Arial");
}

TEST_F(PositionedBases, DesignFontFollowsTheFontFields) {
  TTextObject& label = Label();
  label.WFontList = {"Verdana"};
  label.WFontUnit = TSizeUnit::mm;
  label.WFontSize = 10;
  label.WBold = label.WStrikeThrough = true;
  // The style flags are copied and the size is converted to points. For example, 10 mm is about
  // 28.35 pt, which comes out as 28.
  const TDesignFont font = label.DesignFont();
  EXPECT_EQ(font.Name, "Verdana");
  EXPECT_EQ(font.SizePoints, 28);
  EXPECT_TRUE(font.Bold);
  EXPECT_FALSE(font.Italic);
  EXPECT_FALSE(font.Underline);
  EXPECT_TRUE(font.StrikeOut);
}

// ---------------------------------------------------------------------------------------------
// Containers and destruction

TEST_F(PositionedBases, DeletingAContainerDeletesItsChildrenLastFirst) {
  TContainer& form = Place<TContainer>(nullptr, 0, 0, 200, 200);
  TTextObject& a = Place<TTextObject>(&form, wotLabel);
  Place<TTextObject>(&form, wotButton);
  TContainer& inner = Place<TContainer>(&form, 5, 5, 50, 50);
  Place<TTextObject>(&inner, wotEdit);
  TTextObject& outside = Label();
  EXPECT_EQ(a.Parent, &form);
  EXPECT_EQ(form.IncludedComponents.size(), 3u);
  // Page->IncludedComponents holds only top-level objects, in placement order; nested objects are
  // listed in their container.
  EXPECT_EQ(Page->IncludedComponents, (std::vector<TWObject*>{&form, &outside}));

  TChangeRecorder removals;
  // The recorder collects ckObjectRemoved notices so that the removal order can be compared by
  // name.
  Project.AddObserver(&removals);
  Project.SetModified(Page, false);
  Page->DeleteComponent(&form);
  EXPECT_EQ(removals.Names(ckObjectRemoved),
            (std::vector<std::string>{"Eingabefeld1", "Formular2", "Schaltflaeche1", "Textfeld1", "Formular1"}));
  ASSERT_EQ(Page->PageComponents.size(), 1u);
  EXPECT_EQ(Page->PageComponents[0].get(), &outside);
  EXPECT_EQ(Page->IncludedComponents, std::vector<TWObject*>{&outside});
  EXPECT_FALSE(Page->Modified);
}

// Deleting a nested object takes it out of its container's list and out of the page's name lookup,
// while the other label keeps Textfeld2.
TEST_F(PositionedBases, DeletingAChildTakesItOutOfItsContainer) {
  TContainer& form = Place<TContainer>(nullptr, 0, 0, 200, 200);
  TTextObject& a = Place<TTextObject>(&form, wotLabel);
  TTextObject& b = Place<TTextObject>(&form, wotLabel);
  Page->DeleteComponent(&a);
  EXPECT_EQ(form.IncludedComponents, std::vector<TWObject*>{&b});
  EXPECT_EQ(Page->GetPageComponent("Textfeld1"), nullptr);
  EXPECT_EQ(Page->GetPageComponent("Textfeld2"), &b);
}

TEST_F(PositionedBases, ClosingAWindowFreesNestedComponents) {
  // Freed with the window, containers before or after their children: each once, and none
  // follows its Parent to a container freed before it.
  TLifetimes life;
  // The test reads Living, Deaths and DanglingParents from life, which is recorded through the
  // TTracked wrappers. AddComponent returns the added object, which is cast back to the container.
  auto& form = static_cast<TContainer&>(
      Page->AddComponent(std::make_unique<TTracked<TContainer>>(life, *Page, 0, 0, 200, 200)));
  // Both labels are nested in form; the last object is added at the page's top level.
  Page->AddComponent(std::make_unique<TTracked<TTextObject>>(life, *Page, wotLabel), &form);
  Page->AddComponent(std::make_unique<TTracked<TTextObject>>(life, *Page, wotLabel), &form, 0);
  Page->AddComponent(std::make_unique<TTracked<TTextObject>>(life, *Page, wotLabel));
  ASSERT_EQ(life.Living.size(), 4u);

  // Clearing the project's page list frees the window together with all four tracked components.
  Project.PageList.Clear();
  EXPECT_EQ(life.Deaths, 4);
  EXPECT_TRUE(life.Living.empty());
  EXPECT_EQ(life.DanglingParents, 0);
}

}  // namespace
