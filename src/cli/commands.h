#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace zindora::cli {

// Runs one command line (without the program name); returns the exit status.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace zindora::cli
