/*
 * Checks the size units: CSS texts and German captions by ordinal, px for out-of-range ordinals,
 * and conversion to whole points, rounded half up and clamped to the int range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/base/size_unit.h"

using namespace zindora;

TEST(SizeUnit, Texts) {
  const std::vector<std::string> css{"em", "px", "%", "pt", "cm", "mm", "in"};
  const std::vector<std::string> captions{"em", "Pixel", "Prozent", "Punkt", "cm", "mm", "Inch"};
  for (int i = 0; i < SizeUnitCount; ++i) {
    EXPECT_EQ(SizeUnitCssText(static_cast<TSizeUnit>(i)), css[i]);
    EXPECT_EQ(SizeUnitCaption(static_cast<TSizeUnit>(i)), captions[i]);
  }
  EXPECT_EQ(SizeUnitCaptions(), captions);
  EXPECT_EQ(SizeUnitFromOrdinal(2), TSizeUnit::percent);
  // Ordinals outside 0 to SizeUnitCount-1, here 7 and -1, give px.
  EXPECT_EQ(SizeUnitFromOrdinal(7), TSizeUnit::px);
  EXPECT_EQ(SizeUnitFromOrdinal(-1), TSizeUnit::px);
}

TEST(SizeUnit, SizeToPointsRoundsHalfUp) {
  struct Case {
    TSizeUnit Unit;
    double Size;
    int Points;
  };
  // 12 px is 9 pt, 1 em and 100 % are 12 pt, and 2 px is 1.5 pt, rounded up to 2. Half up also
  // turns -1.5 pt into -1.
  const Case cases[] = {
      {TSizeUnit::px, 12.0, 9},      {TSizeUnit::em, 1.0, 12},     {TSizeUnit::percent, 100.0, 12},
      {TSizeUnit::mm, 10.0, 28},     {TSizeUnit::pt, 10.5, 11},    {TSizeUnit::pt, 10.4, 10},
      {TSizeUnit::cm, 1.0, 28},      {TSizeUnit::inch, 0.5, 36},   {TSizeUnit::px, 2.0, 2 /* 1.5 up */},
      {TSizeUnit::pt, -1.5, -1},     {TSizeUnit::em, 0.0, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(SizeToPoints(c.Unit, c.Size), c.Points) << c.Size;
}

TEST(SizeUnit, SizeToPointsOfDamagedSizesStaysInRange) {
  // NaN gives 0, and sizes beyond int give the int limits.
  EXPECT_EQ(SizeToPoints(TSizeUnit::pt, std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(SizeToPoints(TSizeUnit::inch, 1e300), std::numeric_limits<int>::max());
  EXPECT_EQ(SizeToPoints(TSizeUnit::inch, -1e300), std::numeric_limits<int>::min());
}
