/*
 * Tests menu structures: components that hold an outline of entries, each with a text, a level and
 * a page record. Each structure is registered by name in its window's WMenuStructureList so that
 * menus can link to it. The tests follow a structure's life. Naming and renaming keep the
 * registration in step, and the dialog's tree is loaded from WPages and committed back to it.
 * Clearing or deleting unlinks the menus listed in WMenuObjects, and removing a page or editing a
 * template carries over to entries and copies. MenuPathTo is checked last, on plain level lists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/menu_fixture.h"

using namespace zindora;
using namespace zindora::test;

namespace {

class MenuStructures : public MenuFixture {};

// ---------------------------------------------------------------------------------------------
// Creation, registration and names

TEST_F(MenuStructures, ANewStructureIsEmptyAndRegisteredUnderItsFreeName) {
  // Structure() places at 5, 6. Each structure is registered as a name and pointer pair, in the
  // order of placement.
  TWMenuStructure& first = Structure();
  EXPECT_EQ(first.WName, "Menuestruktur1");
  EXPECT_EQ(first.WLeft, 5);
  EXPECT_EQ(first.WTop, 6);
  EXPECT_EQ(first.WBackgroundColor, clCream);
  EXPECT_TRUE(first.WPages.empty());
  EXPECT_TRUE(first.WMenuObjects.empty());
  TWMenuStructure& second = Structure();
  EXPECT_EQ(second.WName, "Menuestruktur2");
  ASSERT_EQ(Page->WMenuStructureList.size(), 2u);
  EXPECT_EQ(Page->WMenuStructureList[0], (std::pair<std::string, TWObject*>{"Menuestruktur1", &first}));
  EXPECT_EQ(Page->WMenuStructureList[1], (std::pair<std::string, TWObject*>{"Menuestruktur2", &second}));
}

TEST_F(MenuStructures, RenamingChangesTheRegistrationToo) {
  TWMenuStructure& first = Structure();
  TWMenuStructure& second = Structure();
  Inspector.Fill(second);
  // Renaming replaces the registered name in place, so the order of the registration list is kept.
  EXPECT_EQ(Enter(oiiName, "Hauptmenue"), srApplied);
  EXPECT_EQ(RegisteredNames(*Page), (std::vector<std::string>{"Menuestruktur1", "Hauptmenue"}));
  // Refused names leave both alone.
  for (const char* refused : {"Menuestruktur1", "Haupt menue", "1Menue", "Start"}) {
    SCOPED_TRACE(refused);
    EXPECT_EQ(Enter(oiiName, refused), srUndone);
    EXPECT_EQ(second.WName, "Hauptmenue");
    EXPECT_EQ(RegisteredNames(*Page), (std::vector<std::string>{"Menuestruktur1", "Hauptmenue"}));
  }
  // A template copy takes its prefixed name the same way.
  first.SetName("Vorlage1_Menuestruktur1");
  EXPECT_EQ(RegisteredNames(*Page), (std::vector<std::string>{"Vorlage1_Menuestruktur1", "Hauptmenue"}));
}

TEST_F(MenuStructures, RowsOfAStructure) {
  TWMenuStructure& structure = Structure();
  Inspector.Fill(structure);
  // A structure has only these four rows. Its entries are edited through the dialog behind the
  // ellipsis row.
  ExpectRows(Inspector, {
      {"Links", oiiLeft, "5", false, esSimple, {}},
      {"Menü-Einträge", oiiMenuItems, "", true, esEllipsis, {}},
      {"Name", oiiName, "Menuestruktur1", false, esSimple, {}},
      {"Oben", oiiTop, "6", false, esSimple, {}},
  });
  structure.WPages = SampleOutline();
  Inspector.Fill(structure);
  EXPECT_EQ(RowValue(oiiMenuItems), "A, B, C, D");
}

// Texts are joined with ", ". After each text, if the summary so far exceeds 20 characters and
// entries remain, it ends with "...". For example, "Startseite, Kontakt" has 19 characters, so
// "Impressum" is added, giving 30. That ends the summary with "..." only when "Anfahrt" follows.
// Empty texts are still joined.
TEST_F(MenuStructures, TheEntrySummaryStopsOnceItHasGrownBeyondTwentyCharacters) {
  struct TCase {
    std::vector<std::string> texts;
    std::string expected;
  };
  const std::vector<TCase> cases{
      {{}, ""},
      {{"Startseite"}, "Startseite"},
      {{"Startseite", "Kontakt", "Impressum"}, "Startseite, Kontakt, Impressum"},  // 19 before the last
      {{"Startseite", "Kontakt", "Impressum", "Anfahrt"}, "Startseite, Kontakt, Impressum..."},
      {{"Startseite", "Kontakt!", "X"}, "Startseite, Kontakt!, X"},  // exactly 20 goes on
      {{"Eine sehr lange Überschrift", "B"}, "Eine sehr lange Überschrift..."},
      // Characters, not bytes: the first entry has 20 characters in 22 bytes.
      {{"Öffnungszeiten Büro!", "A", "B"}, "Öffnungszeiten Büro!, A..."},
      {{"", "", "B"}, ", , B"},
  };
  TWMenuStructure& structure = Structure();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.expected);
    structure.WPages.clear();
    for (const std::string& text : c.texts) structure.WPages.push_back({text, 0, Record("Start")});
    EXPECT_EQ(structure.MenuItemsText(), c.expected);
  }
}

// The level follows the last "=". An "=" inside the text is kept as it is.
TEST_F(MenuStructures, EntriesShowAsTextEqualsLevel) {
  EXPECT_EQ((TMenuEntry{"Über uns", 2, nullptr}.ListText()), "Über uns=2");
  EXPECT_EQ((TMenuEntry{"a=b", 0, nullptr}.ListText()), "a=b=0");
}

// ---------------------------------------------------------------------------------------------
// The menu-structure dialog

TEST_F(MenuStructures, TheDialogIsOfferedOnlyWhileTheProjectHasAPage) {
  TWMenuStructure& structure = Structure();
  // The dialog is offered while the project has page records, not pages on screen.
  EXPECT_TRUE(structure.CanEditMenuItems());
  Project.PageInfoList.Clear();
  EXPECT_FALSE(structure.CanEditMenuItems());
}

// MenuTree nests the entries by level: A holds B and C, and D is a second top-level node.
// MoveRight puts C under B, and it comes back with level 2. Neu is added after D at level 0. The
// commit writes WPages, refreshes the entries row and tells the linked menu to redraw once.
TEST_F(MenuStructures, TheDialogsTreeIsLoadedFromTheEntriesAndReadBackOnOK) {
  TWMenuStructure& structure = Structure();
  TWVerticalMenu& menu = Menu<TWVerticalMenu>();
  menu.SetMenuStructure(&structure);
  structure.WPages = SampleOutline();
  Inspector.Fill(structure);
  Project.SetModified(Page, false);

  TMenuTree tree = structure.MenuTree();
  ASSERT_EQ(tree.TopLevel().size(), 2u);
  EXPECT_EQ(tree.TopLevel()[0]->Children().size(), 2u);
  EXPECT_EQ(tree.TopLevel()[0]->Children()[1]->PageInfo, Record("Y"));
  EXPECT_EQ(tree.ToEntries(), SampleOutline());

  // The user moves C under B and adds an entry after D.
  TMenuTreeNode* c = tree.TopLevel()[0]->Children()[1].get();
  ASSERT_TRUE(tree.MoveRight({c}));
  tree.AddEntries(tree.TopLevel()[1].get(), {{"Neu", Record("X")}});
  // Cleared so that only the commit's changes are counted.
  Log.Changes.clear();
  EXPECT_TRUE(structure.CommitMenuTree(Inspector, tree));

  const std::vector<TMenuEntry> expected{{"A", 0, Record("Start")},
                                         {"B", 1, Record("X")},
                                         {"C", 2, Record("Y")},
                                         {"D", 0, Record("Z")},
                                         {"Neu", 0, Record("X")}};
  EXPECT_EQ(structure.WPages, expected);
  EXPECT_EQ(RowValue(oiiMenuItems), "A, B, C, D, Neu");
  EXPECT_FALSE(Page->Modified);  // the edit that makes a change marks the window (core/edits)
  EXPECT_EQ(Log.ChangedWith(&menu, oiiMenuStructure), 1);  // its design text is redrawn
  EXPECT_EQ(Ui.Beeps, 0);

  // Through an inspector that shows something else nothing is committed.
  Inspector.Fill(menu);
  // The inspector now shows the menu, so the commit returns false and WPages keeps the committed
  // outline.
  EXPECT_FALSE(structure.CommitMenuTree(Inspector, TMenuTree()));
  EXPECT_EQ(structure.WPages, expected);
}

// ---------------------------------------------------------------------------------------------
// Clearing and deletion

TEST_F(MenuStructures, ClearingEmptiesTheStructureAndTheMenusForgetIt) {
  // Clear empties the entries, unlinks every menu and clears the vertical menu's pending name. It
  // also removes the registration, without marking the page. After that, entering the old name
  // into a menu is applied but links nothing, because the name is no longer registered.
  TWMenuStructure& structure = Structure();
  TWVerticalMenu& vertical = Menu<TWVerticalMenu>();
  TWBreadcrumbMenu& breadcrumb = Menu<TWBreadcrumbMenu>();
  vertical.SetMenuStructure(&structure);
  breadcrumb.SetMenuStructure(&structure);
  vertical.WMenuStructureTempName = "Menuestruktur1";
  structure.WPages = SampleOutline();
  Project.SetModified(Page, false);

  structure.Clear();
  EXPECT_TRUE(structure.WPages.empty());
  EXPECT_TRUE(structure.WMenuObjects.empty());
  EXPECT_TRUE(Page->WMenuStructureList.empty());
  EXPECT_EQ(vertical.WMenuStructure, nullptr);
  EXPECT_EQ(vertical.WMenuStructureTempName, "");
  EXPECT_EQ(breadcrumb.WMenuStructure, nullptr);
  EXPECT_FALSE(Page->Modified);
  EXPECT_EQ(Log.ChangedWith(&vertical, oiiMenuStructure), 1);
  // A cleared structure is no longer offered to menus.
  EXPECT_EQ(vertical.SetAllValues("Menuestruktur1", oiiMenuStructure), srApplied);
  EXPECT_EQ(vertical.WMenuStructure, nullptr);
}

// A structure from a template copy is also unregistered, and the page is not marked.
TEST_F(MenuStructures, ClearingATemplateCopyLeavesThePageUnmodified) {
  TWMenuStructure& structure = Structure();
  structure.IsFromTemplate = true;
  Project.SetModified(Page, false);
  structure.Clear();
  EXPECT_FALSE(Page->Modified);
  EXPECT_TRUE(Page->WMenuStructureList.empty());
}

// Each call undoes one link. ClearFromPrev drops menu a from WMenuObjects, and ClearSelf drops
// only the registration, keeping b in the list.
TEST_F(MenuStructures, ClearSelfAndClearFromPrevEachUndoOneLink) {
  TWMenuStructure& structure = Structure();
  TWHorizontalMenu& a = Menu<TWHorizontalMenu>();
  TWHorizontalMenu& b = Menu<TWHorizontalMenu>();
  a.SetMenuStructure(&structure);
  b.SetMenuStructure(&structure);
  structure.ClearFromPrev(&a);
  EXPECT_EQ(structure.WMenuObjects, std::vector<TWMenu*>{&b});
  structure.ClearSelf();
  EXPECT_TRUE(Page->WMenuStructureList.empty());
  EXPECT_EQ(structure.WMenuObjects, std::vector<TWMenu*>{&b});
}

// Deleting a structure unlinks both menus, empties the vertical menu's drawn text and reports one
// change to each menu. The other structure's registration is kept. The menus can still be relinked
// to the other structure and deleted, and deleting the last one empties that structure's
// WMenuObjects.
TEST_F(MenuStructures, DeletingAStructureLeavesItsMenusWithoutOne) {
  TWMenuStructure& structure = Structure();
  TWMenuStructure& other = Structure();
  TWVerticalMenu& vertical = Menu<TWVerticalMenu>();
  TWHorizontalMenu& horizontal = Menu<TWHorizontalMenu>();
  vertical.SetMenuStructure(&structure);
  horizontal.SetMenuStructure(&structure);
  structure.WPages = SampleOutline();
  Project.SetModified(Page, false);

  Page->DeleteComponent(&structure);
  EXPECT_EQ(vertical.WMenuStructure, nullptr);
  EXPECT_EQ(horizontal.WMenuStructure, nullptr);
  EXPECT_TRUE(vertical.DrawMenuText().empty());
  EXPECT_EQ(RegisteredNames(*Page), std::vector<std::string>{"Menuestruktur2"});
  EXPECT_EQ(Page->WMenuStructureList[0].second, &other);
  EXPECT_EQ(Log.ChangedWith(&vertical, oiiMenuStructure), 1);
  EXPECT_EQ(Log.ChangedWith(&horizontal, oiiMenuStructure), 1);
  EXPECT_FALSE(Page->Modified);

  // The menus can be deleted afterwards and the other structure still works.
  Page->DeleteComponent(&vertical);
  horizontal.SetMenuStructure(&other);
  Page->DeleteComponent(&horizontal);
  EXPECT_TRUE(other.WMenuObjects.empty());
}

TEST_F(MenuStructures, DeletingAMenuTakesItOutOfItsStructure) {
  TWMenuStructure& structure = Structure();
  TWVerticalMenu& a = Menu<TWVerticalMenu>();
  TWBreadcrumbMenu& b = Menu<TWBreadcrumbMenu>();
  a.SetMenuStructure(&structure);
  b.SetMenuStructure(&structure);
  // Deleting a menu takes it out of the structure's list, so the structure keeps no pointer to it.
  Page->DeleteComponent(&a);
  EXPECT_EQ(structure.WMenuObjects, std::vector<TWMenu*>{&b});
}

TEST_F(MenuStructures, ClosingAWindowFreesStructuresAndMenusInEitherOrder) {
  // Menus placed before and after their structure: whichever goes first, nothing is touched
  // after it was freed (the sanitizer builds catch it).
  TWVerticalMenu& before = Menu<TWVerticalMenu>();
  TWMenuStructure& structure = Structure();
  TWHorizontalMenu& after = Menu<TWHorizontalMenu>();
  before.SetMenuStructure(&structure);
  after.SetMenuStructure(&structure);
  // A second page with its own structure and menu, so that Clear2 frees links in more than one
  // window.
  TWHTMLWindow& second = Project.PageList.Add(std::make_unique<TWHTMLPage>(Project));
  TWMenuStructure& s2 = Structure(&second);
  Menu<TWBreadcrumbMenu>(&second).SetMenuStructure(&s2);
  Project.Clear2();
  EXPECT_EQ(Project.PageList.Count(), 0);
}

// ---------------------------------------------------------------------------------------------
// Pages leaving the project, template copies

TEST_F(MenuStructures, EntriesOfARemovedPageLinkToTheFirstOtherPage) {
  // ReplacePageInfoInMenus runs before the record is removed. It points every entry that uses the
  // record at the first other record, in pages and templates alike, and tells linked menus to
  // redraw. Once X is gone, B moves to Start. Then, when Start goes, the first other record is Y,
  // so A and B both move to Y.
  TWMenuStructure& structure = Structure();
  TWHTMLWindow& templ = Project.TemplateList.Add(std::make_unique<TWHTMLTemplate>(Project));
  TWMenuStructure& inTemplate = Structure(&templ);
  structure.WPages = SampleOutline();
  inTemplate.WPages = {{"Nur X", 0, Record("X")}};
  TWBreadcrumbMenu& menu = Menu<TWBreadcrumbMenu>();
  menu.SetMenuStructure(&structure);

  TPageInfo* x = Record("X");
  ReplacePageInfoInMenus(Project, x);
  Project.PageInfoList.Remove("X");
  EXPECT_EQ(structure.WPages[1].PageInfo, Record("Start"));
  EXPECT_EQ(structure.WPages[2].PageInfo, Record("Y"));
  EXPECT_EQ(inTemplate.WPages[0].PageInfo, Record("Start"));
  EXPECT_EQ(Log.ChangedWith(&menu, oiiMenuStructure), 1);

  // The first page itself goes: the next one takes its place.
  TPageInfo* start = Record("Start");
  ReplacePageInfoInMenus(Project, start);
  Project.PageInfoList.Remove("Start");
  EXPECT_EQ(structure.WPages[0].PageInfo, Record("Y"));
  EXPECT_EQ(structure.WPages[1].PageInfo, Record("Y"));
}

TEST_F(MenuStructures, ACopyTakesOverTheEntriesOfItsOriginalBeforeTheEditReachesIt) {
  TWHTMLWindow& templ = Project.TemplateList.Add(std::make_unique<TWHTMLTemplate>(Project));
  TWMenuStructure& original = Structure(&templ);
  TWMenuStructure& copy = Structure();
  copy.IsFromTemplate = true;
  copy.SetName(templ.WName + "_" + original.WName);
  TWVerticalMenu& menu = Menu<TWVerticalMenu>();
  menu.SetMenuStructure(&copy);
  original.WPages = SampleOutline();

  // Only the entries row makes the copy take over the original's WPages. With the summary set
  // through SetAllValues, the linked menu draws each level indented by two spaces.
  copy.TakeOverFromOriginal(original, oiiName);  // other rows take nothing over
  EXPECT_TRUE(copy.WPages.empty());
  copy.TakeOverFromOriginal(original, oiiMenuItems);
  EXPECT_EQ(copy.WPages, SampleOutline());
  EXPECT_EQ(copy.SetAllValues(original.MenuItemsText(), oiiMenuItems), srApplied);
  EXPECT_EQ(menu.DrawMenuText(), (std::vector<std::string>{"A", "  B", "  C", "D"}));
}

// The page uses template T, and its copies carry the prefix T_.
TEST_F(MenuStructures, TemplateEditsReachTheCopiesOfStructuresAndMenusOnOpenPages) {
  TWHTMLWindow& templ = Project.TemplateList.Add(std::make_unique<TWHTMLTemplate>(Project));
  templ.WName = "T";
  Project.TemplateInfoList.Add("T");
  Page->WTemplateName = "T";
  TWMenuStructure& original = Structure(&templ);
  TWVerticalMenu& originalMenu = Menu<TWVerticalMenu>(&templ);
  // The page's copies, named as composition names them, and an own structure that carries
  // the original's unprefixed name.
  TWMenuStructure& copy = Structure();
  copy.IsFromTemplate = true;
  copy.SetName("T_Menuestruktur1");
  TWVerticalMenu& copyMenu = Menu<TWVerticalMenu>();
  copyMenu.IsFromTemplate = true;
  copyMenu.SetName("T_VertikalMenue1");
  // An own structure that carries the original's unprefixed name. Linking the copy menu by name
  // must add the prefix, so the menu reaches T_Menuestruktur1, not this structure.
  Structure().SetName("Menuestruktur1");

  Inspector.Fill(originalMenu);
  EXPECT_EQ(Enter(oiiMenuStructure, "Menuestruktur1"), srApplied);
  EXPECT_EQ(originalMenu.WMenuStructure, &original);
  EXPECT_EQ(copyMenu.WMenuStructure, &copy);

  Inspector.Fill(original);
  TMenuTree tree = original.MenuTree();
  tree.AddEntries(nullptr, {{"A", Record("Start")}, {"D", Record("Z")}});
  Log.Changes.clear();
  // Committing on the original copies its WPages to the page's copy and redraws the copy menu. The
  // menu may be told more than once, so the count is only checked as at least one.
  ASSERT_TRUE(original.CommitMenuTree(Inspector, tree));
  EXPECT_EQ(copy.WPages, original.WPages);
  EXPECT_EQ(copyMenu.DrawMenuText(), (std::vector<std::string>{"A", "D"}));
  EXPECT_GE(Log.ChangedWith(&copyMenu, oiiMenuStructure), 1);
}

// ---------------------------------------------------------------------------------------------
// The path to an entry

TEST_F(MenuStructures, ThePathToAnEntryRunsFromTheTopOfTheOutline) {
  // MenuPathTo walks back from index and keeps each earlier entry whose level is below the last
  // one kept, then returns them in order. For levels 0, 1, 2, 1, 2, 3 and index 5: entry 4 (level
  // 2) is kept, then 3 (level 1), entries 2 and 1 are skipped, and 0 is kept, giving 0, 3, 4, 5.
  // An index past the end gives an empty path.
  struct TCase {
    std::vector<int> levels;
    std::size_t index;
    std::vector<std::size_t> expected;
  };
  const std::vector<TCase> cases{
      {{0, 1, 1, 0}, 2, {0, 2}},        // B is skipped: its level is not smaller than C's
      {{0, 1, 1, 0}, 3, {3}},
      {{0, 1, 2, 1, 2, 3}, 5, {0, 3, 4, 5}},
      {{0}, 0, {0}},
      {{0, 1}, 2, {}},                  // outside
      {{1, 2}, 1, {0, 1}},              // no top-level entry before: as far as it goes
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.levels));
    std::vector<TMenuEntry> entries;
    for (int level : c.levels) entries.push_back({"E", level, nullptr});
    EXPECT_EQ(MenuPathTo(entries, c.index), c.expected);
  }
}

}  // namespace
