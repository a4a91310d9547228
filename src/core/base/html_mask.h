#pragma once
#include <string>
#include <string_view>

namespace zindora {

// HTML masking of a display text: "&" -> "&amp;" first (so the entities made next stay
// intact), then "<" -> "&lt;", then ">" -> "&gt;". Quotes and apostrophes stay.
std::string MaskHTMLText(std::string_view text);

// Only "&" -> "&amp;": the masking of an input field's value and a text-entry area's content.
std::string MaskAmpersands(std::string_view text);

}  // namespace zindora
