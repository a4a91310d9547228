#include "cli/project_session.h"

#include <filesystem>

#include "platform/program_dir.h"

namespace zindora::cli {

namespace {

std::string AbsolutePath(const std::string& file) {
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(file, ec);
  return ec ? file : absolute.string();
}

}  // namespace

TProjectSession::TProjectSession(std::ostream& err, const std::string& projectFile)
    : FProgInfo(ProgramDirectory()), FProject(FProgInfo), FUi(err, AbsolutePath(projectFile)), FInspector(&FUi),
      FCommands(FProject, FProgInfo, FUi, FInspector) {
  FProject.Metrics = &FMetrics;
  FProject.Clock = &FClock;
}

}  // namespace zindora::cli
