/*
 * Builds the bar values dialog and mirrors a TBarValuesEditor on screen. The editor holds the
 * values, the chosen entry and the open group's fields. Each button handler calls one editor
 * operation and then redraws through ShowList and ShowGroup. Edit replaces the editor with one
 * built on the given values, switches the value row between the number field and the time picker
 * by value type, and runs the dialog modally. ReadGroup copies the group's controls into the
 * editor's fields before GroupOk acts on them.
 */
#include "ui/dialogs/bar_chart_data_dialog.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "ui/dialogs/dialog_parts.h"
#include "ui/inspector/color_box.h"

namespace zindora {

// The constructor builds an empty number-valued editor so the signal handlers always have one to
// call; Edit replaces it before each showing.
TdlgBarChartData::TdlgBarChartData(QWidget* parent)
    : QDialog(parent), Editor(std::make_unique<TBarValuesEditor>(std::vector<TWBarChartDataItem>{}, cvtNumber,
                                                                 TFormatSettings{})) {
  setObjectName(QStringLiteral("dlgBarChartData"));
  setWindowTitle(QStringLiteral("Datenfelder für Balkendiagramm bearbeiten"));
  auto* layout = new QVBoxLayout(this);

  auto* group = new QFormLayout;
  // AddItemListParts builds the list, arrows, command buttons and the edit group around `group`;
  // the rows added to `group` below still appear in the group box, and the part pointers are
  // copied into the named members.
  Parts = AddItemListParts(this, layout, "lbItems", "btnAdd", "Hinzufügen", "gbEditItem", "Datenfelder bearbeiten", group);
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
  group->addRow(QStringLiteral("Text"), edText);
  edValue = new QLineEdit(gbEditItem);
  edValue->setObjectName(QStringLiteral("edValue"));
  // The time picker and the milliseconds field share one row widget, so Edit can hide or show both
  // through teTime's parent.
  auto* timeRow = new QWidget(gbEditItem);
  auto* timeLayout = new QHBoxLayout(timeRow);
  timeLayout->setContentsMargins(0, 0, 0, 0);
  teTime = new QTimeEdit(timeRow);
  teTime->setObjectName(QStringLiteral("teTime"));
  teTime->setDisplayFormat(QStringLiteral("HH:mm:ss"));
  seMilliseconds = new QSpinBox(timeRow);
  seMilliseconds->setObjectName(QStringLiteral("seMilliseconds"));
  // The range 0..999 covers the milliseconds part of the editor's Time, which the HH:mm:ss picker
  // cannot show.
  seMilliseconds->setRange(0, 999);
  timeLayout->addWidget(teTime);
  timeLayout->addWidget(seMilliseconds);
  auto* valueRow = new QWidget(gbEditItem);
  auto* valueLayout = new QHBoxLayout(valueRow);
  valueLayout->setContentsMargins(0, 0, 0, 0);
  valueLayout->addWidget(edValue);
  valueLayout->addWidget(timeRow);
  lbValue = new QLabel(QStringLiteral("Wert"), gbEditItem);
  group->addRow(lbValue, valueRow);
  cbColor = new TColorBox(gbEditItem);
  cbColor->setObjectName(QStringLiteral("cbColor"));
  group->addRow(QStringLiteral("Farbe"), cbColor);

  AddDialogButtons(this, layout, btnOK, btnCancel);

  // Selecting a row only tells the editor; ShowTexts blocks the list's signals, so redrawing the
  // list does not call back here.
  connect(lbItems, &QListWidget::currentRowChanged, this, [this](int row) { Editor->List.Choose(row); });
  // The arrows redraw the list only when the editor reports that the chosen entry moved.
  Parts.ConnectArrows(this, [this](int delta) { return Editor->List.MoveChosen(delta); }, [this] { ShowList(); });
  connect(btnAdd, &QPushButton::clicked, this, [this] {
    Editor->Add();
    ShowGroup();
    edText->setFocus();
  });
  connect(btnChange, &QPushButton::clicked, this, [this] {
    // Change and Delete redraw only when the editor reports that it acted.
    if (Editor->Change()) ShowGroup();
  });
  connect(btnDelete, &QPushButton::clicked, this, [this] {
    if (Editor->Delete()) ShowList();
  });
  connect(btnGroupOK, &QPushButton::clicked, this, [this] {
    // ReadGroup runs first so the editor holds what was typed when GroupOk acts on it; ShowList
    // then shows the new values before ShowGroup closes the group.
    ReadGroup();
    Editor->GroupOk();
    ShowList();
    ShowGroup();
    btnAdd->setFocus();
  });
  connect(btnGroupCancel, &QPushButton::clicked, this, [this] {
    // Cancel skips ReadGroup, so nothing typed in the group reaches the editor.
    Editor->GroupCancel();
    ShowGroup();
    btnAdd->setFocus();
  });
}

std::optional<std::vector<TWBarChartDataItem>> TdlgBarChartData::Edit(std::vector<TWBarChartDataItem> values,
                                                                      TChartValueType valueType,
                                                                      TFormatSettings format) {
  // Each showing gets a fresh editor, so nothing from a cancelled showing carries over.
  Editor = std::make_unique<TBarValuesEditor>(std::move(values), valueType, format);
  const bool times = valueType == cvtTime;
  edValue->setVisible(!times);
  // cvtTime hides the number field and shows the time row; every other value type does the
  // reverse.
  teTime->parentWidget()->setVisible(times);
  ShowList();
  ShowGroup();
  btnAdd->setFocus();
  // Any result other than Accepted, closing the window included, gives nothing.
  if (exec() != QDialog::Accepted) return std::nullopt;
  return Editor->Values();
}

void TdlgBarChartData::ShowList() {
  std::vector<std::string> texts;
  for (const TWBarChartDataItem& value : Editor->Values()) texts.push_back(value.WText);
  // The list shows only each value's text; Chosen may be -1, leaving no row current.
  Parts.ShowTexts(texts, Editor->List.Chosen());
}

void TdlgBarChartData::ShowGroup() {
  const bool open = Editor->GroupOpen();
  // btnOK is hidden with the three command buttons while the group is open, so the dialog cannot
  // be accepted mid-edit.
  Parts.ShowGroup(open, {btnOK});
  // A closed group keeps its old contents, hidden.
  if (!open) return;
  edText->setText(QText(Editor->Text));
  edValue->setText(QText(Editor->ValueText));
  teTime->setTime(QTime(Editor->Time.Hours, Editor->Time.Minutes, Editor->Time.Seconds));
  seMilliseconds->setValue(Editor->Time.Milliseconds);
  cbColor->SetColor(Editor->Color);
}

void TdlgBarChartData::ReadGroup() {
  Editor->Text = StdText(edText->text());
  Editor->ValueText = StdText(edValue->text());
  const QTime time = teTime->time();
  // The time is read back as hour, minute and second from the picker plus milliseconds from the
  // spin box, the same split ShowGroup used.
  Editor->Time = {time.hour(), time.minute(), time.second(), seMilliseconds->value()};
  Editor->Color = cbColor->Color();
}

}  // namespace zindora
