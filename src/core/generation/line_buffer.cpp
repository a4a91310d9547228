#include "core/generation/line_buffer.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

namespace {

// The CRs and LFs in the text, counted in blocks of a fixed size, which the compiler turns into
// vector instructions.
std::size_t CountBreakCharacters(const char* text, std::size_t size) {
  std::size_t count = 0;
  std::size_t i = 0;
#if defined(__SSE2__)
  // 16 bytes at a time: a CR or LF compares as all ones, i.e. -1, so subtracting the comparison
  // counts it in its byte lane; the lanes are summed before one of them could pass 255.
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  while (size - i >= 16) {
    const std::size_t blocks = std::min<std::size_t>((size - i) / 16, 255);
    __m128i lanes = _mm_setzero_si128();
    for (std::size_t b = 0; b < blocks; ++b, i += 16) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
      lanes = _mm_sub_epi8(lanes, _mm_or_si128(_mm_cmpeq_epi8(bytes, cr), _mm_cmpeq_epi8(bytes, lf)));
    }
    const __m128i sums = _mm_sad_epu8(lanes, _mm_setzero_si128());  // two sums of eight lanes
    count += static_cast<std::size_t>(_mm_cvtsi128_si32(sums)) + static_cast<std::size_t>(_mm_extract_epi16(sums, 4));
  }
#endif
  for (; i < size; ++i) count += (text[i] == '\r') | (text[i] == '\n');
  return count;
}

}  // namespace

std::size_t TLineBuffer::SplitLineBreaks(std::size_t first, std::size_t follow) {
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
  // From the last to the first, so that the lines before each keep their places.
  for (auto line = broken.rbegin(); line != broken.rend(); ++line) {
    const std::size_t before = Count();
    SplitLine(*line);
    if (*line < follow) follow += Count() - before;
  }
  return follow;
}

bool TLineBuffer::HoldBreaks(std::size_t from, std::size_t to) const {
  // Every line ends with one CR and one LF; any more are breaks inside the lines.
  return CountBreakCharacters(Chars.data() + Starts[from], EndOf(to - 1) - Starts[from]) != 2 * (to - from);
}

void TLineBuffer::SplitLine(std::size_t index) {
  const std::size_t start = Starts[index];
  const std::size_t size = EndOf(index) - 2 - start;
  const std::string_view line(Chars.data() + start, size);
  std::vector<std::size_t> starts;  // of the lines the line is split into, after the first

  // Breaks that are all CR LF (a text exported as lines) stay as they are: the line is only
  // split where they are.
  std::size_t pairs = 0;
  for (std::size_t at = line.find('\n'); at != std::string_view::npos && at > 0 && line[at - 1] == '\r';
       at = line.find('\n', at + 1)) {
    ++pairs;
    starts.push_back(start + at + 1);
  }
  if (2 * pairs != CountBreakCharacters(line.data(), line.size())) {
    // A lone CR or LF: every break is written again as CR LF.
    starts.clear();
    std::string text;
    text.reserve(size + 16);
    for (std::size_t i = 0; i < size; ++i) {
      const char c = line[i];
      if (c != '\r' && c != '\n') {
        text += c;
        continue;
      }
      if (c == '\r' && i + 1 < size && line[i + 1] == '\n') ++i;
      text += "\r\n";
      starts.push_back(start + text.size());
    }
    Chars.replace(start, size, text);
    for (std::size_t i = index + 1; i < Starts.size(); ++i) Starts[i] = Starts[i] + text.size() - size;
  }
  Starts.insert(Starts.begin() + static_cast<std::ptrdiff_t>(index) + 1, starts.begin(), starts.end());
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
