/*
 * Keeps the colour list dialog's rows as optional colours, so an inserted row stays empty until
 * SetColor fills it; Colors leaves empty rows out.
 */
#include "core/dialogs/color_list_editor.h"

namespace zindora {

TColorListEditor::TColorListEditor(const std::vector<TColor>& colours) {
  for (const TColor colour : colours) Rows.Append(colour);
}

void TColorListEditor::SetColor(int row, TColor colour) {
  // A row index outside the list is ignored.
  if (row >= 0 && row < Rows.Count()) Rows.At(row) = colour;
}

std::vector<TColor> TColorListEditor::Colors() const {
  std::vector<TColor> colours;
  for (const auto& row : Rows.All())
    if (row) colours.push_back(*row);
  return colours;
}

}  // namespace zindora
