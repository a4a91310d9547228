#include "cli/commands.h"

#include "core/model/prog_info.h"
#include "core/persistence/json.h"
#include "platform/program_dir.h"

namespace zindora::cli {

namespace {

int Usage(std::ostream& err) {
  err << "usage: zindora-cli --version\n"
         "       zindora-cli check FILE\n";
  return 2;
}

// Reads FILE as a document: "OK", or where and why reading failed.
int Check(const std::string& file, std::ostream& out, std::ostream& err) {
  TJSON json;
  if (!json.Load(file)) {
    err << file << ": " << json.ErrorText() << "\n";
    return 1;
  }
  out << "OK\n";
  return 0;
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
  if (cmd == "check" && args.size() == 2) return Check(args[1], out, err);
  return Usage(err);
}

}  // namespace zindora::cli
