/*
 * Asks for a picture file: a read-only field shows the path, and the browse button asks the UI
 * port for the system file chooser with a picture filter, writing the chosen path into the field.
 * Execute returns the field's text after OK.
 */
#include "ui/dialogs/file_open_dialog.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/ports/ui_port.h"
#include "ui/dialogs/dialog_parts.h"

namespace zindora {

namespace {

// The pictures a browser shows, and every file for the rest.
constexpr const char* kPictureFilter = "Bilder|*.png;*.jpg;*.jpeg;*.gif;*.bmp|Alle Dateien|*.*";

}  // namespace

TdlgFileOpen::TdlgFileOpen(TUiPort& ui, QWidget* parent) : QDialog(parent), Ui(ui) {
  setObjectName(QStringLiteral("dlgFileOpen"));
  auto* layout = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  edFileName = new QLineEdit(this);
  edFileName->setObjectName(QStringLiteral("edFileName"));
  // Read-only, so the path changes only through Browse.
  edFileName->setReadOnly(true);
  btnBrowse = new QToolButton(this);
  btnBrowse->setObjectName(QStringLiteral("btnBrowse"));
  btnBrowse->setText(QStringLiteral("..."));
  row->addWidget(edFileName, 1);
  row->addWidget(btnBrowse);
  layout->addLayout(row);
  AddDialogButtons(this, layout, btnOK, btnCancel);
  btnOK->setDefault(true);
  connect(btnBrowse, &QToolButton::clicked, this, [this] { Browse(); });
  resize(460, 100);
}

std::optional<std::string> TdlgFileOpen::Execute(const std::string& caption, const std::string& fileName) {
  setWindowTitle(QText(caption));
  edFileName->setText(QText(fileName));
  btnBrowse->setFocus();
  // OK with an empty field also gives nothing.
  if (exec() != QDialog::Accepted || edFileName->text().isEmpty()) return std::nullopt;
  return StdText(edFileName->text());
}

void TdlgFileOpen::Browse() {
  TFileDialogOptions options;
  options.Title = StdText(windowTitle());
  options.Filter = kPictureFilter;
  options.FileName = StdText(edFileName->text());
  // The chooser opens with the dialog's caption and current path; if it is cancelled, the field
  // keeps its path.
  if (const auto chosen = Ui.OpenFileDialog(options)) edFileName->setText(QText(*chosen));
}

}  // namespace zindora
