#pragma once
#include <string>
#include <vector>

#include "core/base/color.h"
#include "core/components/bar_chart.h"
#include "core/data/bound_view.h"

namespace zindora {

// The data bar chart ("DatenBalkendiagramm"): one bar per record, named by the name field, as
// long as the value field (a number, or a text read as a time of day) and coloured by the colour
// field or, without one, by WColors in turn.
class TWDataBarChart : public TWBoundView<TWBarChart> {
public:
  // Created with the eight standard bar colours.
  TWDataBarChart(TWHTMLWindow& pg, int x, int y, int w, int h);

  std::vector<TColor> WColors;

  // The bars from the data: text, value and colour arrays and the value type.
  void SetVisComp() override;

  // The eight standard colours: Blau, Rot, Grün, Purpur, Himmelblau, Fuchsie, Gelb, Braun.
  void SetStandardColors();
  static const std::vector<TColor>& StandardColors();

  // "Balkenfarben": each colour by its German name, or "#" and its colour text; joined by ", ".
  std::string ColorsText() const;
  // The caption of the colour list dialog that the ellipsis of "Balkenfarben" opens.
  static std::string ColorsDlgCaption();
  // The colour list dialog ended with OK: the colours are committed into "Balkenfarben". False
  // when the inspector does not show the chart.
  bool CommitColors(TObjectInspector& oi, const std::vector<TColor>& colors);

  // Rows of the bar chart and the binding, and "Balkenfarben".
  void SetValueEditor(TObjectInspector& oi) override;
  // "Balkenfarben" reads the colours back from their row text; a word that is no colour is
  // refused.
  TSetResult SetValue(const std::string& sv, TObjectInspectorItem oi) override;
};

// A time of the form "hh:nn:ss.zzz" as a fraction of a day; parts that cannot be read count 0.
double DataTimeOfDay(const std::string& text);

}  // namespace zindora
