/*
 * Builds a bar chart from bound records. SetVisComp fills the name, value and colour arrays in
 * record order and then notifies the project. The default colour list WColors is shown as one
 * read-only inspector row; SetValue parses that row back, and CommitColors writes a dialog's list
 * into it. DataTimeOfDay turns a time text into a fraction of a day for text value fields.
 */
#include "core/data/data_bar_chart.h"

#include <cmath>
#include <limits>

#include "core/model/object_inspector.h"
#include "core/model/project_info.h"

namespace zindora {

namespace {

// The number in characters [from, from + length) of the text, when all are digits.
std::optional<int> Digits(const std::string& text, std::size_t from, std::size_t length) {
  // substr clamps the length, so a short tail is read as far as it goes: Digits("12:3", 3, 2)
  // reads "3" and gives 3. Any non-digit gives no number.
  if (from >= text.size()) return std::nullopt;
  const std::string part = text.substr(from, length);
  if (part.empty()) return std::nullopt;
  int value = 0;
  for (const char c : part) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// Splits at every comma and trims spaces only. An empty text gives one empty part, and "a,,b"
// gives three parts with an empty middle one.
std::vector<std::string> SplitColors(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = text.find(',', start);
    std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    const std::size_t first = part.find_first_not_of(' ');
    const std::size_t last = part.find_last_not_of(' ');
    parts.push_back(first == std::string::npos ? std::string() : part.substr(first, last - first + 1));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return parts;
}

}  // namespace

// Reads fixed positions, each only if the text is long enough and the part is in range. Example:
// "12:30:15.500" gives ((12*60+30)*60+15+0.5)/86400 = 45015.5/86400 ≈ 0.521.
double DataTimeOfDay(const std::string& text) {
  int hours = 0, minutes = 0, seconds = 0, milliseconds = 0;
  if (text.size() >= 2)
    if (const auto h = Digits(text, 0, 2); h && *h <= 23) hours = *h;
  if (text.size() > 4)
    if (const auto n = Digits(text, 3, 2); n && *n <= 60) minutes = *n;
  if (text.size() > 7)
    if (const auto s = Digits(text, 6, 2); s && *s <= 60) seconds = *s;
  if (text.size() > 9)
    if (const auto z = Digits(text, 9, 3)) milliseconds = *z;
  return ((hours * 60.0 + minutes) * 60.0 + seconds + milliseconds / 1000.0) / 86400.0;
}

TWDataBarChart::TWDataBarChart(TWHTMLWindow& pg, int x, int y, int w, int h)
    : TWBoundView<TWBarChart>(false, true, 3, pg, wotDataBarChart, x, y, w, h) {
  SetStandardColors();
}

const std::vector<TColor>& TWDataBarChart::StandardColors() {
  static const std::vector<TColor> colors{clBlue, clRed, clGreen, clPurple, clSkyBlue, clFuchsia, clYellow, clMaroon};
  return colors;
}

void TWDataBarChart::SetStandardColors() { WColors = StandardColors(); }

void TWDataBarChart::SetVisComp() {
  WTextValues.clear();
  WDoubleValues.clear();
  WColorValues.clear();
  const TWDataView& b = Binding;
  // Without both a name field and a value field, the arrays stay empty and the chart shows no
  // bars.
  const bool bars = b.HasField(b.DataField(0)) && b.HasField(b.DataField(1));
  if (bars) {
    const TMemoryTable& table = *b.WDataSource->WDataSet;
    const auto nameField = static_cast<std::size_t>(table.FieldIndex(b.DataField(0)));
    const auto valueField = static_cast<std::size_t>(table.FieldIndex(b.DataField(1)));
    const int colorIndex = b.HasField(b.DataField(2)) ? table.FieldIndex(b.DataField(2)) : -1;
    const TFieldType valueType = table.FieldDefOf(valueField).DataType;
    // A text value field makes the values times of day.
    WValueType = valueType == ftWideString ? cvtTime : cvtNumber;
    Binding.ForEachRecord([&](const TMemoryTable& t, std::uint32_t record) {
      const TFieldValue name = t.Column(nameField).Value(record);
      WTextValues.push_back(IsNullValue(name) ? std::string() : b.DisplayText(name));
      const TFieldValue value = t.Column(valueField).Value(record);
      double number = 0;
      // A value of any other kind, null included, gives 0.
      if (const auto* d = std::get_if<double>(&value)) number = *d;
      else if (const auto* s = std::get_if<std::string>(&value)) number = DataTimeOfDay(*s);
      else if (const auto* flag = std::get_if<bool>(&value)) number = *flag ? 1 : 0;
      WDoubleValues.push_back(number);
      TColor color = clBlack;
      if (colorIndex >= 0) {
        const TFieldValue c = t.Column(static_cast<std::size_t>(colorIndex)).Value(record);
        if (const auto* d = std::get_if<double>(&c)) {
          // A number that is no colour value gives black.
          const double rounded = std::round(*d);
          if (rounded >= std::numeric_limits<TColor>::min() && rounded <= std::numeric_limits<TColor>::max())
            color = static_cast<TColor>(rounded);
        } else if (const auto* s = std::get_if<std::string>(&c)) {
          const TColor read = HTMLToColor(*s);
          // A negative result means the text was no readable colour.
          color = read < 0 ? clBlack : read;
        }
      } else if (!WColors.empty()) {
        // The name has already been pushed, so size() - 1 is this bar's index. Example: with eight
        // colours, the tenth bar (index 9) takes colour 1.
        color = WColors[(WTextValues.size() - 1) % WColors.size()];
      }
      WColorValues.push_back(color);
    });
  }
  WValueCount = static_cast<int>(WTextValues.size());
  WPage->PrjInfo.Notify({ckObjectChanged, this, {oiiDataValues}});
}

std::string TWDataBarChart::ColorsText() const {
  std::string text;
  for (std::size_t i = 0; i < WColors.size(); ++i) {
    if (i > 0) text += ", ";
    // A colour without a German name is written as "#" followed by its colour text.
    const std::string name = GermanColorName(WColors[i]);
    text += name.empty() ? "#" + ColorToHTML(WColors[i]) : name;
  }
  return text;
}

std::string TWDataBarChart::ColorsDlgCaption() { return "BalkenfarbenStandardfarben für Balken bearbeiten"; }

bool TWDataBarChart::CommitColors(TObjectInspector& oi, const std::vector<TColor>& colors) {
  if (oi.Object() != this || !oi.SelectRow(oiiColors)) return false;
  // WColors is swapped only so that ColorsText renders the new list, and it is restored before
  // Commit; WColors itself is not changed here.
  const std::vector<TColor> before = WColors;
  WColors = colors;
  oi.SetCurrentValue(ColorsText());
  WColors = before;
  oi.Commit();
  return true;
}

void TWDataBarChart::SetValueEditor(TObjectInspector& oi) {
  TWBoundView<TWBarChart>::SetValueEditor(oi);
  TWObjectinspectorItem& colors = oi.AddRow(oiiColors, "Balkenfarben", ColorsText());
  // The list is edited only through the ellipsis dialog.
  colors.ReadOnly = true;
  colors.EditStyle = esEllipsis;
}

TSetResult TWDataBarChart::SetValue(const std::string& sv, TObjectInspectorItem oi) {
  const TSetResult result = TWBoundView<TWBarChart>::SetValue(sv, oi);
  // Every other row keeps the base result.
  if (oi != oiiColors) return result;
  std::vector<TColor> colors;
  // An empty text gives an empty colour list.
  if (!sv.empty()) {
    for (const std::string& word : SplitColors(sv)) {
      // A seven-character word starting with "#" is read as a colour text, and anything else as a
      // German name. One unreadable word rejects the whole text and leaves WColors unchanged.
      const TColor color = word.size() == 7 && word[0] == '#' ? HTMLToColor(word.substr(1)) : ColorOfGermanName(word);
      if (color < 0) return srRejected;
      colors.push_back(color);
    }
  }
  // An unchanged list is ignored, so the bars are not rebuilt.
  if (colors == WColors) return srIgnored;
  WColors = std::move(colors);
  SetVisComp();
  return srApplied;
}

}  // namespace zindora
