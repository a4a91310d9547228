// zindora-cli check FILE
#include "cli/commands.h"
#include "core/persistence/json.h"

namespace zindora::cli {

// Reads FILE as a document: "OK", or where and why reading failed.
int Check(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 1) return Usage(err);
  const std::string& file = args[0];
  TJSON json;
  if (!json.Load(file)) {
    err << file << ": " << json.ErrorText() << "\n";
    return 1;
  }
  out << "OK\n";
  return 0;
}

}  // namespace zindora::cli
