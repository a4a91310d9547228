/*
 * Maps the stored size-unit ordinals to CSS texts, inspector captions and point sizes. Both tables
 * are indexed by the enum's ordinal, and an ordinal outside them falls back to px.
 */
#include "core/base/size_unit.h"

#include <array>
#include <climits>
#include <cmath>

namespace zindora {

namespace {
constexpr std::array<const char*, SizeUnitCount> CssTexts{"em", "px", "%", "pt", "cm", "mm", "in"};
constexpr std::array<const char*, SizeUnitCount> Captions{"em",    "Pixel", "Prozent", "Punkt",
                                                          "cm",    "mm",    "Inch"};

std::size_t Index(TSizeUnit unit) {
  const auto i = static_cast<std::size_t>(unit);
  // An enum value cast from a damaged ordinal would otherwise index past the tables.
  return i < SizeUnitCount ? i : static_cast<std::size_t>(TSizeUnit::px);
}
}  // namespace

const char* SizeUnitCssText(TSizeUnit unit) { return CssTexts[Index(unit)]; }

const char* SizeUnitCaption(TSizeUnit unit) { return Captions[Index(unit)]; }

std::vector<std::string> SizeUnitCaptions() { return {Captions.begin(), Captions.end()}; }

TSizeUnit SizeUnitFromOrdinal(int ordinal) {
  return ordinal >= 0 && ordinal < SizeUnitCount ? static_cast<TSizeUnit>(ordinal) : TSizeUnit::px;
}

int SizeToPoints(TSizeUnit unit, double size) {
  double points = size;
  switch (unit) {
    // Example: 16 px gives 12 points, and 10 mm gives 28.49, which rounds to 28.
    case TSizeUnit::em: points = size * 12; break;
    case TSizeUnit::px: points = size * 0.75; break;
    case TSizeUnit::percent: points = size / 8.33; break;
    case TSizeUnit::pt: points = size; break;
    case TSizeUnit::cm: points = size * 28.49; break;
    case TSizeUnit::mm: points = size * 2.849; break;
    case TSizeUnit::inch: points = size * 72; break;
  }
  // Adding 0.5 before floor rounds halves up: 2.5 gives 3, and -2.5 gives -2.
  const double rounded = std::floor(points + 0.5);
  // A size from a damaged file must not overflow the conversion.
  if (std::isnan(rounded)) return 0;
  // Infinite sizes clamp to the int range; these comparisons come before the cast.
  if (rounded >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (rounded <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(rounded);
}

}  // namespace zindora
