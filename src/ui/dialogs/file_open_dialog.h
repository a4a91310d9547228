#pragma once
#include <QDialog>
#include <optional>
#include <string>

class QLineEdit;
class QPushButton;
class QToolButton;

namespace zindora {

class TUiPort;

// The picture file dialog: the read-only field `edFileName` with the current path and a browse
// button that opens the system's picture-file chooser; a chosen file's path is put into the
// field. The caller sets the caption ("Bilddatei öffnen").
class TdlgFileOpen : public QDialog {
  Q_OBJECT
 public:
  // The browse button asks `ui` for the file, so the chooser is the desktop's own.
  explicit TdlgFileOpen(TUiPort& ui, QWidget* parent = nullptr);

  // Shows the dialog modally with `caption` over `fileName`; the field's path after OK, nothing
  // after Cancel or when the field is empty.
  std::optional<std::string> Execute(const std::string& caption, const std::string& fileName);

  QLineEdit* edFileName = nullptr;
  QToolButton* btnBrowse = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;

 private:
  void Browse();

  TUiPort& Ui;
};

}  // namespace zindora
