/*
 * Builds the link dialog: an address field pre-filled and selected, and two radio buttons for the
 * target window with the current one checked. Ask makes a dialog on the stack, runs it modally and
 * reads Choice only after OK. Choice maps a checked new-window button to the blank target and
 * anything else to self.
 */
#include "ui/dialogs/url_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zindora {

TfmURLInput::TfmURLInput(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fmURLInput"));
  setWindowTitle(QStringLiteral("URL-Eingabe"));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  leURL = new QLineEdit(QStringLiteral("http://www.beispiel.de/"), this);
  leURL->setObjectName(QStringLiteral("leURL"));
  // Selecting the example address lets the first keystroke replace it.
  leURL->selectAll();
  form->addRow(QStringLiteral("Adresse:"), leURL);
  layout->addLayout(form);
  auto* target = new QGroupBox(QStringLiteral("Zielfenster"), this);
  auto* targets = new QVBoxLayout(target);
  rbCurrentWindow = new QRadioButton(QStringLiteral("Aktuelles Fenster"), target);
  rbCurrentWindow->setObjectName(QStringLiteral("rbCurrentWindow"));
  // The buttons share a parent and exclude each other, so checking one here means exactly one is
  // checked from the start.
  rbCurrentWindow->setChecked(true);
  rbNewWindow = new QRadioButton(QStringLiteral("Neues Fenster"), target);
  rbNewWindow->setObjectName(QStringLiteral("rbNewWindow"));
  targets->addWidget(rbCurrentWindow);
  targets->addWidget(rbNewWindow);
  layout->addWidget(target);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

TfmURLInput::TChoice TfmURLInput::Choice() const {
  return {leURL->text().trimmed().toStdString(), rbNewWindow->isChecked() ? TLinkTarget::blank : TLinkTarget::self};
}

std::optional<TfmURLInput::TChoice> TfmURLInput::Ask(QWidget* parent) {
  TfmURLInput dialog(parent);
  // Choice is read while the dialog still exists, and only on acceptance.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Choice();
}

}  // namespace zindora
