#include "core/generation/line_buffer.h"

#include <algorithm>
#include <cstring>

namespace zindora {

void TLineBuffer::AddLines(std::initializer_list<std::string_view> lines) {
  for (const std::string_view line : lines) Add(line);
}

void TLineBuffer::AddLines(const TLineBuffer& lines) {
  const std::size_t offset = Chars.size();
  const std::size_t count = lines.Starts.size();  // by index: `lines` may be this buffer
  Chars += lines.Chars;
  for (std::size_t i = 0; i < count; ++i) Starts.push_back(offset + lines.Starts[i]);
}

void TLineBuffer::AddText(std::string_view text) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\r' && c != '\n') continue;
    Add(text.substr(start, i - start));
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) Add(text.substr(start));
}

void TLineBuffer::Insert(std::size_t index, std::string_view line) {
  if (index >= Count()) {
    Add(line);
    return;
  }
  const std::size_t at = Starts[index];
  Chars.insert(at, line);
  Chars.insert(at + line.size(), "\r\n");
  const std::size_t size = line.size() + 2;
  for (std::size_t i = index; i < Starts.size(); ++i) Starts[i] += size;
  Starts.insert(Starts.begin() + static_cast<std::ptrdiff_t>(index), at);
}

void TLineBuffer::Insert(std::size_t index, const TLineBuffer& lines) {
  if (lines.Empty()) return;
  if (index >= Count()) {
    AddLines(lines);
    return;
  }
  const std::size_t at = Starts[index];
  Chars.insert(at, lines.Chars);
  for (std::size_t i = index; i < Starts.size(); ++i) Starts[i] += lines.Chars.size();
  Starts.insert(Starts.begin() + static_cast<std::ptrdiff_t>(index), lines.Starts.begin(), lines.Starts.end());
  for (std::size_t i = index; i < index + lines.Starts.size(); ++i) Starts[i] += at;
}

void TLineBuffer::Replace(std::size_t index, std::string_view line) {
  if (index >= Count()) return;
  const std::size_t start = Starts[index];
  const std::size_t oldSize = EndOf(index) - 2 - start;
  Chars.replace(start, oldSize, line);
  for (std::size_t i = index + 1; i < Starts.size(); ++i) Starts[i] = Starts[i] - oldSize + line.size();
}

void TLineBuffer::RemoveLast() {
  if (Starts.empty()) return;
  Chars.resize(Starts.back());
  Starts.pop_back();
}

void TLineBuffer::SplitLineBreaks(std::size_t first) {
  // The library's character search tests many characters at once; most lines hold no break.
  const auto holdsBreak = [this](std::size_t index) {
    const char* start = Chars.data() + Starts[index];
    const std::size_t size = EndOf(index) - 2 - Starts[index];
    return std::memchr(start, '\n', size) || std::memchr(start, '\r', size);
  };
  std::size_t broken = first;
  while (broken < Count() && !holdsBreak(broken)) ++broken;
  if (broken >= Count()) return;

  // From the first line with a break on, every break is written as CR LF and ends a line; the
  // lines before stay where they are.
  const std::size_t from = Starts[broken];
  const std::string rest = Chars.substr(from);
  Chars.resize(from);
  Starts.resize(broken);
  Starts.push_back(from);
  for (std::size_t i = 0; i < rest.size(); ++i) {
    const char c = rest[i];
    if (c != '\r' && c != '\n') {
      Chars += c;
      continue;
    }
    if (c == '\r' && i + 1 < rest.size() && rest[i + 1] == '\n') ++i;
    Chars += "\r\n";
    Starts.push_back(Chars.size());
  }
  Starts.pop_back();  // the text ends with a line's CR LF: no line starts there
}

std::string_view TLineBuffer::operator[](std::size_t index) const {
  const std::size_t start = Starts[index];
  return {Chars.data() + start, EndOf(index) - 2 - start};
}

bool TLineBuffer::Contains(std::string_view line) const { return std::find(begin(), end(), line) != end(); }

std::vector<std::string> TLineBuffer::ToVector() const {
  std::vector<std::string> lines;
  lines.reserve(Count());
  for (std::size_t i = 0; i < Count(); ++i) lines.emplace_back((*this)[i]);
  return lines;
}

}  // namespace zindora
