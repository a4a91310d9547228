/*
 * Builds the widgets the property dialogs share and wires their standard behaviour: named buttons,
 * arrow pairs, the OK and cancel row, and the item-list block. Every widget gets an object name so
 * it can be found by name, and push buttons are not auto-default. TItemListParts switches between
 * browsing the list and editing one entry, refills the list without emitting signals, and connects
 * the arrows to a move callback that decides whether to redraw.
 */
#include "ui/dialogs/dialog_parts.h"

#include <QBoxLayout>
#include <QDialog>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

namespace zindora {

QToolButton* ArrowButton(QWidget* parent, const char* name, Qt::ArrowType arrow) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setArrowType(arrow);
  return button;
}

void AddArrowButtons(QWidget* parent, QBoxLayout* column, QToolButton*& up, QToolButton*& down, const char* upName,
                     const char* downName) {
  up = ArrowButton(parent, upName, Qt::UpArrow);
  down = ArrowButton(parent, downName, Qt::DownArrow);
  column->addWidget(up);
  column->addWidget(down);
}

QPushButton* NamedButton(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  // With autoDefault off, focus on this button does not make it the dialog's default for Enter.
  button->setAutoDefault(false);
  return button;
}

void AddDialogButtons(QDialog* dialog, QBoxLayout* layout, QPushButton*& ok, QPushButton*& cancel,
                      const char* cancelCaption) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  ok = NamedButton(dialog, "btnOK", "OK");
  cancel = NamedButton(dialog, "btnCancel", cancelCaption);
  row->addWidget(ok);
  row->addWidget(cancel);
  layout->addLayout(row);
  // OK accepts and cancel rejects, the result the Edit methods test after exec.
  QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
}

TItemListParts AddItemListParts(QDialog* dialog, QBoxLayout* layout, const char* listName, const char* addName,
                                const char* addCaption, const char* groupName, const char* groupCaption,
                                QLayout* groupContent) {
  TItemListParts parts;
  auto* listRow = new QHBoxLayout;
  // The list takes the row's stretch; the stretch after the arrows keeps them at the top of their
  // column.
  parts.List = new QListWidget(dialog);
  parts.List->setObjectName(QString::fromLatin1(listName));
  listRow->addWidget(parts.List, 1);
  auto* arrows = new QVBoxLayout;
  AddArrowButtons(dialog, arrows, parts.Up, parts.Down);
  arrows->addStretch();
  listRow->addLayout(arrows);
  layout->addLayout(listRow);

  auto* commands = new QHBoxLayout;
  parts.Add = NamedButton(dialog, addName, addCaption);
  parts.Change = NamedButton(dialog, "btnChange", "Ändern");
  parts.Delete = NamedButton(dialog, "btnDelete", "Löschen");
  commands->addWidget(parts.Add);
  commands->addWidget(parts.Change);
  commands->addWidget(parts.Delete);
  commands->addStretch();
  layout->addLayout(commands);

  parts.Group = new QGroupBox(QString::fromUtf8(groupCaption), dialog);
  parts.Group->setObjectName(QString::fromLatin1(groupName));
  auto* group = new QVBoxLayout(parts.Group);
  // groupContent sits above the group's own OK/Abbrechen row; the caller may keep adding rows to
  // it afterwards.
  group->addLayout(groupContent);
  auto* groupButtons = new QHBoxLayout;
  groupButtons->addStretch();
  // The group's buttons belong to the group box, so they hide and show with it.
  parts.GroupOk = NamedButton(parts.Group, "btnGroupOK", "OK");
  parts.GroupCancel = NamedButton(parts.Group, "btnGroupCancel", "Abbrechen");
  groupButtons->addWidget(parts.GroupOk);
  groupButtons->addWidget(parts.GroupCancel);
  group->addLayout(groupButtons);
  layout->addWidget(parts.Group);
  return parts;
}

void TItemListParts::ShowGroup(bool open, std::initializer_list<QWidget*> alsoHidden) const {
  Group->setVisible(open);
  // An open group disables the list so the chosen entry cannot change mid-edit; alsoHidden takes
  // the same visibility as the three command buttons.
  List->setEnabled(!open);
  for (QWidget* button : {static_cast<QWidget*>(Add), static_cast<QWidget*>(Change), static_cast<QWidget*>(Delete)})
    button->setVisible(!open);
  for (QWidget* button : alsoHidden) button->setVisible(!open);
}

void TItemListParts::ShowTexts(const std::vector<std::string>& texts, int chosen) const {
  // The blocker silences the list until the method ends, so clearing (current row -1) and
  // refilling never reach a currentRowChanged handler.
  const QSignalBlocker block(List);
  List->clear();
  for (const std::string& text : texts) List->addItem(QText(text));
  // A chosen value of -1 leaves no row current.
  List->setCurrentRow(chosen);
}

void TItemListParts::ConnectArrows(QDialog* dialog, std::function<bool(int)> move, std::function<void()> shown) const {
  // Up moves by -1 and Down by +1; each handler copies move and shown, and the binding is copied
  // by an init capture because lambdas cannot capture structured bindings before C++20; shown runs
  // only when move returns true.
  for (const auto& [button, delta] : {std::pair{Up, -1}, std::pair{Down, +1}})
    QObject::connect(button, &QToolButton::clicked, dialog, [move, shown, delta = delta] {
      if (move(delta)) shown();
    });
}

}  // namespace zindora
