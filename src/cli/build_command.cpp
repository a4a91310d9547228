// zindora-cli build PROJECT.tpr [--all-pages]
//
// The project is opened through the same flow as the editor's "Projekt öffnen": the project
// file is read, and the templates and pages its desktop file lists are opened from their files.
// With --all-pages every page of the project is opened as well. Then the website is built as
// "Website erstellen" builds it.
#include "cli/build_command.h"

#include <filesystem>

#include "cli/commands.h"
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

  TProjectSession session(err, projectFile);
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
  if (!GenerateWebsite(project)) {
    err << projectFile << ": the website was not written\n";
    return 1;
  }
  out << projectFile << ": " << project.PageList.Count() << (project.PageList.Count() == 1 ? " page" : " pages")
      << " written to " << (std::filesystem::path(project.FileDir) / "website").string() << "\n";
  return 0;
}

}  // namespace zindora::cli
