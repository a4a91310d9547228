/*
 * Cuts blank and control bytes from the ends of a text, or tests for a text made of nothing else;
 * Trim cuts the front and then hands the rest to TrimRight.
 */
#include "core/base/trim.h"

namespace zindora {

namespace {

bool IsBlankByte(char c) { return static_cast<unsigned char>(c) <= ' '; }

}  // namespace

std::string Trim(std::string_view text) {
  while (!text.empty() && IsBlankByte(text.front())) text.remove_prefix(1);
  return TrimRight(text);
}

std::string TrimRight(std::string_view text) {
  while (!text.empty() && IsBlankByte(text.back())) text.remove_suffix(1);
  return std::string(text);
}

bool IsBlank(std::string_view text) {
  for (const char c : text)
    if (!IsBlankByte(c)) return false;
  // An empty text counts as blank.
  return true;
}

}  // namespace zindora
