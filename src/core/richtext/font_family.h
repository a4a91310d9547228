#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace zindora {

// The font that a font box's text names for the old text area: the text is one font name or a
// family list separated by ","; the first entry that is installed is taken. An entry that is
// not installed may give a fall-back, the first one met counting: "serif" gives
// "Times New Roman", "sans-serif" "Arial", "monospace" "Courier". Without an installed entry
// the fall-back is used, and without one "Arial".
std::string ChooseFontFamily(std::string_view families, const std::function<bool(const std::string&)>& installed);

}  // namespace zindora
