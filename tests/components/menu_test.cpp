/*
 * Tests the three menu kinds (vertical, horizontal and breadcrumb) made through MenuFixture. The
 * tests cover their default values and free names, the inspector rows of each kind, and how typed
 * values are applied, rejected or ignored. They also cover how choosing a structure moves a menu
 * between the structures' menu lists, the design text drawn from a structure's outline, auto-size
 * measurement, and binding menus by their pending structure name. Objects come from the fixture's
 * Menu<> and Structure() helpers on its page. Tests that type through Enter first Fill the
 * Inspector from the menu under test, then read rows back with RowValue.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/menu_fixture.h"

using namespace zindora;
using namespace zindora::test;

namespace {

// Adds nothing to MenuFixture; it only gives these tests their suite name.
class Menus : public MenuFixture {};

// Pick list offered by every yes/no row, in the order the rows are expected to list it.
const std::vector<std::string> YesNo{"Ja", "Nein"};
// The seven units in pick-list order; the default "Pixel" sits at position 1. A vertical menu's
// WIndentUnitList is expected to equal this list.
const std::vector<std::string> Units{"em", "Pixel", "Prozent", "Punkt", "cm", "mm", "Inch"};

// The rows every menu shows, in caption order, for a fresh menu at (10, 20) of 150 × 100 whose
// page holds the structures `structures` and which shows `shown`.
std::vector<TRowExpectation> MenuRows(const std::string& name, const std::vector<std::string>& structures = {},
                                      const std::string& shown = "") {
  // Rows are listed in the order the inspector shows them, so rows that only one kind has must be
  // inserted at their place, as With does. With the defaults, the structure row of a fresh menu
  // has an empty pick list and shows "".
  return {
      {"Breite", oiiWidth, "150", false, esSimple, {}},
      {"Durchgestrichen", oiiStrikeThrough, "Nein", false, esPickList, YesNo},
      {"Fette Schrift", oiiBold, "Nein", false, esPickList, YesNo},
      {"Größe anpassen", oiiAutoSize, "Nein", false, esPickList, YesNo},
      {"Hintergrundfarbe", oiiBGColor, "       FFFBF0 Cream", true, esSimple, {}, vekColorBox},
      {"Horizontale Ausrichtung", oiiHAlign, "Links", true, esPickList, {"Links", "Rechts", "Zentriert"}},
      {"HTML maskieren", oiiMaskHTML, "Ja", false, esPickList, YesNo},
      {"Höhe", oiiHeight, "100", false, esSimple, {}},
      {"Kursive Schrift", oiiCursive, "Nein", false, esPickList, YesNo},
      {"Links", oiiLeft, "10", false, esSimple, {}},
      {"Menüstruktur", oiiMenuStructure, shown, true, esPickList, structures},
      {"Name", oiiName, name, false, esSimple, {}},
      {"Oben", oiiTop, "20", false, esSimple, {}},
      {"Schrift", oiiFontList, "Arial", true, esEllipsis, {}},
      {"Schrifteinheit", oiiFontUnit, "Pixel", true, esPickList, Units},
      {"Schriftfarbe", oiiTextColor, "       000000 Black", true, esSimple, {}, vekColorBox},
      {"Schriftgröße", oiiFontSize, "12", false, esSimple, {}},
      {"Text", oiiText, "Text", false, esSimple, {}},
      {"Unterstrichen", oiiUnderline, "Nein", false, esPickList, YesNo},
      {"Zeilenumbruch", oiiWordWrap, "Nein", false, esPickList, YesNo},
  };
}

// `rows` with `extra` put in before the row captioned `before`.
std::vector<TRowExpectation> With(std::vector<TRowExpectation> rows, const std::string& before,
                                  const std::vector<TRowExpectation>& extra) {
  // When no row has the caption `before`, find_if yields end() and the extra rows are appended at
  // the end.
  auto it = std::find_if(rows.begin(), rows.end(), [&](const TRowExpectation& r) { return r.caption == before; });
  // Inserting the whole range before `it` keeps the extra rows in their given order.
  rows.insert(it, extra.begin(), extra.end());
  return rows;
}

// ---------------------------------------------------------------------------------------------
// Construction and rows

TEST_F(Menus, NewMenusTakeTheirDefaultsAndFreeNames) {
  // Names count per kind, so the first menu of each kind ends in 1.
  TWVerticalMenu& vertical = Menu<TWVerticalMenu>();
  TWHorizontalMenu& horizontal = Menu<TWHorizontalMenu>();
  TWBreadcrumbMenu& breadcrumb = Menu<TWBreadcrumbMenu>();
  EXPECT_EQ(vertical.WName, "VertikalMenue1");
  EXPECT_EQ(horizontal.WName, "HorizontalMenue1");
  EXPECT_EQ(breadcrumb.WName, "BreadcrumbMenue1");
  // A second vertical menu takes the next free number, 2, while the other kinds keep 1.
  EXPECT_EQ(Menu<TWVerticalMenu>().WName, "VertikalMenue2");
  // Checks the defaults all three kinds share; the kind-specific ones follow the loop.
  for (TWMenu* menu : std::vector<TWMenu*>{&vertical, &horizontal, &breadcrumb}) {
    SCOPED_TRACE(menu->WName);
    EXPECT_FALSE(menu->WWordWrap);
    EXPECT_EQ(menu->WMenuStructure, nullptr);
    EXPECT_EQ(menu->WMenuStructureTempName, "");
    EXPECT_EQ(menu->WText, "Text");
    EXPECT_EQ(menu->WLeft, 10);
    EXPECT_EQ(menu->WTop, 20);
    EXPECT_EQ(menu->WWidth, 150);
    EXPECT_EQ(menu->WHeight, 100);
    // With no structure bound there is nothing to draw, so every kind gives no lines.
    EXPECT_TRUE(menu->DrawMenuText().empty());
  }
  // Only the vertical menu carries an indent; it defaults to 12 in pixels.
  EXPECT_EQ(vertical.WIndent, 12.0);
  EXPECT_EQ(vertical.WIndentUnit, TSizeUnit::px);
  EXPECT_EQ(vertical.WIndentUnitList, Units);
  // The breadcrumb separator defaults to a blank, the arrow U+2192 and a blank.
  EXPECT_EQ(breadcrumb.WSeperator, " \u2192 ");
}

TEST_F(Menus, RowsOfEachKindInCaptionOrder) {
  // Each Fill replaces the rows of the previous object, so each kind is checked on its own.
  Inspector.Fill(Menu<TWHorizontalMenu>());
  ExpectRows(Inspector, MenuRows("HorizontalMenue1"));

  Inspector.Fill(Menu<TWVerticalMenu>());
  // The vertical menu adds two indent rows and the breadcrumb menu one separator row, both placed
  // before "Unterstrichen" by caption order.
  ExpectRows(Inspector, With(MenuRows("VertikalMenue1"), "Unterstrichen",
                             {{"Untermenü-Einzug", oiiIndent, "12", false, esSimple, {}},
                              {"Untermenü-Einzug-Einheit", oiiIndentUnit, "Pixel", true, esPickList, Units}}));

  Inspector.Fill(Menu<TWBreadcrumbMenu>());
  ExpectRows(Inspector, With(MenuRows("BreadcrumbMenue1"), "Unterstrichen",
                             {{"Trennzeichen", oiiSeperator, " \u2192 ", false, esSimple, {}}}));
}

TEST_F(Menus, TheStructureRowOffersThePagesStructuresAndShowsTheOneShown) {
  // Structure() makes a structure on the page with a running number in its name. The first one is
  // not kept, yet it still appears in the pick list.
  Structure();
  TWMenuStructure& second = Structure();
  TWHorizontalMenu& menu = Menu<TWHorizontalMenu>();
  menu.SetMenuStructure(&second);
  Inspector.Fill(menu);
  ExpectRows(Inspector, MenuRows("HorizontalMenue1", {"Menuestruktur1", "Menuestruktur2"}, "Menuestruktur2"));
  // After renaming, "Hauptmenue" stays in second place although it sorts before "Menuestruktur1"
  // by name. The pick list therefore follows the page's order of structures, not their names.
  second.SetName("Hauptmenue");
  Inspector.Fill(menu);
  EXPECT_EQ(RowValue(oiiMenuStructure), "Hauptmenue");
  EXPECT_EQ(Inspector.FindRow(oiiMenuStructure)->PickList,
            (std::vector<std::string>{"Menuestruktur1", "Hauptmenue"}));
}

// ---------------------------------------------------------------------------------------------
// Value rules

TEST_F(Menus, ChoosingAStructureMovesTheMenuBetweenTheStructuresLists) {
  TWMenuStructure& first = Structure();
  TWMenuStructure& second = Structure();
  TWVerticalMenu& menu = Menu<TWVerticalMenu>();
  TWBreadcrumbMenu& other = Menu<TWBreadcrumbMenu>();
  // `other` is bound to `first` beforehand, so `first`'s list starts with `other`, and `menu` is
  // appended after it.
  other.SetMenuStructure(&first);
  Inspector.Fill(menu);
  // Clearing the modified flag lets the end of the test show whether entering alone marks the
  // page.
  Project.SetModified(Page, false);

  struct TCase {
    std::string chosen;
    TWMenuStructure* expected;
    std::vector<TWMenu*> firstMenus, secondMenus;
  };
  // The cases run in order on one menu, each starting from the state the previous one left.
  // Choosing `first` twice lists the menu once. Choosing `second` takes it out of `first`. An
  // unknown name or an empty one leaves no structure and drops the menu from both lists, while
  // `other` stays bound.
  const std::vector<TCase> cases{
      {"Menuestruktur1", &first, {&other, &menu}, {}},
      {"Menuestruktur1", &first, {&other, &menu}, {}},  // chosen again: listed once
      {"Menuestruktur2", &second, {&other}, {&menu}},
      {"Unbekannt", nullptr, {&other}, {}},             // no structure of that name
      {"Menuestruktur2", &second, {&other}, {&menu}},
      {"", nullptr, {&other}, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.chosen);
    // Every entry is applied, even a name that matches no structure.
    EXPECT_EQ(Enter(oiiMenuStructure, c.chosen), srApplied);
    EXPECT_EQ(menu.WMenuStructure, c.expected);
    EXPECT_EQ(first.WMenuObjects, c.firstMenus);
    EXPECT_EQ(second.WMenuObjects, c.secondMenus);
    // The row shows the bound structure's name, or "" when none is bound.
    EXPECT_EQ(RowValue(oiiMenuStructure), c.expected ? c.expected->WName : "");
  }
  EXPECT_FALSE(Page->Modified);  // the edit that makes a change marks the window (core/edits)
  // One change is logged per entry, six in all, the repeat and the unknown name included.
  EXPECT_EQ(Log.ChangedWith(&menu, oiiMenuStructure), static_cast<int>(cases.size()));
  EXPECT_EQ(Ui.Beeps, 0);
}

TEST_F(Menus, WithoutStructuresOnThePageTheMenuShowsNone) {
  TWHTMLWindow& other = Project.PageList.Add(std::make_unique<TWHTMLPage>(Project));
  // The structure lies on a different page from the menu.
  Structure(&other);  // "Menuestruktur1", but on another page
  TWHorizontalMenu& menu = Menu<TWHorizontalMenu>();
  // The exact name is applied yet finds nothing, because only the menu's own page is searched.
  EXPECT_EQ(menu.SetAllValues("Menuestruktur1", oiiMenuStructure), srApplied);
  EXPECT_EQ(menu.WMenuStructure, nullptr);
}

TEST_F(Menus, ATemplateCopyOfAMenuFindsTheCopyOfItsStructureByThePrefixedName) {
  TWMenuStructure& copy = Structure();
  // Both the structure and the menu are marked as template copies, and the structure carries the
  // prefixed name.
  copy.IsFromTemplate = true;
  copy.SetName("Vorlage1_Menuestruktur1");
  TWVerticalMenu& menuCopy = Menu<TWVerticalMenu>();
  menuCopy.IsFromTemplate = true;
  Project.SetModified(Page, false);
  // The menu copy is matched to the structure by the full prefixed name.
  EXPECT_EQ(menuCopy.SetAllValues("Vorlage1_Menuestruktur1", oiiMenuStructure), srApplied);
  EXPECT_EQ(menuCopy.WMenuStructure, &copy);
  EXPECT_EQ(copy.WMenuObjects, std::vector<TWMenu*>{&menuCopy});
}

TEST_F(Menus, IndentWordWrapAndSeparatorRules) {
  struct TCase {
    TObjectInspectorItem id;
    std::string typed;
    TSetResult result;
    std::string shown;  // the row afterwards
  };
  // The indent is read in German number format: "1,5" gives 1.5, while "1.5", an empty text and
  // words are rejected. Blanks around " -3 " are accepted, and "2E1" gives 20. An unknown unit is
  // still applied, but it is stored as position -1 and shown empty. Word wrap treats only an exact
  // "Ja" as yes.
  const std::vector<TCase> cases{
      {oiiIndent, "1,5", srApplied, "1,5"},
      {oiiIndent, "1.5", srRejected, "1,5"},  // not a number in the German format
      {oiiIndent, "", srRejected, "1,5"},
      {oiiIndent, "zwei", srRejected, "1,5"},
      {oiiIndent, " -3 ", srApplied, "-3"},
      {oiiIndent, "2E1", srApplied, "20"},
      {oiiIndentUnit, "Punkt", srApplied, "Punkt"},
      {oiiIndentUnit, "em", srApplied, "em"},
      {oiiIndentUnit, "Meilen", srApplied, ""},  // not in the list: position -1, shown empty
      {oiiWordWrap, "Ja", srApplied, "Ja"},
      {oiiWordWrap, "ja", srApplied, "Nein"},    // only "Ja" is yes
      {oiiWordWrap, "Ja", srApplied, "Ja"},
      {oiiWordWrap, "Nein", srApplied, "Nein"},
  };
  TWVerticalMenu& menu = Menu<TWVerticalMenu>();
  Inspector.Fill(menu);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.typed);
    // The beep count is taken before each entry, so the difference belongs to that entry alone.
    const int beeps = Ui.Beeps;
    EXPECT_EQ(Enter(c.id, c.typed), c.result);
    EXPECT_EQ(RowValue(c.id), c.shown);
    // A rejected entry beeps exactly once; an applied one never beeps.
    EXPECT_EQ(Ui.Beeps - beeps, c.result == srRejected ? 1 : 0);
  }
  // The final state comes from the last effective cases: 20 from "2E1", -1 from "Meilen", and no
  // word wrap from "Nein".
  EXPECT_EQ(menu.WIndent, 20.0);
  EXPECT_EQ(static_cast<int>(menu.WIndentUnit), -1);
  EXPECT_FALSE(menu.WWordWrap);

  TWBreadcrumbMenu& breadcrumb = Menu<TWBreadcrumbMenu>();
  Inspector.Fill(breadcrumb);
  // The empty separator and one with doubled blanks are applied like any other.
  for (const std::string& separator : {std::string(" / "), std::string(), std::string("  &  ")}) {
    EXPECT_EQ(Enter(oiiSeperator, separator), srApplied);
    EXPECT_EQ(breadcrumb.WSeperator, separator);  // stored as typed, blanks included
  }
  // The horizontal menu has none of these rows.
  TWHorizontalMenu& horizontal = Menu<TWHorizontalMenu>();
  // srIgnored, not srRejected, marks rows that this kind of menu does not have.
  EXPECT_EQ(horizontal.SetAllValues("5", oiiIndent), srIgnored);
  EXPECT_EQ(horizontal.SetAllValues("/", oiiSeperator), srIgnored);
}

TEST_F(Menus, ClearingAMenuForgetsItsStructure) {
  TWMenuStructure& structure = Structure();
  TWHorizontalMenu& menu = Menu<TWHorizontalMenu>();
  menu.SetMenuStructure(&structure);
  // A pending name is set as well, so the test shows that Clear empties it too.
  menu.WMenuStructureTempName = "Menuestruktur1";
  Project.SetModified(Page, false);
  // Clear unbinds the menu, takes it out of the structure's list, and leaves the page unmodified.
  menu.Clear();
  EXPECT_EQ(menu.WMenuStructure, nullptr);
  EXPECT_EQ(menu.WMenuStructureTempName, "");
  EXPECT_TRUE(structure.WMenuObjects.empty());
  EXPECT_FALSE(Page->Modified);
  // Only the structure shown is forgotten through ClearFromPrev.
  TWMenuStructure& other = Structure();
  menu.SetMenuStructure(&structure);
  // `other` is not the structure the menu shows, so the binding stays.
  menu.ClearFromPrev(&other);
  EXPECT_EQ(menu.WMenuStructure, &structure);
}

// ---------------------------------------------------------------------------------------------
// Design text and natural size

TEST_F(Menus, DesignTextOfEachKind) {
  // A second page named "Y" and a template give the breadcrumb a different window to draw for.
  TWHTMLWindow& y = Project.PageList.Add(std::make_unique<TWHTMLPage>(Project));
  y.WName = "Y";
  TWHTMLWindow& templ = Project.TemplateList.Add(std::make_unique<TWHTMLTemplate>(Project));

  struct TCase {
    std::string name;
    TWHTMLWindow* window;
    TWebObjectType kind;
    std::vector<std::string> expected;
  };
  // As the vertical case shows, the sample outline is A, B, C, D, with B and C one level below A.
  // The horizontal kind joins the top-level entries with " | ". The breadcrumb kind joins a path
  // with the arrow separator, and that path depends on the window the menu sits in.
  const std::vector<TCase> cases{
      {"vertical: every entry, two blanks per level", Page, wotVerticalMenu, {"A", "  B", "  C", "D"}},
      {"horizontal: the top-level bar", Page, wotHorizontalMenu, {"A | D"}},
      {"breadcrumb on Start", Page, wotBreadcrumbMenu, {"A"}},
      {"breadcrumb on Y: B is not on the path", &y, wotBreadcrumbMenu, {"A \u2192 C"}},
      {"breadcrumb on a template: down the first entries", &templ, wotBreadcrumbMenu, {"A \u2192 B"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case makes a fresh structure and menu on the case's window, so earlier cases do not
    // affect it.
    TWMenuStructure& structure = Structure(c.window);
    structure.WPages = SampleOutline();
    TWMenu* menu = nullptr;
    switch (c.kind) {
      case wotVerticalMenu: menu = &Menu<TWVerticalMenu>(c.window); break;
      case wotHorizontalMenu: menu = &Menu<TWHorizontalMenu>(c.window); break;
      // Every kind other than the two above is drawn as a breadcrumb menu.
      default: menu = &Menu<TWBreadcrumbMenu>(c.window); break;
    }
    menu->SetMenuStructure(&structure);
    EXPECT_EQ(menu->DrawMenuText(), c.expected);
  }
}

TEST_F(Menus, DesignTextOfDamagedOutlinesAndEmptyStructures) {
  TWMenuStructure& structure = Structure();
  TWVerticalMenu& vertical = Menu<TWVerticalMenu>();
  TWHorizontalMenu& horizontal = Menu<TWHorizontalMenu>();
  TWBreadcrumbMenu& breadcrumb = Menu<TWBreadcrumbMenu>();
  for (TWMenu* menu : std::vector<TWMenu*>{&vertical, &horizontal, &breadcrumb}) {
    // A new structure holds no pages, so all three kinds draw nothing.
    menu->SetMenuStructure(&structure);
    EXPECT_TRUE(menu->DrawMenuText().empty());
  }
  // Levels as a damaged file may hold them are drawn as the outline stands.
  structure.WPages = {{"A", 3, nullptr}, {"B", 1000000000, nullptr}, {"C", -2, nullptr}};
  // The levels are repaired as in the tree. A at 3 becomes top level, B is taken as one level
  // deeper, and C at -2 goes back to the top. So only B is indented, the bar shows A and C, and
  // the breadcrumb follows the first entries, A and then B.
  EXPECT_EQ(vertical.DrawMenuText(), (std::vector<std::string>{"A", "  B", "C"}));
  EXPECT_EQ(horizontal.DrawMenuText(), std::vector<std::string>{"A | C"});
  EXPECT_EQ(breadcrumb.DrawMenuText(), std::vector<std::string>{"A \u2192 B"});
}

TEST_F(Menus, SizeToContentMeasuresTheLinesOfTheDesignText) {
  // 12 px = 9 pt in the fake: characters 6 px wide, lines 12 px high; a menu adds 8 × 4.
  TWMenuStructure& structure = Structure();
  structure.WPages = SampleOutline();
  // The third entry at level 1 draws as "  Über uns". That line is 10 characters, with Ü counted
  // once, and it is the widest line.
  structure.WPages[2].Text = "Über uns";
  TWVerticalMenu& vertical = Menu<TWVerticalMenu>();
  vertical.SetMenuStructure(&structure);
  Inspector.Fill(vertical);
  EXPECT_EQ(Enter(oiiAutoSize, "Ja"), srApplied);
  // 10 characters × 6 px + 8 = 68.
  EXPECT_EQ(vertical.WWidth, 10 * 6 + 8);  // "  Über uns"
  // Four lines × 12 px + 4 = 52; the rows show the new size too.
  EXPECT_EQ(vertical.WHeight, 4 * 12 + 4);
  EXPECT_EQ(RowValue(oiiWidth), "68");
  EXPECT_EQ(RowValue(oiiHeight), "52");

  TWHorizontalMenu& horizontal = Menu<TWHorizontalMenu>();
  horizontal.SetMenuStructure(&structure);
  horizontal.WFontUnit = TSizeUnit::pt;  // 12 pt: 8 px characters, 16 px lines
  EXPECT_EQ(horizontal.SetAllValues("Ja", oiiAutoSize), srApplied);
  // "A | D" is 5 characters × 8 px + 8 = 48, and one line of 16 px + 4 = 20.
  EXPECT_EQ(horizontal.WWidth, 5 * 8 + 8);  // "A | D"
  EXPECT_EQ(horizontal.WHeight, 16 + 4);

  // Without a structure there is nothing to show.
  TWBreadcrumbMenu& breadcrumb = Menu<TWBreadcrumbMenu>();
  EXPECT_EQ(breadcrumb.SetAllValues("Ja", oiiAutoSize), srApplied);
  // With no structure, the size is only the 8 × 4 that a menu adds.
  EXPECT_EQ(breadcrumb.WWidth, 8);
  EXPECT_EQ(breadcrumb.WHeight, 4);
}

TEST_F(Menus, ChangesOfTheLookAreReportedForTheRedraw) {
  TWBreadcrumbMenu& menu = Menu<TWBreadcrumbMenu>();
  Inspector.Fill(menu);
  for (auto [id, value] : {std::pair{oiiWordWrap, "Ja"}, std::pair{oiiSeperator, " > "},
                           std::pair{oiiTextColor, "FF0000"}, std::pair{oiiFontSize, "14"}}) {
    // The log is cleared before each entry, so each count covers only that one change.
    Log.Changes.clear();
    EXPECT_EQ(Enter(id, value), srApplied);
    EXPECT_EQ(Log.ChangedWith(&menu, id), 1);
  }
}

// ---------------------------------------------------------------------------------------------
// Binding after reading

TEST_F(Menus, MenusAreBoundToTheStructureNamedByTheirPendingName) {
  TWMenuStructure& first = Structure();
  TWMenuStructure& second = Structure();
  TWVerticalMenu& a = Menu<TWVerticalMenu>();
  TWHorizontalMenu& b = Menu<TWHorizontalMenu>();
  TWBreadcrumbMenu& c = Menu<TWBreadcrumbMenu>();
  TWBreadcrumbMenu& none = Menu<TWBreadcrumbMenu>();
  a.WMenuStructureTempName = "Menuestruktur2";
  b.WMenuStructureTempName = "Menuestruktur1";
  c.WMenuStructureTempName = "Menuestruktur2";
  none.WMenuStructureTempName = "Fehlt";
  // Each menu on the page is bound to the structure named by its pending name; "Fehlt" matches
  // none and stays unbound.
  BindMenuStructures(*Page);
  EXPECT_EQ(a.WMenuStructure, &second);
  EXPECT_EQ(b.WMenuStructure, &first);
  EXPECT_EQ(c.WMenuStructure, &second);
  EXPECT_EQ(none.WMenuStructure, nullptr);
  // Menus bound to one structure are listed in creation order, `a` before `c`.
  EXPECT_EQ(second.WMenuObjects, (std::vector<TWMenu*>{&a, &c}));
  EXPECT_EQ(first.WMenuObjects, std::vector<TWMenu*>{&b});
  BindMenuStructures(*Page);  // again: nothing is listed twice
  EXPECT_EQ(second.WMenuObjects, (std::vector<TWMenu*>{&a, &c}));
}

}  // namespace
