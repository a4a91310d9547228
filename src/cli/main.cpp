// zindora-cli: the headless front end over the core.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/huge_page_heap.h"
#include "cli/process_end.h"

int main(int argc, char** argv) {
  // No Qt here: the commands' text measurement loads the Qt module beside the program and starts
  // it when it first measures (TOnDemandQtMetrics), so commands that measure nothing start fast.
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "build") zindora::cli::RestartWithHugePageHeap(argv);
  const int status = zindora::cli::Run(args, std::cout, std::cerr);
  if (zindora::cli::kQuickProcessEnd) {
    // What a command left in memory goes with the process (process_end.h); so do the clean-ups
    // of Qt and the other libraries, which only free memory.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(status);
  }
  return status;
}
