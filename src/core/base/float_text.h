#pragma once
#include <string>

namespace zindora {

// The text of a float value in the stored documents: at most 15 significant digits, "." as the
// decimal separator whatever the locale, trailing zeros and a trailing point dropped; fixed
// notation for zero and for magnitudes from 0.0001 up to below 1E15, otherwise the digits with
// a point after the first, "E" and the exponent ("1E15", "5E-5", "1.5E-7").
// Values that have no such text (NaN and the infinities) are written "null", so the document
// stays readable.
std::string FloatToJSONText(double value);

// Appends FloatToJSONText (value) to out.
void AppendFloatJSONText(std::string& out, double value);

}  // namespace zindora
