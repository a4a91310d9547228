#pragma once
#include <string>
#include <string_view>

namespace zindora {

// Trimming as the file formats and dialogs mean it: blanks and control characters (every byte up
// to and including the blank) are cut off; bytes of multi-byte UTF-8 characters never are.

std::string Trim(std::string_view text);
std::string TrimRight(std::string_view text);

// True when the text holds nothing but blanks and control characters.
bool IsBlank(std::string_view text);

}  // namespace zindora
