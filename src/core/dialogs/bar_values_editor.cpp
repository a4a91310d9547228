/*
 * Fills and reads the bar values dialog's edit group. For time charts a value is a double whose
 * fraction is the time of day, so TimeOfDayOf and TimeOfDayValue convert between that fraction and
 * hours, minutes, seconds and milliseconds. Add and Change load the group fields, and GroupOk
 * turns them back into one data item for CloseGroup.
 */
#include "core/dialogs/bar_values_editor.h"

#include <algorithm>
#include <cmath>

#include "core/base/number_text.h"
#include "core/base/trim.h"

namespace zindora {

namespace {

constexpr long long MillisecondsPerDay = 86400000;

}  // namespace

TTimeOfDay TimeOfDayOf(double dateTime) {
  // NaN and infinities give midnight.
  if (!std::isfinite(dateTime)) return {};
  // Only the fraction counts, taken as absolute, so -1.25 and 1.25 both give 06:00:00.000.
  const double fraction = std::fabs(dateTime - std::trunc(dateTime));
  // Rounding can reach a full day (0.9999999999 gives 86400000 ms), so the result is capped at
  // 23:59:59.999.
  const long long ms = std::min(MillisecondsPerDay - 1, std::llround(fraction * MillisecondsPerDay));
  return {static_cast<int>(ms / 3600000), static_cast<int>(ms / 60000 % 60), static_cast<int>(ms / 1000 % 60),
          static_cast<int>(ms % 1000)};
}

double TimeOfDayValue(const TTimeOfDay& time) {
  // Example: 12:30:00.500 is 45000500 ms, about 0.520839 of a day.
  const long long ms = std::clamp(time.Hours, 0, 23) * 3600000LL + std::clamp(time.Minutes, 0, 59) * 60000LL +
                       std::clamp(time.Seconds, 0, 59) * 1000LL + std::clamp(time.Milliseconds, 0, 999);
  return static_cast<double>(ms) / MillisecondsPerDay;
}

void TBarValuesEditor::Add() {
  OpenGroup(true);
  // The count is taken before the group adds a value, so with 3 values the group opens on "Text 4"
  // and the value 4.
  const int number = List.Count() + 1;
  Text = "Text " + std::to_string(number);
  ValueText = std::to_string(number);
  Time = {};
  Color = clGray;
}

bool TBarValuesEditor::Change() {
  if (!OpenGroup(false)) return false;
  const TWBarChartDataItem& value = List.At(List.Chosen());
  Text = value.WText;
  ValueText = FloatToStr(value.WValue, Format);
  Time = TimeOfDayOf(value.WValue);
  Color = value.WColor;
  return true;
}

void TBarValuesEditor::GroupOk() {
  double value = 0.0;
  // In number mode, text that cannot be read or gives a non-finite number leaves the value at 0.
  if (ValueType == cvtTime) value = TimeOfDayValue(Time);
  else if (const auto number = TryStrToFloat(Trim(ValueText), Format); number && std::isfinite(*number)) value = *number;
  CloseGroup({Trim(Text), value, Color});
}

}  // namespace zindora
