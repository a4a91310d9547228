/*
 * Escapes display text for HTML in one pass over the characters, so the "&" of an entity it has
 * just written is never masked again.
 */
#include "core/base/html_mask.h"

namespace zindora {

std::string MaskHTMLText(std::string_view text) {
  std::string result;
  // An eighth more room covers a few masked characters; text with more of them simply lets the
  // string grow.
  result.reserve(text.size() + text.size() / 8);
  for (const char c : text) {
    switch (c) {
      case '&': result += "&amp;"; break;
      case '<': result += "&lt;"; break;
      case '>': result += "&gt;"; break;
      default: result += c;
    }
  }
  return result;
}

std::string MaskAmpersands(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (const char c : text) {
    if (c == '&')
      result += "&amp;";
    else
      result += c;
  }
  return result;
}

}  // namespace zindora
