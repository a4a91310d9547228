/*
 * Lets the user pick a folder from a drop-down of the platform's drives and a directory tree built
 * on a file-system model that is rooted at the chosen drive. Execute sets the caption, climbs from
 * the start path to a folder that exists and preselects it through ChooseDirectory.
 * ChooseDirectory finds the folder's drive, roots the tree there with ShowDrive and then makes the
 * folder current. OK is enabled only while the tree has a current entry, and the result is that
 * entry's path in native separators.
 */
#include "ui/dialogs/dir_open_dialog.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "ui/dialogs/dialog_parts.h"

namespace zindora {

namespace {

constexpr const char* kDefaultCaption = "Verzeichnisauswahl";

}  // namespace

TdlgDirOpen::TdlgDirOpen(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("dlgDirOpen"));
  setWindowTitle(QString::fromUtf8(kDefaultCaption));
  auto* layout = new QVBoxLayout(this);
  cbDrives = new QComboBox(this);
  cbDrives->setObjectName(QStringLiteral("cbDrives"));
  // Each item shows the drive in native form but keeps Qt's own path as its data, which
  // ChooseDirectory compares against and ShowDrive looks up in the model.
  for (const QFileInfo& drive : QDir::drives()) {
    const QString path = drive.absoluteFilePath();
    cbDrives->addItem(QDir::toNativeSeparators(path), path);
  }
  layout->addWidget(cbDrives);
  Folders = new QFileSystemModel(this);
  // Only folders and drives are listed, without the "." and ".." entries.
  Folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  Folders->setReadOnly(true);
  // An empty root path makes the model hold every drive, so ShowDrive can root the tree at any of
  // them.
  Folders->setRootPath(QString());
  tvDirectories = new QTreeView(this);
  tvDirectories->setObjectName(QStringLiteral("tvDirectories"));
  tvDirectories->setModel(Folders);
  tvDirectories->setHeaderHidden(true);
  // Column 0 holds the folder names; every column after it is hidden.
  for (int column = 1; column < Folders->columnCount(); ++column) tvDirectories->hideColumn(column);
  layout->addWidget(tvDirectories, 1);
  AddDialogButtons(this, layout, btnOK, btnCancel);
  btnOK->setDefault(true);
  // OK stays off until the tree has a current folder; the currentChanged handler below switches it
  // on.
  btnOK->setEnabled(false);
  // `activated` is emitted only for the user's own choice, not for the setCurrentIndex call in
  // ShowDrive.
  connect(cbDrives, &QComboBox::activated, this, [this](int index) { ShowDrive(index); });
  connect(tvDirectories->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this] { btnOK->setEnabled(!ChosenDirectory().isEmpty()); });
  resize(360, 420);
}

std::optional<std::string> TdlgDirOpen::Execute(const std::string& caption, const std::string& start) {
  setWindowTitle(caption.empty() ? QString::fromUtf8(kDefaultCaption) : QText(caption));
  // A folder that is gone opens the tree on the nearest one above it that is still there.
  QDir folder(QText(start).isEmpty() ? QDir::currentPath() : QDir::fromNativeSeparators(QText(start)));
  // cdUp fails at the root, which ends the loop even if no level exists. For example, a missing
  // "C:/a/b" whose parent "C:/a" exists stops at "C:/a".
  while (!folder.exists() && folder.cdUp()) {
  }
  // If the folder cannot be shown, the tree falls back to the drive in the drop-down, with nothing
  // chosen.
  if (!ChooseDirectory(folder.absolutePath())) ShowDrive(cbDrives->currentIndex());
  tvDirectories->setFocus();
  if (exec() != QDialog::Accepted) return std::nullopt;
  const QString chosen = ChosenDirectory();
  // OK with no current entry still gives nothing.
  if (chosen.isEmpty()) return std::nullopt;
  return StdText(chosen);
}

bool TdlgDirOpen::ChooseDirectory(const QString& folder) {
  const QFileInfo info(folder);
  // The empty check comes first, because a QFileInfo built from an empty string is not tested
  // further.
  if (folder.isEmpty() || !info.isDir()) return false;
  const QString path = info.absoluteFilePath();
  // The drive holding the folder: the longest drive path it begins with.
  int drive = -1;
  // The comparison ignores case, so "c:/x" matches the root "C:/". If both "/" and "/media/"
  // matched "/media/usb", the second would win because it is longer.
  for (int i = 0; i < cbDrives->count(); ++i) {
    const QString root = cbDrives->itemData(i).toString();
    if (path.startsWith(root, Qt::CaseInsensitive) &&
        (drive < 0 || root.size() > cbDrives->itemData(drive).toString().size()))
      drive = i;
  }
  if (drive < 0) return false;
  ShowDrive(drive);
  // The model may not know the path yet; then the result is false, although the drive is already
  // shown.
  const QModelIndex index = Folders->index(path);
  if (!index.isValid()) return false;
  tvDirectories->setCurrentIndex(index);
  tvDirectories->scrollTo(index);
  return true;
}

QString TdlgDirOpen::ChosenDirectory() const {
  const QModelIndex index = tvDirectories->currentIndex();
  return index.isValid() ? QDir::toNativeSeparators(Folders->filePath(index)) : QString();
}

void TdlgDirOpen::ShowDrive(int index) {
  // Out-of-range indexes, such as -1 from an empty drop-down, change nothing.
  if (index < 0 || index >= cbDrives->count()) return;
  cbDrives->setCurrentIndex(index);
  const QModelIndex root = Folders->index(cbDrives->itemData(index).toString());
  // On a drive of its own the tree starts at the drive's folders; choosing another drive drops
  // the choice on the old one.
  if (tvDirectories->rootIndex() != root) {
    tvDirectories->setRootIndex(root);
    // Clearing the current entry emits currentChanged, which disables OK.
    tvDirectories->setCurrentIndex(QModelIndex());
  }
}

}  // namespace zindora
