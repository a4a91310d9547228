#pragma once
#include <string>

namespace zindora {

// Identification of the running program; copied into every new project record and
// written into project files.
class TProgInfo {
public:
  explicit TProgInfo(std::string progDir = {});

  std::string DataStandard = "Tessaline";
  std::string DataVersion = "0.7";
  std::string ProgDir;  // with a trailing separator
  std::string ProgType = "BetaTest";
  std::string ProgName = "Zindora";
  std::string ProgVersion;
};

// The version number compiled into the program ("0.0.0" when the build sets none).
const char* CompiledVersion();

}  // namespace zindora
