#include "ui/dialogs/radio_options_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/dialogs/dialog_parts.h"

namespace zindora {

TdlgEditItem2::TdlgEditItem2(QWidget* parent)
    : QDialog(parent), Editor(std::make_unique<TRadioOptionsEditor>(std::vector<TWRadioGroupItem>{})) {
  setObjectName(QStringLiteral("dlgEditItem2"));
  setWindowTitle(QStringLiteral("Einträge bearbeiten"));
  auto* layout = new QVBoxLayout(this);

  auto* listRow = new QHBoxLayout;
  lbItems = new QListWidget(this);
  lbItems->setObjectName(QStringLiteral("lbItems"));
  listRow->addWidget(lbItems, 1);
  auto* arrows = new QVBoxLayout;
  btnUp = ArrowButton(this, "btnUp", Qt::UpArrow);
  btnDown = ArrowButton(this, "btnDown", Qt::DownArrow);
  arrows->addWidget(btnUp);
  arrows->addWidget(btnDown);
  arrows->addStretch();
  listRow->addLayout(arrows);
  layout->addLayout(listRow);

  auto* commands = new QHBoxLayout;
  btnAdd = NamedButton(this, "btnAdd", "Hinzufügen");
  btnChange = NamedButton(this, "btnChange", "Ändern");
  btnDelete = NamedButton(this, "btnDelete", "Löschen");
  commands->addWidget(btnAdd);
  commands->addWidget(btnChange);
  commands->addWidget(btnDelete);
  commands->addStretch();
  layout->addLayout(commands);

  gbEditItem = new QGroupBox(QStringLiteral("Optionsfeld bearbeiten"), this);
  gbEditItem->setObjectName(QStringLiteral("gbEditItem"));
  auto* group = new QFormLayout(gbEditItem);
  edText = new QLineEdit(gbEditItem);
  edText->setObjectName(QStringLiteral("edText"));
  edValue = new QLineEdit(gbEditItem);
  edValue->setObjectName(QStringLiteral("edValue"));
  cbDisabled = new QCheckBox(QStringLiteral("Gesperrt"), gbEditItem);
  cbDisabled->setObjectName(QStringLiteral("cbDisabled"));
  cbSelected = new QCheckBox(QStringLiteral("Ausgewählt"), gbEditItem);
  cbSelected->setObjectName(QStringLiteral("cbSelected"));
  group->addRow(QStringLiteral("Text"), edText);
  group->addRow(QStringLiteral("Wert"), edValue);
  group->addRow(cbDisabled);
  group->addRow(cbSelected);
  auto* groupButtons = new QHBoxLayout;
  groupButtons->addStretch();
  btnGroupOK = NamedButton(gbEditItem, "btnGroupOK", "OK");
  btnGroupCancel = NamedButton(gbEditItem, "btnGroupCancel", "Abbrechen");
  groupButtons->addWidget(btnGroupOK);
  groupButtons->addWidget(btnGroupCancel);
  group->addRow(groupButtons);
  layout->addWidget(gbEditItem);

  AddDialogButtons(this, layout, btnOK, btnCancel);

  connect(lbItems, &QListWidget::currentRowChanged, this, [this](int row) { Editor->List.Choose(row); });
  connect(btnUp, &QToolButton::clicked, this, [this] {
    if (Editor->List.MoveChosen(-1)) ShowList();
  });
  connect(btnDown, &QToolButton::clicked, this, [this] {
    if (Editor->List.MoveChosen(+1)) ShowList();
  });
  connect(btnAdd, &QPushButton::clicked, this, [this] {
    Editor->Add();
    ShowGroup();
    edText->setFocus();
  });
  connect(btnChange, &QPushButton::clicked, this, [this] {
    if (Editor->Change()) ShowGroup();
  });
  connect(btnDelete, &QPushButton::clicked, this, [this] {
    if (Editor->Delete()) ShowList();
  });
  connect(btnGroupOK, &QPushButton::clicked, this, [this] {
    Editor->Text = StdText(edText->text());
    Editor->Value = StdText(edValue->text());
    Editor->Disabled = cbDisabled->isChecked();
    Editor->Selected = cbSelected->isChecked();
    Editor->GroupOk();
    ShowList();
    ShowGroup();
    btnAdd->setFocus();
  });
  connect(btnGroupCancel, &QPushButton::clicked, this, [this] {
    Editor->GroupCancel();
    ShowGroup();
    btnAdd->setFocus();
  });
}

std::optional<std::vector<TWRadioGroupItem>> TdlgEditItem2::Edit(std::vector<TWRadioGroupItem> options) {
  Editor = std::make_unique<TRadioOptionsEditor>(std::move(options));
  ShowList();
  ShowGroup();
  btnAdd->setFocus();
  if (exec() != QDialog::Accepted) return std::nullopt;
  return Editor->Options();
}

void TdlgEditItem2::ShowList() {
  const QSignalBlocker block(lbItems);
  lbItems->clear();
  for (const TWRadioGroupItem& option : Editor->Options()) lbItems->addItem(QText(option.WText));
  lbItems->setCurrentRow(Editor->List.Chosen());
}

void TdlgEditItem2::ShowGroup() {
  const bool open = Editor->GroupOpen();
  gbEditItem->setVisible(open);
  lbItems->setEnabled(!open);
  for (QWidget* button : {static_cast<QWidget*>(btnAdd), static_cast<QWidget*>(btnChange),
                          static_cast<QWidget*>(btnDelete), static_cast<QWidget*>(btnCancel)})
    button->setVisible(!open);
  if (!open) return;
  edText->setText(QText(Editor->Text));
  edValue->setText(QText(Editor->Value));
  cbDisabled->setChecked(Editor->Disabled);
  cbSelected->setChecked(Editor->Selected);
}

}  // namespace zindora
