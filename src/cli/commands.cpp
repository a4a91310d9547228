/*
 * Hands a command line to the command its first word names, with the words after it. Any word it
 * does not know prints the usage and gives status 2.
 */
#include "cli/commands.h"

#include "cli/build_command.h"
#include "cli/query_command.h"
#include "cli/table_command.h"
#include "core/model/prog_info.h"
#include "platform/program_dir.h"

namespace zindora::cli {

int Usage(std::ostream& err) {
  err << "usage: zindora-cli --version\n"
         "       zindora-cli check FILE\n"
         "       zindora-cli convert PROJECT.tpr --format json|javascript [--numeric-index] [--string]\n"
         "       zindora-cli build PROJECT.tpr [--all-pages]\n"
         "       zindora-cli table FILE.ptf\n"
         "       zindora-cli query PROJECT.tpr PAGE SOURCE\n";
  return 2;
}

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) return Usage(err);
  const std::string& cmd = args[0];
  // The command word is dropped, so each command sees only its own arguments.
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  // Both the option form and the bare word print the program name and version, read from the
  // program's directory.
  if (cmd == "--version" || cmd == "version") {
    TProgInfo info(ProgramDirectory());
    out << info.ProgName << " " << info.ProgVersion << "\n";
    return 0;
  }
  if (cmd == "check") return Check(rest, out, err);
  if (cmd == "convert") return Convert(rest, out, err);
  if (cmd == "build") return Build(rest, out, err);
  if (cmd == "table") return Table(rest, out, err);
  if (cmd == "query") return Query(rest, out, err);
  return Usage(err);
}

}  // namespace zindora::cli
