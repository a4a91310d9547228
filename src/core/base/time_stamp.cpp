/*
 * Converts between calendar parts, a serial day value and time-stamp text. The serial counts days
 * from 1899-12-30, with the time of day as its fraction. Days map to and from civil dates through
 * a day count from 1970-01-01, shifted by kEpochOffset. ParseTimeStamp reads text into parts,
 * which EncodeDateTime then checks and encodes; TimeStampText decodes a serial and formats it.
 */
#include "core/base/time_stamp.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace zindora {

namespace {

constexpr std::int64_t kMillisPerDay = 86400000;
// Days from 0001-01-01 and to 9999-12-31, counted from 1899-12-30.
constexpr std::int64_t kFirstDay = -693593;
constexpr std::int64_t kLastDay = 2958465;

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DaysInMonth(int year, int month) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// Days of the civil date counted from 1970-01-01 (proleptic Gregorian calendar).
constexpr std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // The year is taken to start in March, so the leap day falls at its end; days are then counted
  // in 400-year eras of 146097 days each.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2));
}

// 1899-12-30 counted from 1970-01-01.
constexpr std::int64_t kEpochOffset = DaysFromCivil(1899, 12, 30);

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A run of 1 to maxDigits digits at pos; pos moves past it. A longer run is refused unless it
// ends the time stamp, whose rest is ignored anyway.
bool ReadNumber(std::string_view text, size_t& pos, size_t maxDigits, int& value, bool last = false) {
  size_t count = 0;
  value = 0;
  while (pos < text.size() && IsDigit(text[pos])) {
    // For the seconds, a longer run stops after maxDigits with success: ":451" gives 45, and the
    // caller ignores the rest.
    if (++count > maxDigits) return last;
    value = value * 10 + (text[pos] - '0');
    ++pos;
  }
  return count > 0;
}

bool Expect(std::string_view text, size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

}  // namespace

std::optional<double> EncodeDateTime(const TDateTimeParts& p) {
  // Checking the day against its month rejects February 29 in years that are not leap years.
  if (p.Year < 1 || p.Year > 9999 || p.Month < 1 || p.Month > 12 || p.Day < 1 ||
      p.Day > DaysInMonth(p.Year, p.Month) || p.Hour < 0 || p.Hour > 23 || p.Minute < 0 || p.Minute > 59 ||
      p.Second < 0 || p.Second > 59)
    return std::nullopt;
  const auto days = static_cast<double>(
      DaysFromCivil(p.Year, static_cast<unsigned>(p.Month), static_cast<unsigned>(p.Day)) - kEpochOffset);
  const double time = (p.Hour * 3600 + p.Minute * 60 + p.Second) / 86400.0;
  // Before the zero day the time is subtracted, so the fraction keeps the time as its magnitude:
  // noon on the day before gives -1.5.
  return days < 0 ? days - time : days + time;
}

TDateTimeParts DecodeDateTime(double dateTime) {
  TDateTimeParts parts;
  // The range check comes before the multiplication, so the conversion to milliseconds cannot
  // overflow; values outside the range give default parts.
  if (!std::isfinite(dateTime) || dateTime < static_cast<double>(kFirstDay) - 1 ||
      dateTime > static_cast<double>(kLastDay) + 1)
    return parts;
  // Rounding to the nearest millisecond keeps tiny floating errors from losing a second.
  const auto millis = static_cast<std::int64_t>(std::llround(dateTime * static_cast<double>(kMillisPerDay)));
  // The whole days toward zero; the time of day is the rest taken forward.
  const std::int64_t days = millis / kMillisPerDay;
  // Example: 1.75 gives 151200000 ms, which is day 1 at 18:00:00. -1.25 gives day -1 at 06:00:00,
  // because the time comes from the magnitude; -0.5 decodes like 0.5.
  const std::int64_t timeMillis = (millis < 0 ? -millis : millis) % kMillisPerDay;
  if (days < kFirstDay || days > kLastDay) return parts;
  CivilFromDays(days + kEpochOffset, parts.Year, parts.Month, parts.Day);
  const auto seconds = static_cast<int>(timeMillis / 1000);
  parts.Hour = seconds / 3600;
  parts.Minute = seconds / 60 % 60;
  parts.Second = seconds % 60;
  return parts;
}

std::string TimeStampText(double dateTime) {
  const TDateTimeParts p = DecodeDateTime(dateTime);
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d+01:00", p.Year, p.Month, p.Day, p.Hour,
                p.Minute, p.Second);
  return buffer;
}

std::optional<double> ParseTimeStamp(std::string_view text) {
  TDateTimeParts p;
  size_t pos = 0;
  // The year may have one to four digits, and the month and day one or two.
  if (!ReadNumber(text, pos, 4, p.Year) || !Expect(text, pos, '-') || !ReadNumber(text, pos, 2, p.Month) ||
      !Expect(text, pos, '-') || !ReadNumber(text, pos, 2, p.Day))
    return std::nullopt;
  while (pos < text.size() && !IsDigit(text[pos])) ++pos;
  if (pos < text.size()) {
    if (!ReadNumber(text, pos, 2, p.Hour) || !Expect(text, pos, ':') || !ReadNumber(text, pos, 2, p.Minute) ||
        !Expect(text, pos, ':') || !ReadNumber(text, pos, 2, p.Second, true))
      return std::nullopt;
  } else {
    p.Hour = p.Minute = p.Second = 0;
  }
  // Ranges are checked only here, so a month of 13 passes the reader and fails in EncodeDateTime.
  return EncodeDateTime(p);
}

}  // namespace zindora
