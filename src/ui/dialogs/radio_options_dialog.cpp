/*
 * Runs the radio-group options dialog over a TRadioOptionsEditor, which holds the options, the
 * chosen one and the fields of the edit group. AddItemListParts builds the list, the arrows, the
 * buttons and the group. Each button calls the editor first and then redraws the list or the group
 * from it. The group's fields reach the editor only when the group's OK is pressed. Edit replaces
 * the editor with one over the given options and returns its options after the dialog's OK.
 */
#include "ui/dialogs/radio_options_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/dialogs/dialog_parts.h"

namespace zindora {

TdlgEditItem2::TdlgEditItem2(QWidget* parent)
    : QDialog(parent), Editor(std::make_unique<TRadioOptionsEditor>(std::vector<TWRadioGroupItem>{})) {
  setObjectName(QStringLiteral("dlgEditItem2"));
  setWindowTitle(QStringLiteral("Einträge bearbeiten"));
  auto* layout = new QVBoxLayout(this);

  auto* group = new QFormLayout;
  // The shared parts provide the list, the buttons and the group; the group's form rows are added
  // below.
  Parts = AddItemListParts(this, layout, "lbItems", "btnAdd", "Hinzufügen", "gbEditItem", "Optionsfeld bearbeiten", group);
  lbItems = Parts.List;
  btnUp = Parts.Up;
  btnDown = Parts.Down;
  btnAdd = Parts.Add;
  btnChange = Parts.Change;
  btnDelete = Parts.Delete;
  gbEditItem = Parts.Group;
  btnGroupOK = Parts.GroupOk;
  btnGroupCancel = Parts.GroupCancel;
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

  AddDialogButtons(this, layout, btnOK, btnCancel);

  // The editor's chosen option follows the list's current row, including -1 for no row.
  connect(lbItems, &QListWidget::currentRowChanged, this, [this](int row) { Editor->List.Choose(row); });
  // The arrows are given the editor's move of the chosen option and the redraw of the list.
  Parts.ConnectArrows(this, [this](int delta) { return Editor->List.MoveChosen(delta); }, [this] { ShowList(); });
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
    // The widgets are copied into the editor only here. GroupOk then applies them, and the list
    // and group are redrawn from the result.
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
  std::vector<std::string> texts;
  for (const TWRadioGroupItem& option : Editor->Options()) texts.push_back(option.WText);
  Parts.ShowTexts(texts, Editor->List.Chosen());
}

void TdlgEditItem2::ShowGroup() {
  const bool open = Editor->GroupOpen();
  Parts.ShowGroup(open, {btnCancel});
  // A closed group leaves its fields as they were.
  if (!open) return;
  edText->setText(QText(Editor->Text));
  edValue->setText(QText(Editor->Value));
  cbDisabled->setChecked(Editor->Disabled);
  cbSelected->setChecked(Editor->Selected);
}

}  // namespace zindora
