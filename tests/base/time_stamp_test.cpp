// Time stamps of the stored files and the date-times behind them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/ports/clock.h"
#include "core/base/time_stamp.h"

using namespace zindora;

namespace {

// Builds an expected value from parts; value() throws on parts that EncodeDateTime rejects, so a
// wrong expectation fails the test instead of comparing against nothing.
double At(int y, int mo, int d, int h, int mi, int s) { return EncodeDateTime({y, mo, d, h, mi, s}).value(); }

TEST(TimeStamp, DateTimesCountDaysFrom18991230) {
  EXPECT_DOUBLE_EQ(At(1899, 12, 30, 0, 0, 0), 0);
  // 1900-01-01 is two days after day zero, and noon adds half a day: 2 + 0.5 = 2.5.
  EXPECT_DOUBLE_EQ(At(1900, 1, 1, 12, 0, 0), 2.5);
  EXPECT_DOUBLE_EQ(At(2024, 5, 1, 0, 0, 0), 45413);
  EXPECT_DOUBLE_EQ(At(2024, 5, 1, 6, 0, 0), 45413.25);
  // Before the first day the time of day still runs forward.
  EXPECT_DOUBLE_EQ(At(1899, 12, 29, 6, 0, 0), -1.25);
  // These two values mark the ends of the years 1 to 9999, the range EncodeDateTime accepts.
  EXPECT_DOUBLE_EQ(At(1, 1, 1, 0, 0, 0), -693593);
  EXPECT_DOUBLE_EQ(At(9999, 12, 31, 0, 0, 0), 2958465);
}

TEST(TimeStamp, PartsOutOfRangeEncodeToNothing) {
  const TDateTimeParts bad[] = {
      {0, 1, 1, 0, 0, 0},     {10000, 1, 1, 0, 0, 0}, {2024, 13, 1, 0, 0, 0}, {2024, 0, 1, 0, 0, 0},
      {2023, 2, 29, 0, 0, 0}, {2024, 4, 31, 0, 0, 0}, {2024, 5, 1, 24, 0, 0}, {2024, 5, 1, 0, 60, 0},
      {2024, 5, 1, 0, 0, 60}, {2024, 5, 0, 0, 0, 0},  {2024, 5, 1, -1, 0, 0},
  };
  for (const TDateTimeParts& p : bad) {
    EXPECT_FALSE(EncodeDateTime(p)) << p.Year << "-" << p.Month << "-" << p.Day << " " << p.Hour << ":" << p.Minute
                                    << ":" << p.Second;
  }
  // February 29 is rejected in 2023 but accepted in 2024, and 23:59:59 is the last time of day in
  // range.
  EXPECT_TRUE(EncodeDateTime({2024, 2, 29, 23, 59, 59}));
}

TEST(TimeStamp, Text) {
  struct TCase {
    double Time;
    std::string Text;
  };
  // Every expected text ends in the same +01:00 offset whatever the date, and years below 1000 are
  // padded to four digits.
  const TCase cases[] = {
      {At(2024, 5, 1, 13, 45, 0), "2024-05-01T13:45:00+01:00"},
      {0, "1899-12-30T00:00:00+01:00"},
      {At(1899, 12, 29, 6, 0, 0), "1899-12-29T06:00:00+01:00"},
      {At(9999, 12, 31, 23, 59, 59), "9999-12-31T23:59:59+01:00"},
      {At(1, 1, 1, 0, 0, 1), "0001-01-01T00:00:01+01:00"},
      // A time a hair below the full second is that second (milliseconds are rounded first).
      {At(2024, 5, 1, 13, 44, 59) + 0.9999 / 86400, "2024-05-01T13:45:00+01:00"},
      // Otherwise milliseconds are cut off.
      {At(2024, 5, 1, 13, 44, 59) + 0.75 / 86400, "2024-05-01T13:44:59+01:00"},
      // Times that are no date-time are written as the zero time, never as garbage.
      {1e300, "1899-12-30T00:00:00+01:00"},
      {-1e9, "1899-12-30T00:00:00+01:00"},
      {std::numeric_limits<double>::quiet_NaN(), "1899-12-30T00:00:00+01:00"},
  };
  for (const TCase& c : cases) EXPECT_EQ(TimeStampText(c.Time), c.Text) << c.Time;
}

TEST(TimeStamp, Reading) {
  const double expected = At(2024, 5, 1, 13, 45, 0);
  // All these texts read as the same moment. Reading ignores the offset or Z, allows a space or a
  // spaced T between date and time, and drops the digits after the seconds, even .999, without
  // rounding.
  const char* same[] = {
      "2024-05-01T13:45:00+01:00", "2024-05-01 13:45:00", "2024-05-01T13:45:00", "2024-05-01T13:45:00Z",
      "2024-05-01T13:45:00-07:00", "2024-05-01 T 13:45:00.999", "2024-05-01T13:45:0099",
  };
  for (const char* text : same) {
    const auto time = ParseTimeStamp(text);
    ASSERT_TRUE(time) << text;
    EXPECT_DOUBLE_EQ(*time, expected) << text;
  }
  EXPECT_DOUBLE_EQ(ParseTimeStamp("2024-05-01").value(), At(2024, 5, 1, 0, 0, 0));
  EXPECT_DOUBLE_EQ(ParseTimeStamp("1899-12-30T00:00:00+01:00").value(), 0);
  EXPECT_DOUBLE_EQ(ParseTimeStamp("1899-12-29T06:00:00+01:00").value(), -1.25);

  // Rejected forms include wrong separators, a sign, year 0, five-digit years, fields with extra
  // digits, a time without seconds, and dates or hours out of range.
  const char* unreadable[] = {
      "",         "gestern",          "2024-13-01T00:00:00", "2024-02-30T00:00:00", "2024-05-01T25:00:00",
      "2024-05-01T13:45", "99999-01-01T00:00:00", "2024/05/01 13:45:00", "-2024-05-01T00:00:00",
      "0000-01-01T00:00:00", "2024-005-01T00:00:00", "2024-05-01T13:045:00",
  };
  for (const char* text : unreadable) EXPECT_FALSE(ParseTimeStamp(text)) << text;
}

TEST(TimeStamp, WrittenTextsReadBack) {
  // Texts, not numbers, are compared after the round trip, because reading drops fractions of a
  // second that the double may hold.
  for (const double time : {0.0, -1.25, 45413.5729166667, 2958465.999988426, -693593.0}) {
    const std::string text = TimeStampText(time);
    const auto back = ParseTimeStamp(text);
    ASSERT_TRUE(back) << text;
    EXPECT_EQ(TimeStampText(*back), text);
  }
}

TEST(Clock, FixedClockShowsItsTimeAndNoClockIsTheSystemsClock) {
  TFixedClock clock(At(2024, 5, 1, 13, 45, 0));
  EXPECT_EQ(TimeStampText(CurrentTime(&clock)), "2024-05-01T13:45:00+01:00");
  // Time is a public field read on each CurrentTime call, so a change shows at once.
  clock.Time = 0;
  EXPECT_EQ(CurrentTime(&clock), 0);
  // The system's clock tells a time of this century.
  const double now = CurrentTime(nullptr);
  EXPECT_GT(now, At(2020, 1, 1, 0, 0, 0));
  EXPECT_LT(now, At(2100, 1, 1, 0, 0, 0));
}

}  // namespace
