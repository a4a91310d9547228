#pragma once
#include <string>
#include <vector>

#include "core/base/color.h"
#include "core/base/format_settings.h"
#include "core/components/bar_chart.h"
#include "core/dialogs/item_list.h"

namespace zindora {

// A time of day as the bar values dialog's time picker and milliseconds field show it.
struct TTimeOfDay {
  int Hours = 0;
  int Minutes = 0;
  int Seconds = 0;
  int Milliseconds = 0;

  bool operator==(const TTimeOfDay&) const = default;
};

// The time of day of a date-time value (its fraction), to the millisecond.
TTimeOfDay TimeOfDayOf(double dateTime);
// The value of a time of day (a day's fraction); parts out of range are limited to it.
double TimeOfDayValue(const TTimeOfDay& time);

// What the bar values dialog of a bar chart decides: the values in order and the group
// "Datenfelder bearbeiten" that adds one or changes the chosen one. `ValueType` decides whether
// a value is typed as a number (in the user's format) or picked as a time of day.
class TBarValuesEditor : public TGroupedItemList<TWBarChartDataItem> {
public:
  TBarValuesEditor(std::vector<TWBarChartDataItem> values, TChartValueType valueType, TFormatSettings format)
      : TGroupedItemList(std::move(values)), ValueType(valueType), Format(format) {}

  const std::vector<TWBarChartDataItem>& Values() const { return List.All(); }
  const TChartValueType ValueType;
  const TFormatSettings Format;

  // "Hinzufügen": the group opens on "Text n" (n: one more than the values), the value n (a
  // number) or 00:00:00 and 0 milliseconds (a time), and grey.
  void Add();
  // "Ändern": the group opens on the chosen value, a number in the user's format. False
  // without a choice.
  bool Change();

  // The group's fields.
  std::string Text;
  std::string ValueText;  // numbers
  TTimeOfDay Time;        // times
  TColor Color = clGray;

  // The group's "OK": the text trimmed; a number that cannot be read in the user's format is
  // 0. The value is added after the chosen one (at the end when none is chosen) or replaces the
  // chosen one. The group closes.
  void GroupOk();
};

}  // namespace zindora
