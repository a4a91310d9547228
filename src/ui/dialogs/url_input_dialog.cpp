/*
 * Builds the link dialog as an instance that can be asked more than once. The constructor lays out
 * the empty address field, the two target buttons and the button row. The instance Ask resets the
 * field and the target before each modal run, so a run never starts with the previous answer. The
 * static Ask wraps this in a temporary dialog, and Choice reads the trimmed address and the
 * target.
 */
#include "ui/dialogs/url_input_dialog.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/dialogs/dialog_parts.h"

namespace zindora {

TfmURLInput::TfmURLInput(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fmURLInput"));
  setWindowTitle(QStringLiteral("URL-Eingabe"));
  auto* layout = new QVBoxLayout(this);
  auto* address = new QFormLayout;
  leURL = new QLineEdit(this);
  leURL->setObjectName(QStringLiteral("leURL"));
  address->addRow(QStringLiteral("Adresse:"), leURL);
  layout->addLayout(address);
  auto* target = new QGroupBox(QStringLiteral("Zielfenster"), this);
  target->setObjectName(QStringLiteral("rgTarget"));
  auto* targets = new QVBoxLayout(target);
  rbCurrentWindow = new QRadioButton(QStringLiteral("Aktuelles Fenster"), target);
  rbCurrentWindow->setObjectName(QStringLiteral("rbCurrentWindow"));
  rbNewWindow = new QRadioButton(QStringLiteral("Neues Fenster"), target);
  rbNewWindow->setObjectName(QStringLiteral("rbNewWindow"));
  targets->addWidget(rbCurrentWindow);
  targets->addWidget(rbNewWindow);
  layout->addWidget(target);
  // AddDialogButtons fills btnOK and btnCancel, which must exist before setDefault below.
  AddDialogButtons(this, layout, btnOK, btnCancel);
  // Enter in the address field then accepts the dialog.
  btnOK->setDefault(true);
  resize(360, 160);
}

std::optional<TfmURLInput::TLink> TfmURLInput::Ask() {
  // Each run starts again from the example address, fully selected, with the current window
  // checked.
  leURL->setText(QStringLiteral("http://www.example.com/"));
  leURL->selectAll();
  leURL->setFocus();
  rbCurrentWindow->setChecked(true);
  if (exec() != QDialog::Accepted) return std::nullopt;
  return Choice();
}

std::optional<TfmURLInput::TLink> TfmURLInput::Ask(QWidget* parent) {
  TfmURLInput dialog(parent);
  return dialog.Ask();
}

TfmURLInput::TLink TfmURLInput::Choice() const {
  // A checked new-window button gives the blank target, otherwise self.
  return {StdText(leURL->text().trimmed()), rbNewWindow->isChecked() ? TLinkTarget::blank : TLinkTarget::self};
}

}  // namespace zindora
