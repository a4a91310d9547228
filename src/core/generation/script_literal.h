#pragma once
#include <string>
#include <string_view>

namespace zindora {

// A text from a component written into a script string literal quoted by `quote` (" or '):
// backslashes, the quote, line breaks and the line and paragraph separators are escaped, and
// "</" becomes "<\/" so the text cannot end the page's script element. A text without any of
// these comes out as it is.
std::string ScriptLiteralText(std::string_view text, char quote = '"');

}  // namespace zindora
