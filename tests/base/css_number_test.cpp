/*
 * Checks that CssNumber writes reals in the shortest general form with at most 15 significant
 * digits, writes integers plainly, and always uses "." as the decimal point.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "core/base/css_number.h"

using namespace zindora;

TEST(CssNumber, RealsInTheShortestGeneralForm) {
  // 0.0001 stays plain but 0.00005 becomes "5E-5"; 999999999999999 is plain but 1e15 becomes
  // "1E15"; negative zero is "0".
  const std::pair<double, std::string> cases[] = {
      {12.0, "12"},
      {10.5, "10.5"},
      {-1.25, "-1.25"},
      {0.0, "0"},
      {-0.0, "0"},
      {0.1, "0.1"},
      {1.0 / 3.0, "0.333333333333333"},
      {2.0 / 3.0, "0.666666666666667"},
      {0.0001, "0.0001"},
      {0.00012, "0.00012"},
      {0.00005, "5E-5"},
      {0.000015, "1.5E-5"},
      {123456789012345.0, "123456789012345"},
      {-42.0, "-42"},
      {999999999999999.0, "999999999999999"},
      {1e15, "1E15"},
      {-1e15, "-1E15"},
      {1234567890123456.0, "1.23456789012346E15"},
      {1e20, "1E20"},
      {9.9999999999999999, "10"},
      {100.0, "100"},
      {1.5e-300, "1.5E-300"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(CssNumber(value), text) << text;
}

TEST(CssNumber, IntegersArePlain) {
  EXPECT_EQ(CssNumber(0), "0");
  EXPECT_EQ(CssNumber(-17), "-17");
  EXPECT_EQ(CssNumber(std::int64_t{1234567890123}), "1234567890123");
}

TEST(CssNumber, DecimalPointWhateverTheLocale) {
  // Only meaningful where a German locale is installed; harmless elsewhere.
  const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
  std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  EXPECT_EQ(CssNumber(10.5), "10.5");
  std::setlocale(LC_NUMERIC, previous.c_str());
}
