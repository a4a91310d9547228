/*
 * Writes a double as JSON number text. Non-finite values become null, and zero (also -0) becomes
 * 0. Any other value is written from the digits and decimal exponent of its std::to_chars rounding
 * to 15 significant digits: plain for exponents from -4 to 14, with "E" beyond. FloatToJSONText
 * returns the same text in a string of its own.
 */
#include "core/base/float_text.h"

#include <charconv>
#include <cmath>

namespace zindora {

void AppendFloatJSONText(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  if (value == 0) {
    out += '0';
    return;
  }
  // Round to 15 significant digits first; the notation follows the rounded value
  // (999999999999999.9 is 1E15).
  char buffer[40];
  // Precision 14 in scientific form means one digit before the point and 14 after, the 15 that
  // digits can hold; to_chars does not depend on the locale.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                    std::chars_format::scientific, 14);
  // buffer: [-]d.dddddddddddddde[+-]xx
  const char* p = buffer;
  const bool negative = *p == '-';
  if (negative) ++p;
  char digits[15];
  int count = 0;
  digits[count++] = *p++;
  ++p;  // the point
  while (*p != 'e') digits[count++] = *p++;
  ++p;
  const bool negativeExponent = *p == '-';
  ++p;
  int exponent = 0;
  while (p < result.ptr) exponent = exponent * 10 + (*p++ - '0');
  if (negativeExponent) exponent = -exponent;
  while (count > 1 && digits[count - 1] == '0') --count;

  if (negative) out += '-';
  if (exponent >= -4 && exponent < 15) {
    if (exponent < 0) {
      out += "0.";
      out.append(static_cast<size_t>(-exponent - 1), '0');
      out.append(digits, static_cast<size_t>(count));
    } else if (count <= exponent + 1) {
      out.append(digits, static_cast<size_t>(count));
      out.append(static_cast<size_t>(exponent + 1 - count), '0');
    } else {
      out.append(digits, static_cast<size_t>(exponent + 1));
      out += '.';
      out.append(digits + exponent + 1, static_cast<size_t>(count - exponent - 1));
    }
    return;
  }
  out += digits[0];
  if (count > 1) {
    out += '.';
    out.append(digits + 1, static_cast<size_t>(count - 1));
  }
  out += 'E';
  out += std::to_string(exponent);
}

std::string FloatToJSONText(double value) {
  std::string text;
  AppendFloatJSONText(text, value);
  return text;
}

}  // namespace zindora
