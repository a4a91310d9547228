/*
 * Builds the date dialog and round-trips one flag: Edit checks "Datum" as given, runs the dialog
 * modally, and returns the box's state only after OK.
 */
#include "ui/dialogs/date_dialog.h"

#include <QCheckBox>
#include <QVBoxLayout>

#include "ui/dialogs/dialog_parts.h"

namespace zindora {

TdlgEditDate::TdlgEditDate(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("dlgEditDate"));
  auto* layout = new QVBoxLayout(this);
  cbDate = new QCheckBox(QStringLiteral("Datum"), this);
  cbDate->setObjectName(QStringLiteral("cbDate"));
  cbTime = new QCheckBox(QStringLiteral("Zeit"), this);
  cbTime->setObjectName(QStringLiteral("cbTime"));
  // "Zeit" is made and named but hidden; Edit neither sets nor reads it.
  cbTime->hide();
  layout->addWidget(cbDate);
  layout->addWidget(cbTime);
  AddDialogButtons(this, layout, btnOK, btnCancel);
}

std::optional<bool> TdlgEditDate::Edit(bool dated) {
  cbDate->setChecked(dated);
  if (exec() != QDialog::Accepted) return std::nullopt;
  return cbDate->isChecked();
}

}  // namespace zindora
