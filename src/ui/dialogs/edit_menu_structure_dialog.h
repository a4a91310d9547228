#pragma once
#include <QDialog>
#include <QHash>
#include <optional>
#include <vector>

#include "core/dialogs/menu_tree_editor.h"

class QAction;
class QLabel;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace zindora {

class TdlgNewMenuStructureItem;

// The tree dialog of a menu structure ("Menüstruktur bearbeiten"): the outline as a tree whose
// texts are edited in place, the chosen entry's page above it, and the operations as the tree's
// context menu and as round buttons beside it ("+", "+»", "-" and the arrow pad, each shown only
// when its operation is open).
class TdlgEditMenuStructure : public QDialog {
  Q_OBJECT
 public:
  explicit TdlgEditMenuStructure(QWidget* parent = nullptr);

  // Shows the dialog modally on the outline, new entries linking to one of `pages`; the outline
  // after OK, nothing after Cancel. The dialog's tree is empty again afterwards.
  std::optional<TMenuTree> Edit(TMenuTree tree, std::vector<TPageInfo*> pages);

  TdlgNewMenuStructureItem& NewItemDialog();
  // The tree entry that shows this outline entry.
  QTreeWidgetItem* ItemOf(const TMenuTreeNode* node) const { return Items.value(node); }
  const TMenuTreeEditor& Editor() const { return TreeEditor; }

  QTreeWidget* tvMenuStructure = nullptr;
  QLabel* lPageName = nullptr;
  QPushButton* btnNew = nullptr;
  QPushButton* btnNewChild = nullptr;
  QPushButton* btnDelete = nullptr;
  QToolButton* btnUp = nullptr;
  QToolButton* btnDown = nullptr;
  QToolButton* btnLeft = nullptr;
  QToolButton* btnRight = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;
  QAction* aNodeNew = nullptr;
  QAction* aNodeNewChild = nullptr;
  QAction* aNodeDelete = nullptr;
  QAction* aNodeUp = nullptr;
  QAction* aNodeDown = nullptr;
  QAction* aNodeRight = nullptr;
  QAction* aNodeLeft = nullptr;

 private:
  void ShowTree();
  // The label and the operations follow the choice.
  void TreeRefresh();
  // The user changed the choice in the tree.
  void ReadChoice();
  void AddNew(bool child);
  void Operate(bool (TMenuTreeEditor::*operation)());

  TMenuTreeEditor TreeEditor;
  std::vector<TPageInfo*> Pages;
  QHash<const TMenuTreeNode*, QTreeWidgetItem*> Items;
  TdlgNewMenuStructureItem* NewItemWindow = nullptr;
  bool Showing = false;
};

}  // namespace zindora
