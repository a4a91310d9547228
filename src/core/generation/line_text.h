#pragma once
#include <charconv>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace zindora {

// Helpers for putting together the lines of the page buffers. A page has thousands of lines;
// each is made in one buffer of its final size rather than through a chain of temporaries.

// The decimal text of a whole number ("-12"), kept in place: no allocation. The same text as
// std::to_string gives.
class TIntText {
public:
  explicit TIntText(long long value) : Size(static_cast<std::size_t>(std::to_chars(Buffer, Buffer + sizeof Buffer, value).ptr - Buffer)) {}

  operator std::string_view() const { return {Buffer, Size}; }

private:
  char Buffer[24];
  std::size_t Size;
};

// Appends the parts (anything a std::string_view can be made of) one after the other.
template <class... TParts>
void AppendText(std::string& text, const TParts&... parts) {
  (text.append(std::string_view(parts)), ...);
}

// The parts one after the other, as one string.
inline std::string JoinText(std::initializer_list<std::string_view> parts) {
  std::size_t size = 0;
  for (const std::string_view part : parts) size += part.size();
  std::string text;
  text.reserve(size);
  for (const std::string_view part : parts) text += part;
  return text;
}

}  // namespace zindora
