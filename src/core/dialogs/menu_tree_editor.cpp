/*
 * Holds the menu tree being edited, its focused entry and its chosen entries, and passes each
 * dialog action on to the tree. Choose filters what the view reports: a focus outside the tree is
 * dropped, and the tree reduces the chosen list through ChosenSiblings. Anchor picks the entry
 * that new items and the shown page name refer to. After adding or deleting, the node the tree
 * returns becomes the single choice. Take hands the tree out and leaves the editor empty.
 */
#include "core/dialogs/menu_tree_editor.h"

#include <algorithm>
#include <utility>

#include "core/model/project_info.h"

namespace zindora {

TMenuTreeEditor::TMenuTreeEditor(TMenuTree tree) : EditedTree(std::move(tree)) {}

TMenuTree TMenuTreeEditor::Take() {
  // The moved-from member is reset explicitly and the focus and choice are cleared, so the editor
  // keeps no pointer into the tree it hands out.
  TMenuTree tree = std::move(EditedTree);
  EditedTree = TMenuTree();
  FocusedEntry = nullptr;
  ChosenEntries.clear();
  return tree;
}

void TMenuTreeEditor::Choose(TMenuTreeNode* focused, const std::vector<const TMenuTreeNode*>& chosen) {
  FocusedEntry = EditedTree.Contains(focused) ? focused : nullptr;
  ChosenEntries = EditedTree.ChosenSiblings(FocusedEntry, chosen);
}

void TMenuTreeEditor::ChooseOnly(TMenuTreeNode* node) { Choose(node, {node}); }

TMenuTreeNode* TMenuTreeEditor::Anchor() const {
  if (ChosenEntries.empty()) return nullptr;
  // The focused entry is the anchor only when it is among the chosen; otherwise the first chosen
  // entry is.
  return std::find(ChosenEntries.begin(), ChosenEntries.end(), FocusedEntry) != ChosenEntries.end() ? FocusedEntry : ChosenEntries.front();
}

TMenuTreeEditor::TActions TMenuTreeEditor::Actions() const {
  TActions actions;
  // With nothing chosen, every action keeps its default.
  if (ChosenEntries.empty()) return actions;
  const TMenuTreeNode* shown = Anchor();
  if (shown->PageInfo) actions.PageName = shown->PageInfo->Name;
  actions.Up = EditedTree.CanMoveUp(ChosenEntries);
  actions.Down = EditedTree.CanMoveDown(ChosenEntries);
  actions.Right = EditedTree.CanMoveRight(ChosenEntries);
  actions.Left = EditedTree.CanMoveLeft(ChosenEntries);
  actions.Delete = EditedTree.CanDelete(ChosenEntries);
  actions.NewChildInFront = true;
  return actions;
}

void TMenuTreeEditor::NewEntries(const std::vector<TTreeItem>& items) {
  if (items.empty()) return;
  // The node the tree returns becomes both the focus and the only chosen entry.
  ChooseOnly(EditedTree.AddEntries(Anchor(), items));
}

void TMenuTreeEditor::NewChildEntries(const std::vector<TTreeItem>& items) {
  if (items.empty()) return;
  ChooseOnly(EditedTree.AddChildEntries(Anchor(), items));
}

bool TMenuTreeEditor::Delete() {
  // The check comes first, so a refused delete leaves the choice as it was.
  if (!EditedTree.CanDelete(ChosenEntries)) return false;
  TMenuTreeNode* next = EditedTree.DeleteEntries(ChosenEntries);
  ChooseOnly(next);
  return true;
}

bool TMenuTreeEditor::MoveUp() { return EditedTree.MoveUp(ChosenEntries); }
bool TMenuTreeEditor::MoveDown() { return EditedTree.MoveDown(ChosenEntries); }
bool TMenuTreeEditor::MoveRight() { return EditedTree.MoveRight(ChosenEntries); }
bool TMenuTreeEditor::MoveLeft() { return EditedTree.MoveLeft(ChosenEntries); }

bool TMenuTreeEditor::Rename(TMenuTreeNode* node, const std::string& text) {
  // Renaming needs exactly one chosen entry; `node` is passed to the tree without being compared
  // with that entry.
  if (ChosenEntries.size() != 1) return false;
  return EditedTree.RenameEntry(node, text);
}

}  // namespace zindora
