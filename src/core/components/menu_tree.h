#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/components/menu_entry.h"

namespace zindora {

// What a new menu entry is made of: its menu text and the record of the page it links to.
struct TTreeItem {
  std::string Text;
  TPageInfo* PageInfo = nullptr;  // not owned
};

// One entry of the outline being edited in the menu-structure dialog.
class TMenuTreeNode {
public:
  std::string Text;               // the menu text shown and read back
  TPageInfo* PageInfo = nullptr;  // the entry's link target; not owned
  bool Expanded = false;          // whether its sub-entries are shown

  // The entry this one is a sub-entry of; none for a top-level entry.
  TMenuTreeNode* ParentEntry() const;
  const std::vector<std::unique_ptr<TMenuTreeNode>>& Children() const { return Nodes; }
  TMenuTreeNode* PrevSibling() const;
  TMenuTreeNode* NextSibling() const;
  // 0 for a top-level entry.
  int Level() const;

private:
  friend class TMenuTree;
  TMenuTreeNode* Owner = nullptr;  // the node whose Nodes hold this one (the hidden root for the top level)
  std::vector<std::unique_ptr<TMenuTreeNode>> Nodes;

  std::size_t IndexInOwner() const;
};

// The outline of a menu structure as the menu-structure dialog edits it: a tree of entries,
// each with a text and a page. A menu structure loads its entries into it before the dialog
// is shown and reads them back after OK.
//
// The operations work on the chosen entries: siblings, in sibling order (ChosenSiblings).
// An operation whose condition is not met changes nothing. Moving keeps each entry's
// expanded state; the entries moved stay the chosen ones.
class TMenuTree {
public:
  TMenuTree();
  TMenuTree(TMenuTree&&) noexcept = default;
  TMenuTree& operator=(TMenuTree&&) noexcept = default;

  // Builds the tree from entries in outline order, each on its level of OutlineLevels.
  static TMenuTree FromEntries(const std::vector<TMenuEntry>& entries);
  // The entries in tree order: text, depth (0 for top-level entries) and page.
  std::vector<TMenuEntry> ToEntries() const;

  const std::vector<std::unique_ptr<TMenuTreeNode>>& TopLevel() const { return Root->Nodes; }
  bool Empty() const { return Root->Nodes.empty(); }
  // Every entry in tree order.
  std::vector<TMenuTreeNode*> Nodes() const;
  bool Contains(const TMenuTreeNode* node) const;

  // The chosen entries an operation works on: starting from the first sibling of the focused
  // entry, every sibling that is chosen, in order. Empty without a focused entry.
  std::vector<TMenuTreeNode*> ChosenSiblings(const TMenuTreeNode* focused,
                                             const std::vector<const TMenuTreeNode*>& chosen) const;

  // New entries, each directly after the one before: the first directly after `after` on its
  // level, or at the end of the top level when `after` is none. Returns the last new entry
  // (`after` when there are none).
  TMenuTreeNode* AddEntries(TMenuTreeNode* after, const std::vector<TTreeItem>& items);
  // New entries as the last children of `parent` (expanded so they show), or at the end of
  // the top level when `parent` is none. Returns the last new entry.
  TMenuTreeNode* AddChildEntries(TMenuTreeNode* parent, const std::vector<TTreeItem>& items);

  // Removes the chosen entries with all their sub-entries. Returns the entry to choose next:
  // the sibling before the first removed entry, else its parent, else none.
  TMenuTreeNode* DeleteEntries(const std::vector<TMenuTreeNode*>& chosen);

  bool CanDelete(const std::vector<TMenuTreeNode*>& chosen) const;
  // The first chosen entry has a previous sibling.
  bool CanMoveUp(const std::vector<TMenuTreeNode*>& chosen) const;
  // The last chosen entry has a next sibling.
  bool CanMoveDown(const std::vector<TMenuTreeNode*>& chosen) const;
  // The first chosen entry has a previous sibling, which takes the entries as children.
  bool CanMoveRight(const std::vector<TMenuTreeNode*>& chosen) const;
  // The chosen entries have a parent.
  bool CanMoveLeft(const std::vector<TMenuTreeNode*>& chosen) const;

  // Each chosen entry, first to last, moves before its previous sibling.
  bool MoveUp(const std::vector<TMenuTreeNode*>& chosen);
  // Each chosen entry, last to first, moves after its next sibling.
  bool MoveDown(const std::vector<TMenuTreeNode*>& chosen);
  // The chosen entries become the last children of the sibling before the first of them, in
  // order; that sibling is expanded.
  bool MoveRight(const std::vector<TMenuTreeNode*>& chosen);
  // The chosen entries move to their parent's level, directly after the parent, in order.
  bool MoveLeft(const std::vector<TMenuTreeNode*>& chosen);

  // Renaming in place: the text is trimmed; an empty text leaves the old one. False when
  // the entry keeps its text.
  bool RenameEntry(TMenuTreeNode* node, const std::string& text);

  // Empties the tree.
  void Clear();

private:
  std::unique_ptr<TMenuTreeNode> Root;  // hidden; its children are the top-level entries

  // The chosen entries when they are distinct siblings of this tree, in sibling order;
  // empty otherwise.
  std::vector<TMenuTreeNode*> Siblings(const std::vector<TMenuTreeNode*>& chosen) const;
  static std::unique_ptr<TMenuTreeNode> Detach(TMenuTreeNode* node);
  static TMenuTreeNode* Insert(TMenuTreeNode* owner, std::size_t index, std::unique_ptr<TMenuTreeNode> node);
};

// The level each entry takes in the outline, read the way the dialog's tree is built: the
// first entry is on the top level; an entry whose stored level equals the one before becomes
// its sibling, a deeper one its child (however much deeper), a shallower one goes up by the
// difference, not beyond the top level. For a sound outline these are the stored levels.
std::vector<int> OutlineLevels(const std::vector<TMenuEntry>& entries);

// Trims blanks and control characters at both ends, as the dialogs trim typed texts.
std::string TrimMenuText(const std::string& text);

}  // namespace zindora
