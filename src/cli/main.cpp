// zindora-cli: the headless front end over the core.
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "cli/commands.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return zindora::cli::Run(args, std::cout, std::cerr);
}
