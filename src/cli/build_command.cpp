// zindora-cli build PROJECT.tpr [--all-pages]
//
// The project is opened through the same flow as the editor's "Projekt öffnen": the project
// file is read, and the templates and pages its desktop file lists are opened from their files.
// With --all-pages every page of the project is opened as well. Then the website is built as
// "Website erstellen" builds it.
//
// Unlike the editor, which shows its messages and goes on, the tool fails (exit status 1) when
// anything could not be done: a page or template that could not be read, a file of the website
// that could not be written, a picture that could not be copied. The pages that could be built
// are written all the same, and the last lines say what was written and what was not.
#include "cli/build_command.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "cli/commands.h"
#include "cli/process_end.h"
#include "cli/project_session.h"
#include "core/generation/site_build.h"
#include "core/model/html_window.h"

namespace zindora::cli {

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

  auto opened = std::make_unique<TProjectSession>(err, projectFile);
  TProjectSession& session = *opened;
  if (!session.Open()) {
    err << projectFile << ": the project cannot be opened\n";
    return 1;
  }
  TPrjInfo& project = session.Project();
  if (allPages)
    for (const auto& record : project.PageInfoList)
      if (!project.PageList.Find(record->Name)) session.Commands().OpenPageFromList(record->Name);
  if (project.PageList.Count() == 0) {
    err << projectFile << ": no page is open, no website written (--all-pages opens every page)\n";
    return 1;
  }
  TBuildReport report;
  const bool complete = GenerateWebsite(project, &report);
  const std::size_t written = report.WrittenPages.size();
  const std::string website = (std::filesystem::path(project.FileDir) / "website").string();
  if (complete) {
    out << projectFile << ": " << written << (written == 1 ? " page" : " pages") << " written to " << website << "\n";
  } else {
    err << projectFile << ": the website was not written completely (" << written
        << (written == 1 ? " page" : " pages") << " written to " << website << ")\n";
  }
  // A file that could not be read is named once, however often it was tried.
  std::vector<std::string> told;
  for (const std::string& error : session.Errors()) {
    if (std::find(told.begin(), told.end(), error) != told.end()) continue;
    told.push_back(error);
    err << projectFile << ": not done: " << error << "\n";
  }
  for (const TCopyEntry& copy : report.FailedCopies)
    err << projectFile << ": not copied: " << copy.Source << " (to " << copy.Destination << ")\n";
  const int status = complete && session.Errors().empty() && report.FailedCopies.empty() ? 0 : 1;
  // The process ends after the build: the project it read is left to that end (process_end.h).
  if (kQuickProcessEnd) static_cast<void>(opened.release());
  return status;
}

}  // namespace zindora::cli
