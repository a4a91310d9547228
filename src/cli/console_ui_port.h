#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "core/ports/ui_port.h"

namespace zindora::cli {

// The desktop services of the command-line tool: messages go to the error stream, every
// question is answered "No", every dialog is cancelled; there is no clipboard. The tool never
// waits for a user.
class TConsoleUiPort final : public TUiPort {
public:
  explicit TConsoleUiPort(std::ostream& err) : Err(err) {}

  void ShowMessage(const std::string& text, TMsgIcon icon, const std::string& caption) override;
  TMsgAnswer Ask(const std::string& text, TMsgIcon icon, TMsgButtons buttons) override;
  std::optional<std::string> OpenFileDialog(const TFileDialogOptions&) override { return std::nullopt; }
  std::optional<std::string> SaveFileDialog(const TFileDialogOptions&) override { return std::nullopt; }
  std::optional<std::string> DirectoryDialog(const std::string&, const std::string&) override { return std::nullopt; }
  std::string OpenAddress(const std::string& address) override;
  void Beep() override {}
  std::optional<std::string> ClipboardText() override { return std::nullopt; }
  bool SetClipboardText(const std::string&) override { return false; }

  int MessageCount() const { return Messages; }
  // The error messages shown so far, in order: what a command could not do.
  const std::vector<std::string>& Errors() const { return ErrorTexts; }

private:
  std::ostream& Err;
  int Messages = 0;
  std::vector<std::string> ErrorTexts;
};

}  // namespace zindora::cli
