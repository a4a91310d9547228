#pragma once
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace zindora::test {

// Lines joined with CR LF, as the document writer joins them.
inline std::string CrLf(const std::vector<std::string>& lines) {
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += "\r\n";
    text += lines[i];
  }
  return text;
}

using TTempDir = TTempFolder;

}  // namespace zindora::test
