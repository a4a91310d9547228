// The menu-structure dialogs: what the tree dialog's operations do to the outline and the choice,
// which of them are open, and the new entry dialog's grid rules.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>

#include "core/dialogs/menu_tree_editor.h"
#include "core/dialogs/new_menu_entries.h"
#include "core/model/project_info.h"

namespace zindora {
namespace {

// Pages "P1".."P5" and outlines written as "A B .C .D ..E F": each word an entry, its dots its
// level; every entry links to the page named "P" + its position.
class Outlines {
public:
  Outlines() {
    for (int i = 1; i <= 5; ++i) {
      Pages.push_back(std::make_unique<TPageInfo>());
      Pages.back()->Name = "P" + std::to_string(i);
    }
  }
  TPageInfo* Page(int i) { return Pages[static_cast<std::size_t>(i - 1)].get(); }

  TMenuTree Tree(const std::string& outline) {
    std::vector<TMenuEntry> entries;
    std::istringstream words(outline);
    for (std::string word; words >> word;) {
      const int level = static_cast<int>(word.find_first_not_of('.'));
      entries.push_back({word.substr(static_cast<std::size_t>(level)), level,
                         Page(static_cast<int>(entries.size() % Pages.size()) + 1)});
    }
    return TMenuTree::FromEntries(entries);
  }

  std::vector<std::unique_ptr<TPageInfo>> Pages;
};

std::string Outline(const TMenuTree& tree) {
  std::string text;
  for (const TMenuTreeNode* node : tree.Nodes())
    text += (text.empty() ? "" : " ") + std::string(static_cast<std::size_t>(node->Level()), '.') + node->Text;
  return text;
}

TMenuTreeNode* Node(const TMenuTreeEditor& editor, const std::string& text) {
  for (TMenuTreeNode* node : editor.Tree().Nodes())
    if (node->Text == text) return node;
  return nullptr;
}

std::string Chosen(const TMenuTreeEditor& editor) {
  std::string text;
  for (const TMenuTreeNode* node : editor.Chosen()) text += (text.empty() ? "" : " ") + node->Text;
  return text;
}

// The user chose these entries (space-separated texts), the first one focused.
void Choose(TMenuTreeEditor& editor, const std::string& texts) {
  std::vector<const TMenuTreeNode*> chosen;
  std::istringstream words(texts);
  for (std::string word; words >> word;) chosen.push_back(Node(editor, word));
  editor.Choose(chosen.empty() ? nullptr : const_cast<TMenuTreeNode*>(chosen.front()), chosen);
}

// One operation of the tree dialog on an outline with a choice: the outline and the choice after
// it, and whether it changed anything.
struct TOperationCase {
  const char* Label;
  const char* Outline;
  const char* Chosen;
  bool (*Do)(TMenuTreeEditor&);
  bool Changed;
  const char* OutlineAfter;
  const char* ChosenAfter;
};

bool Up(TMenuTreeEditor& e) { return e.MoveUp(); }
bool Down(TMenuTreeEditor& e) { return e.MoveDown(); }
bool Right(TMenuTreeEditor& e) { return e.MoveRight(); }
bool Left(TMenuTreeEditor& e) { return e.MoveLeft(); }
bool Delete(TMenuTreeEditor& e) { return e.Delete(); }

class MenuTreeOperations : public ::testing::TestWithParam<TOperationCase> {};

TEST_P(MenuTreeOperations, ChangeTheOutlineAndKeepTheChoice) {
  const TOperationCase& c = GetParam();
  Outlines o;
  TMenuTreeEditor editor(o.Tree(c.Outline));
  Choose(editor, c.Chosen);
  EXPECT_EQ(c.Do(editor), c.Changed);
  EXPECT_EQ(Outline(editor.Tree()), c.OutlineAfter);
  EXPECT_EQ(Chosen(editor), c.ChosenAfter);
}

INSTANTIATE_TEST_SUITE_P(
    TreeDialog, MenuTreeOperations,
    ::testing::Values(
        TOperationCase{"UpOfTheFirstIsImpossible", "A B .C", "A", Up, false, "A B .C", "A"},
        TOperationCase{"UpOfAFirstChildIsImpossible", "A B .C .D", "C", Up, false, "A B .C .D", "C"},
        TOperationCase{"UpTakesTheSubEntriesAlong", "A B .C D", "D", Up, true, "A D B .C", "D"},
        TOperationCase{"UpOfTwo", "A B C D", "C D", Up, true, "A C D B", "C D"},
        TOperationCase{"DownOfTheLastIsImpossible", "A B .C", "B", Down, false, "A B .C", "B"},
        TOperationCase{"DownOfOne", "A .B C", "A", Down, true, "C A .B", "A"},
        TOperationCase{"DownOfTwo", "A B C D", "A B", Down, true, "C A B D", "A B"},
        TOperationCase{"RightMakesTheLastChildOfTheEntryAbove", "A .X B C", "B", Right, true, "A .X .B C", "B"},
        TOperationCase{"RightOfTwoKeepsTheirOrder", "A B C D", "B C", Right, true, "A .B .C D", "B C"},
        TOperationCase{"RightOfTheFirstIsImpossible", "A B", "A", Right, false, "A B", "A"},
        TOperationCase{"LeftOfTwoGoesDirectlyAfterTheParent", "A .B .C .D E", "B C", Left, true,
                       "A .D B C E", "B C"},
        TOperationCase{"LeftOfTheLastChildAtTheEnd", "A .B", "B", Left, true, "A B", "B"},
        TOperationCase{"LeftOnTheTopLevelIsImpossible", "A B", "B", Left, false, "A B", "B"},
        TOperationCase{"LeftTakesTheSubEntriesAlong", "A .B ..C", "B", Left, true, "A B .C", "B"},
        TOperationCase{"DeleteRemovesTheSubEntries", "A B .C ..D E", "B", Delete, true, "A E", "A"},
        TOperationCase{"DeleteOfAFirstChildChoosesTheParent", "A .B .C", "B", Delete, true, "A .C", "A"},
        TOperationCase{"DeleteOfTheFirstLeavesNoChoice", "A B", "A", Delete, true, "B", ""},
        TOperationCase{"DeleteOfTwo", "A B C D", "B C", Delete, true, "A D", "A"},
        TOperationCase{"DeleteOfTheLast", "A", "A", Delete, true, "", ""},
        TOperationCase{"NothingChosen", "A B", "", Delete, false, "A B", ""}),
    [](const auto& info) { return std::string(info.param.Label); });

// Only siblings of the focused entry are chosen together; the operations work on them in order.
TEST(MenuTreeEditor, OnlySiblingsOfTheFocusedEntryAreChosen) {
  Outlines o;
  TMenuTreeEditor editor(o.Tree("A .B .C D E"));
  Choose(editor, "E B A D");
  EXPECT_EQ(Chosen(editor), "A D E");
  Choose(editor, "C A B");
  EXPECT_EQ(Chosen(editor), "B C");
  Choose(editor, "");
  EXPECT_EQ(Chosen(editor), "");
}

// What the window offers for a choice: the page label and the operations.
TEST(MenuTreeEditor, ActionsFollowTheChoice) {
  struct TCase {
    const char* Chosen;
    const char* Page;
    bool Up, Down, Right, Left, Delete;
  };
  Outlines o;
  TMenuTreeEditor editor(o.Tree("A .B .C D"));  // pages P1 P2 P3 P4
  for (const TCase& c : {TCase{"", "", false, false, false, false, false},
                         TCase{"A", "P1", false, true, false, false, true},
                         TCase{"B", "P2", false, true, false, true, true},
                         TCase{"C", "P3", true, false, true, true, true},
                         TCase{"D", "P4", true, false, true, false, true},
                         TCase{"D A", "P4", false, false, false, false, true},
                         TCase{"B C", "P2", false, false, false, true, true}}) {
    Choose(editor, c.Chosen);
    const auto a = editor.Actions();
    EXPECT_EQ(a.PageName, c.Page) << c.Chosen;
    EXPECT_EQ(a.Up, c.Up) << c.Chosen;
    EXPECT_EQ(a.Down, c.Down) << c.Chosen;
    EXPECT_EQ(a.Right, c.Right) << c.Chosen;
    EXPECT_EQ(a.Left, c.Left) << c.Chosen;
    EXPECT_EQ(a.Delete, c.Delete) << c.Chosen;
    EXPECT_EQ(a.NewChildInFront, c.Delete) << c.Chosen;
  }
}

// New entries go directly after the focused entry on its level (at the end of the top level
// without a choice), or as its last children; the last new one is chosen.
TEST(MenuTreeEditor, NewEntriesGoAfterOrBelowTheChoice) {
  struct TCase {
    const char* Outline;
    const char* Chosen;
    bool Child;
    int Count;
    const char* After;
  };
  for (const TCase& c : {TCase{"A B C", "", false, 1, "A B C N1"},
                         TCase{"A B C", "B", false, 1, "A B N1 C"},
                         TCase{"A .B C", "B", false, 2, "A .B .N1 .N2 C"},
                         TCase{"", "", false, 2, "N1 N2"},
                         TCase{"A .B C", "A", true, 2, "A .B .N1 .N2 C"},
                         TCase{"A B", "", true, 1, "A B N1"}}) {
    Outlines o;
    TMenuTreeEditor editor(o.Tree(c.Outline));
    Choose(editor, c.Chosen);
    std::vector<TTreeItem> items;
    for (int i = 1; i <= c.Count; ++i) items.push_back({"N" + std::to_string(i), o.Page(i)});
    if (c.Child) editor.NewChildEntries(items);
    else editor.NewEntries(items);
    EXPECT_EQ(Outline(editor.Tree()), c.After) << c.Outline << " / " << c.Chosen;
    EXPECT_EQ(Chosen(editor), "N" + std::to_string(c.Count));
    EXPECT_EQ(Node(editor, "N1")->PageInfo, o.Page(1));
    if (c.Child && *c.Chosen) {
      EXPECT_TRUE(Node(editor, c.Chosen)->Expanded) << "the new sub-entries show";
    }
  }
}

TEST(MenuTreeEditor, RenamingTrimsAndNeedsOneChosenEntry) {
  Outlines o;
  TMenuTreeEditor editor(o.Tree("A B"));
  Choose(editor, "A");
  EXPECT_TRUE(editor.Rename(Node(editor, "A"), "  Start \t"));
  EXPECT_FALSE(editor.Rename(Node(editor, "Start"), "   ")) << "an empty text keeps the old one";
  Choose(editor, "Start B");
  EXPECT_FALSE(editor.Rename(Node(editor, "B"), "Zwei"));
  EXPECT_EQ(Outline(editor.Tree()), "Start B");

  const TMenuTree taken = editor.Take();
  EXPECT_EQ(Outline(taken), "Start B");
  EXPECT_TRUE(editor.Tree().Empty());
  EXPECT_EQ(Chosen(editor), "");
}

// The new entry dialog with one entry: OK needs a text that is not blank and a page.
TEST(NewMenuEntries, OneEntry) {
  Outlines o;
  TNewMenuEntries dialog({o.Page(1), o.Page(2)});
  EXPECT_FALSE(dialog.Several);
  EXPECT_EQ(dialog.Page, o.Page(1)) << "the first page is chosen";
  EXPECT_FALSE(dialog.OkEnabled());
  dialog.Text = "   ";
  EXPECT_FALSE(dialog.OkEnabled());
  dialog.Text = " Verein ";
  dialog.Page = o.Page(2);
  EXPECT_TRUE(dialog.OkEnabled());
  ASSERT_EQ(dialog.Items().size(), 1u);
  EXPECT_EQ(dialog.Items()[0].Text, "Verein");
  EXPECT_EQ(dialog.Items()[0].PageInfo, o.Page(2));
  dialog.Page = nullptr;
  EXPECT_FALSE(dialog.OkEnabled());
  EXPECT_TRUE(dialog.Items().empty());

  TNewMenuEntries noPages({});
  noPages.Text = "X";
  EXPECT_FALSE(noPages.OkEnabled());
}

std::string Rows(const TNewMenuEntries& dialog) {
  std::string text;
  for (const auto& row : dialog.Rows()) {
    if (row.Blank()) continue;
    text += (text.empty() ? "" : " ") + row.Text + "=" + (row.Page ? row.Page->Name : "-");
  }
  return text;
}

// Fills the current row and goes on to the next one.
void FillRow(TNewMenuEntries& dialog, const std::string& text, TPageInfo* page) {
  dialog.SetRowText(text);
  dialog.SetRowPage(page);
  dialog.EnterRow(dialog.CurrentRow() + 1);
}

// A row with only its text cannot be left and keeps OK closed; a row can be entered only below
// a complete one; an empty row that is left goes.
TEST(NewMenuEntries, GridRowsAreEnteredAndLeftOnlyWhenComplete) {
  Outlines o;
  TNewMenuEntries dialog({o.Page(1), o.Page(2), o.Page(3)});
  dialog.Several = true;
  EXPECT_EQ(dialog.RowCount(), TNewMenuEntries::MinRowCount);
  EXPECT_TRUE(dialog.OkEnabled()) << "a blank row";
  EXPECT_EQ(dialog.EnterRow(1), 0) << "the row above is not complete";

  dialog.SetRowText("Start");
  EXPECT_FALSE(dialog.OkEnabled());
  EXPECT_EQ(dialog.EnterRow(1), 0) << "a row with only its text cannot be left";
  dialog.SetRowPage(o.Page(1));
  EXPECT_TRUE(dialog.OkEnabled());
  EXPECT_EQ(dialog.EnterRow(2), 0) << "row 2 needs row 1 complete";
  EXPECT_EQ(dialog.EnterRow(1), 1);
  FillRow(dialog, "Verein", o.Page(2));
  FillRow(dialog, "Kontakt", o.Page(3));
  EXPECT_EQ(dialog.CurrentRow(), 3);
  EXPECT_EQ(Rows(dialog), "Start=P1 Verein=P2 Kontakt=P3");

  // Row 1 emptied and left for row 3: it goes, and the row entered moved up to 2.
  dialog.EnterRow(1);
  dialog.SetRowText("");
  dialog.SetRowPage(nullptr);
  EXPECT_EQ(dialog.EnterRow(3), 2);
  EXPECT_EQ(Rows(dialog), "Start=P1 Kontakt=P3");
  EXPECT_TRUE(dialog.Rows().back().Blank());
  ASSERT_EQ(dialog.Items().size(), 2u);
  EXPECT_EQ(dialog.Items()[1].PageInfo, o.Page(3));
}

TEST(NewMenuEntries, GridButtons) {
  Outlines o;
  TNewMenuEntries dialog({o.Page(1), o.Page(2)});
  dialog.Several = true;
  EXPECT_FALSE(dialog.AddRow()) << "the current row is not complete";
  FillRow(dialog, "A", o.Page(1));
  FillRow(dialog, "B", o.Page(2));
  dialog.EnterRow(0);
  ASSERT_TRUE(dialog.AddRow());
  EXPECT_EQ(dialog.CurrentRow(), 0);
  EXPECT_EQ(Rows(dialog), "neuer Eintrag=- A=P1 B=P2");
  EXPECT_FALSE(dialog.OkEnabled()) << "the new row has no page yet";
  dialog.SetRowPage(o.Page(2));

  EXPECT_FALSE(dialog.RowUp());
  EXPECT_TRUE(dialog.RowDown());
  EXPECT_EQ(dialog.CurrentRow(), 1);
  EXPECT_EQ(Rows(dialog), "A=P1 neuer Eintrag=P2 B=P2");

  dialog.DeleteRow();
  EXPECT_EQ(Rows(dialog), "A=P1 B=P2");
  EXPECT_EQ(dialog.CurrentRow(), 1);

  // "+" needs the last row empty.
  dialog.EnterRow(2);
  for (int i = 2; i < dialog.RowCount(); ++i) FillRow(dialog, "X", o.Page(1));
  EXPECT_TRUE(dialog.Rows().back().Complete());
  EXPECT_FALSE(dialog.AddRow());
  dialog.DeleteRow();
  EXPECT_FALSE(dialog.AddRow()) << "the current row is empty now";
  dialog.EnterRow(dialog.CurrentRow() - 1);
  EXPECT_TRUE(dialog.AddRow());

  dialog.DeleteAll();
  EXPECT_EQ(Rows(dialog), "");
  EXPECT_EQ(dialog.CurrentRow(), 0);
  EXPECT_TRUE(dialog.Items().empty());
}

}  // namespace
}  // namespace zindora
