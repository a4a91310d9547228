#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/ports/ui_port.h"

namespace zindora::test {

// A desktop that never fails a test: it records the messages shown, the questions asked, the save
// dialogs and the addresses opened, counts beeps and holds the clipboard text. Every question
// gets `Answer`, every save dialog `SaveAnswer`; open and folder dialogs are cancelled. Where the
// order of questions and dialogs is what a test is about, TScriptedUiPort plays a script instead.
class TRecordingUiPort : public TUiPort {
public:
  int Beeps = 0;
  std::vector<std::string> Messages;
  std::vector<std::string> Questions;
  TMsgAnswer Answer = TMsgAnswer::None;
  std::vector<TFileDialogOptions> SaveDialogs;
  std::optional<std::string> SaveAnswer;  // nothing: the dialog is cancelled
  std::vector<std::string> Opened;        // the addresses asked to open
  std::string OpenError;                  // what opening an address reports; empty: success
  std::optional<std::string> Clipboard;

  void ShowMessage(const std::string& text, TMsgIcon, const std::string&) override { Messages.push_back(text); }
  TMsgAnswer Ask(const std::string& text, TMsgIcon, TMsgButtons) override {
    Questions.push_back(text);
    return Answer;
  }
  std::optional<std::string> OpenFileDialog(const TFileDialogOptions&) override { return std::nullopt; }
  std::optional<std::string> SaveFileDialog(const TFileDialogOptions& options) override {
    SaveDialogs.push_back(options);
    return SaveAnswer;
  }
  std::optional<std::string> DirectoryDialog(const std::string&, const std::string&) override { return std::nullopt; }
  std::string OpenAddress(const std::string& address) override {
    Opened.push_back(address);
    return OpenError;
  }
  void Beep() override { ++Beeps; }
  std::optional<std::string> ClipboardText() override { return Clipboard; }
  bool SetClipboardText(const std::string& text) override {
    Clipboard = text;
    return true;
  }
};

}  // namespace zindora::test
