/*
 * Implements the editable outline behind the menu-structure dialog: FromEntries turns stored
 * entries into a tree of owning nodes under a hidden root, the dialog's operations rearrange that
 * tree, and ToEntries reads it back in preorder with depths recomputed from the parent chain. Each
 * node's Owner points back to the node whose Nodes vector holds it; Detach and Insert are the
 * steps that move ownership between vectors, and they keep Owner in step. The multi-entry
 * operations first pass the chosen entries through Siblings, which rejects any selection that is
 * not made of siblings within this tree.
 */
#include "core/components/menu_tree.h"

#include <algorithm>

namespace zindora {

TMenuTreeNode* TMenuTreeNode::ParentEntry() const {
  // The hidden root has no owner of its own.
  return Owner && Owner->Owner ? Owner : nullptr;
}

// Requires an Owner; a linear search over the siblings, so every sibling step costs O(siblings).
std::size_t TMenuTreeNode::IndexInOwner() const {
  const auto& siblings = Owner->Nodes;
  const auto it = std::find_if(siblings.begin(), siblings.end(),
                               [this](const std::unique_ptr<TMenuTreeNode>& n) { return n.get() == this; });
  return static_cast<std::size_t>(it - siblings.begin());
}

TMenuTreeNode* TMenuTreeNode::PrevSibling() const {
  if (!Owner) return nullptr;
  const std::size_t i = IndexInOwner();
  return i > 0 ? Owner->Nodes[i - 1].get() : nullptr;
}

TMenuTreeNode* TMenuTreeNode::NextSibling() const {
  if (!Owner) return nullptr;
  const std::size_t i = IndexInOwner();
  return i + 1 < Owner->Nodes.size() ? Owner->Nodes[i + 1].get() : nullptr;
}

// Counts real parents only, so the hidden root never adds a level; recomputed on each call in
// O(depth).
int TMenuTreeNode::Level() const {
  int level = 0;
  for (const TMenuTreeNode* p = ParentEntry(); p; p = p->ParentEntry()) ++level;
  return level;
}

TMenuTree::TMenuTree() : Root(std::make_unique<TMenuTreeNode>()) {}

TMenuTree TMenuTree::FromEntries(const std::vector<TMenuEntry>& entries) {
  TMenuTree tree;
  const std::vector<int> levels = OutlineLevels(entries);
  TMenuTreeNode* previous = nullptr;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    auto node = std::make_unique<TMenuTreeNode>();
    node->Text = entries[i].Text;
    node->PageInfo = entries[i].PageInfo;
    node->Expanded = true;
    TMenuTreeNode* owner = tree.Root.get();
    if (previous) {
      // A level is at most one deeper than the one before: a child, a sibling or further up.
      owner = levels[i] > levels[i - 1] ? previous : previous->Owner;
      for (int up = levels[i - 1] - levels[i]; up > 0; --up) owner = owner->Owner;
    }
    previous = Insert(owner, owner->Nodes.size(), std::move(node));
  }
  return tree;
}

// Preorder with an explicit stack: children are pushed in reverse so the first child is popped
// first, giving the outline order that FromEntries read.
std::vector<TMenuTreeNode*> TMenuTree::Nodes() const {
  std::vector<TMenuTreeNode*> result;
  std::vector<TMenuTreeNode*> stack;
  for (auto it = Root->Nodes.rbegin(); it != Root->Nodes.rend(); ++it) stack.push_back(it->get());
  while (!stack.empty()) {
    TMenuTreeNode* node = stack.back();
    stack.pop_back();
    result.push_back(node);
    for (auto it = node->Nodes.rbegin(); it != node->Nodes.rend(); ++it) stack.push_back(it->get());
  }
  return result;
}

std::vector<TMenuEntry> TMenuTree::ToEntries() const {
  std::vector<TMenuEntry> entries;
  for (const TMenuTreeNode* node : Nodes()) entries.push_back({node->Text, node->Level(), node->PageInfo});
  return entries;
}

// A detached node's top is itself, so it counts as outside; the root itself is excluded.
bool TMenuTree::Contains(const TMenuTreeNode* node) const {
  if (!node) return false;
  const TMenuTreeNode* top = node;
  while (top->Owner) top = top->Owner;
  return top == Root.get() && node != Root.get();
}

std::vector<TMenuTreeNode*> TMenuTree::ChosenSiblings(const TMenuTreeNode* focused,
                                                      const std::vector<const TMenuTreeNode*>& chosen) const {
  std::vector<TMenuTreeNode*> result;
  if (!Contains(focused)) return result;
  for (const auto& sibling : focused->Owner->Nodes)
    if (std::find(chosen.begin(), chosen.end(), sibling.get()) != chosen.end()) result.push_back(sibling.get());
  return result;
}

std::vector<TMenuTreeNode*> TMenuTree::Siblings(const std::vector<TMenuTreeNode*>& chosen) const {
  if (chosen.empty() || !Contains(chosen.front())) return {};
  const TMenuTreeNode* owner = chosen.front()->Owner;
  std::vector<TMenuTreeNode*> result;
  // Walking the owner's children rather than `chosen` yields sibling order and drops duplicates.
  for (const auto& sibling : owner->Nodes)
    if (std::find(chosen.begin(), chosen.end(), sibling.get()) != chosen.end()) result.push_back(sibling.get());
  // Every chosen entry must have been found among these siblings (duplicates aside).
  for (TMenuTreeNode* node : chosen)
    if (std::find(result.begin(), result.end(), node) == result.end()) return {};
  return result;
}

// Requires an Owner; the caller receives ownership, and dropping the result destroys the node with
// its sub-entries.
std::unique_ptr<TMenuTreeNode> TMenuTree::Detach(TMenuTreeNode* node) {
  auto& siblings = node->Owner->Nodes;
  const auto it = siblings.begin() + static_cast<std::ptrdiff_t>(node->IndexInOwner());
  std::unique_ptr<TMenuTreeNode> detached = std::move(*it);
  siblings.erase(it);
  detached->Owner = nullptr;
  return detached;
}

TMenuTreeNode* TMenuTree::Insert(TMenuTreeNode* owner, std::size_t index, std::unique_ptr<TMenuTreeNode> node) {
  node->Owner = owner;
  // Out-of-range indices append at the end instead of failing.
  index = std::min(index, owner->Nodes.size());
  TMenuTreeNode* inserted = node.get();
  owner->Nodes.insert(owner->Nodes.begin() + static_cast<std::ptrdiff_t>(index), std::move(node));
  return inserted;
}

TMenuTreeNode* TMenuTree::AddEntries(TMenuTreeNode* after, const std::vector<TTreeItem>& items) {
  // An `after` from another tree or already removed is treated as none, so the items go to the end
  // of the top level.
  if (after && !Contains(after)) after = nullptr;
  TMenuTreeNode* last = after;
  for (const TTreeItem& item : items) {
    auto node = std::make_unique<TMenuTreeNode>();
    node->Text = item.Text;
    node->PageInfo = item.PageInfo;
    if (last)
      last = Insert(last->Owner, last->IndexInOwner() + 1, std::move(node));
    else
      last = Insert(Root.get(), Root->Nodes.size(), std::move(node));
  }
  return last;
}

TMenuTreeNode* TMenuTree::AddChildEntries(TMenuTreeNode* parent, const std::vector<TTreeItem>& items) {
  TMenuTreeNode* owner = Contains(parent) ? parent : Root.get();
  // With no items the result is `parent` itself, even when it is not in this tree.
  TMenuTreeNode* last = parent;
  for (const TTreeItem& item : items) {
    auto node = std::make_unique<TMenuTreeNode>();
    node->Text = item.Text;
    node->PageInfo = item.PageInfo;
    last = Insert(owner, owner->Nodes.size(), std::move(node));
  }
  if (owner != Root.get() && !items.empty()) owner->Expanded = true;
  return last;
}

bool TMenuTree::CanDelete(const std::vector<TMenuTreeNode*>& chosen) const { return !Siblings(chosen).empty(); }

TMenuTreeNode* TMenuTree::DeleteEntries(const std::vector<TMenuTreeNode*>& chosen) {
  const std::vector<TMenuTreeNode*> nodes = Siblings(chosen);
  if (nodes.empty()) return nullptr;
  // Taken before detaching; as the first chosen sibling's predecessor it cannot itself be removed.
  TMenuTreeNode* next = nodes.front()->PrevSibling();
  if (!next) next = nodes.front()->ParentEntry();
  // The returned unique_ptrs are discarded, so the removed entries and their sub-entries are
  // destroyed here.
  for (TMenuTreeNode* node : nodes) Detach(node);
  return next;
}

bool TMenuTree::CanMoveUp(const std::vector<TMenuTreeNode*>& chosen) const {
  const auto nodes = Siblings(chosen);
  return !nodes.empty() && nodes.front()->PrevSibling();
}

bool TMenuTree::CanMoveDown(const std::vector<TMenuTreeNode*>& chosen) const {
  const auto nodes = Siblings(chosen);
  return !nodes.empty() && nodes.back()->NextSibling();
}

bool TMenuTree::CanMoveRight(const std::vector<TMenuTreeNode*>& chosen) const { return CanMoveUp(chosen); }

bool TMenuTree::CanMoveLeft(const std::vector<TMenuTreeNode*>& chosen) const {
  const auto nodes = Siblings(chosen);
  return !nodes.empty() && nodes.front()->ParentEntry();
}

bool TMenuTree::MoveUp(const std::vector<TMenuTreeNode*>& chosen) {
  if (!CanMoveUp(chosen)) return false;
  // First to last so consecutive entries keep their order: with A B C and B, C chosen, B moves to
  // give B A C, then C gives B C A.
  for (TMenuTreeNode* node : Siblings(chosen)) {
    const std::size_t i = node->IndexInOwner();
    if (i == 0) continue;
    TMenuTreeNode* owner = node->Owner;
    Insert(owner, i - 1, Detach(node));
  }
  return true;
}

bool TMenuTree::MoveDown(const std::vector<TMenuTreeNode*>& chosen) {
  if (!CanMoveDown(chosen)) return false;
  const auto nodes = Siblings(chosen);
  // Last to first for the same reason: with A B C and A, B chosen, B gives A C B, then A gives C A
  // B.
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
    TMenuTreeNode* node = *it;
    TMenuTreeNode* owner = node->Owner;
    const std::size_t i = node->IndexInOwner();
    if (i + 1 >= owner->Nodes.size()) continue;
    Insert(owner, i + 1, Detach(node));
  }
  return true;
}

bool TMenuTree::MoveRight(const std::vector<TMenuTreeNode*>& chosen) {
  if (!CanMoveRight(chosen)) return false;
  const auto nodes = Siblings(chosen);
  // As the sibling before the first chosen one, it is not itself chosen, so detaching never
  // removes the new parent.
  TMenuTreeNode* newParent = nodes.front()->PrevSibling();
  for (TMenuTreeNode* node : nodes) Insert(newParent, newParent->Nodes.size(), Detach(node));
  newParent->Expanded = true;
  return true;
}

bool TMenuTree::MoveLeft(const std::vector<TMenuTreeNode*>& chosen) {
  if (!CanMoveLeft(chosen)) return false;
  const auto nodes = Siblings(chosen);
  TMenuTreeNode* parent = nodes.front()->ParentEntry();
  // Each is inserted directly after the parent, so going last to first restores the order: with
  // P's children X, Y chosen, Y gives P Y, then X gives P X Y.
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
    std::unique_ptr<TMenuTreeNode> node = Detach(*it);
    Insert(parent->Owner, parent->IndexInOwner() + 1, std::move(node));
  }
  return true;
}

bool TMenuTree::RenameEntry(TMenuTreeNode* node, const std::string& text) {
  if (!Contains(node)) return false;
  const std::string trimmed = TrimMenuText(text);
  if (trimmed.empty()) return false;
  node->Text = trimmed;
  return true;
}

// Every node is destroyed, so node pointers taken from this tree no longer point to live nodes.
void TMenuTree::Clear() { Root->Nodes.clear(); }

std::vector<int> OutlineLevels(const std::vector<TMenuEntry>& entries) {
  std::vector<int> levels;
  levels.reserve(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i == 0) {
      levels.push_back(0);
      continue;
    }
    // Only the direction and size of each stored step count. Stored 0,3,4,1 gives 0, 1 (deeper by
    // any amount is +1), 2, and then 2-(4-1) clamped to 0.
    const long long stored = entries[i].Level;
    const long long before = entries[i - 1].Level;
    const long long previous = levels.back();
    long long level = previous;
    if (stored > before) level = previous + 1;
    if (stored < before) level = std::max(0LL, previous - (before - stored));
    levels.push_back(static_cast<int>(level));
  }
  return levels;
}

std::string TrimMenuText(const std::string& text) {
  // The unsigned cast keeps bytes of 0x80 and above (such as UTF-8 sequences) as text; an
  // all-blank text trims to empty.
  const auto isSpace = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && isSpace(text[first])) ++first;
  while (last > first && isSpace(text[last - 1])) --last;
  return text.substr(first, last - first);
}

}  // namespace zindora
