// zindora-cli: the headless front end over the core.
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "platform/gui_application.h"

int main(int argc, char** argv) {
  // Text measurement of the site build needs Qt's fonts; the offscreen application costs a
  // few milliseconds and no display.
  const auto app = zindora::EnsureGuiApplication(argv[0]);
  std::vector<std::string> args(argv + 1, argv + argc);
  return zindora::cli::Run(args, std::cout, std::cerr);
}
