#pragma once
#include <QPointer>
#include <QString>
#include <optional>
#include <string>

#include "core/ports/ui_port.h"

class QWidget;

namespace zindora {

class TdlgDirOpen;
class TdlgFileOpen;

// The desktop services of the editor: message boxes and questions with German buttons, the
// file and folder dialogs, the clipboard, opening files and addresses, and the beep.
class TQtUiPort : public TUiPort {
 public:
  // Dialogs are centred on parent; without one, on the active window.
  explicit TQtUiPort(QWidget* parent = nullptr);
  ~TQtUiPort() override;

  // A message box with an "OK" button; the caption is the application title "Zindora" when
  // none is given.
  void ShowMessage(const std::string& text, TMsgIcon icon, const std::string& caption) override;
  // A question captioned "Zindora" with the buttons "Ja", "Nein" and "Abbrechen" as asked.
  // Escape answers Cancel or Abort where the question offers it, else No; a question closed
  // without any answer gives None.
  TMsgAnswer Ask(const std::string& text, TMsgIcon icon, TMsgButtons buttons) override;
  // The file must exist. Nothing when cancelled.
  std::optional<std::string> OpenFileDialog(const TFileDialogOptions& options) override;
  // The folder must exist; a name typed without extension gets the default extension. An
  // existing file is replaced without asking. Nothing when cancelled.
  std::optional<std::string> SaveFileDialog(const TFileDialogOptions& options) override;
  // The picture file dialog with the options' title over their file name; its browse button
  // opens OpenFileDialog.
  std::optional<std::string> PictureFileDialog(const TFileDialogOptions& options) override;
  // The directory dialog with the drive drop-down and the directory tree, opened on `start`.
  std::optional<std::string> DirectoryDialog(const std::string& title, const std::string& start) override;
  std::string OpenAddress(const std::string& address) override;
  void Beep() override;
  std::optional<std::string> ClipboardText() override;
  bool SetClipboardText(const std::string& text) override;

 private:
  QWidget* DialogParent() const;
  std::optional<std::string> FileDialog(const TFileDialogOptions& options, bool save);

  QWidget* Parent;
  // Made once over the dialog parent and reused; made again should that parent be gone.
  QPointer<TdlgFileOpen> dlgFileOpen;
  QPointer<TdlgDirOpen> dlgDirOpen;
};

// The application title, the caption of message boxes and questions.
inline constexpr const char* kApplicationTitle = "Zindora";

// A file filter of "Caption|*.ext" pairs (several patterns of one pair separated by ";") in
// Qt's form "Caption (*.ext)", pairs separated by ";;". "Bilder|*.png;*.jpg|Alle|*.*" gives
// "Bilder (*.png *.jpg);;Alle (*.*)". A caption without patterns matches every file; an
// empty caption shows the patterns.
QString QtFileDialogFilter(const std::string& filter);

}  // namespace zindora
