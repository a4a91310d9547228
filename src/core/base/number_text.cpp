/*
 * Converts typed text to numbers, and numbers to display text, in the user's decimal format.
 * Integers are scanned digit by digit. Reals are first rewritten into C form with "." and checked,
 * and only then converted by std::from_chars, so the result does not depend on the C locale.
 * FloatToStr reuses the stored-file text and only swaps the separator.
 */
#include "core/base/number_text.h"

#include <charconv>
#include <cmath>

#include "core/base/float_text.h"

namespace zindora {

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
}  // namespace

std::optional<std::int32_t> TryStrToInt(std::string_view text) {
  std::size_t p = 0;
  while (p < text.size() && IsBlank(text[p])) ++p;
  bool negative = false;
  if (p < text.size() && (text[p] == '+' || text[p] == '-')) negative = text[p++] == '-';
  if (p == text.size()) return std::nullopt;
  std::int64_t value = 0;
  for (; p < text.size(); ++p) {
    if (!IsDigit(text[p])) return std::nullopt;
    value = value * 10 + (text[p] - '0');
    // Checked after every digit so that long input cannot overflow the 64-bit sum. 2147483648
    // itself passes because "-2147483648" is valid; the range test below rejects it when it is
    // positive.
    if (value > 2147483648LL) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > INT32_MAX || value < INT32_MIN) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

std::optional<double> TryStrToFloat(std::string_view text, const TFormatSettings& format) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;

  // Rewrite the number in the C form for from_chars, checking its syntax on the way.
  std::string plain;
  std::size_t p = begin;
  if (p < end && (text[p] == '+' || text[p] == '-')) {
    if (text[p] == '-') plain += '-';
    ++p;
  }
  int digits = 0;
  bool separator = false;
  for (; p < end; ++p) {
    const char c = text[p];
    if (IsDigit(c)) {
      plain += c;
      ++digits;
    } else if (c == format.DecimalSeparator && !separator) {
      plain += '.';
      separator = true;
    } else {
      // A second separator or any other character ends the mantissa; unless an exponent follows,
      // the final check refuses the text, e.g. "1,2,3" in the German format.
      break;
    }
  }
  if (digits == 0) return std::nullopt;
  if (p < end && (text[p] == 'E' || text[p] == 'e')) {
    plain += 'e';
    ++p;
    if (p < end && (text[p] == '+' || text[p] == '-')) plain += text[p++];
    int exponentDigits = 0;
    for (; p < end && IsDigit(text[p]); ++p, ++exponentDigits) plain += text[p];
    if (exponentDigits == 0) return std::nullopt;
  }
  if (p != end) return std::nullopt;

  double value = 0;
  const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  // Exponents beyond the double range, such as "1E999", fail here instead of giving infinity.
  if (result.ec != std::errc() || result.ptr != plain.data() + plain.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

std::string FloatToStr(double value, const TFormatSettings& format) {
  std::string text = FloatToJSONText(value);
  for (char& c : text)
    if (c == '.') c = format.DecimalSeparator;
  return text;
}

}  // namespace zindora
