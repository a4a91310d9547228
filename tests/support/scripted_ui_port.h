#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/ports/ui_port.h"

namespace zindora::test {

// A UI port that plays a script: each question takes the next scripted answer and each file
// dialog the next scripted choice (nothing: cancelled). It records every question, message,
// dialog and address, and, in one list, the order in which they came. A question or dialog
// beyond the script fails the test.
class TScriptedUiPort : public TUiPort {
public:
  struct TQuestion {
    std::string Text;
    TMsgIcon Icon;
    TMsgButtons Buttons;
  };
  struct TMessage {
    std::string Text;
    TMsgIcon Icon;
    std::string Caption;
  };
  struct TDialog {
    bool Save;
    TFileDialogOptions Options;
  };

  std::deque<TMsgAnswer> Answers;
  std::deque<std::optional<std::string>> Choices;
  // What OpenAddress reports: empty for success, else the error text.
  std::string AddressError;

  std::vector<TQuestion> Questions;
  std::vector<TMessage> Messages;
  std::vector<TDialog> Dialogs;
  std::vector<std::string> Addresses;
  // "ask: text", "message: text", "open: title", "save: title", "address: text" in order.
  std::vector<std::string> Log;
  int Beeps = 0;
  std::optional<std::string> Clipboard;
  bool RefuseClipboard = false;  // the clipboard takes no text

  // Script helpers.
  TScriptedUiPort& Answer(TMsgAnswer answer) {
    Answers.push_back(answer);
    return *this;
  }
  TScriptedUiPort& Choose(std::optional<std::string> path) {
    Choices.push_back(std::move(path));
    return *this;
  }
  TScriptedUiPort& Cancel() { return Choose(std::nullopt); }
  // Whether the whole script was played.
  bool Played() const { return Answers.empty() && Choices.empty(); }
  void ClearRecords() {
    Questions.clear();
    Messages.clear();
    Dialogs.clear();
    Addresses.clear();
    Log.clear();
  }

  void ShowMessage(const std::string& text, TMsgIcon icon, const std::string& caption) override {
    Messages.push_back({text, icon, caption});
    Log.push_back("message: " + text);
  }
  TMsgAnswer Ask(const std::string& text, TMsgIcon icon, TMsgButtons buttons) override {
    Questions.push_back({text, icon, buttons});
    Log.push_back("ask: " + text);
    if (Answers.empty()) {
      ADD_FAILURE() << "unscripted question: " << text;
      return TMsgAnswer::None;
    }
    const TMsgAnswer answer = Answers.front();
    Answers.pop_front();
    return answer;
  }
  std::optional<std::string> OpenFileDialog(const TFileDialogOptions& options) override {
    return Dialog(false, options);
  }
  std::optional<std::string> SaveFileDialog(const TFileDialogOptions& options) override {
    return Dialog(true, options);
  }
  std::optional<std::string> DirectoryDialog(const std::string& title, const std::string&) override {
    return Dialog(false, {title, "", "", ""});
  }
  std::string OpenAddress(const std::string& address) override {
    Addresses.push_back(address);
    Log.push_back("address: " + address);
    return AddressError;
  }
  void Beep() override { ++Beeps; }
  std::optional<std::string> ClipboardText() override { return Clipboard; }
  bool SetClipboardText(const std::string& text) override {
    if (RefuseClipboard) return false;
    Clipboard = text;
    return true;
  }

private:
  std::optional<std::string> Dialog(bool save, const TFileDialogOptions& options) {
    Dialogs.push_back({save, options});
    Log.push_back(std::string(save ? "save: " : "open: ") + options.Title);
    if (Choices.empty()) {
      ADD_FAILURE() << "unscripted dialog: " << options.Title;
      return std::nullopt;
    }
    std::optional<std::string> choice = Choices.front();
    Choices.pop_front();
    return choice;
  }
};

}  // namespace zindora::test
