// The options dialog of a radio group, the bar values dialog, the colour list dialog and the text
// list dialog: what their groups and buttons add, change and refuse.
#include <gtest/gtest.h>

#include "core/dialogs/assign_fields_editor.h"
#include "core/dialogs/bar_values_editor.h"
#include "core/dialogs/color_list_editor.h"
#include "core/dialogs/radio_options_editor.h"
#include "core/dialogs/text_list.h"

namespace zindora {
namespace {

using Options = std::vector<TWRadioGroupItem>;

// Collects each option's WText in list order so the order can be compared.
std::vector<std::string> Texts(const Options& options) {
  std::vector<std::string> texts;
  for (const auto& option : options) texts.push_back(option.WText);
  return texts;
}

// Adds each bool WSelected as 0 or 1.
int SelectedCount(const Options& options) {
  int count = 0;
  for (const auto& option : options) count += option.WSelected;
  return count;
}

TEST(RadioOptionsEditor, AddingProposesTheNextNumberAndGoesAfterTheChoice) {
  // The fields are text, value, disabled, selected, so "Option 1" starts out selected.
  TRadioOptionsEditor editor({{"Option 1", "Wert 1", false, true}, {"B", "b", false, false}});
  // Add proposes the number of options plus one: with two options, "Option 3" and "Wert 3".
  editor.Add();
  EXPECT_TRUE(editor.GroupOpen());
  EXPECT_EQ(editor.Text, "Option 3");
  EXPECT_EQ(editor.Value, "Wert 3");
  EXPECT_FALSE(editor.Disabled);
  EXPECT_FALSE(editor.Selected);
  editor.Text = "  Ende ";
  // The text is trimmed to "Ende". With nothing chosen, the new option is appended.
  editor.GroupOk();
  EXPECT_EQ(Texts(editor.Options()), (std::vector<std::string>{"Option 1", "B", "Ende"})) << "no choice: at the end";

  editor.List.Choose(0);
  // With option 0 chosen, Add inserts at index 1 and the new option becomes the choice.
  editor.Add();
  editor.Text = "Mitte";
  editor.GroupOk();
  EXPECT_EQ(Texts(editor.Options()), (std::vector<std::string>{"Option 1", "Mitte", "B", "Ende"}));
  EXPECT_EQ(editor.List.Chosen(), 1) << "the new option becomes the choice";

  editor.Add();
  // GroupCancel discards the proposed option, so the count stays 4.
  editor.GroupCancel();
  EXPECT_EQ(editor.List.Count(), 4);
}

// Selecting options 1 and 2 in turn leaves only the last one selected, and a new selected
// option (added at the end) takes the selection too.
TEST(RadioOptionsEditor, AtMostOneOptionIsSelected) {
  TRadioOptionsEditor editor({{"1", "1", false, false}, {"2", "2", false, false}});
  for (int i : {0, 1}) {
    editor.List.Choose(i);
    ASSERT_TRUE(editor.Change());
    editor.Selected = true;
    // A selected option clears the selection of every other option when the group is confirmed.
    editor.GroupOk();
  }
  EXPECT_FALSE(editor.Options()[0].WSelected);
  EXPECT_TRUE(editor.Options()[1].WSelected);

  // Choose(-1) clears the choice, so the new option is appended at index 2.
  editor.List.Choose(-1);
  editor.Add();
  editor.Selected = true;
  editor.Disabled = true;
  editor.GroupOk();
  EXPECT_EQ(SelectedCount(editor.Options()), 1);
  EXPECT_TRUE(editor.Options()[2].WSelected);
  EXPECT_TRUE(editor.Options()[2].WDisabled);
}

TEST(RadioOptionsEditor, ChangingTrimsAndTheLastOptionStays) {
  TRadioOptionsEditor editor({{"A", "a", false, true}, {"B", "b", false, false}});
  EXPECT_FALSE(editor.Change()) << "nothing chosen";
  editor.List.Choose(1);
  ASSERT_TRUE(editor.Change());
  EXPECT_EQ(editor.Text, "B");
  editor.Text = " Neu ";
  editor.Value = " n ";
  editor.GroupOk();
  EXPECT_EQ(editor.Options()[1], (TWRadioGroupItem{"Neu", "n", false, false}));
  EXPECT_TRUE(editor.Options()[0].WSelected) << "an unselected change leaves the selection";

  // Deleting the chosen option 1 moves the choice to 0. The single option left cannot be deleted.
  EXPECT_TRUE(editor.Delete());
  EXPECT_EQ(editor.List.Chosen(), 0);
  EXPECT_FALSE(editor.Delete()) << "the last option cannot be deleted";
  EXPECT_EQ(editor.List.Count(), 1);
}

TEST(BarValuesEditor, NumbersAreReadInTheUsersFormat) {
  struct TCase {
    const char* Typed;
    double Value;
  };
  // Default TFormatSettings reads a comma as the decimal point and trims blanks. "1.5", "abc" and
  // "" all read as 0.
  for (const TCase& c : {TCase{"1,5", 1.5}, TCase{" 12 ", 12.0}, TCase{"abc", 0.0}, TCase{"1.5", 0.0},
                         TCase{"", 0.0}, TCase{"-2,25", -2.25}}) {
    TBarValuesEditor editor({}, cvtNumber, TFormatSettings{});
    // Add proposes "Text 1", the value 1 and clGray.
    editor.Add();
    EXPECT_EQ(editor.Text, "Text 1");
    EXPECT_EQ(editor.ValueText, "1");
    EXPECT_EQ(editor.Color, clGray);
    editor.ValueText = c.Typed;
    editor.GroupOk();
    ASSERT_EQ(editor.List.Count(), 1);
    EXPECT_DOUBLE_EQ(editor.Values()[0].WValue, c.Value) << c.Typed;
  }
}

TEST(BarValuesEditor, ChangingShowsTheValueAndReplacesIt) {
  TBarValuesEditor editor({{"Nord", 2.5, clRed}, {"Süd", 4, clBlue}}, cvtNumber, TFormatSettings{});
  editor.List.Choose(0);
  ASSERT_TRUE(editor.Change());
  EXPECT_EQ(editor.Text, "Nord");
  // The stored 2.5 is shown in the same format, as "2,5".
  EXPECT_EQ(editor.ValueText, "2,5");
  EXPECT_EQ(editor.Color, clRed);
  editor.Text = " West ";
  editor.ValueText = "7";
  editor.Color = clLime;
  editor.GroupOk();
  EXPECT_EQ(editor.Values(), (std::vector<TWBarChartDataItem>{{"West", 7, clLime}, {"Süd", 4, clBlue}}));
}

TEST(BarValuesEditor, OneValueCannotBeDeleted) {
  // A single value cannot be deleted, so the count stays 1.
  TBarValuesEditor editor({{"Nord", 1, clRed}}, cvtNumber, TFormatSettings{});
  editor.List.Choose(0);
  EXPECT_FALSE(editor.Delete());
  EXPECT_EQ(editor.List.Count(), 1);
}

TEST(BarValuesEditor, TimesArePickedAsTimesOfDay) {
  TBarValuesEditor editor({}, cvtTime, TFormatSettings{});
  editor.Add();
  EXPECT_EQ(editor.Time, TTimeOfDay{});
  // Times are stored as fractions of a day: 10:30:15.250 is 37815.25 s / 86400 ≈ 0.43768.
  editor.Time = {10, 30, 15, 250};
  editor.GroupOk();
  const double value = editor.Values()[0].WValue;
  EXPECT_NEAR(value, (10 * 3600 + 30 * 60 + 15.25) / 86400.0, 1e-12);
  editor.List.Choose(0);
  ASSERT_TRUE(editor.Change());
  EXPECT_EQ(editor.Time, (TTimeOfDay{10, 30, 15, 250}));
  // A stored date-time shows its time of day.
  EXPECT_EQ(TimeOfDayOf(45413.75), (TTimeOfDay{18, 0, 0, 0}));
  // The whole days are ignored, so 45413.75 gives 18:00. The time is truncated rather than
  // rounded: 0.99999999999 days is 86399999.999 ms, which gives 23:59:59.999 rather than midnight.
  EXPECT_EQ(TimeOfDayOf(0.99999999999), (TTimeOfDay{23, 59, 59, 999}));
}

TEST(TextList, KeywordsOneALine) {
  // Splitting trims each part and drops empty ones. Joining uses ", " and skips blank lines.
  EXPECT_EQ(CommaListLines("a, b,c"), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(CommaListText({"a", "b", "c"}), "a, b, c");
  EXPECT_EQ(CommaListLines(""), std::vector<std::string>{});
  EXPECT_EQ(CommaListLines(" x ,, y,"), (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(CommaListText({" x ", "", "  ", "y"}), "x, y");
  // Space, comma and semicolon are refused as keys. Letters including umlauts, the hyphen and
  // digits are accepted.
  for (char32_t key : {U' ', U',', U';'}) EXPECT_FALSE(AcceptsCommaListKey(key));
  for (char32_t key : {U'a', U'ä', U'-', U'1'}) EXPECT_TRUE(AcceptsCommaListKey(key));
}

}  // namespace
}  // namespace zindora

namespace zindora {
namespace {

TEST(ColorListEditor, RowsAreInsertedAtTheCurrentRowAndEmptyOnesGiveNoColour) {
  // With no current row, Insert appends at index 2. With row 1 current, it inserts at 1 and pushes
  // blue down.
  TColorListEditor editor({clRed, clBlue});
  editor.Insert();
  EXPECT_EQ(editor.Rows.Chosen(), 2) << "no current row: at the end";
  editor.Rows.Choose(1);
  editor.Insert();
  EXPECT_EQ(editor.Rows.Chosen(), 1);
  editor.SetColor(1, clLime);
  // The row appended first stays empty and adds no colour. The row inserted at 1 gives lime.
  EXPECT_EQ(editor.Colors(), (std::vector<TColor>{clRed, clLime, clBlue})) << "the empty last row gives none";
  EXPECT_TRUE(editor.Rows.MoveChosen(-1));
  EXPECT_EQ(editor.Colors(), (std::vector<TColor>{clLime, clRed, clBlue}));
  editor.Rows.Choose(0);
  EXPECT_TRUE(editor.Delete());
  EXPECT_EQ(editor.Colors(), (std::vector<TColor>{clRed, clBlue}));
  // Deleting row 0 moves the row below up into index 0, and it becomes the choice.
  EXPECT_EQ(editor.Rows.Chosen(), 0) << "the row below moved up";
}

// ">>" puts the selected fields, in list order, after the chosen assigned entry (at the end
// without one); a field may be assigned twice.
TEST(AssignFieldsEditor, SelectedFieldsGoAfterTheChosenEntry) {
  using Fields = std::vector<std::string>;
  struct TCase {
    Fields Assigned;
    int Chosen;
    std::vector<int> Selected;
    Fields After;
    int ChosenAfter;
  };
  // Selected indexes are taken in list order. Duplicates, out-of-range values and -1 are dropped,
  // so {0, 0, 7, -1} adds one A. When an entry was chosen, the choice moves to the last field
  // added, for example index 2 for B in X A B Y. With no entry chosen, the choice stays -1.
  for (const TCase& c : {TCase{{"X", "Y"}, 0, {1, 0}, {"X", "A", "B", "Y"}, 2},
                         TCase{{"X"}, -1, {0, 1}, {"X", "A", "B"}, -1},
                         TCase{{}, -1, {2}, {"C"}, -1},
                         TCase{{"A"}, 0, {0, 0, 7, -1}, {"A", "A"}, 1},
                         TCase{{"X"}, 0, {}, {"X"}, 0}}) {
    // A, B and C are the fields on offer, and c.Assigned is the starting assigned list.
    TAssignFieldsEditor editor({"A", "B", "C"}, c.Assigned);
    editor.Assigned.Choose(c.Chosen);
    editor.AddFields(c.Selected);
    EXPECT_EQ(editor.Assigned.All(), c.After);
    EXPECT_EQ(editor.Assigned.Chosen(), c.ChosenAfter);
  }
}

// "löschen" deletes the selected entries from the last upwards; the last entry left stays, with
// a beep.
TEST(AssignFieldsEditor, DeletingKeepsTheLastEntry) {
  TAssignFieldsEditor editor({"A", "B"}, {"A", "B", "A", "C"});
  editor.Assigned.Choose(3);
  // Deletion starts at the highest index: A B A C loses index 2 and then index 0, leaving B C. The
  // chosen C moves from 3 to 1.
  EXPECT_TRUE(editor.Delete({2, 0}));
  EXPECT_EQ(editor.Assigned.All(), (std::vector<std::string>{"B", "C"}));
  EXPECT_EQ(editor.Assigned.Chosen(), 1);
  // Index 1 (C) goes first. Deleting index 0 would empty the list, so it is refused and false is
  // returned.
  EXPECT_FALSE(editor.Delete({0, 1}));
  EXPECT_EQ(editor.Assigned.All(), std::vector<std::string>{"B"});
  EXPECT_FALSE(editor.Delete({0}));
  EXPECT_EQ(editor.Assigned.Count(), 1);
  // An empty selection deletes nothing and returns true.
  EXPECT_TRUE(editor.Delete({})) << "nothing selected, nothing refused";
}

}  // namespace
}  // namespace zindora
