#include "core/components/link_block.h"

#include <limits>

namespace zindora {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Unicode characters of UTF-8 text: every byte that does not continue a sequence.
int CharacterCount(std::string_view text) {
  int count = 0;
  for (const char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  return count;
}

int DigitCount(int value) { return static_cast<int>(std::to_string(value).size()); }

// The length of the line break that begins at `pos`, 0 when there is none there.
std::size_t LineBreakAt(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return 0;
  if (text[pos] == '\r' || text[pos] == '\n') return 1;
  const std::string_view rest = text.substr(pos);
  if (rest.starts_with("\xE2\x80\xA8") || rest.starts_with("\xE2\x80\xA9")) return 3;
  return 0;
}

// The length of the line break that ends just before `end`, 0 when there is none.
std::size_t LineBreakBefore(std::string_view text, std::size_t end) {
  if (end >= 1 && LineBreakAt(text, end - 1) == 1) return 1;
  if (end >= 3 && LineBreakAt(text, end - 3) == 3) return 3;
  return 0;
}

std::optional<int> DigitsToInt(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  long long value = 0;
  for (const char c : digits) {
    value = value * 10 + (c - '0');
    if (value > std::numeric_limits<int>::max()) return std::nullopt;
  }
  return static_cast<int>(value);
}

}  // namespace

std::vector<std::string> LinkBlockLines(const std::string& url, TLinkTarget target) {
  std::vector<std::string> lines{"size=" + std::to_string(LinkBlockSize(url, target)), "type=link", "url=" + url};
  if (target == TLinkTarget::self) lines.emplace_back("target=self");
  if (target == TLinkTarget::blank) lines.emplace_back("target=blank");
  return lines;
}

int LinkBlockSize(const std::string& url, TLinkTarget target) {
  // Every character without the digits of the length, each line break counted once.
  int lines = 3;
  int n = CharacterCount("size=") + CharacterCount("type=link") + CharacterCount("url=") + CharacterCount(url);
  if (target == TLinkTarget::self) n += CharacterCount("target=self"), ++lines;
  if (target == TLinkTarget::blank) n += CharacterCount("target=blank"), ++lines;
  n += lines;
  // The digits belong to the length: adding them can carry it past a power of ten, which then
  // costs one digit more, never two.
  int length = n + DigitCount(n);
  if (n + DigitCount(length) != length) ++length;
  return length;
}

std::string LinkBlockText(const std::string& url, TLinkTarget target, std::string_view lineBreak) {
  std::string text;
  for (const std::string& line : LinkBlockLines(url, target)) {
    text += line;
    text += lineBreak;
  }
  return text;
}

std::optional<int> ReadLinkBlockSize(std::string_view afterSize) {
  std::size_t end = 0;
  while (end < afterSize.size() && IsDigit(afterSize[end])) ++end;
  if (LineBreakAt(afterSize, end) == 0) return std::nullopt;
  return DigitsToInt(afterSize.substr(0, end));
}

std::optional<int> FindLinkBlockSize(std::string_view text, std::size_t from) {
  if (from > text.size()) return std::nullopt;
  const std::size_t marker = text.find("size=", from);
  if (marker == std::string_view::npos) return std::nullopt;
  return ReadLinkBlockSize(text.substr(marker + 5));
}

std::optional<int> LinkBlockSizeBeforeTypeLine(std::string_view text) {
  for (std::size_t type = text.rfind("type="); type != std::string_view::npos && type > 0;
       type = text.rfind("type=", type - 1)) {
    const std::size_t breakLength = LineBreakBefore(text, type);
    if (breakLength == 0) continue;
    const std::size_t end = type - breakLength;
    std::size_t begin = end;
    while (begin > 0 && IsDigit(text[begin - 1])) --begin;
    if (begin == 0 || text[begin - 1] != '=') return std::nullopt;
    return DigitsToInt(text.substr(begin, end - begin));
  }
  return std::nullopt;
}

}  // namespace zindora
