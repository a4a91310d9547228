#include "cli/commands.h"

#include "core/model/prog_info.h"
#include "platform/program_dir.h"

namespace zindora::cli {

namespace {

int Usage(std::ostream& err) {
  err << "usage: zindora-cli --version\n"
         "       zindora-cli check FILE\n";
  return 2;
}

}  // namespace

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) return Usage(err);
  const std::string& cmd = args[0];
  if (cmd == "--version" || cmd == "version") {
    TProgInfo info(ProgramDirectory());
    out << info.ProgName << " " << info.ProgVersion << "\n";
    return 0;
  }
  return Usage(err);
}

}  // namespace zindora::cli
