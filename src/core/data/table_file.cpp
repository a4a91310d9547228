/*
 * Loads the array text of a table file into a TMemoryTable, and offers two helpers for tables and
 * folders. LoadTableText cuts out the argument list and ReadTokens splits it into quoted texts and
 * classified bare words, using Classify and ReadNumber, with NextChar and CharCount measuring
 * characters. ReadCount then reads the trailing column count, a first pass infers each column's
 * kind and width, and a second pass appends and posts one record per row. ReshapeTable copies all
 * records through a second table into a new field layout, and TableFileNames lists a folder's
 * table files in sorted order.
 */
#include "core/data/table_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>

#include "core/base/number_text.h"
#include "core/base/text_file.h"
#include "core/base/ascii_text.h"
#include "core/base/utf8_path.h"

namespace zindora {

namespace {

// Only quoted values get tkText; the final token, the column count, keeps tkUnclassified because
// ReadTokens never classifies it.
enum TTokenKind { tkText, tkBoolean, tkNull, tkNumber, tkUnclassified };

struct TToken {
  std::string Text;
  TTokenKind Kind = tkUnclassified;
  // Number is filled only for tkNumber tokens; Length, in characters as NextChar counts them,
  // drives the width of text columns.
  double Number = 0;
  std::size_t Length = 0;  // in characters
};

// Decodes the character at text[pos]; returns its code point and advances pos. A byte that
// does not start a valid UTF-8 sequence counts as one character of its own.
char32_t NextChar(std::string_view text, std::size_t& pos) {
  const auto b0 = static_cast<unsigned char>(text[pos]);
  if (b0 < 0x80) {
    ++pos;
    return b0;
  }
  int length = 0;
  char32_t cp = 0;
  // The lead byte fixes the sequence length and its payload bits; for example 0xC3 0xA9 gives
  // (0x03 << 6) | 0x29 = 0xE9.
  if ((b0 & 0xE0) == 0xC0) {
    length = 2;
    cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    length = 3;
    cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    length = 4;
    cp = b0 & 0x07;
  } else {
    ++pos;
    return 0xFFFD;
  }
  // A sequence cut off by the end of the text consumes only its lead byte, as a bad continuation
  // byte does, so the following bytes are read again on their own.
  if (pos + static_cast<std::size_t>(length) > text.size()) {
    ++pos;
    return 0xFFFD;
  }
  for (int i = 1; i < length; ++i) {
    const auto b = static_cast<unsigned char>(text[pos + static_cast<std::size_t>(i)]);
    if ((b & 0xC0) != 0x80) {
      ++pos;
      return 0xFFFD;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  pos += static_cast<std::size_t>(length);
  return cp;
}

std::size_t CharCount(std::string_view text) {
  std::size_t count = 0;
  // Each undecodable byte counts as one character, matching NextChar's single-byte advance.
  for (std::size_t pos = 0; pos < text.size(); ++count) NextChar(text, pos);
  return count;
}

// Tab, line feed, vertical tab, form feed, carriage return, blank, U+0085, U+00A0 and the
// Unicode space, line and paragraph separators.
bool IsWhiteSpace(char32_t c) {
  if ((c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0) return true;
  return c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
         c == 0x205F || c == 0x3000;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A decimal number with "." as separator, an optional sign and an optional exponent. Values
// too small for a double read as 0; values too large for one are no number.
bool ReadNumber(const std::string& text, double& value) {
  // The scan checks the whole text against the grammar, so words such as "inf" or "nan" are
  // refused, and records where the first significant digit lies for the out-of-range case.
  std::size_t p = 0;
  const std::size_t n = text.size();
  // The sign is skipped because from_chars does not take a leading '+'; it is applied to the
  // result at the end.
  if (p < n && (text[p] == '+' || text[p] == '-')) ++p;
  const std::size_t mantissa = p;
  int digits = 0;
  int leadingZerosAfterPoint = 0;  // zeros between the point and the first other digit
  int integerDigits = 0;           // digits before the point, leading zeros excluded
  bool point = false;
  bool nonZeroSeen = false;
  for (; p < n; ++p) {
    if (IsDigit(text[p])) {
      ++digits;
      if (text[p] != '0') nonZeroSeen = true;
      if (!point && nonZeroSeen) ++integerDigits;
      if (point && !nonZeroSeen) ++leadingZerosAfterPoint;
    } else if (text[p] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  // A bare sign, "." or "-." has no digits and is no number.
  if (digits == 0) return false;
  long long exponent = 0;
  if (p < n && (text[p] == 'e' || text[p] == 'E')) {
    ++p;
    bool negative = false;
    if (p < n && (text[p] == '+' || text[p] == '-')) negative = text[p++] == '-';
    int exponentDigits = 0;
    for (; p < n && IsDigit(text[p]); ++p, ++exponentDigits)
      if (exponent < 100000) exponent = exponent * 10 + (text[p] - '0');
    if (exponentDigits == 0) return false;
    if (negative) exponent = -exponent;
  }
  // Anything left over, such as a second point or a letter, makes the whole text no number.
  if (p != n) return false;

  const char* first = text.data() + mantissa;
  const char* last = text.data() + n;
  double parsed = 0;
  const auto result = std::from_chars(first, last, parsed);
  if (result.ec == std::errc::result_out_of_range) {
    // Decimal magnitude of the first significant digit decides between underflow and overflow.
    const long long magnitude = (integerDigits > 0 ? integerDigits - 1 : -(leadingZerosAfterPoint + 1)) + exponent;
    if (!nonZeroSeen || magnitude < 0) {
      parsed = 0;
    } else {
      return false;
    }
  } else if (result.ec != std::errc() || result.ptr != last) {
    return false;
  }
  // The sign comes from text[0], so "-0" yields negative zero.
  value = text[0] == '-' ? -parsed : parsed;
  return true;
}

// Bare words are only true, false, null or a number; any other bare word makes ReadTokens, and so
// the whole load, fail.
bool Classify(TToken& token) {
  const std::string& t = token.Text;
  if (t == "true" || t == "false") {
    token.Kind = tkBoolean;
  } else if (t == "null") {
    token.Kind = tkNull;
  } else if (ReadNumber(t, token.Number)) {
    token.Kind = tkNumber;
  } else {
    return false;
  }
  return true;
}

// The column count: a decimal whole number with an optional sign.
bool ReadCount(const std::string& text, long long& count) {
  // A bare sign or any non-digit is refused, and the bound is checked after every digit so count
  // cannot overflow; zero and negative counts still parse and are rejected by the caller.
  std::size_t p = 0;
  bool negative = false;
  if (p < text.size() && (text[p] == '+' || text[p] == '-')) negative = text[p++] == '-';
  if (p == text.size()) return false;
  count = 0;
  for (; p < text.size(); ++p) {
    if (!IsDigit(text[p])) return false;
    count = count * 10 + (text[p] - '0');
    if (count > std::numeric_limits<std::int32_t>::max()) return false;
  }
  if (negative) count = -count;
  return true;
}

// Splits at commas outside quotes. Either quote character opens a value, and only the same
// character, unescaped, closes it. Inside quotes a backslash drops itself and keeps the next
// character literally, so two backslashes give one. Outside quotes, backslashes and whitespace are
// dropped, so 1 000 reads as 1000. The text after the last comma is always pushed as the final
// token, even when empty.
bool ReadTokens(std::string_view stretch, std::vector<TToken>& tokens) {
  std::string running;
  bool inQuote = false;
  char quote = '\0';
  bool escape = false;
  bool justClosed = false;
  std::size_t pos = 0;
  while (pos < stretch.size()) {
    const std::size_t start = pos;
    const char32_t c = NextChar(stretch, pos);
    if (c == '"' || c == '\'') {
      if (inQuote) {
        if (!escape && static_cast<char>(c) == quote) {
          TToken token;
          token.Text = std::move(running);
          token.Kind = tkText;
          token.Length = CharCount(token.Text);
          tokens.push_back(std::move(token));
          running.clear();
          // justClosed makes the comma after a quoted value a plain separator, so no empty bare
          // token is emitted for it.
          justClosed = true;
          inQuote = false;
        } else {
          running += static_cast<char>(c);
        }
      } else {
        inQuote = true;
        quote = static_cast<char>(c);
      }
      escape = false;
    } else if (c == ',') {
      if (inQuote) {
        running += ',';
      } else if (justClosed) {
        justClosed = false;
      } else {
        TToken token;
        token.Text = std::move(running);
        running.clear();
        if (!Classify(token)) return false;
        token.Length = CharCount(token.Text);
        tokens.push_back(std::move(token));
      }
      escape = false;
    } else if (c == '\\') {
      if (inQuote) {
        if (escape) {
          running += '\\';
          escape = false;
        } else {
          escape = true;
        }
      }
    } else {
      // The original bytes are copied rather than the decoded character, so undecodable bytes are
      // kept as they are.
      if (inQuote || !IsWhiteSpace(c)) running.append(stretch.substr(start, pos - start));
      escape = false;
    }
  }
  TToken last;
  last.Text = std::move(running);
  tokens.push_back(std::move(last));
  return true;
}

// HasKind stays false until the column's first non-null value; Width matters only for text
// columns.
struct TColumnKind {
  bool HasKind = false;
  TTokenKind Kind = tkText;
  std::size_t Width = 0;
};

}  // namespace

bool LoadTableText(std::string_view text, TMemoryTable& table) {
  table.Close();
  const std::size_t arrayPos = text.find("Array");
  if (arrayPos == std::string_view::npos) return false;
  // arrayPos + 5 skips the word "Array" itself.
  const std::size_t open = text.find('(', arrayPos + 5);
  if (open == std::string_view::npos) return false;
  // The last ')' is used, so parentheses inside quoted values before it belong to the text.
  const std::size_t close = text.rfind(')');
  if (close == std::string_view::npos || close <= open) return false;

  std::vector<TToken> tokens;
  if (!ReadTokens(text.substr(open + 1, close - open - 1), tokens)) return false;

  long long count = 0;
  // tokens is never empty, because ReadTokens always pushes the final token.
  if (!ReadCount(tokens.back().Text, count) || count <= 0) return false;
  const std::size_t n = static_cast<std::size_t>(count);
  const std::size_t values = tokens.size() - 1;
  // For example Array("Name", "Ort", "Meier", "Bonn", 2) has four values with n 2, giving the
  // header row and one record; five values with n 2 fail.
  if (values < n || values % n != 0) return false;
  for (std::size_t i = 0; i < n; ++i)
    if (tokens[i].Kind != tkText) return false;

  std::vector<TColumnKind> columns(n);
  // Nulls never decide a kind: the first non-null value sets it, and a later non-null value of
  // another kind turns the column to text. Quoted digits are text, so "1" and 1 in one column make
  // it text.
  for (std::size_t k = n; k < values; ++k) {
    const TToken& token = tokens[k];
    TColumnKind& column = columns[k % n];
    if (column.HasKind && column.Kind == tkText) {
      if (token.Length > column.Width) column.Width = token.Length;
    } else if (!column.HasKind) {
      if (token.Kind != tkNull) {
        column.HasKind = true;
        column.Kind = token.Kind;
        if (token.Kind == tkText) column.Width = token.Length;
      }
    } else if (token.Kind != column.Kind && token.Kind != tkNull) {
      column.Kind = tkText;
      column.Width = token.Length;
    }
  }

  table.ClearDefinitions();
  for (std::size_t i = 0; i < n; ++i) {
    TColumnKind& column = columns[i];
    if (!column.HasKind) {
      column.HasKind = true;
      column.Kind = tkText;
      column.Width = 16;
    }
    switch (column.Kind) {
      case tkBoolean: table.AddFieldDef(tokens[i].Text, ftBoolean); break;
      case tkNumber: table.AddFieldDef(tokens[i].Text, ftFloat); break;
      default:
        // The field size is the longest value plus 16, capped at int's maximum; a longest value of
        // "Meier" gives 21.
        table.AddFieldDef(tokens[i].Text, ftWideString,
                          static_cast<int>(std::min<std::size_t>(column.Width + 16, std::numeric_limits<int>::max())));
        break;
    }
  }
  if (!table.CreateDataSet()) {
    table.Close();
    return false;
  }

  // Each row opens with Append at field 0 and is posted after its last field.
  for (std::size_t k = n; k < values; ++k) {
    const std::size_t field = k % n;
    const TToken& token = tokens[k];
    if (field == 0 && !table.Append()) break;
    // A null leaves the cell unset.
    if (token.Text != "null") {
      bool stored = true;
      switch (table.FieldDefOf(field).DataType) {
        case ftBoolean: stored = table.SetValue(field, token.Text == "true"); break;
        case ftFloat: stored = table.SetValue(field, token.Number); break;
        // Text columns store token.Text, so a number in a mixed column keeps its written form,
        // such as "1.50" rather than 1.5.
        case ftWideString: stored = table.SetValue(field, token.Text); break;
      }
      if (!stored) {
        table.Close();
        return false;
      }
    }
    if (field == n - 1 && !table.Post()) {
      table.Close();
      return false;
    }
  }
  table.Close();
  return true;
}

bool LoadTableFile(const std::string& path, TMemoryTable& table) {
  const auto text = ReadTextFile(path);
  if (!text) {
    // Closed here as after every other failed load.
    table.Close();
    return false;
  }
  return LoadTableText(*text, table);
}

bool ReshapeTable(TMemoryTable& table, const std::vector<std::string>& fields) {
  // sources[f] is the column of the current table that feeds new field f.
  std::vector<std::size_t> sources;
  std::vector<TFieldDef> defs;
  for (const std::string& name : fields) {
    // All names are checked before anything changes, so the table stays as it was on a rejected
    // list.
    if (name.empty()) return false;
    const int index = table.FieldIndex(name);
    if (index < 0) return false;
    // Repeats are found with SameTextAscii against the names of the fields already accepted.
    for (const TFieldDef& def : defs)
      if (SameTextAscii(def.Name, name)) return false;
    sources.push_back(static_cast<std::size_t>(index));
    defs.push_back(table.FieldDefOf(static_cast<std::size_t>(index)));
  }

  // The records in reading order, copied into a table of the new structure.
  TMemoryTable reshaped;
  reshaped.FieldDefs = defs;
  if (!reshaped.CreateDataSet()) return false;
  // Records are copied in RecordIds order, and back again the same way, so their order is kept;
  // the intermediate table is needed because ClearDefinitions drops the table's own columns before
  // the new layout exists.
  const std::vector<std::uint32_t> records = table.RecordIds();
  for (const std::uint32_t record : records) {
    const std::uint32_t target = reshaped.AppendBlankRecord();
    for (std::size_t f = 0; f < sources.size(); ++f) reshaped.CopyCell(target, f, table.Column(sources[f]), record);
  }

  table.ClearDefinitions();
  table.FieldDefs = defs;
  if (!table.CreateDataSet()) return false;
  for (const std::uint32_t record : reshaped.RecordIds()) {
    const std::uint32_t target = table.AppendBlankRecord();
    for (std::size_t f = 0; f < defs.size(); ++f) table.CopyCell(target, f, reshaped.Column(f), record);
  }
  table.Close();
  return true;
}

std::vector<std::string> TableFileNames(const std::string& folder) {
  namespace fs = std::filesystem;
  std::vector<std::string> names;
  std::error_code ec;
  // Iteration stops at the first error, so only the names found before it are returned.
  for (fs::directory_iterator it(PathFromUtf8(folder), ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    // An entry whose type cannot be read is skipped like any non-regular file.
    if (!it->is_regular_file(typeError)) continue;
    std::string text = Utf8FromPath(it->path().filename());
    // size > 4 excludes a name that is only the extension.
    if (text.size() > 4 && SameTextAscii(std::string_view(text).substr(text.size() - 4), ".ptf"))
      names.push_back(std::move(text));
  }
  // std::string comparison orders by bytes, independent of locale.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace zindora
