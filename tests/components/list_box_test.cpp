/*
 * Tests the list box kind and its entries: defaults and rows, the rules for visible lines and
 * multi-select, and self-sizing from measured entry text. It also checks how entries are added,
 * moved and deleted, and how boxes and entries are freed together. Entries are page components
 * whose Parent is their box, and the box lists them in WItems. They appear in no container's
 * IncludedComponents, so the tests check deletion from the page side, from the box side and when
 * the page list is cleared.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/components/form.h"
#include "core/components/list_box.h"
#include "kind_test_fixture.h"
#include "support/change_recorder.h"
#include "support/lifetimes.h"

using namespace zindora;
using namespace zindora::test;

namespace {

// The data list box shares the list box's class but for its kind.
class TDataListBoxStandIn : public TWListBox {
public:
  // Only the kind differs from TWListBox. It names itself DatenAuswahlliste1 and drops the entries
  // row.
  TDataListBoxStandIn(TWHTMLWindow& pg, int x, int y, int w, int h) : TWListBox(pg, wotDataListBox, x, y, w, h) {}
};

using ListBoxTest = KindTest;

// Entry texts in WItems order, used to check the order that remains after deletions.
std::vector<std::string> Texts(const TWListBox& list) {
  std::vector<std::string> texts;
  for (const TWListBoxItem* item : list.WItems) texts.push_back(item->WText);
  return texts;
}

// A new box has no entries, so WItemIndex is -1. It shows one line (WSize 1) and is not a
// container.
TEST_F(ListBoxTest, NewListBoxAndRows) {
  TWListBox& list = Place<TWListBox>();
  EXPECT_EQ(list.WOType, wotListBox);
  EXPECT_EQ(list.WName, "Auswahlliste1");
  EXPECT_TRUE(list.WItems.empty());
  EXPECT_EQ(list.WItemIndex, -1);
  EXPECT_EQ(list.WSize, 1);
  EXPECT_FALSE(list.WMultiSelect);
  EXPECT_FALSE(list.IsContainer);

  Inspector.Fill(list);
  ExpectRows(Inspector, {
      Typed("Breite", oiiWidth, "100"),
      YesNo("Durchgestrichen", oiiStrikeThrough, false),
      Ellipsis("Einträge", oiiItems, ""),
      YesNo("Fette Schrift", oiiBold, false),
      YesNo("Größe anpassen", oiiAutoSize, false),
      Colour("Hintergrundfarbe", oiiBGColor, "       FFFBF0 Cream"),
      YesNo("HTML maskieren", oiiMaskHTML, true),
      Typed("Höhe", oiiHeight, "30"),
      YesNo("Kursive Schrift", oiiCursive, false),
      Typed("Links", oiiLeft, "10"),
      YesNo("Mehrfachauswahl", oiiMultiSelect, false),
      Typed("Name", oiiName, "Auswahlliste1"),
      Typed("Oben", oiiTop, "20"),
      Ellipsis("Schrift", oiiFontList, "Arial"),
      Pick("Schrifteinheit", oiiFontUnit, "Pixel", UnitList),
      Colour("Schriftfarbe", oiiTextColor, "       000000 Black"),
      Typed("Schriftgröße", oiiFontSize, "12"),
      Typed("Sichtbare Einträge", oiiSize, "1"),
      Typed("Text", oiiText, "Text"),
      YesNo("Unterstrichen", oiiUnderline, false),
  });
}

// Entries at 12 px = 9 pt: 14 px high (font height 12 + 2), characters 6 px wide.
TEST_F(ListBoxTest, ValueRules) {
  // Height follows the visible lines at 14 px each plus 4 for the frame, so "5" gives 74. "0" is
  // stored and shown as 0, but the height still counts one line: 18. A refused "fünf" keeps the
  // row at 1 and the placed height of 30. "Nein" for self-sizing, when it was never on, leaves the
  // placed 100 x 30.
  RunValueCases<TWListBox>({
      {oiiSize, "5", srApplied, "5", [](const TWListBox& l) {
         EXPECT_EQ(l.WSize, 5);
         EXPECT_EQ(l.WHeight, 14 * 5 + 4);
       }},
      {oiiSize, "fünf", srRejected, "1", [](const TWListBox& l) { EXPECT_EQ(l.WHeight, 30); }},
      // A list shows at least one line.
      {oiiSize, "0", srApplied, "0", [](const TWListBox& l) { EXPECT_EQ(l.WHeight, 14 + 4); }},
      {oiiMultiSelect, "Ja", srApplied, "Ja", [](const TWListBox& l) { EXPECT_TRUE(l.WMultiSelect); }},
      {oiiAutoSize, "Nein", srApplied, "Nein", [](const TWListBox& l) {
         EXPECT_FALSE(l.WAutoSize);
         EXPECT_EQ(l.WWidth, 100);
         EXPECT_EQ(l.WHeight, 30);
       }},
  });
  // No alignment row, and no alignment through the route either.
  TWListBox& list = Place<TWListBox>();
  // The alignment field exists on the object, but its setter ignores the route and keeps
  // taLeftJustify.
  EXPECT_EQ(list.SetAllValues("Rechts", oiiHAlign), srIgnored);
  EXPECT_EQ(list.WHAlign, taLeftJustify);
}

// The second entry's 18 characters are wider than "Eintrag1", which has 8. So width is 18 * 6 + 10
// + 4 = 122, and height is one line per entry: 2 * 14 + 4 = 32.
TEST_F(ListBoxTest, SizesItselfToItsEntries) {
  TWListBox& list = Place<TWListBox>();
  list.AddItem();
  list.AddItem().WText = "Ein langer Eintrag";  // 18 characters
  Inspector.Fill(list);
  EXPECT_EQ(Enter(oiiAutoSize, "Ja"), srApplied);
  EXPECT_TRUE(list.WAutoSize);
  // The widest text with 10 pixels to spare inside a frame of 2 on each side; one line per entry.
  EXPECT_EQ(list.WWidth, 18 * 6 + 10 + 4);
  EXPECT_EQ(list.WHeight, 2 * 14 + 4);
  EXPECT_EQ(RowValue(oiiWidth), "122");
  EXPECT_EQ(RowValue(oiiHeight), "32");
  // While self-sizing, the design height equals the measured height.
  EXPECT_EQ(list.DesignHeight(), 32);

  // "Nein" only ends self-sizing.
  EXPECT_EQ(Enter(oiiAutoSize, "Nein"), srApplied);
  EXPECT_FALSE(list.WAutoSize);
  EXPECT_EQ(list.WWidth, 122);
  // Width stays at the sized 122, but the design height goes back to WSize lines.
  EXPECT_EQ(list.DesignHeight(), 14 + 4);  // WSize 1

  // An empty list shows one empty line.
  TWListBox& empty = Place<TWListBox>();
  EXPECT_EQ(empty.SetAllValues("Ja", oiiAutoSize), srApplied);
  // No text: 0 + 10 + 4 = 14 wide, one empty line of 14 + 4 = 18 high.
  EXPECT_EQ(empty.WWidth, 14);
  EXPECT_EQ(empty.WHeight, 18);

  // Without metrics nothing can be measured. The flag is still set, but the placed 100 x 30 stays.
  Project.Metrics = nullptr;
  TWListBox& unmeasured = Place<TWListBox>();
  EXPECT_EQ(unmeasured.SetAllValues("Ja", oiiAutoSize), srApplied);
  EXPECT_TRUE(unmeasured.WAutoSize);
  EXPECT_EQ(unmeasured.WWidth, 100);
  EXPECT_EQ(unmeasured.WHeight, 30);
}

// Each AddItem names the entry Eintrag plus a counter, with text and value equal to the name, and
// makes the newest entry current (WItemIndex 1 after two). The entry can be found among the page's
// components by name, but the form lists only the box.
TEST_F(ListBoxTest, EntriesBelongToThePageAndListTheBox) {
  TWForm& form = Place<TWForm>();
  TWListBox& list = Place<TWListBox>(&form);
  Project.SetModified(Page, false);
  TWListBoxItem& first = list.AddItem();
  TWListBoxItem& second = list.AddItem();

  EXPECT_EQ(first.WOType, wotListBoxItem);
  EXPECT_EQ(first.WName, "Eintrag1");
  EXPECT_EQ(first.WText, "Eintrag1");
  EXPECT_EQ(first.WValue, "Eintrag1");
  EXPECT_FALSE(first.WSelected);
  EXPECT_FALSE(first.WCaption);
  EXPECT_EQ(second.WName, "Eintrag2");
  EXPECT_EQ(first.Parent, &list);
  EXPECT_EQ(first.ListBox(), &list);
  EXPECT_EQ(list.WItems, (std::vector<TWListBoxItem*>{&first, &second}));
  EXPECT_EQ(list.WItemIndex, 1);
  EXPECT_FALSE(Page->Modified);  // the edit that makes a change marks the window (core/edits)
  // In the page's components, in no list of children.
  EXPECT_EQ(Page->GetPageComponent("Eintrag2"), &second);
  EXPECT_EQ(form.IncludedComponents, std::vector<TWObject*>{&list});
  EXPECT_EQ(Page->IncludedComponents, std::vector<TWObject*>{&form});

  Inspector.Fill(list);
  // The entries row joins the entry texts with ", ".
  EXPECT_EQ(RowValue(oiiItems), "Eintrag1, Eintrag2");
}

// The text change is reported for the box, not the entry, and does not mark the page. Lowercase
// "ja" reads as no. A name already used by the box is undone rather than refused, so no beep is
// counted, unlike the beep srRejected gives in RunValueCases.
TEST_F(ListBoxTest, EntryRowsAndValueRules) {
  TWListBox& list = Place<TWListBox>();
  TWListBoxItem& item = list.AddItem();
  Inspector.Fill(item);
  ExpectRows(Inspector, {
      YesNo("ausgewählt", oiiSelected, false),
      Typed("Name", oiiName, "Eintrag1"),
      Typed("Text", oiiText, "Eintrag1"),
      Typed("Wert", oiiValue, "Eintrag1"),
      YesNo("Überschrift", oiiCaption, false),
  });

  TChangeRecorder changes;
  Project.AddObserver(&changes);
  Project.SetModified(Page, false);
  EXPECT_EQ(Enter(oiiText, "Rot"), srApplied);
  EXPECT_EQ(item.WText, "Rot");
  EXPECT_TRUE(changes.Saw(ckObjectChanged, &list));  // the list box shows the new text
  EXPECT_FALSE(Page->Modified);
  Project.RemoveObserver(&changes);
  EXPECT_EQ(Enter(oiiValue, "r"), srApplied);
  EXPECT_EQ(item.WValue, "r");
  EXPECT_EQ(Enter(oiiSelected, "Ja"), srApplied);
  EXPECT_TRUE(item.WSelected);
  EXPECT_EQ(Enter(oiiCaption, "Ja"), srApplied);
  EXPECT_TRUE(item.WCaption);
  EXPECT_EQ(Enter(oiiCaption, "ja"), srApplied);
  EXPECT_FALSE(item.WCaption);
  EXPECT_EQ(Enter(oiiName, "Rot"), srApplied);
  EXPECT_EQ(item.WName, "Rot");
  EXPECT_EQ(Enter(oiiName, "Auswahlliste1"), srUndone);  // taken by the list box
  EXPECT_EQ(Ui.Beeps, 0);
}

TEST_F(ListBoxTest, DeletingAndMovingEntries) {
  TWListBox& list = Place<TWListBox>();
  TWListBoxItem& a = list.AddItem();
  TWListBoxItem& b = list.AddItem();
  TWListBoxItem& c = list.AddItem();

  // MoveItem(index, step) moves an entry by step places, clamped to the list, and makes it
  // current: [a, b, c] becomes [b, a, c] with index 1. A step of -5 from the end stops at the top,
  // and an index past the end changes nothing.
  list.MoveItem(0, 1);
  EXPECT_EQ(list.WItems, (std::vector<TWListBoxItem*>{&b, &a, &c}));
  EXPECT_EQ(list.WItemIndex, 1);
  list.MoveItem(2, 1);  // already last
  EXPECT_EQ(list.WItems, (std::vector<TWListBoxItem*>{&b, &a, &c}));
  list.MoveItem(2, -5);  // not past the top
  EXPECT_EQ(list.WItems, (std::vector<TWListBoxItem*>{&c, &b, &a}));
  list.MoveItem(7, 1);  // no such entry
  EXPECT_EQ(list.WItems, (std::vector<TWListBoxItem*>{&c, &b, &a}));

  // From [c, b, a], deleting b leaves Eintrag3 and Eintrag1 and removes Eintrag2 from the page.
  // Index 5 is out of range and deletes nothing. Deleting the last entry sets WItemIndex to -1 and
  // leaves only the box among the page's components.
  list.DeleteItem(1);  // b: the one before it is edited next
  EXPECT_EQ(Texts(list), (std::vector<std::string>{"Eintrag3", "Eintrag1"}));
  EXPECT_EQ(Page->GetPageComponent("Eintrag2"), nullptr);
  EXPECT_EQ(list.WItemIndex, 0);
  list.DeleteItem(0);  // the first: the new first is edited next
  EXPECT_EQ(list.WItemIndex, 0);
  list.DeleteItem(5);
  EXPECT_EQ(list.WItems.size(), 1u);
  list.DeleteItem(0);
  EXPECT_TRUE(list.WItems.empty());
  EXPECT_EQ(list.WItemIndex, -1);
  EXPECT_EQ(Page->PageComponents.size(), 1u);
}

TEST_F(ListBoxTest, EntryDeletedThroughItsPageLeavesTheList) {
  TWListBox& list = Place<TWListBox>();
  TWListBoxItem& a = list.AddItem();
  TWListBoxItem& b = list.AddItem();
  // Deleting an entry through the page also takes it out of WItems, so the box keeps no pointer to
  // it.
  Page->DeleteComponent(&a);
  EXPECT_EQ(list.WItems, std::vector<TWListBoxItem*>{&b});
}

TEST_F(ListBoxTest, DeletingAListBoxDeletesItsEntries) {
  TWForm& form = Place<TWForm>();
  TWListBox& inForm = Place<TWListBox>(&form);
  inForm.AddItem();
  TWListBox& list = Place<TWListBox>();
  list.AddItem();
  list.AddItem();
  TWListBox& other = Place<TWListBox>();
  TWListBoxItem& kept = other.AddItem();

  // The page held eight components: the form, its box and entry, this box with two entries, and
  // the other box with one entry. Deleting this box takes its two entries along, leaving five. The
  // other box keeps its entry.
  Page->DeleteComponent(&list);
  EXPECT_EQ(Page->GetPageComponent("Eintrag2"), nullptr);
  EXPECT_EQ(Page->GetPageComponent("Eintrag3"), nullptr);
  EXPECT_EQ(Page->PageComponents.size(), 5u);
  EXPECT_EQ(other.WItems, std::vector<TWListBoxItem*>{&kept});

  // The form's box and that box's entry go with the form. The two that remain keep their order.
  Page->DeleteComponent(&form);  // the list box in it, and its entry
  ASSERT_EQ(Page->PageComponents.size(), 2u);
  EXPECT_EQ(Page->PageComponents[0].get(), &other);
  EXPECT_EQ(Page->PageComponents[1].get(), &kept);
}

// Closing the page frees every list box and entry once, whatever their order in the page's list:
// an entry freed after its list box no longer follows its Parent to it.
TEST_F(ListBoxTest, ClosingThePageFreesListBoxesAndEntries) {
  // TTracked objects report to life when they are built and freed, so Living, Deaths and
  // DanglingParents can be checked after the page list is cleared.
  TLifetimes life;
  const auto listBox = [&] {
    return &static_cast<TWListBox&>(
        Page->AddComponent(std::make_unique<TTracked<TWListBox>>(life, *Page, 10, 20, 100, 30)));
  };
  // Entries go in through AddComponent, optionally at a position in the page's list, and are then
  // appended to the box's WItems here, so their order in the page can be chosen freely.
  const auto entry = [&](TWListBox* list, std::optional<std::size_t> at) {
    auto& item = static_cast<TWListBoxItem&>(
        at ? Page->AddComponent(std::make_unique<TTracked<TWListBoxItem>>(life, *Page), list, *at)
           : Page->AddComponent(std::make_unique<TTracked<TWListBoxItem>>(life, *Page), list));
    list->WItems.push_back(&item);
  };
  TWListBox* list = listBox();
  entry(list, std::nullopt);
  entry(list, 0);  // standing before its list box in the page's list
  entry(listBox(), std::nullopt);
  // Five objects: two boxes and three entries.
  ASSERT_EQ(life.Living.size(), 5u);

  // Each object is freed exactly once, and no entry reached a freed box through its Parent.
  Project.PageList.Clear();
  EXPECT_EQ(life.Deaths, 5);
  EXPECT_TRUE(life.Living.empty());
  EXPECT_EQ(life.DanglingParents, 0);
}

// The data kind drops the entries row but keeps the visible-lines and multi-select rows.
TEST_F(ListBoxTest, DataListBoxTakesItsEntriesFromTheData) {
  TWListBox& list = Place<TDataListBoxStandIn>();
  EXPECT_EQ(list.WName, "DatenAuswahlliste1");
  Inspector.Fill(list);
  EXPECT_EQ(Inspector.FindRow(oiiItems), nullptr);
  EXPECT_NE(Inspector.FindRow(oiiSize), nullptr);
  EXPECT_NE(Inspector.FindRow(oiiMultiSelect), nullptr);
}

}  // namespace
