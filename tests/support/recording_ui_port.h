#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/ports/ui_port.h"

namespace zindora::test {

// Records the messages shown and counts beeps; asks nothing and chooses no files.
class TRecordingUiPort : public TUiPort {
public:
  int Beeps = 0;
  std::vector<std::string> Messages;

  void ShowMessage(const std::string& text, TMsgIcon, const std::string&) override { Messages.push_back(text); }
  TMsgAnswer Ask(const std::string& text, TMsgIcon, TMsgButtons) override {
    Messages.push_back(text);
    return TMsgAnswer::None;
  }
  std::optional<std::string> OpenFileDialog(const TFileDialogOptions&) override { return std::nullopt; }
  std::optional<std::string> SaveFileDialog(const TFileDialogOptions&) override { return std::nullopt; }
  std::optional<std::string> DirectoryDialog(const std::string&, const std::string&) override { return std::nullopt; }
  std::string OpenAddress(const std::string&) override { return {}; }
  void Beep() override { ++Beeps; }
  std::optional<std::string> ClipboardText() override { return std::nullopt; }
  bool SetClipboardText(const std::string&) override { return false; }
};

}  // namespace zindora::test
