#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/format_settings.h"

namespace zindora {

// A typed whole number: optional blanks before it, an optional sign, decimal digits and
// nothing after; it must fit 32 bits. "-5" and " 12" are numbers, "12a", "1.0" and "" are not.
std::optional<std::int32_t> TryStrToInt(std::string_view text);

// A typed real number in the user's format: blanks around it are allowed, then an optional
// sign, digits with at most one decimal separator (at least one digit in all) and an optional
// exponent ("E" or "e", optional sign, digits). No thousands separators: with the German
// format "1,5" is 1.5 while "1.5" is not a number.
std::optional<double> TryStrToFloat(std::string_view text, const TFormatSettings& format);

// A real number as the inspector shows it: the shortest text with at most 15 significant
// digits, in the user's decimal separator ("12", "1,5", "1E-5").
std::string FloatToStr(double value, const TFormatSettings& format);

}  // namespace zindora
