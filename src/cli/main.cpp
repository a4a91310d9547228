// zindora-cli: the headless front end over the core.
#include <iostream>
#include <string>
#include <vector>

#include "cli/commands.h"

int main(int argc, char** argv) {
  // No Qt here: the commands' text measurement loads the Qt module beside the program and starts
  // it when it first measures (TOnDemandQtMetrics), so commands that measure nothing start fast.
  std::vector<std::string> args(argv + 1, argv + argc);
  return zindora::cli::Run(args, std::cout, std::cerr);
}
