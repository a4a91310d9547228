/*
 * Checks number text helpers. TryStrToInt accepts only a whole 32-bit integer with optional
 * leading blanks and a sign. TryStrToFloat reads reals with the decimal separator of the given
 * TFormatSettings, and FloatToStr writes the shortest form with that separator. Failure gives an
 * empty optional, never a partial value.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/base/number_text.h"

using namespace zindora;

TEST(NumberText, WholeNumbers) {
  struct TCase {
    std::string text;
    std::optional<int> expected;
  };
  // 2147483648 is refused, not wrapped. INT_MIN is written as -2147483647 - 1 because the literal
  // 2147483648 does not fit in int.
  const std::vector<TCase> cases{
      {"12", 12},          {"-5", -5},       {"+7", 7},          {" 3", 3},
      {"0", 0},            {"-0", 0},        {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},      {"2147483648", std::nullopt},
      {"99999999999999999999", std::nullopt}, {"12a", std::nullopt},
      {"1.0", std::nullopt}, {"", std::nullopt}, {"-", std::nullopt},
      {"12 ", std::nullopt}, {"1 2", std::nullopt}, {"--1", std::nullopt},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TryStrToInt(c.text), c.expected);
  }
}

TEST(NumberText, RealNumbersInTheUsersFormat) {
  // A default TFormatSettings uses ",", so "." is not a separator there and "1.5" fails for
  // german.
  const TFormatSettings german;  // "," by default
  TFormatSettings english;
  english.DecimalSeparator = '.';
  struct TCase {
    std::string text;
    std::optional<double> german, english;
  };
  const std::vector<TCase> cases{
      {"1,5", 1.5, std::nullopt},
      {"1.5", std::nullopt, 1.5},
      {"12", 12.0, 12.0},
      {"-0,25", -0.25, std::nullopt},
      {" 2,5 ", 2.5, std::nullopt},
      {",5", 0.5, std::nullopt},
      {"3,", 3.0, std::nullopt},
      {"1,5E3", 1500.0, std::nullopt},
      {"1e-2", 0.01, 0.01},
      {"1E", std::nullopt, std::nullopt},
      {"1.000,5", std::nullopt, std::nullopt},
      {",", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
      {"abc", std::nullopt, std::nullopt},
      {"nan", std::nullopt, std::nullopt},
      {"1e999", std::nullopt, std::nullopt},
  };
  // Blanks around a real are trimmed, and either side of the separator may be empty. An exponent
  // needs digits, and thousands separators, "nan" and overflowing 1e999 are all refused.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TryStrToFloat(c.text, german), c.german);
    EXPECT_EQ(TryStrToFloat(c.text, english), c.english);
  }
}

TEST(NumberText, RealNumbersAreShownShortestInTheUsersSeparator) {
  const TFormatSettings german;
  TFormatSettings english;
  english.DecimalSeparator = '.';
  EXPECT_EQ(FloatToStr(12.0, german), "12");
  EXPECT_EQ(FloatToStr(1.5, german), "1,5");
  EXPECT_EQ(FloatToStr(1.5, english), "1.5");
  EXPECT_EQ(FloatToStr(0.1, german), "0,1");
  EXPECT_EQ(FloatToStr(-2.25, german), "-2,25");
  EXPECT_EQ(FloatToStr(0.00001, german), "1E-5");
}
