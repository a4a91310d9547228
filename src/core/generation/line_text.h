#pragma once
#include <charconv>
#include <cstring>
#include <cstddef>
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

// A part of a text as a view. A character array is a string literal: its length is known
// without searching for its end.
inline std::string_view PartView(std::string_view part) { return part; }
template <std::size_t N>
constexpr std::string_view PartView(const char (&literal)[N]) {
  return {literal, N - 1};
}

// Copies the part to `out`; returns the position after it.
inline char* CopyPart(char* out, std::string_view part) {
  if (!part.empty()) std::memcpy(out, part.data(), part.size());  // an empty view may point nowhere
  return out + part.size();
}

// Appends the parts (string literals, or anything a std::string_view can be made of) one after
// the other. The text grows once by their whole size and the parts are copied into it: the
// string's own append is called, and checks the room left, for every part.
template <class... TParts>
void AppendText(std::string& text, const TParts&... parts) {
  if constexpr (sizeof...(TParts) > 0) {
    const std::size_t old = text.size();
    text.resize(old + (PartView(parts).size() + ...));
    char* out = text.data() + old;
    ((out = CopyPart(out, PartView(parts))), ...);
  }
}

// The parts one after the other, as one string.
template <class... TParts>
std::string JoinText(const TParts&... parts) {
  std::string text;
  AppendText(text, parts...);
  return text;
}

}  // namespace zindora
