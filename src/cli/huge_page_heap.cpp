#include "cli/huge_page_heap.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

namespace zindora::cli {

namespace {

constexpr const char* kTunables = "GLIBC_TUNABLES";
constexpr const char* kHugePages = "glibc.malloc.hugetlb=1";

}  // namespace

void RestartWithHugePageHeap(char** argv) {
  const char* given = std::getenv(kTunables);
  const std::string before = given ? given : "";
  if (before.find("glibc.malloc.hugetlb") != std::string::npos) return;
  const std::string tunables = before.empty() ? kHugePages : before + ":" + kHugePages;
  if (setenv(kTunables, tunables.c_str(), 1) != 0) return;
  execv("/proc/self/exe", argv);
  // Not restarted: as before.
  if (given) {
    setenv(kTunables, before.c_str(), 1);
  } else {
    unsetenv(kTunables);
  }
}

}  // namespace zindora::cli
