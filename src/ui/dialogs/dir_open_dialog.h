#pragma once
#include <QDialog>
#include <optional>
#include <string>

class QComboBox;
class QFileSystemModel;
class QPushButton;
class QTreeView;

namespace zindora {

// The directory dialog ("Verzeichnisauswahl"): a drive drop-down `cbDrives` and the directory
// tree `tvDirectories` of the chosen drive. The caller may set another caption.
class TdlgDirOpen : public QDialog {
  Q_OBJECT
 public:
  explicit TdlgDirOpen(QWidget* parent = nullptr);

  // Shows the dialog modally with `caption` (the default one when empty), the tree opened on
  // `start` or the nearest folder above it that exists; the chosen folder after OK, nothing
  // after Cancel.
  std::optional<std::string> Execute(const std::string& caption, const std::string& start);

  // Makes `folder` the chosen one: its drive in the drop-down, the tree opened down to it.
  // False when there is no such folder.
  bool ChooseDirectory(const QString& folder);
  // The chosen folder in the platform's form; empty when none is chosen.
  QString ChosenDirectory() const;

  QComboBox* cbDrives = nullptr;
  QTreeView* tvDirectories = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;

 private:
  void ShowDrive(int index);

  QFileSystemModel* Folders = nullptr;
};

}  // namespace zindora
