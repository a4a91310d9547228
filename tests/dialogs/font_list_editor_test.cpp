/*
 * Checks TFontListEditor, which keeps an editable font list (List) and a group of fields (Option,
 * GenericIndex, SystemIndex, OtherText). New or Change opens the group on an entry. GroupOk
 * validates the group, adds or replaces the entry, closes the group and returns an error message,
 * or an empty string on success. The installed fonts given to the constructor are offered
 * deduplicated and sorted, and SystemIndex counts in that order. Change needs an entry chosen in
 * List first.
 */
#include <gtest/gtest.h>

#include "core/dialogs/font_list_editor.h"

namespace zindora {
namespace {

using Fonts = std::vector<std::string>;

// The three installed fonts sort to Arial = 0, Times New Roman = 1 and Verdana = 2, which are the
// SystemIndex values the cases below expect.
TFontListEditor EditorOn(Fonts fonts) {
  TFontListEditor editor({"Verdana", "Arial", "Times New Roman"});
  editor.SetFonts(std::move(fonts));
  return editor;
}

TEST(FontListEditor, OffersEachInstalledFamilyOnceSorted) {
  // Duplicates are found ignoring case, and the first spelling seen is kept ("arial" before
  // "Arial"). The blank name is dropped. Sorting ignores case too, giving arial, DejaVu Sans,
  // Verdana.
  EXPECT_EQ(UniqueFontFamilies({"Verdana", "arial", "DejaVu Sans", "Arial", " ", "Verdana"}),
            (Fonts{"arial", "DejaVu Sans", "Verdana"}));
  EXPECT_EQ(EditorOn({}).InstalledFonts(), (Fonts{"Arial", "Times New Roman", "Verdana"}));
}

// "Ändern" opens the group on the chosen font: a generic family as its entry, an installed font
// as the system font, anything else in the text field.
TEST(FontListEditor, ChangeOpensTheGroupOnTheChosenFont) {
  struct TCase {
    const char* Font;
    TFontOption Option;
    int GenericIndex;
    int SystemIndex;
    const char* OtherText;
  };
  // Generic names map to their entry index, "serif" to 0 and "monospace" to 4. Installed fonts
  // match ignoring case: "times new roman" finds Times New Roman at sorted index 1. An unknown
  // name goes to OtherText unchanged.
  for (const TCase& c : {TCase{"serif", TFontOption::Generic, 0, 0, ""},
                         TCase{"monospace", TFontOption::Generic, 4, 0, ""},
                         TCase{"Verdana", TFontOption::System, 1, 2, ""},
                         TCase{"times new roman", TFontOption::System, 1, 1, ""},
                         TCase{"Helvetica Neue", TFontOption::Other, 1, 0, "Helvetica Neue"}}) {
    // The list is {"Arial", c.Font}, so choosing index 1 opens the group on the case's font.
    TFontListEditor editor = EditorOn({"Arial", c.Font});
    EXPECT_FALSE(editor.Change()) << "nothing chosen";
    editor.List.Choose(1);
    ASSERT_TRUE(editor.Change()) << c.Font;
    EXPECT_TRUE(editor.GroupOpen());
    EXPECT_EQ(editor.Option, c.Option) << c.Font;
    if (c.Option == TFontOption::Generic) {
      EXPECT_EQ(editor.GenericIndex, c.GenericIndex) << c.Font;
    }
    if (c.Option == TFontOption::System) {
      EXPECT_EQ(editor.SystemIndex, c.SystemIndex) << c.Font;
    }
    EXPECT_EQ(editor.OtherText, c.OtherText) << c.Font;
    EXPECT_EQ(editor.List.Chosen(), 1) << "the list keeps its choice";
  }
}

// The group's OK: what it adds or replaces, and what it refuses with which message.
TEST(FontListEditor, GroupOkAddsReplacesOrRefuses) {
  // Index is written to GenericIndex or SystemIndex according to Option. A generic or other font
  // that is already listed is refused, but an installed one may be listed twice. Replacing an
  // entry with its own family is allowed, because the entry being replaced is not counted.
  struct TCase {
    const char* Label;
    Fonts Start;
    int Changed;  // -1: "Neu"
    TFontOption Option;
    int Index;  // generic or system entry
    const char* Other;
    const char* Message;
    Fonts Result;
  };
  const TCase cases[] = {
      {"new generic", {"Arial"}, -1, TFontOption::Generic, 1, "", "", {"Arial", "sans-serif"}},
      {"generic twice", {"sans-serif"}, -1, TFontOption::Generic, 1, "", "Schrift ist bereits vorhanden!", {"sans-serif"}},
      {"installed twice", {"Verdana"}, -1, TFontOption::System, 2, "", "", {"Verdana", "Verdana"}},
      {"other, trimmed", {"Arial"}, -1, TFontOption::Other, 0, "  Gill Sans ", "", {"Arial", "Gill Sans"}},
      {"empty other", {"Arial"}, -1, TFontOption::Other, 0, "", "Es wurde kene Schrift eingegeben!", {"Arial"}},
      {"blank other", {"Arial"}, -1, TFontOption::Other, 0, "   ", "Es wurde kene Schrift eingegeben!", {"Arial"}},
      {"changed in place", {"Arial", "serif", "Verdana"}, 1, TFontOption::System, 1, "", "", {"Arial", "Times New Roman", "Verdana"}},
      {"changed into itself", {"Arial", "serif"}, 1, TFontOption::Generic, 0, "", "", {"Arial", "serif"}},
      {"changed into a listed family", {"serif", "Arial"}, 1, TFontOption::Generic, 0, "", "Schrift ist bereits vorhanden!", {"serif", "Arial"}},
  };
  for (const TCase& c : cases) {
    TFontListEditor editor = EditorOn(c.Start);
    if (c.Changed < 0) {
      editor.List.Choose(0);
      // New clears the list's choice and presets the group to generic entry 1, which the "new
      // generic" case shows is sans-serif.
      editor.New();
      EXPECT_EQ(editor.List.Chosen(), -1) << c.Label;
      EXPECT_EQ(editor.Option, TFontOption::Generic) << c.Label;
      EXPECT_EQ(editor.GenericIndex, 1) << c.Label << ": sans-serif preset";
    } else {
      editor.List.Choose(c.Changed);
      ASSERT_TRUE(editor.Change()) << c.Label;
    }
    editor.Option = c.Option;
    if (c.Option == TFontOption::Generic) editor.GenericIndex = c.Index;
    if (c.Option == TFontOption::System) editor.SystemIndex = c.Index;
    editor.OtherText = c.Other;
    // The group closes whether GroupOk accepts or refuses, and a refusal leaves the list
    // unchanged.
    EXPECT_EQ(editor.GroupOk(), c.Message) << c.Label;
    EXPECT_FALSE(editor.GroupOpen()) << c.Label;
    EXPECT_EQ(editor.Fonts(), c.Result) << c.Label;
  }
}

TEST(FontListEditor, ArrowsMoveTheChosenFontNotPastEitherEnd) {
  TFontListEditor editor = EditorOn({"A", "B", "C"});
  editor.List.Choose(0);
  // MoveChosen returns false at either end and carries the choice along. A at index 0 moves twice
  // and ends at index 2.
  EXPECT_FALSE(editor.List.MoveChosen(-1));
  EXPECT_TRUE(editor.List.MoveChosen(+1));
  EXPECT_TRUE(editor.List.MoveChosen(+1));
  EXPECT_FALSE(editor.List.MoveChosen(+1));
  EXPECT_EQ(editor.Fonts(), (Fonts{"B", "C", "A"}));
  EXPECT_EQ(editor.List.Chosen(), 2);
}

TEST(FontListEditor, DeleteAsksAboutTheChosenFont) {
  TFontListEditor editor = EditorOn({"Arial", "serif"});
  // With nothing chosen, there is no question and Delete refuses.
  EXPECT_EQ(editor.DeleteQuestion(), "");
  EXPECT_FALSE(editor.Delete());
  editor.List.Choose(1);
  EXPECT_EQ(editor.DeleteQuestion(), "Soll die Schrift  \"serif\" wirklich gelöscht werden?");
  EXPECT_TRUE(editor.Delete());
  EXPECT_EQ(editor.Fonts(), (Fonts{"Arial"}));
  editor.List.Choose(0);
  // The dialog deletes even the only remaining entry.
  EXPECT_TRUE(editor.Delete()) << "the font list itself refuses an empty list, not the dialog";
  EXPECT_TRUE(editor.Fonts().empty());
}

}  // namespace
}  // namespace zindora
