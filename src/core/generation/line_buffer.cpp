#include "core/generation/line_buffer.h"

#include <algorithm>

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
  // The lines with a break, found a block of lines at a time: a page has thousands of lines
  // and only the few that hold a text the user typed can have one.
  constexpr std::size_t block = 64;
  std::vector<std::size_t> broken;
  for (std::size_t from = first; from < Count(); from += block) {
    const std::size_t to = std::min(from + block, Count());
    if (!HoldBreaks(from, to)) continue;
    for (std::size_t i = from; i < to; ++i)
      if (HoldBreaks(i, i + 1)) broken.push_back(i);
  }
  if (broken.empty()) return;

  // The lines from the first with a break on are written again: each line with a break as the
  // lines it holds, the runs of lines between them copied as they are.
  const std::size_t firstBroken = broken.front();
  const std::size_t from = Starts[firstBroken];
  const std::string rest = Chars.substr(from);
  const std::vector<std::size_t> restStarts(Starts.begin() + static_cast<std::ptrdiff_t>(firstBroken), Starts.end());
  Chars.resize(from);
  Starts.resize(firstBroken);
  // Where line `index` (of those from firstBroken on) begins and ends in `rest`, CR LF included.
  const auto begin = [&](std::size_t index) { return restStarts[index - firstBroken] - from; };
  const auto end = [&](std::size_t index) { return index + 1 - firstBroken < restStarts.size() ? begin(index + 1) : rest.size(); };
  const auto copyLines = [&](std::size_t fromLine, std::size_t toLine) {
    if (fromLine >= toLine) return;
    const std::size_t offset = Chars.size() - begin(fromLine);
    Chars.append(rest, begin(fromLine), end(toLine - 1) - begin(fromLine));
    for (std::size_t i = fromLine; i < toLine; ++i) Starts.push_back(begin(i) + offset);
  };
  std::size_t next = firstBroken;
  for (const std::size_t line : broken) {
    copyLines(next, line);
    AddText(std::string_view(rest).substr(begin(line), end(line) - begin(line)));
    next = line + 1;
  }
  copyLines(next, firstBroken + restStarts.size());
}

bool TLineBuffer::HoldBreaks(std::size_t from, std::size_t to) const {
  // Every line ends with one CR and one LF; any more are breaks inside the lines. They are
  // counted in blocks of a fixed size, which the compiler turns into vector instructions.
  const char* text = Chars.data() + Starts[from];
  const std::size_t size = EndOf(to - 1) - Starts[from];
  constexpr std::size_t blockSize = 32;
  std::size_t count = 0;
  std::size_t i = 0;
  for (; i + blockSize <= size; i += blockSize) {
    unsigned char inBlock = 0;
    for (std::size_t k = 0; k < blockSize; ++k) inBlock += (text[i + k] == '\r') | (text[i + k] == '\n');
    count += inBlock;
  }
  for (; i < size; ++i) count += (text[i] == '\r') | (text[i] == '\n');
  return count != 2 * (to - from);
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
