#include "core/persistence/json_item.h"

#include <cstring>
#include <ostream>

#include "core/base/float_text.h"
#include "core/base/text_file.h"

namespace zindora {

std::ostream& operator<<(std::ostream& out, const TJSONText& text) { return out << text.View(); }

void AppendEscapedJSONText(std::string& out, std::string_view value) {
  out.reserve(out.size() + value.size());
  size_t run = 0;  // start of the characters not yet copied
  for (size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    const char* escape;
    switch (c) {
      case '\\': escape = "\\\\"; break;
      case '"': escape = "\\\""; break;
      case '/': escape = "\\/"; break;
      case '\b': escape = "\\b"; break;
      case '\f': escape = "\\f"; break;
      case '\n': escape = "\\n"; break;
      case '\r': escape = "\\r"; break;
      case '\t': escape = "\\t"; break;
      default: continue;
    }
    out.append(value.data() + run, i - run);
    out.append(escape, 2);
    run = i + 1;
  }
  out.append(value.data() + run, value.size() - run);
}

std::string EscapeJSONText(std::string_view value) {
  std::string out;
  AppendEscapedJSONText(out, value);
  return out;
}

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The code unit of "\uXXXX" at text[i] (i at the backslash), or -1.
long CodeUnitAt(std::string_view text, size_t i) {
  if (i + 6 > text.size() || text[i] != '\\' || text[i + 1] != 'u') return -1;
  long unit = 0;
  for (size_t k = i + 2; k < i + 6; ++k) {
    const int h = HexValue(text[k]);
    if (h < 0) return -1;
    unit = unit * 16 + h;
  }
  return unit;
}

}  // namespace

void AppendUnescapedJSONText(std::string& out, std::string_view text) {
  // Most strings hold no escape at all.
  if (text.empty()) return;
  const char* read = text.data();
  const char* const end = read + text.size();
  const char* slash = static_cast<const char*>(std::memchr(read, '\\', text.size()));
  if (!slash) {
    out.append(text);
    return;
  }
  // No escape is shorter than its character (a "\u" escape takes six bytes for at most three of
  // UTF-8, a pair twelve for four), so the text's length is room enough.
  const size_t start = out.size();
  out.resize(start + text.size());
  char* write = out.data() + start;
  for (;;) {
    std::memcpy(write, read, static_cast<size_t>(slash - read));
    write += slash - read;
    if (slash + 1 >= end) {  // a backslash at the very end (not from the parser) is kept
      *write++ = '\\';
      break;
    }
    const char c = slash[1];
    read = slash + 2;
    switch (c) {
      case 'b': *write++ = '\b'; break;
      case 'f': *write++ = '\f'; break;
      case 'n': *write++ = '\n'; break;
      case 'r': *write++ = '\r'; break;
      case 't': *write++ = '\t'; break;
      case 'u': {
        const size_t at = static_cast<size_t>(slash - text.data());
        const long unit = CodeUnitAt(text, at);
        if (unit < 0) {  // not from the parser; keep it as it is
          *write++ = '\\';
          *write++ = 'u';
          break;
        }
        read = slash + 6;
        char32_t codePoint = static_cast<char32_t>(unit);  // unpaired surrogates become U+FFFD
        if (unit >= 0xD800 && unit <= 0xDBFF) {
          const long low = CodeUnitAt(text, at + 6);
          if (low >= 0xDC00 && low <= 0xDFFF) {
            codePoint = static_cast<char32_t>(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
            read += 6;
          }
        }
        std::string utf8;
        AppendUtf8(utf8, codePoint);
        std::memcpy(write, utf8.data(), utf8.size());
        write += utf8.size();
        break;
      }
      default: *write++ = c; break;  // \" \/ \\ stand for the character itself
    }
    slash = static_cast<const char*>(std::memchr(read, '\\', static_cast<size_t>(end - read)));
    if (!slash) {
      std::memcpy(write, read, static_cast<size_t>(end - read));
      write += end - read;
      break;
    }
  }
  out.resize(static_cast<size_t>(write - out.data()));
}

std::string UnescapeJSONText(std::string_view text) {
  std::string out;
  AppendUnescapedJSONText(out, text);
  return out;
}

std::string TJSONItem::ValueText() const {
  switch (Kind) {
    case jsString: {
      std::string value;
      AppendUnescapedJSONText(value, StringData);
      return value;
    }
    case jsInteger: return std::to_string(IntegerData);
    case jsFloat: return FloatToJSONText(FloatData);
    case jsBoolean: return BooleanData ? "true" : "false";
    default: return "null";
  }
}

}  // namespace zindora
