#pragma once
#include <string>
#include <vector>

namespace zindora {

// Unit of font sizes, borders and indents; the ordinals are stored in files.
enum class TSizeUnit { em, px, percent, pt, cm, mm, inch };

inline constexpr int SizeUnitCount = 7;

// "em", "px", "%", "pt", "cm", "mm", "in".
const char* SizeUnitCssText(TSizeUnit unit);

// The inspector's captions: "em", "Pixel", "Prozent", "Punkt", "cm", "mm", "Inch".
const char* SizeUnitCaption(TSizeUnit unit);

// The pick list of a unit row, in unit order.
std::vector<std::string> SizeUnitCaptions();

// The unit at an ordinal read from a file or a pick-list position; px for a value outside
// the range.
TSizeUnit SizeUnitFromOrdinal(int ordinal);

// The font size in points that the design surface shows, rounded half up.
int SizeToPoints(TSizeUnit unit, double size);

}  // namespace zindora
