#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zindora {

// Where a link of the old text area opens: no target line, "target=self" or "target=blank".
enum class TLinkTarget { none, self, blank };

// What a selection of the old text area is, as far as links go (GetLinkStatus).
enum TLinkStatus { IsLink, IsNotLink, IsNotLinkNearLink, IsLinkAndNotLink, IsLinkPart, IsLinkError };

// The link block of the old text area: the hidden, protected text that follows a link text and
// holds the link. Its lines, each ended by a line break of one character:
//   "size=" + the length of the whole block, "type=link", "url=" + address and, with a target,
//   "target=self" or "target=blank".
// The length counts every character of the block (Unicode characters, a line break as one),
// the digits of the length included.

// The lines of the block, without line breaks.
std::vector<std::string> LinkBlockLines(const std::string& url, TLinkTarget target);

// The length written after "size=".
int LinkBlockSize(const std::string& url, TLinkTarget target);

// The block as the rich text holds it: every line followed by `lineBreak`, which must be one
// character.
std::string LinkBlockText(const std::string& url, TLinkTarget target, std::string_view lineBreak = "\n");

// Reading a length back. The digits run up to the line break that ends the size line,
// whatever their number; nothing when there is no digit or the digits are not followed by a
// line break (CR, LF, U+2028 or U+2029).

// The length whose digits begin `afterSize` (the text right after "size=").
std::optional<int> ReadLinkBlockSize(std::string_view afterSize);

// The length after the first "size=" at or after the byte offset `from` of `text`; nothing
// when there is none.
std::optional<int> FindLinkBlockSize(std::string_view text, std::size_t from = 0);

// The length read backwards from a selection that ends inside a block: the digits before the
// last line break that is followed by "type=", back to the "=" of "size=".
std::optional<int> LinkBlockSizeBeforeTypeLine(std::string_view text);

}  // namespace zindora
