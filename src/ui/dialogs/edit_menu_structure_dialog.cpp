/*
 * Edits a menu outline held by TMenuTreeEditor, which keeps the tree, the focused entry and the
 * chosen entries. ShowTree rebuilds the QTreeWidget from the editor after every change, and each
 * item stores the address of the node it shows. User input flows back the other way: the selection
 * goes to Choose through ReadChoice, expanding and collapsing set the node's Expanded flag, and
 * in-place edits go through Rename. The context-menu actions and the pad buttons run an editor
 * method, then ShowTree and TreeRefresh redraw. The Showing flag marks redraws, so the signals
 * they raise are not read back as user input.
 */
#include "ui/dialogs/edit_menu_structure_dialog.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "ui/dialogs/dialog_parts.h"
#include "ui/dialogs/new_menu_structure_item_dialog.h"

namespace zindora {

namespace {

// Column 0 of each item carries its node's address under this role.
constexpr int NodeRole = Qt::UserRole;

// An item without the role data yields 0 and so a null node.
TMenuTreeNode* NodeOf(const QTreeWidgetItem* item) {
  return item ? reinterpret_cast<TMenuTreeNode*>(item->data(0, NodeRole).value<quintptr>()) : nullptr;
}

// A round button beside the tree: it keeps its place in the pad while hidden.
template <class TButton>
TButton* PadButton(TButton* button) {
  QSizePolicy policy = button->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  button->setSizePolicy(policy);
  return button;
}

}  // namespace

TdlgEditMenuStructure::TdlgEditMenuStructure(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("dlgEditMenuStructure"));
  setWindowTitle(QStringLiteral("Menüstruktur bearbeiten"));
  auto* layout = new QVBoxLayout(this);
  lPageName = new QLabel(this);
  lPageName->setObjectName(QStringLiteral("lPageName"));
  layout->addWidget(lPageName);

  auto* treeRow = new QHBoxLayout;
  tvMenuStructure = new QTreeWidget(this);
  tvMenuStructure->setObjectName(QStringLiteral("tvMenuStructure"));
  tvMenuStructure->setHeaderHidden(true);
  tvMenuStructure->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // A click on a chosen entry chooses it alone: texts are edited on a double click or F2.
  tvMenuStructure->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
  // The actions added to the tree become its context menu, in the order they are added.
  tvMenuStructure->setContextMenuPolicy(Qt::ActionsContextMenu);
  treeRow->addWidget(tvMenuStructure, 1);

  auto* pad = new QVBoxLayout;
  btnNew = PadButton(NamedButton(this, "btnNew", "+"));
  btnNewChild = PadButton(NamedButton(this, "btnNewChild", "+»"));
  btnDelete = PadButton(NamedButton(this, "btnDelete", "-"));
  for (QPushButton* button : {btnNew, btnNewChild, btnDelete}) pad->addWidget(button);
  auto* arrows = new QGridLayout;
  btnUp = PadButton(ArrowButton(this, "btnUp", Qt::UpArrow));
  btnLeft = PadButton(ArrowButton(this, "btnLeft", Qt::LeftArrow));
  btnRight = PadButton(ArrowButton(this, "btnRight", Qt::RightArrow));
  btnDown = PadButton(ArrowButton(this, "btnDown", Qt::DownArrow));
  arrows->addWidget(btnUp, 0, 1);
  arrows->addWidget(btnLeft, 1, 0);
  arrows->addWidget(btnRight, 1, 2);
  arrows->addWidget(btnDown, 2, 1);
  pad->addLayout(arrows);
  pad->addStretch();
  treeRow->addLayout(pad);
  layout->addLayout(treeRow);
  AddDialogButtons(this, layout, btnOK, btnCancel);

  // Each action is added to the tree's context menu and runs `run` when triggered.
  const auto action = [this](const char* name, const char* caption, std::function<void()> run) {
    auto* a = new QAction(QString::fromUtf8(caption), this);
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, std::move(run));
    tvMenuStructure->addAction(a);
    return a;
  };
  aNodeNew = action("aNodeNew", "Neuer Menüpount", [this] { AddNew(false); });
  aNodeNewChild = action("aNodeNewChild", "Neuer Untermenüpunkt", [this] { AddNew(true); });
  aNodeDelete = action("aNodeDelete", "Menüpunkt löschen", [this] { Operate(&TMenuTreeEditor::Delete); });
  // The separator parts the adding and deleting actions from the moves.
  auto* separator = new QAction(this);
  separator->setSeparator(true);
  tvMenuStructure->addAction(separator);
  aNodeUp = action("aNodeUp", "Nach oben verschieben", [this] { Operate(&TMenuTreeEditor::MoveUp); });
  aNodeDown = action("aNodeDown", "Nach unten verschieben", [this] { Operate(&TMenuTreeEditor::MoveDown); });
  aNodeRight = action("aNodeRight", "Nach rechts verschieben", [this] { Operate(&TMenuTreeEditor::MoveRight); });
  aNodeLeft = action("aNodeLeft", "Nach links verschieben", [this] { Operate(&TMenuTreeEditor::MoveLeft); });

  const std::pair<QAbstractButton*, QAction*> buttons[] = {{btnNew, aNodeNew}, {btnNewChild, aNodeNewChild},
                                                           {btnDelete, aNodeDelete}, {btnUp, aNodeUp},
                                                           {btnDown, aNodeDown}, {btnRight, aNodeRight},
                                                           {btnLeft, aNodeLeft}};
  // Each button only triggers its action, so the button and the menu entry run the same code.
  for (const auto& [button, a] : buttons) connect(button, &QAbstractButton::clicked, a, &QAction::trigger);

  // Both signals are read, because the current item and the selection can change independently.
  connect(tvMenuStructure, &QTreeWidget::itemSelectionChanged, this, [this] { ReadChoice(); });
  connect(tvMenuStructure, &QTreeWidget::currentItemChanged, this, [this] { ReadChoice(); });
  connect(tvMenuStructure, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
    // Expansions done by ShowTree are not recorded back into the nodes.
    if (TMenuTreeNode* node = NodeOf(item); node && !Showing) node->Expanded = true;
  });
  connect(tvMenuStructure, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) {
    if (TMenuTreeNode* node = NodeOf(item); node && !Showing) node->Expanded = false;
  });
  // Renaming in place: the entry keeps its old text unless the new one is taken.
  connect(tvMenuStructure, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int) {
    TMenuTreeNode* node = NodeOf(item);
    if (Showing || !node) return;
    // Rename may keep the old text. The item is reset to the node's text, with Showing set so this
    // setText does not re-enter the handler.
    TreeEditor.Rename(node, StdText(item->text(0)));
    Showing = true;
    item->setText(0, QText(node->Text));
    Showing = false;
  });
}

TdlgNewMenuStructureItem& TdlgEditMenuStructure::NewItemDialog() {
  // Made on first use and owned by this dialog as its Qt parent.
  if (!NewItemWindow) NewItemWindow = new TdlgNewMenuStructureItem(this);
  return *NewItemWindow;
}

std::optional<TMenuTree> TdlgEditMenuStructure::Edit(TMenuTree tree, std::vector<TPageInfo*> pages) {
  // A fresh editor per call drops the previous outline, focus and choice.
  TreeEditor = TMenuTreeEditor(std::move(tree));
  Pages = std::move(pages);
  ShowTree();
  TreeRefresh();
  tvMenuStructure->setFocus();
  const int result = exec();
  // The tree is taken out whether or not OK was pressed. The following ShowTree then empties the
  // widget, so no item keeps the address of a node in the returned tree.
  TMenuTree edited = TreeEditor.Take();
  // The page pointers are not kept beyond this call.
  Pages.clear();
  ShowTree();
  if (result != QDialog::Accepted) return std::nullopt;
  return edited;
}

void TdlgEditMenuStructure::ShowTree() {
  // Showing stays set for the whole rebuild, so clearing, inserting and selecting do not reach
  // ReadChoice or the other handlers.
  Showing = true;
  tvMenuStructure->clear();
  Items.clear();
  // A std::function lets the lambda call itself for the children.
  const std::function<void(const TMenuTreeNode&, QTreeWidgetItem*)> add = [&](const TMenuTreeNode& node,
                                                                              QTreeWidgetItem* parent) {
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tvMenuStructure);
    item->setText(0, QText(node.Text));
    item->setData(0, NodeRole, QVariant::fromValue(reinterpret_cast<quintptr>(&node)));
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    Items.insert(&node, item);
    for (const auto& child : node.Children()) add(*child, item);
  };
  for (const auto& node : TreeEditor.Tree().TopLevel()) add(*node, nullptr);
  // Once every item exists, each one takes its node's stored expansion.
  for (auto it = Items.cbegin(); it != Items.cend(); ++it) it.value()->setExpanded(it.key()->Expanded);
  if (QTreeWidgetItem* focused = ItemOf(TreeEditor.Focused()))
    tvMenuStructure->setCurrentItem(focused, 0, QItemSelectionModel::NoUpdate);
  tvMenuStructure->clearSelection();
  for (const TMenuTreeNode* node : TreeEditor.Chosen())
    if (QTreeWidgetItem* item = ItemOf(node)) item->setSelected(true);
  Showing = false;
}

void TdlgEditMenuStructure::ReadChoice() {
  if (Showing) return;
  std::vector<const TMenuTreeNode*> chosen;
  for (const QTreeWidgetItem* item : tvMenuStructure->selectedItems()) chosen.push_back(NodeOf(item));
  // The editor receives the focused node and the selected nodes, and it may narrow the choice.
  TreeEditor.Choose(NodeOf(tvMenuStructure->currentItem()), chosen);
  // Entries of other levels do not stay chosen beside the focused entry's siblings.
  if (TreeEditor.Chosen().size() != chosen.size()) {
    Showing = true;
    for (QTreeWidgetItem* item : tvMenuStructure->selectedItems())
      if (std::find(TreeEditor.Chosen().begin(), TreeEditor.Chosen().end(), NodeOf(item)) == TreeEditor.Chosen().end())
        item->setSelected(false);
    Showing = false;
  }
  TreeRefresh();
}

void TdlgEditMenuStructure::TreeRefresh() {
  // One query gives the page name and which operations are open.
  const TMenuTreeEditor::TActions actions = TreeEditor.Actions();
  lPageName->setText(QText(actions.PageName));
  const std::pair<QAction*, bool> open[] = {{aNodeUp, actions.Up},         {aNodeDown, actions.Down},
                                            {aNodeRight, actions.Right},   {aNodeLeft, actions.Left},
                                            {aNodeDelete, actions.Delete}};
  for (const auto& [a, enabled] : open) a->setEnabled(enabled);
  // Closed operations hide their buttons; PadButton keeps their room in the pad.
  btnUp->setVisible(actions.Up);
  btnDown->setVisible(actions.Down);
  btnRight->setVisible(actions.Right);
  btnLeft->setVisible(actions.Left);
  btnDelete->setVisible(actions.Delete);
  // raise puts the button on top of its siblings' stacking order.
  if (actions.NewChildInFront) btnNewChild->raise();
}

void TdlgEditMenuStructure::AddNew(bool child) {
  // Cancelling the item dialog changes nothing.
  const auto items = NewItemDialog().Ask(Pages);
  if (!items) return;
  if (child) TreeEditor.NewChildEntries(*items);
  else TreeEditor.NewEntries(*items);
  ShowTree();
  TreeRefresh();
}

void TdlgEditMenuStructure::Operate(bool (TMenuTreeEditor::*operation)()) {
  // A false result leaves the tree as it is, and it is not redrawn.
  if (!(TreeEditor.*operation)()) return;
  ShowTree();
  TreeRefresh();
}

}  // namespace zindora
