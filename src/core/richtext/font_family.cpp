/*
 * Picks one font from a comma-separated list by trying each trimmed entry against the installed
 * callback in order. The first generic name met ("serif", "sans-serif" or "monospace") sets the
 * fall-back that is returned when no entry is installed.
 */
#include "core/richtext/font_family.h"

#include "core/base/trim.h"

namespace zindora {

std::string ChooseFontFamily(std::string_view families, const std::function<bool(const std::string&)>& installed) {
  std::string fallBack;
  std::size_t start = 0;
  // Looping while start <= size reads the entry after the last comma. Setting start past that
  // entry's end then stops the loop.
  while (start <= families.size()) {
    std::size_t end = families.find(',', start);
    if (end == std::string_view::npos) end = families.size();
    const std::string entry = Trim(families.substr(start, end - start));
    start = end + 1;
    if (entry.empty()) continue;
    // With an empty installed callback no entry counts as installed, so only a fall-back or
    // "Arial" can be returned.
    if (installed && installed(entry)) return entry;
    if (fallBack.empty()) {
      if (entry == "serif") fallBack = "Times New Roman";
      else if (entry == "sans-serif") fallBack = "Arial";
      else if (entry == "monospace") fallBack = "Courier";
    }
  }
  return fallBack.empty() ? "Arial" : fallBack;
}

}  // namespace zindora
