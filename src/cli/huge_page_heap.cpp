#include "cli/huge_page_heap.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace zindora::cli {

namespace {

constexpr const char* kTunables = "GLIBC_TUNABLES";
constexpr const char* kHugePages = "glibc.malloc.hugetlb=1";

}  // namespace

void RestartWithHugePageHeap(char** argv) {
  const char* given = std::getenv(kTunables);
  const std::string before = given ? given : "";
  if (before.find("glibc.malloc.hugetlb") != std::string::npos) return;
  // The program by its path: a tool the program runs under (a profiler) answers that question
  // with the program, while "/proc/self/exe" itself would start the tool's own binary.
  std::error_code ec;
  const std::string program = std::filesystem::read_symlink("/proc/self/exe", ec).string();
  if (ec || program.empty()) return;
  const std::string tunables = before.empty() ? kHugePages : before + ":" + kHugePages;
  if (setenv(kTunables, tunables.c_str(), 1) != 0) return;
  execv(program.c_str(), argv);
  // Not restarted: as before.
  if (given) {
    setenv(kTunables, before.c_str(), 1);
  } else {
    unsetenv(kTunables);
  }
}

}  // namespace zindora::cli
