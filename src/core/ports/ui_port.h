#pragma once
#include <optional>
#include <string>

namespace zindora {

// Everything the editing and building logic asks of the desktop: message boxes, questions,
// file dialogs, opening an address, the beep of a refused value and the clipboard. The editor
// implements it with Qt; tests drive the flows with a scripted implementation.
enum class TMsgIcon { None, Information, Question, Warning, Error };
enum class TMsgButtons { Ok, YesNo, YesNoCancel, YesNoAbort };
enum class TMsgAnswer { Ok, Yes, No, Cancel, Abort, None };

struct TFileDialogOptions {
  std::string Title;
  std::string DefaultExt;  // without the dot
  std::string Filter;      // "Caption|*.ext" pairs separated by "|"
  std::string FileName;    // start file name or folder
};

class TUiPort {
public:
  virtual ~TUiPort() = default;

  virtual void ShowMessage(const std::string& text, TMsgIcon icon, const std::string& caption) = 0;
  virtual TMsgAnswer Ask(const std::string& text, TMsgIcon icon, TMsgButtons buttons) = 0;
  virtual std::optional<std::string> OpenFileDialog(const TFileDialogOptions& options) = 0;
  // The picture of an image: the editor shows its picture file dialog (the current path and a
  // browse button) around the system chooser; elsewhere it is the plain open dialog.
  virtual std::optional<std::string> PictureFileDialog(const TFileDialogOptions& options) {
    return OpenFileDialog(options);
  }
  virtual std::optional<std::string> SaveFileDialog(const TFileDialogOptions& options) = 0;
  virtual std::optional<std::string> DirectoryDialog(const std::string& title, const std::string& start) = 0;
  // Opens a file or web address in its default program; returns an error text, empty on success.
  virtual std::string OpenAddress(const std::string& address) = 0;
  virtual void Beep() = 0;
  virtual std::optional<std::string> ClipboardText() = 0;
  virtual bool SetClipboardText(const std::string& text) = 0;
};

}  // namespace zindora
