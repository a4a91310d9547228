#pragma once
#include <string>
#include <vector>

#include "core/components/rect_text_object.h"
#include "core/model/value_enums.h"

namespace zindora {

// Cell texts of a table, indexed [row][column].
using TCellMatrix = std::vector<std::vector<std::string>>;

// A table with typed-in cells ("Tabelle"); the data table derives from it.
//
// The cell matrix always has WRowCount rows of WColCount cells (a count below one counts as
// none): a change of a count resizes it at once, keeping the texts of the cells that remain.
class TWTable : public TWPlaceableRectTextObject {
public:
  TWTable(TWHTMLWindow& pg, int x, int y, int w, int h);

  TCellMatrix WContent;  // texts exactly as typed
  TTextLayout WVAlign = tlTop;
  std::vector<std::string> WVAlignList{"Oben", "Mitte", "Unten"};
  bool WWordWrap = false;
  std::string WCaption;  // none when empty
  TTextLayout WCaptionAlign = tlTop;  // top or bottom only
  std::vector<std::string> WCaptionAlignList{"Oben", "Unten"};
  int WRowCount = 5;
  int WColCount = 5;
  int WCellPadding = 5;
  int WCellSpacing = 0;
  int WBorder = 1;
  TBorderRules WBorderRules = TBorderRules::box;
  std::vector<std::string> WBorderRulesList{"alle Seiten", "oben", "unten", "oben und unten",
                                            "links und rechts", "links", "rechts", "ohne"};
  TGridLineRules WGridLineRules = TGridLineRules::all;
  std::vector<std::string> WGridLineRulesList{"Keine", "Zwischen Zeilen", "Zwischen Spalten", "Kopf und Fuß",
                                              "Komplett"};

  // The most cells a table may have; a count that would make more is refused, since the
  // matrix could not be held.
  static constexpr long long MaxCellCount = 1000000;

  // The table's rows ("Zeilenanzahl" and "Spaltenanzahl" not for data tables).
  void SetValueEditor(TObjectInspector& oi) override;
  // Counts, spacing, padding and border width take a whole number; anything else is rejected.
  TSetResult SetValue(const std::string& sv, TObjectInspectorItem oi) override;

  // Resizes the matrix to WRowCount x WColCount: existing cells keep their text, new ones are
  // empty.
  void FitContent();
  // Takes over the cells edited on the design surface, fitted to the counts. When they differ
  // from the content, the page is marked modified and the change is handed on to open
  // dependants like a committed row (as oiiContent).
  void SetContent(const TCellMatrix& cells);

  // A template copy takes the cells of the table it copies when the content edit is handed on.
  void TakeOverFromOriginal(const TWObject& original, TObjectInspectorItem oi) override;

protected:
  // For the data table, which takes its own name.
  TWTable(TWHTMLWindow& pg, TWebObjectType type, int x, int y, int w, int h);

private:
  TSetResult SetCount(const std::string& sv, int& count, int other);
};

}  // namespace zindora
