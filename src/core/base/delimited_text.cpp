/*
 * Writes a string list as delimited text and reads such text back. Both sides treat every byte up
 * to the blank, except NUL, as a separator outside quotes, which is why the writer quotes any
 * entry holding one. A quoted entry may hold anything, with its quote characters doubled.
 */
#include "core/base/delimited_text.h"

namespace zindora {

namespace {
// NUL is not a blank here, so it stays inside an unquoted entry.
bool IsBlank(char c) { return c != '\0' && static_cast<unsigned char>(c) <= ' '; }
}  // namespace

std::string DelimitedText(const std::vector<std::string>& list, char delimiter, char quoteChar) {
  // Written as one empty entry, the list would be the empty text, which the parser reads as an
  // empty list.
  if (quoteChar != '\0' && list.size() == 1 && list[0].empty()) return std::string(2, quoteChar);
  std::string result;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i > 0) result += delimiter;
    const std::string& entry = list[i];
    bool quote = false;
    if (quoteChar != '\0') {
      for (const char c : entry) {
        if (static_cast<unsigned char>(c) <= ' ' || c == delimiter || c == quoteChar) {
          quote = true;
          break;
        }
      }
    }
    if (!quote) {
      result += entry;
      continue;
    }
    result += quoteChar;
    for (const char c : entry) {
      // Example: it's becomes 'it''s'.
      if (c == quoteChar) result += quoteChar;
      result += c;
    }
    result += quoteChar;
  }
  return result;
}

std::vector<std::string> ParseDelimitedText(std::string_view text, char delimiter, char quoteChar) {
  std::vector<std::string> list;
  std::size_t p = 0;
  const std::size_t n = text.size();
  while (p < n && IsBlank(text[p])) ++p;
  while (p < n) {
    std::string entry;
    if (quoteChar != '\0' && text[p] == quoteChar) {
      ++p;
      while (p < n) {
        if (text[p] == quoteChar) {
          if (p + 1 < n && text[p + 1] == quoteChar) {
            entry += quoteChar;
            p += 2;
            continue;
          }
          ++p;  // the closing quote
          break;
        }
        entry += text[p++];
      }
    } else {
      const std::size_t start = p;
      while (p < n && !IsBlank(text[p]) && text[p] != delimiter) ++p;
      entry.assign(text.substr(start, p - start));
    }
    list.push_back(std::move(entry));
    while (p < n && IsBlank(text[p])) ++p;
    if (p < n && text[p] == delimiter) {
      // Only a delimiter at the last byte adds the empty entry: "a," gives a and an empty entry,
      // while "a, " gives only a.
      if (p + 1 == n) list.emplace_back();
      ++p;
      while (p < n && IsBlank(text[p])) ++p;
    }
  }
  return list;
}

}  // namespace zindora
