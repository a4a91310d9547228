#pragma once
#include <ostream>
#include <string>

#include "cli/console_ui_port.h"
#include "core/commands/session.h"
#include "core/ports/clock.h"
#include "platform/on_demand_qt_metrics.h"

namespace zindora::cli {

// The desktop of a command that opens a project: messages and questions as on the console, and
// the file dialog of "Projekt öffnen" answered, once, with the project file named on the command
// line.
class TProjectFileUiPort final : public TUiPort {
public:
  TProjectFileUiPort(std::ostream& err, std::string projectFile)
      : Console(err), ProjectFile(std::move(projectFile)) {}

  void ShowMessage(const std::string& text, TMsgIcon icon, const std::string& caption) override {
    Console.ShowMessage(text, icon, caption);
  }
  TMsgAnswer Ask(const std::string& text, TMsgIcon icon, TMsgButtons buttons) override {
    return Console.Ask(text, icon, buttons);
  }
  std::optional<std::string> OpenFileDialog(const TFileDialogOptions&) override {
    if (Answered) return std::nullopt;
    Answered = true;
    return ProjectFile;
  }
  std::optional<std::string> SaveFileDialog(const TFileDialogOptions&) override { return std::nullopt; }
  std::optional<std::string> DirectoryDialog(const std::string&, const std::string&) override { return std::nullopt; }
  std::string OpenAddress(const std::string& address) override { return Console.OpenAddress(address); }
  void Beep() override {}
  std::optional<std::string> ClipboardText() override { return std::nullopt; }
  bool SetClipboardText(const std::string&) override { return false; }

  // The error messages shown so far.
  const std::vector<std::string>& Errors() const { return Console.Errors(); }

private:
  TConsoleUiPort Console;
  std::string ProjectFile;
  bool Answered = false;
};

// A project opened from the command line through the same flow as the editor's "Projekt
// öffnen": the project file is read, and the templates and pages its desktop file lists are
// opened from their files. Messages go to the error stream.
class TProjectSession {
public:
  // `projectFile` as given on the command line; it is opened by its absolute path.
  TProjectSession(std::ostream& err, const std::string& projectFile);

  // False when the project cannot be opened.
  bool Open() { return Session.Commands().LoadProject(); }

  TPrjInfo& Project() { return Session.PrjInfo(); }
  TProjectCommands& Commands() { return Session.Commands(); }
  // The error messages shown so far: what the command could not do.
  const std::vector<std::string>& Errors() const { return Ui.Errors(); }

private:
  TProjectFileUiPort Ui;
  TOnDemandQtMetrics Metrics;
  const TSystemClock Clock;
  TSession Session;
};

}  // namespace zindora::cli
