#include "core/dialogs/menu_tree_editor.h"

#include <algorithm>
#include <utility>

#include "core/model/project_info.h"

namespace zindora {

TMenuTreeEditor::TMenuTreeEditor(TMenuTree tree) : FTree(std::move(tree)) {}

TMenuTree TMenuTreeEditor::Take() {
  TMenuTree tree = std::move(FTree);
  FTree = TMenuTree();
  FFocused = nullptr;
  FChosen.clear();
  return tree;
}

void TMenuTreeEditor::Choose(TMenuTreeNode* focused, const std::vector<const TMenuTreeNode*>& chosen) {
  FFocused = FTree.Contains(focused) ? focused : nullptr;
  FChosen = FTree.ChosenSiblings(FFocused, chosen);
}

void TMenuTreeEditor::ChooseOnly(TMenuTreeNode* node) { Choose(node, {node}); }

TMenuTreeNode* TMenuTreeEditor::Anchor() const {
  if (FChosen.empty()) return nullptr;
  return std::find(FChosen.begin(), FChosen.end(), FFocused) != FChosen.end() ? FFocused : FChosen.front();
}

TMenuTreeEditor::TActions TMenuTreeEditor::Actions() const {
  TActions actions;
  if (FChosen.empty()) return actions;
  const TMenuTreeNode* shown = Anchor();
  if (shown->PageInfo) actions.PageName = shown->PageInfo->Name;
  actions.Up = FTree.CanMoveUp(FChosen);
  actions.Down = FTree.CanMoveDown(FChosen);
  actions.Right = FTree.CanMoveRight(FChosen);
  actions.Left = FTree.CanMoveLeft(FChosen);
  actions.Delete = FTree.CanDelete(FChosen);
  actions.NewChildInFront = true;
  return actions;
}

void TMenuTreeEditor::NewEntries(const std::vector<TTreeItem>& items) {
  if (items.empty()) return;
  ChooseOnly(FTree.AddEntries(Anchor(), items));
}

void TMenuTreeEditor::NewChildEntries(const std::vector<TTreeItem>& items) {
  if (items.empty()) return;
  ChooseOnly(FTree.AddChildEntries(Anchor(), items));
}

bool TMenuTreeEditor::Delete() {
  if (!FTree.CanDelete(FChosen)) return false;
  TMenuTreeNode* next = FTree.DeleteEntries(FChosen);
  ChooseOnly(next);
  return true;
}

bool TMenuTreeEditor::MoveUp() { return FTree.MoveUp(FChosen); }
bool TMenuTreeEditor::MoveDown() { return FTree.MoveDown(FChosen); }
bool TMenuTreeEditor::MoveRight() { return FTree.MoveRight(FChosen); }
bool TMenuTreeEditor::MoveLeft() { return FTree.MoveLeft(FChosen); }

bool TMenuTreeEditor::Rename(TMenuTreeNode* node, const std::string& text) {
  if (FChosen.size() != 1) return false;
  return FTree.RenameEntry(node, text);
}

}  // namespace zindora
