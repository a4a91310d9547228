#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace zindora {

// Date-times are days since 1899-12-30, the fraction being the time of day; before that day
// the whole part counts the days back and the fraction is still the time of day taken forward
// (-1.25 is 1899-12-29 06:00). Years run from 1 to 9999.
struct TDateTimeParts {
  int Year = 1899;
  int Month = 12;
  int Day = 30;
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
};

// The date-time of the parts; nothing when a part is out of its range.
std::optional<double> EncodeDateTime(const TDateTimeParts& parts);

// The parts of a date-time, to the second (milliseconds rounded first, then cut off). A value
// outside the years 1 to 9999, or not a number, gives the parts of 0.
TDateTimeParts DecodeDateTime(double dateTime);

// The time stamp of the stored files: "2024-05-01T13:45:00+01:00". The zone text is the same
// whatever the local time zone.
std::string TimeStampText(double dateTime);

// Reads a time stamp: the date "yyyy-mm-dd", any characters that are not digits (the "T" or a
// blank), the time "hh:nn:ss"; whatever follows the seconds is ignored. A date alone is its
// midnight. Nothing when the text holds no valid date and time.
std::optional<double> ParseTimeStamp(std::string_view text);

}  // namespace zindora
