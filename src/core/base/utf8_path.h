#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace zindora {

// Paths travel through the program as UTF-8 text; these two turn such a text into a path of the
// file system and back, whatever the platform's narrow encoding is.

std::filesystem::path PathFromUtf8(std::string_view utf8);
std::string Utf8FromPath(const std::filesystem::path& path);

}  // namespace zindora
