/*
 * Checks FloatToJSONText. Reals are rounded to 15 significant digits, and written plain from
 * 0.0001 up to 999999999999999 and with an E exponent outside that range. Values that are not
 * finite become "null", the decimal point ignores the locale, and AppendFloatJSONText adds to
 * existing text.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

#include "core/base/float_text.h"

using namespace zindora;

namespace {

struct TFloatCase {
  double Value;
  const char* Text;
};

// 4.9E-324 reads as the smallest denormal double, so it is written with all 15 digits as
// 4.94065645841247E-324.
const TFloatCase kFloatCases[] = {
    {12.0, "12"},
    {0.5, "0.5"},
    {0.00015, "0.00015"},
    {0.00005, "5E-5"},
    {1E15, "1E15"},
    {1234.5, "1234.5"},
    {0.0001, "0.0001"},
    {0.00001, "1E-5"},
    {999999999999999.0, "999999999999999"},
    {0.0, "0"},
    {-0.0, "0"},
    {-1234.5, "-1234.5"},
    {-0.00005, "-5E-5"},
    {100.0, "100"},
    {0.1, "0.1"},
    {1.0 / 3.0, "0.333333333333333"},
    {2.0 / 3.0, "0.666666666666667"},
    {123456789012345678.0, "1.23456789012346E17"},
    // Rounding to 15 digits decides the notation.
    {999999999999999.9, "1E15"},
    {0.000099999999999999999, "0.0001"},
    {1.5E-7, "1.5E-7"},
    {2.5E-5, "2.5E-5"},
    {1E100, "1E100"},
    {1.7976931348623157E308, "1.79769313486232E308"},
    {4.9E-324, "4.94065645841247E-324"},
    {123456.789, "123456.789"},
};

}  // namespace

TEST(FloatText, Table) {
  for (const TFloatCase& c : kFloatCases) {
    EXPECT_EQ(FloatToJSONText(c.Value), c.Text) << "value " << c.Value;
  }
}

TEST(FloatText, ValuesWithoutTextStayReadable) {
  EXPECT_EQ(FloatToJSONText(std::numeric_limits<double>::quiet_NaN()), "null");
  EXPECT_EQ(FloatToJSONText(std::numeric_limits<double>::infinity()), "null");
  EXPECT_EQ(FloatToJSONText(-std::numeric_limits<double>::infinity()), "null");
}

TEST(FloatText, DecimalPointWhateverTheLocale) {
  // Both common German locale names are tried, and the test is skipped if neither exists. The
  // locale is reset to "C" before the check, so a failure does not leave later tests in German.
  const char* german = std::setlocale(LC_ALL, "de_DE.UTF-8");
  if (!german) german = std::setlocale(LC_ALL, "de_DE");
  if (!german) GTEST_SKIP() << "no German locale installed";
  const std::string text = FloatToJSONText(1234.5);
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(text, "1234.5");
}

TEST(FloatText, AppendsToExistingText) {
  std::string out = "[ ";
  AppendFloatJSONText(out, 0.25);
  EXPECT_EQ(out, "[ 0.25");
}
