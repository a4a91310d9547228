/*
 * Builds the project session with its UI port's project file made absolute. When
 * std::filesystem::absolute fails, the name is kept as given. Metrics and Session get the port and
 * the clock as members built before them.
 */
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
    : Ui(err, AbsolutePath(projectFile)), Metrics(Ui), Session(ProgramDirectory(), Ui, &Metrics, &Clock) {}

}  // namespace zindora::cli
