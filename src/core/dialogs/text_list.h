#pragma once
#include <string>
#include <vector>

namespace zindora {

// The comma-separated list of a row (a page's keywords) as the text list dialog edits it: one
// entry per line. The cell is split at each ",", each piece trimmed; blank pieces make no line.
std::vector<std::string> CommaListLines(const std::string& cell);
// The lines back as the cell's text: each trimmed, blank ones left out, joined with ", ".
std::string CommaListText(const std::vector<std::string>& lines);
// A list entry is one word: a blank, a comma or a semicolon typed into the list is refused.
bool AcceptsCommaListKey(char32_t key);

}  // namespace zindora
