// zindora-cli build PROJECT.tpr [--all-pages]
//
// The project is opened through the same flow as the editor's "Projekt öffnen": the project
// file is read, and the templates and pages its desktop file lists are opened from their files.
// With --all-pages every page of the project is opened as well. Then the website is built as
// "Website erstellen" builds it.
#include "cli/build_command.h"

#include <filesystem>
#include <optional>

#include "cli/commands.h"
#include "cli/console_ui_port.h"
#include "core/base/clock.h"
#include "core/commands/project_commands.h"
#include "core/generation/site_build.h"
#include "core/model/html_window.h"
#include "core/model/object_inspector.h"
#include "core/model/prog_info.h"
#include "core/model/project_info.h"
#include "platform/program_dir.h"
#include "platform/qt_metrics.h"

namespace zindora::cli {

namespace {

// The desktop of the build: messages and questions as on the console, and the file dialog of
// "Projekt öffnen" answered with the project file named on the command line.
class TBuildUiPort final : public TUiPort {
public:
  TBuildUiPort(std::ostream& err, std::string projectFile) : Console(err), ProjectFile(std::move(projectFile)) {}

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

private:
  TConsoleUiPort Console;
  std::string ProjectFile;
  bool Answered = false;
};

}  // namespace

int Build(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string projectFile;
  bool allPages = false;
  for (const std::string& arg : args) {
    if (arg == "--all-pages") {
      allPages = true;
    } else if (!arg.empty() && arg[0] != '-' && projectFile.empty()) {
      projectFile = arg;
    } else {
      return Usage(err);
    }
  }
  if (projectFile.empty()) return Usage(err);
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(projectFile, ec);
  const std::string path = ec ? projectFile : absolute.string();

  const TProgInfo progInfo(ProgramDirectory());
  TPrjInfo project(progInfo);
  TBuildUiPort ui(err, path);
  TQtMetrics metrics;
  const TSystemClock clock;
  project.Metrics = &metrics;
  project.Clock = &clock;
  TObjectInspector inspector(&ui);
  TProjectCommands commands(project, progInfo, ui, inspector);
  if (!commands.LoadProject()) {
    err << projectFile << ": the project cannot be opened\n";
    return 1;
  }
  if (allPages)
    for (const auto& record : project.PageInfoList)
      if (!project.PageList.Find(record->Name)) commands.OpenPageFromList(record->Name);
  if (project.PageList.Count() == 0) {
    err << projectFile << ": no page is open, no website written (--all-pages opens every page)\n";
    return 1;
  }
  if (!GenerateWebsite(project)) {
    err << projectFile << ": the website was not written\n";
    return 1;
  }
  out << projectFile << ": " << project.PageList.Count() << (project.PageList.Count() == 1 ? " page" : " pages")
      << " written to " << (std::filesystem::path(project.FileDir) / "website").string() << "\n";
  return 0;
}

}  // namespace zindora::cli
