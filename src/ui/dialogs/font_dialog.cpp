/*
 * Edits an ordered font list through TFontListEditor, which holds the fonts, the chosen entry and
 * whether the edit group is open. AddItemListParts builds the shared list, arrows,
 * Neu/Ändern/Löschen buttons and the group box. The group then gets three radio options, each with
 * its own control. Button handlers call the editor and redraw with ShowList and ShowGroup; the
 * group's controls reach the editor only through ReadGroup, before GroupOk.
 */
#include "ui/dialogs/font_dialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/components/rect_text_object.h"
#include "core/ports/ui_port.h"
#include "ui/dialogs/dialog_parts.h"

namespace zindora {

TfmFontDialog::TfmFontDialog(const std::vector<std::string>& installedFonts, TUiPort& ui, QWidget* parent)
    : QDialog(parent), Editor(installedFonts), Ui(ui) {
  setObjectName(QStringLiteral("fmFontDialog"));
  auto* layout = new QVBoxLayout(this);
  auto* group = new QVBoxLayout;
  // The parts are copied into named fields so that they can be reached by name.
  Parts = AddItemListParts(this, layout, "lbFontNames", "btnNew", "Neu", "gbEditFont", "Schrift bearbeiten", group);
  lbFontNames = Parts.List;
  btnUp = Parts.Up;
  btnDown = Parts.Down;
  btnNew = Parts.Add;
  btnChange = Parts.Change;
  btnDelete = Parts.Delete;
  gbEditFont = Parts.Group;
  btnGroupOK = Parts.GroupOk;
  btnGroupCancel = Parts.GroupCancel;
  rbGeneric = new QRadioButton(QStringLiteral("Generische Schriftfamilie"), gbEditFont);
  rbGeneric->setObjectName(QStringLiteral("rbGeneric"));
  cbGeneric = new QComboBox(gbEditFont);
  cbGeneric->setObjectName(QStringLiteral("cbGeneric"));
  for (const std::string& entry : GenericFontFamilyEntries()) cbGeneric->addItem(QText(entry));
  rbSystem = new QRadioButton(QStringLiteral("Ausgewählte System-Schrift"), gbEditFont);
  rbSystem->setObjectName(QStringLiteral("rbSystem"));
  cbSystem = new QComboBox(gbEditFont);
  cbSystem->setObjectName(QStringLiteral("cbSystem"));
  // Filled from the editor's installed fonts, so a combo index matches SystemIndex.
  for (const std::string& font : Editor.InstalledFonts()) cbSystem->addItem(QText(font));
  lbSample = new QLabel(QStringLiteral("ABC abc 123"), gbEditFont);
  lbSample->setObjectName(QStringLiteral("lbSample"));
  rbOther = new QRadioButton(QStringLiteral("Sonstige Schrift"), gbEditFont);
  rbOther->setObjectName(QStringLiteral("rbOther"));
  edOther = new QLineEdit(gbEditFont);
  edOther->setObjectName(QStringLiteral("edOther"));
  for (QWidget* control : {static_cast<QWidget*>(rbGeneric), static_cast<QWidget*>(cbGeneric),
                           static_cast<QWidget*>(rbSystem), static_cast<QWidget*>(cbSystem),
                           static_cast<QWidget*>(lbSample), static_cast<QWidget*>(rbOther),
                           static_cast<QWidget*>(edOther)})
    group->addWidget(control);

  AddDialogButtons(this, layout, btnOK, btnCancel);

  connect(lbFontNames, &QListWidget::currentRowChanged, this, [this](int row) {
    // While the group is open, moving in the list does not change the chosen entry.
    if (!Editor.GroupOpen()) Editor.List.Choose(row);
  });
  // The arrows move the chosen entry by `delta` through the editor, and the second callback
  // redraws the list.
  Parts.ConnectArrows(this, [this](int delta) { return Editor.List.MoveChosen(delta); }, [this] { ShowList(); });
  connect(btnNew, &QPushButton::clicked, this, [this] {
    Editor.New();
    ShowList();
    ShowGroup();
    rbGeneric->setFocus();
  });
  connect(btnChange, &QPushButton::clicked, this, [this] {
    // If the editor refuses, the group stays as it was.
    if (!Editor.Change()) return;
    ShowGroup();
  });
  connect(btnDelete, &QPushButton::clicked, this, [this] {
    const std::string question = Editor.DeleteQuestion();
    // An empty question means there is nothing to delete; only a Yes answer deletes.
    if (question.empty() || Ui.Ask(question, TMsgIcon::Question, TMsgButtons::YesNo) != TMsgAnswer::Yes) return;
    Editor.Delete();
    ShowList();
  });
  for (QRadioButton* option : {rbGeneric, rbSystem, rbOther})
    connect(option, &QRadioButton::toggled, this, [this] { ShowOption(); });
  connect(cbSystem, &QComboBox::currentTextChanged, this, &TfmFontDialog::ShowSample);
  connect(btnGroupOK, &QPushButton::clicked, this, [this] {
    // ReadGroup comes first so that GroupOk judges the controls' values. The list and group are
    // redrawn whether or not a warning was shown.
    ReadGroup();
    const std::string message = Editor.GroupOk();
    if (!message.empty()) {
      Ui.Beep();
      Ui.ShowMessage(message, TMsgIcon::Warning, "");
    }
    ShowList();
    ShowGroup();
    btnNew->setFocus();
  });
  connect(btnGroupCancel, &QPushButton::clicked, this, [this] {
    // The group's edits are dropped.
    Editor.GroupCancel();
    ShowGroup();
    btnNew->setFocus();
  });
}

std::optional<std::vector<std::string>> TfmFontDialog::Edit(const std::string& caption,
                                                           std::vector<std::string> fonts) {
  setWindowTitle(QText(caption));
  Editor.SetFonts(std::move(fonts));
  ShowList();
  ShowGroup();
  if (exec() != QDialog::Accepted) return std::nullopt;
  return Editor.Fonts();
}

void TfmFontDialog::ShowList() { Parts.ShowTexts(Editor.Fonts(), Editor.List.Chosen()); }

void TfmFontDialog::ShowGroup() {
  const bool open = Editor.GroupOpen();
  Parts.ShowGroup(open, {btnOK, btnCancel});
  if (!open) return;
  {
    // Signals are blocked so that ShowOption does not run while the buttons are half set; it runs
    // once at the end.
    const QSignalBlocker blockGeneric(rbGeneric), blockSystem(rbSystem), blockOther(rbOther);
    rbGeneric->setChecked(Editor.Option == TFontOption::Generic);
    rbSystem->setChecked(Editor.Option == TFontOption::System);
    rbOther->setChecked(Editor.Option == TFontOption::Other);
  }
  cbGeneric->setCurrentIndex(Editor.GenericIndex);
  // With no installed fonts, the index is -1 and the combo shows nothing.
  cbSystem->setCurrentIndex(Editor.InstalledFonts().empty() ? -1 : Editor.SystemIndex);
  // Called directly, because setCurrentIndex emits no currentTextChanged when the text stays the
  // same.
  ShowSample(cbSystem->currentText());
  edOther->setText(QText(Editor.OtherText));
  ShowOption();
}

void TfmFontDialog::ShowSample(const QString& font) {
  QFont sample = lbSample->font();
  sample.setFamily(font);
  lbSample->setFont(sample);
}

void TfmFontDialog::ShowOption() {
  // Only the control of the checked option is shown.
  cbGeneric->setVisible(rbGeneric->isChecked());
  cbSystem->setVisible(rbSystem->isChecked());
  lbSample->setVisible(rbSystem->isChecked());
  edOther->setVisible(rbOther->isChecked());
}

void TfmFontDialog::ReadGroup() {
  // If neither System nor Other is checked, the entry counts as Generic.
  Editor.Option = rbSystem->isChecked() ? TFontOption::System
                  : rbOther->isChecked() ? TFontOption::Other
                                         : TFontOption::Generic;
  Editor.GenericIndex = cbGeneric->currentIndex();
  Editor.SystemIndex = cbSystem->currentIndex();
  Editor.OtherText = StdText(edOther->text());
}

}  // namespace zindora
