#pragma once
#include <string>

namespace zindora {

// Directory of the running program, with a trailing separator.
std::string ProgramDirectory();

}  // namespace zindora
