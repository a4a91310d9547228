#include "platform/program_dir.h"

#include <filesystem>
#include <system_error>

namespace zindora {

// The folder of the program file the system started, links resolved; the working folder when
// the system does not say.
std::string ProgramDirectory() {
  std::error_code ec;
  std::filesystem::path dir = std::filesystem::canonical("/proc/self/exe", ec).parent_path();
  if (ec || dir.empty()) dir = std::filesystem::current_path(ec);
  std::string text = dir.string();
  if (text.empty() || text.back() != '/') text += '/';
  return text;
}

}  // namespace zindora
