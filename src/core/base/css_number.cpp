#include "core/base/css_number.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace zindora {

std::string CssNumber(std::int64_t value) { return std::to_string(value); }

std::string CssNumber(double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0) return "0";  // also for -0
  // A whole number of at most 15 digits is its own shortest text; most sizes of a page are.
  if (std::fabs(value) < 1e15 && value == std::trunc(value)) return std::to_string(static_cast<std::int64_t>(value));

  // Round to 15 significant digits first; the exponent is that of the rounded value.
  // to_chars, not printf: the process locale (which the desktop sets) must not change the point.
  char buffer[64];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14).ptr;
  const std::string text(buffer, end);
  const auto ePos = text.find('e');
  const int exponent = std::atoi(text.c_str() + ePos + 1);
  const bool negative = text[0] == '-';
  std::string digits;
  for (std::size_t i = negative ? 1 : 0; i < ePos; ++i)
    if (text[i] != '.') digits += text[i];
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  // Built by appending: g++ 12 warns of a bogus overflow for the optimised "literal + string".
  std::string result;
  if (negative) result += '-';
  if (exponent < -4 || exponent >= 15) {
    result += digits[0];
    if (digits.size() > 1) {
      result += '.';
      result.append(digits, 1);
    }
    result += 'E';
    result += std::to_string(exponent);
  } else if (exponent < 0) {
    result += "0.";
    result.append(static_cast<std::size_t>(-exponent - 1), '0');
    result += digits;
  } else {
    const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= integerDigits) {
      result += digits;
      result.append(integerDigits - digits.size(), '0');
    } else {
      result.append(digits, 0, integerDigits);
      result += '.';
      result.append(digits, integerDigits);
    }
  }
  return result;
}

}  // namespace zindora
