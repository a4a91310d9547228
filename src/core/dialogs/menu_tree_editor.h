#pragma once
#include <string>
#include <vector>

#include "core/components/menu_tree.h"

namespace zindora {

// What the tree dialog of a menu structure ("Menüstruktur bearbeiten") decides: the outline,
// the entries chosen in it, which operations are open to them, and where each operation leaves
// the choice. The window only shows the tree and passes the user's choices and commands on.
class TMenuTreeEditor {
public:
  explicit TMenuTreeEditor(TMenuTree tree = TMenuTree());

  const TMenuTree& Tree() const { return EditedTree; }
  // Hands the outline out and leaves the editor empty (the dialog empties its tree after use).
  TMenuTree Take();

  // The user chose `chosen` (with Ctrl and Shift) while `focused` has the focus. Only siblings
  // of the focused entry can be chosen together: the others are left out.
  void Choose(TMenuTreeNode* focused, const std::vector<const TMenuTreeNode*>& chosen);
  // Only this entry is chosen (none: nothing is).
  void ChooseOnly(TMenuTreeNode* node);
  TMenuTreeNode* Focused() const { return FocusedEntry; }
  // The entries the operations work on: the chosen siblings of the focused entry, in order.
  const std::vector<TMenuTreeNode*>& Chosen() const { return ChosenEntries; }

  // What the window shows after every change of the tree or the choice.
  struct TActions {
    std::string PageName;  // the page of the focused chosen entry; empty without a choice
    bool Up = false;       // "Nach oben verschieben" and the up arrow
    bool Down = false;     // "Nach unten verschieben" and the down arrow
    bool Right = false;    // "Nach rechts verschieben" and the right arrow
    bool Left = false;     // "Nach links verschieben" and the left arrow
    bool Delete = false;   // "Menüpunkt löschen" and "-"
    bool NewChildInFront = false;  // the new-sub-entry button comes to the front
  };
  TActions Actions() const;

  // New entries from the new entry dialog, each directly after the one before: the first
  // directly after the focused entry on its level (at the end of the top level without a
  // choice). The last new entry becomes the only chosen one.
  void NewEntries(const std::vector<TTreeItem>& items);
  // The same as the last children of the focused entry (at the end of the top level without a
  // choice).
  void NewChildEntries(const std::vector<TTreeItem>& items);
  // The chosen entries go with their sub-entries; the sibling before the first of them (else its
  // parent) becomes the chosen entry.
  bool Delete();
  // The moves; the moved entries stay chosen. False (nothing changed) when the move is not open.
  bool MoveUp();
  bool MoveDown();
  bool MoveRight();
  bool MoveLeft();
  // A text edited in place: trimmed; an empty text, or more than one chosen entry, leaves the
  // old text. False when the entry keeps its text.
  bool Rename(TMenuTreeNode* node, const std::string& text);

private:
  // The chosen entry new entries go after and whose page is shown: the focused one when it is
  // chosen, else the first chosen one; none without a choice.
  TMenuTreeNode* Anchor() const;

  TMenuTree EditedTree;
  TMenuTreeNode* FocusedEntry = nullptr;
  std::vector<TMenuTreeNode*> ChosenEntries;
};

}  // namespace zindora
