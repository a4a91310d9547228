/*
 * Converts between a comma-separated cell and a list of trimmed lines, dropping blank entries in
 * both directions, and filters out keys that would split an entry.
 */
#include "core/dialogs/text_list.h"

#include "core/base/trim.h"

namespace zindora {

std::vector<std::string> CommaListLines(const std::string& cell) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  // Looping while from equals the size still reads the piece after the last comma. For "a,", the
  // second piece is empty and gives no line, and an empty cell yields no lines.
  while (from <= cell.size()) {
    const std::size_t comma = cell.find(',', from);
    const std::size_t to = comma == std::string::npos ? cell.size() : comma;
    std::string piece = Trim(std::string_view(cell).substr(from, to - from));
    if (!piece.empty()) lines.push_back(std::move(piece));
    from = to + 1;
  }
  return lines;
}

std::string CommaListText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    const std::string entry = Trim(line);
    if (entry.empty()) continue;
    if (!text.empty()) text += ", ";
    text += entry;
  }
  return text;
}

bool AcceptsCommaListKey(char32_t key) { return key != U' ' && key != U',' && key != U';'; }

}  // namespace zindora
