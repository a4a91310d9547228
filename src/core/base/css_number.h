#pragma once
#include <cstdint>
#include <string>

namespace zindora {

// Numbers in generated style sheets and scripts: "." as decimal separator whatever the
// user's locale, no thousands separator. Integers are plain decimal; reals take the shortest
// text with at most 15 significant digits ("12", "10.5"), in scientific form ("5E-5") only
// below 0.0001 or with more than 15 integer digits.
std::string CssNumber(double value);
std::string CssNumber(std::int64_t value);
inline std::string CssNumber(int value) { return CssNumber(static_cast<std::int64_t>(value)); }

}  // namespace zindora
