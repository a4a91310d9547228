/*
 * Implements the UI port with Qt: message boxes and questions with German button texts, file
 * dialogs that check that the chosen folder exists, and picture and directory dialogs that are
 * created on first use and then reused. Every dialog gets its parent from DialogParent, which is
 * the window given at construction or else the active window. QtFileDialogFilter turns the port's
 * "|"-separated filter text into Qt's name-filter form, and FileDialog splits that again on ";;".
 * Clipboard, opening addresses and the beep pass straight on to platform functions.
 */
#include "ui/qt_ui_port.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

#include "platform/desktop_services.h"
#include "ui/dialogs/dir_open_dialog.h"
#include "ui/dialogs/file_open_dialog.h"

namespace zindora {

namespace {

QString Q(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// TMsgIcon::None falls through to NoIcon.
QMessageBox::Icon BoxIcon(TMsgIcon icon) {
  switch (icon) {
    case TMsgIcon::Information: return QMessageBox::Information;
    case TMsgIcon::Question: return QMessageBox::Question;
    case TMsgIcon::Warning: return QMessageBox::Warning;
    case TMsgIcon::Error: return QMessageBox::Critical;
    case TMsgIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

// Adds a button with its German text, whatever translations the application loaded.
QAbstractButton* AddButton(QMessageBox& box, QMessageBox::StandardButton button, const char* text) {
  // A button added as a standard button keeps that identity, so Ask can map the clicked one back
  // through standardButton. Only its text is replaced.
  QPushButton* added = box.addButton(button);
  added->setText(QString::fromUtf8(text));
  return added;
}

// Pattern lists of a filter pair: ";" separated, "*.*" (every file on Windows) as "*".
QString QtPatterns(const QString& patterns) {
  QStringList list;
  // Empty and blank entries are dropped, so "*.png; ;*.jpg" gives "*.png *.jpg". If none are left
  // the result is "*", so a caption without patterns matches every file.
  for (const QString& pattern : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const QString trimmed = pattern.trimmed();
    if (!trimmed.isEmpty()) list << (trimmed == QLatin1String("*.*") ? QStringLiteral("*") : trimmed);
  }
  return list.isEmpty() ? QStringLiteral("*") : list.join(QLatin1Char(' '));
}

}  // namespace

// Walks the "|" parts as caption/patterns pairs. For example, "Bilder|*.png;*.jpg|Alle|*.*" gives
// the pairs (Bilder, *.png;*.jpg) and (Alle, *.*), which become "Bilder (*.png *.jpg);;Alle (*)".
QString QtFileDialogFilter(const std::string& filter) {
  const QStringList parts = Q(filter).split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype i = 0; i < parts.size(); i += 2) {
    const QString caption = parts[i].trimmed();
    // With an odd count of parts, the last caption gets no patterns, and QtPatterns turns that
    // into "*".
    const QString patterns = i + 1 < parts.size() ? parts[i + 1] : QString();
    // A pair that is blank on both sides, such as one left by a trailing "|", is skipped.
    if (caption.isEmpty() && patterns.trimmed().isEmpty()) continue;
    const QString qtPatterns = QtPatterns(patterns);
    filters << (caption.isEmpty() ? qtPatterns : caption + QStringLiteral(" (") + qtPatterns + QLatin1Char(')'));
  }
  return filters.join(QStringLiteral(";;"));
}

TQtUiPort::TQtUiPort(QWidget* parent) : Parent(parent) {}

// A dialog made without any window to belong to is the port's own.
TQtUiPort::~TQtUiPort() {
  // QPointer reads null once a dialog has been deleted along with its parent. Only a dialog
  // without a parent is deleted here, because a parented one is deleted by its parent.
  if (dlgFileOpen && !dlgFileOpen->parent()) delete dlgFileOpen.data();
  if (dlgDirOpen && !dlgDirOpen->parent()) delete dlgDirOpen.data();
}

QWidget* TQtUiPort::DialogParent() const { return Parent ? Parent : QApplication::activeWindow(); }

void TQtUiPort::ShowMessage(const std::string& text, TMsgIcon icon, const std::string& caption) {
  // An empty caption falls back to the application title.
  QMessageBox box(BoxIcon(icon), caption.empty() ? QString::fromUtf8(kApplicationTitle) : Q(caption), Q(text),
                  QMessageBox::NoButton, DialogParent());
  QAbstractButton* ok = AddButton(box, QMessageBox::Ok, "OK");
  // OK is both the default and the escape button, so Enter and Escape both simply close the box.
  box.setDefaultButton(static_cast<QPushButton*>(ok));
  box.setEscapeButton(ok);
  box.exec();
}

TMsgAnswer TQtUiPort::Ask(const std::string& text, TMsgIcon icon, TMsgButtons buttons) {
  QMessageBox box(BoxIcon(icon), QString::fromUtf8(kApplicationTitle), Q(text), QMessageBox::NoButton,
                  DialogParent());
  if (buttons == TMsgButtons::Ok) {
    QAbstractButton* ok = AddButton(box, QMessageBox::Ok, "OK");
    box.setEscapeButton(ok);
  } else {
    QAbstractButton* yes = AddButton(box, QMessageBox::Yes, "Ja");
    QAbstractButton* no = AddButton(box, QMessageBox::No, "Nein");
    box.setDefaultButton(static_cast<QPushButton*>(yes));
    if (buttons == TMsgButtons::YesNoCancel) {
      box.setEscapeButton(AddButton(box, QMessageBox::Cancel, "Abbrechen"));
    } else if (buttons == TMsgButtons::YesNoAbort) {
      // Abort carries the same text as Cancel; only the standard button tells the two answers
      // apart.
      box.setEscapeButton(AddButton(box, QMessageBox::Abort, "Abbrechen"));
    } else {
      box.setEscapeButton(no);
    }
  }
  box.exec();
  // When no button was clicked, standardButton gives NoButton, which maps to None.
  switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Ok: return TMsgAnswer::Ok;
    case QMessageBox::Yes: return TMsgAnswer::Yes;
    case QMessageBox::No: return TMsgAnswer::No;
    case QMessageBox::Cancel: return TMsgAnswer::Cancel;
    case QMessageBox::Abort: return TMsgAnswer::Abort;
    default: return TMsgAnswer::None;
  }
}

std::optional<std::string> TQtUiPort::FileDialog(const TFileDialogOptions& options, bool save) {
  QFileDialog dialog(DialogParent(), Q(options.Title));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // No overwrite question is asked here; an existing file is returned like any other.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  // Qt appends this suffix to a name typed without an extension.
  dialog.setDefaultSuffix(Q(options.DefaultExt));
  if (const QString filter = QtFileDialogFilter(options.Filter); !filter.isEmpty())
    dialog.setNameFilters(filter.split(QStringLiteral(";;")));
  // A start path that is a directory opens the dialog in it. Otherwise its folder is used when it
  // exists, and its file name is preselected.
  if (!options.FileName.empty()) {
    const QFileInfo start(Q(options.FileName));
    if (start.isDir()) {
      dialog.setDirectory(start.absoluteFilePath());
    } else {
      if (start.absoluteDir().exists()) dialog.setDirectory(start.absolutePath());
      dialog.selectFile(start.fileName());
    }
  }
  // Loops until the user cancels or picks a file whose folder exists. A missing folder shows a
  // warning and opens the same dialog again.
  while (dialog.exec() == QDialog::Accepted) {
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return std::nullopt;
    const QFileInfo chosen(files.first());
    // The path is returned with the platform's own separators, for example backslashes on Windows.
    if (chosen.absoluteDir().exists()) return QDir::toNativeSeparators(chosen.absoluteFilePath()).toStdString();
    // The folder must exist: say so and let the user choose again.
    ShowMessage(QDir::toNativeSeparators(chosen.absolutePath()).toStdString() +
                    "\nDer Pfad ist nicht vorhanden. Überprüfen Sie die Pfadangabe.",
                TMsgIcon::Warning, options.Title);
  }
  return std::nullopt;
}

std::optional<std::string> TQtUiPort::OpenFileDialog(const TFileDialogOptions& options) {
  return FileDialog(options, false);
}

std::optional<std::string> TQtUiPort::SaveFileDialog(const TFileDialogOptions& options) {
  return FileDialog(options, true);
}

std::optional<std::string> TQtUiPort::PictureFileDialog(const TFileDialogOptions& options) {
  // Created on first use and reused after that. If its parent deleted it, the QPointer is null and
  // the next call creates a new one.
  if (!dlgFileOpen) dlgFileOpen = new TdlgFileOpen(*this, DialogParent());
  return dlgFileOpen->Execute(options.Title, options.FileName);
}

std::optional<std::string> TQtUiPort::DirectoryDialog(const std::string& title, const std::string& start) {
  if (!dlgDirOpen) dlgDirOpen = new TdlgDirOpen(DialogParent());
  return dlgDirOpen->Execute(title, start);
}

std::string TQtUiPort::OpenAddress(const std::string& address) { return OpenWithDefaultProgram(address); }

void TQtUiPort::Beep() { QApplication::beep(); }

std::optional<std::string> TQtUiPort::ClipboardText() { return DesktopClipboardText(); }

bool TQtUiPort::SetClipboardText(const std::string& text) { return SetDesktopClipboardText(text); }

}  // namespace zindora
