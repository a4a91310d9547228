/*
 * Tests TMenuTree, the editable outline behind the menu structure dialog. It is loaded from (text,
 * level) entries with levels repaired and read back through ToEntries. The tests cover adding
 * entries and sub-entries, picking the chosen siblings, deleting, moving in four directions and
 * renaming. The fixture's Load rebuilds Tree, Node finds a node by its text, and Chosen turns
 * texts into nodes in the given order. Results are compared as one "text(level)" string, so any
 * change of order or depth shows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/components/menu_tree.h"
#include "core/model/project_info.h"

using namespace zindora;

namespace {

// The outline written as "text(level)" words, the way a reader of the dialog's tree sees it.
std::string Outline(const TMenuTree& tree) {
  // Words are joined by single blanks with none in front; an empty tree gives "".
  std::string text;
  for (const TMenuEntry& entry : tree.ToEntries()) {
    if (!text.empty()) text += ' ';
    text += entry.Text + "(" + std::to_string(entry.Level) + ")";
  }
  return text;
}

// A page record with only its name set.
TPageInfo Record(const std::string& name) {
  TPageInfo record;
  record.Name = name;
  return record;
}

class MenuTrees : public ::testing::Test {
protected:
  // Builds the tree from (text, level) pairs; every entry links to the page Start.
  void Load(const std::vector<std::pair<std::string, int>>& outline) {
    std::vector<TMenuEntry> entries;
    // Every loaded entry links to Start, while new entries in the tests often use Kontakt, so a
    // wrong link can be seen.
    for (const auto& [text, level] : outline) entries.push_back({text, level, &Start});
    // FromEntries replaces the whole tree, so a second Load within one test starts over.
    Tree = TMenuTree::FromEntries(entries);
  }
  TMenuTreeNode* Node(const std::string& text) {
    // Searches every node, not just the top level, so texts must be unique within one outline. A
    // missing text fails the test and gives null.
    for (TMenuTreeNode* node : Tree.Nodes())
      if (node->Text == text) return node;
    ADD_FAILURE() << "no entry " << text;
    return nullptr;
  }
  std::vector<TMenuTreeNode*> Chosen(const std::vector<std::string>& texts) {
    std::vector<TMenuTreeNode*> nodes;
    for (const std::string& text : texts) nodes.push_back(Node(text));
    return nodes;
  }

  // Kept as fixture members so the tree's links point at records that live as long as the tree.
  TPageInfo Start = Record("Start");
  TPageInfo Kontakt = Record("Kontakt");
  TMenuTree Tree;
};

// ---------------------------------------------------------------------------------------------
// Loading the outline and reading it back

TEST_F(MenuTrees, LoadingBuildsSiblingsChildrenAndGoesUpByTheLevelDifference) {
  // Going from D at level 2 to E at level 0 climbs two levels in one step, so E becomes a second
  // top-level entry.
  Load({{"A", 0}, {"B", 1}, {"C", 2}, {"D", 2}, {"E", 0}, {"F", 1}});
  ASSERT_EQ(Tree.TopLevel().size(), 2u);
  TMenuTreeNode* a = Tree.TopLevel()[0].get();
  EXPECT_EQ(a->Text, "A");
  ASSERT_EQ(a->Children().size(), 1u);
  TMenuTreeNode* b = a->Children()[0].get();
  EXPECT_EQ(b->ParentEntry(), a);
  ASSERT_EQ(b->Children().size(), 2u);
  EXPECT_EQ(b->Children()[1]->Text, "D");
  EXPECT_EQ(Tree.TopLevel()[1]->Text, "E");
  EXPECT_EQ(Tree.TopLevel()[1]->Children()[0]->Text, "F");
  EXPECT_EQ(Node("D")->Level(), 2);
  EXPECT_EQ(Node("E")->ParentEntry(), nullptr);
  EXPECT_EQ(Outline(Tree), "A(0) B(1) C(2) D(2) E(0) F(1)");
  // Links survive loading and reading back.
  for (const TMenuEntry& entry : Tree.ToEntries()) EXPECT_EQ(entry.PageInfo, &Start);
}

TEST_F(MenuTrees, LevelsThatBreakTheOutlineAreRepairedOnLoading) {
  struct TCase {
    std::vector<std::pair<std::string, int>> outline;
    std::string expected;
  };
  // The first entry is forced to level 0. A jump deeper by more than one gives just a child, and
  // C, written at the same level as B, stays B's sibling. C written at 2 after B written at 3 is
  // one step shallower, so it goes up one from B's repaired level 1 to 0. A negative level means
  // the top.
  const std::vector<TCase> cases{
      {{}, ""},
      {{{"A", 2}, {"B", 2}}, "A(0) B(0)"},                  // the first entry is on the top level
      {{{"A", 0}, {"B", 3}, {"C", 3}}, "A(0) B(1) C(1)"},    // deeper by more than one: a child
      {{{"A", 0}, {"B", 3}, {"C", 2}}, "A(0) B(1) C(0)"},    // shallower by one: up one from B
      {{{"A", 0}, {"B", 1}, {"C", -4}}, "A(0) B(1) C(0)"},   // negative: the top level
      {{{"A", 0}, {"B", 1}, {"C", 2}, {"D", 0}}, "A(0) B(1) C(2) D(0)"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.expected);
    Load(c.outline);
    EXPECT_EQ(Outline(Tree), c.expected);
    // The menus draw the same outline.
    std::vector<TMenuEntry> entries;
    // Links are left null because only the levels are compared.
    for (const auto& [text, level] : c.outline) entries.push_back({text, level, nullptr});
    std::vector<int> levels;
    for (const TMenuEntry& entry : Tree.ToEntries()) levels.push_back(entry.Level);
    // OutlineLevels repairs raw entries to the same levels as the tree, so the menus' design text
    // and the dialog agree.
    EXPECT_EQ(OutlineLevels(entries), levels);
  }
}

// ---------------------------------------------------------------------------------------------
// New entries

TEST_F(MenuTrees, ANewEntryGoesDirectlyAfterTheChosenOneOrAtTheEndOfTheTopLevel) {
  Load({{"A", 0}, {"A1", 1}, {"B", 0}, {"C", 0}});
  // With no chosen entry, the new one goes to the end of the top level, after A's sub-entry too.
  TMenuTreeNode* added = Tree.AddEntries(nullptr, {{"N", &Kontakt}});
  EXPECT_EQ(Outline(Tree), "A(0) A1(1) B(0) C(0) N(0)");
  EXPECT_EQ(added->PageInfo, &Kontakt);

  Load({{"A", 0}, {"B", 0}, {"C", 0}});
  // The new entry goes directly after B on B's level, and the returned node is the new one at
  // index 2.
  added = Tree.AddEntries(Node("B"), {{"N", &Kontakt}});
  EXPECT_EQ(Outline(Tree), "A(0) B(0) N(0) C(0)");
  EXPECT_EQ(Tree.TopLevel()[2].get(), added);

  // On the chosen entry's own level, also below the top.
  Load({{"A", 0}, {"A1", 1}, {"A2", 1}, {"B", 0}});
  // Below the top, the new entry becomes a sibling of A1, not its child.
  Tree.AddEntries(Node("A1"), {{"N", &Kontakt}});
  EXPECT_EQ(Outline(Tree), "A(0) A1(1) N(1) A2(1) B(0)");
}

TEST_F(MenuTrees, SeveralNewEntriesFollowEachOtherAndTheLastIsChosen) {
  Load({{"A", 0}, {"B", 0}});
  // Several entries follow the chosen one in their given order, and the last one is returned.
  TMenuTreeNode* last = Tree.AddEntries(Node("A"), {{"X", &Start}, {"Y", &Kontakt}, {"Z", &Start}});
  EXPECT_EQ(Outline(Tree), "A(0) X(0) Y(0) Z(0) B(0)");
  EXPECT_EQ(last, Node("Z"));
  // Adding nothing returns the chosen entry unchanged.
  EXPECT_EQ(Tree.AddEntries(Node("B"), {}), Node("B"));
}

TEST_F(MenuTrees, NewSubEntriesBecomeTheLastChildrenAndShow) {
  Load({{"A", 0}, {"A1", 1}, {"B", 0}});
  // A is collapsed first so the test can show that adding children opens it.
  Node("A")->Expanded = false;
  TMenuTreeNode* last = Tree.AddChildEntries(Node("A"), {{"X", &Start}, {"Y", &Kontakt}});
  EXPECT_EQ(Outline(Tree), "A(0) A1(1) X(1) Y(1) B(0)");
  EXPECT_EQ(last, Node("Y"));
  EXPECT_TRUE(Node("A")->Expanded);

  // Children can be added to a new entry as well; X1 goes one level below X.
  Tree.AddChildEntries(Node("X"), {{"X1", &Start}});
  EXPECT_EQ(Outline(Tree), "A(0) A1(1) X(1) X1(2) Y(1) B(0)");
}

// ---------------------------------------------------------------------------------------------
// Chosen entries and deletion

TEST_F(MenuTrees, ChosenEntriesAreTheChosenSiblingsOfTheFocusedOneInOrder) {
  Load({{"A", 0}, {"B", 0}, {"B1", 1}, {"C", 0}, {"D", 0}});
  // The chosen set is given out of order and mixes levels.
  std::vector<const TMenuTreeNode*> chosen{Node("D"), Node("B1"), Node("A"), Node("C")};
  // With C focused, only the chosen entries on C's level are kept, in tree order: A, C, D. B1 is
  // left out.
  EXPECT_EQ(Tree.ChosenSiblings(Node("C"), chosen), Chosen({"A", "C", "D"}));
  EXPECT_EQ(Tree.ChosenSiblings(Node("B1"), chosen), Chosen({"B1"}));
  // With nothing focused, no entry is chosen.
  EXPECT_TRUE(Tree.ChosenSiblings(nullptr, chosen).empty());
}

TEST_F(MenuTrees, DeletingRemovesSubEntriesAndChoosesTheEntryBefore) {
  Load({{"A", 0}, {"B", 0}, {"B1", 1}, {"B11", 2}, {"C", 0}});
  EXPECT_TRUE(Tree.CanDelete(Chosen({"B"})));
  // Deleting B takes B1 and B11 with it and chooses the entry before, A.
  EXPECT_EQ(Tree.DeleteEntries(Chosen({"B"})), Node("A"));
  EXPECT_EQ(Outline(Tree), "A(0) C(0)");

  Load({{"A", 0}, {"A1", 1}, {"A2", 1}, {"B", 0}});
  // With no sibling before, the parent is chosen instead.
  EXPECT_EQ(Tree.DeleteEntries(Chosen({"A1", "A2"})), Node("A"));  // no sibling before: the parent
  EXPECT_EQ(Outline(Tree), "A(0) B(0)");

  // Deleting every entry leaves nothing to choose, so the result is null.
  EXPECT_EQ(Tree.DeleteEntries(Chosen({"A", "B"})), nullptr);
  EXPECT_TRUE(Tree.Empty());
  // An empty choice cannot be deleted.
  EXPECT_FALSE(Tree.CanDelete({}));
}

TEST_F(MenuTrees, EntriesThatAreNotSiblingsOfOneAnotherAreNotWorkedOn) {
  Load({{"A", 0}, {"A1", 1}, {"B", 0}});
  // A1 and B have different parents, so every operation refuses them.
  const auto mixed = Chosen({"A1", "B"});
  EXPECT_FALSE(Tree.CanDelete(mixed));
  EXPECT_EQ(Tree.DeleteEntries(mixed), nullptr);
  EXPECT_FALSE(Tree.MoveUp(mixed));
  EXPECT_FALSE(Tree.MoveLeft(mixed));
  TMenuTree other = TMenuTree::FromEntries({{"A", 0, &Start}});
  // A node from another tree, and a null node, are refused as well.
  EXPECT_FALSE(Tree.CanDelete({other.TopLevel()[0].get()}));
  EXPECT_FALSE(Tree.CanDelete({nullptr}));
  // After all these refusals the outline is unchanged.
  EXPECT_EQ(Outline(Tree), "A(0) A1(1) B(0)");
}

// ---------------------------------------------------------------------------------------------
// Moves

TEST_F(MenuTrees, MovesAndWhenTheyArePossible) {
  struct TCase {
    std::string name;
    std::vector<std::pair<std::string, int>> outline;
    std::vector<std::string> chosen;
    // Pointers to members pair each check with its move, so one loop can verify that both agree.
    bool (TMenuTree::*can)(const std::vector<TMenuTreeNode*>&) const;
    bool (TMenuTree::*move)(const std::vector<TMenuTreeNode*>&);
    std::string expected;  // the outline afterwards; unchanged when the move is impossible
  };
  const std::vector<std::pair<std::string, int>> flat{{"A", 0}, {"B", 0}, {"C", 0}, {"D", 0}};
  // Moving up swaps each chosen entry with the entry above it: B and D give B A D C. Moving right
  // makes the chosen entries the last children of the entry before the first of them. Moving left
  // puts them directly after their parent, in order, even when that parent is the last entry on
  // its level.
  const std::vector<TCase> cases{
      {"up: the first of a level cannot", flat, {"A"}, &TMenuTree::CanMoveUp, &TMenuTree::MoveUp,
       "A(0) B(0) C(0) D(0)"},
      {"up: one", flat, {"C"}, &TMenuTree::CanMoveUp, &TMenuTree::MoveUp, "A(0) C(0) B(0) D(0)"},
      {"up: two together", flat, {"B", "C"}, &TMenuTree::CanMoveUp, &TMenuTree::MoveUp, "B(0) C(0) A(0) D(0)"},
      {"up: two apart", flat, {"B", "D"}, &TMenuTree::CanMoveUp, &TMenuTree::MoveUp, "B(0) A(0) D(0) C(0)"},
      {"down: the last of a level cannot", flat, {"C", "D"}, &TMenuTree::CanMoveDown, &TMenuTree::MoveDown,
       "A(0) B(0) C(0) D(0)"},
      {"down: one", flat, {"A"}, &TMenuTree::CanMoveDown, &TMenuTree::MoveDown, "B(0) A(0) C(0) D(0)"},
      {"down: two together", flat, {"B", "C"}, &TMenuTree::CanMoveDown, &TMenuTree::MoveDown,
       "A(0) D(0) B(0) C(0)"},
      {"right: the first of a level cannot", flat, {"A"}, &TMenuTree::CanMoveRight, &TMenuTree::MoveRight,
       "A(0) B(0) C(0) D(0)"},
      {"right: last child of the entry above", {{"A", 0}, {"A1", 1}, {"B", 0}, {"B1", 1}}, {"B"},
       &TMenuTree::CanMoveRight, &TMenuTree::MoveRight, "A(0) A1(1) B(1) B1(2)"},
      {"right: two, in order", flat, {"B", "C"}, &TMenuTree::CanMoveRight, &TMenuTree::MoveRight,
       "A(0) B(1) C(1) D(0)"},
      {"left: a top-level entry cannot", flat, {"B"}, &TMenuTree::CanMoveLeft, &TMenuTree::MoveLeft,
       "A(0) B(0) C(0) D(0)"},
      {"left: two, directly after the parent, in order", {{"A", 0}, {"A1", 1}, {"A2", 1}, {"A3", 1}, {"B", 0}},
       {"A1", "A3"}, &TMenuTree::CanMoveLeft, &TMenuTree::MoveLeft, "A(0) A2(1) A1(0) A3(0) B(0)"},
      {"left: the parent is the last of its level", {{"A", 0}, {"A1", 1}, {"A11", 2}}, {"A11"},
       &TMenuTree::CanMoveLeft, &TMenuTree::MoveLeft, "A(0) A1(1) A11(1)"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    Load(c.outline);
    const std::string before = Outline(Tree);
    const auto chosen = Chosen(c.chosen);
    // The check is made before the move, because the move changes the tree.
    const bool possible = (Tree.*c.can)(chosen);
    // The move reports the same answer as its check.
    EXPECT_EQ((Tree.*c.move)(chosen), possible);
    // Every case is chosen so that a possible move changes the outline and an impossible one
    // leaves it unchanged.
    EXPECT_EQ(possible, c.expected != before);
    EXPECT_EQ(Outline(Tree), c.expected);
    // The moved entries are still the same entries.
    for (std::size_t i = 0; i < chosen.size(); ++i) EXPECT_EQ(chosen[i]->Text, c.chosen[i]);
  }
}

TEST_F(MenuTrees, MovesKeepSubEntriesAndTheExpandedState) {
  Load({{"A", 0}, {"B", 0}, {"B1", 1}, {"C", 0}});
  Node("B")->Expanded = false;
  Node("A")->Expanded = false;
  // B becomes A's last child and takes B1 along one level deeper; B stays collapsed.
  EXPECT_TRUE(Tree.MoveRight(Chosen({"B"})));
  EXPECT_EQ(Outline(Tree), "A(0) B(1) B1(2) C(0)");
  EXPECT_FALSE(Node("B")->Expanded);
  EXPECT_TRUE(Node("A")->Expanded);  // the new parent opens to show it
  // Moving back left restores the levels and keeps B's collapsed state.
  EXPECT_TRUE(Tree.MoveLeft(Chosen({"B"})));
  EXPECT_EQ(Outline(Tree), "A(0) B(0) B1(1) C(0)");
  EXPECT_FALSE(Node("B")->Expanded);
}

// ---------------------------------------------------------------------------------------------
// Renaming in place

TEST_F(MenuTrees, RenamingTrimsAndKeepsTheOldTextForAnEmptyOne) {
  Load({{"A", 0}});
  TMenuTreeNode* a = Node("A");
  struct TCase {
    std::string typed;
    bool accepted;
    std::string text;
  };
  // Cases run in order on one entry. Blanks, tabs and line breaks are trimmed at both ends, while
  // inner blanks stay. An empty or all-blank text is refused and keeps the text from the last
  // accepted case.
  const std::vector<TCase> cases{
      {"  Über uns ", true, "Über uns"}, {"   ", false, "Über uns"}, {"", false, "Über uns"},
      {"\tKontakt\r\n", true, "Kontakt"}, {"a  b", true, "a  b"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(Tree.RenameEntry(a, c.typed), c.accepted);
    EXPECT_EQ(a->Text, c.text);
  }
  // A null entry cannot be renamed.
  EXPECT_FALSE(Tree.RenameEntry(nullptr, "X"));
}

}  // namespace
