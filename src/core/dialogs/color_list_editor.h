#pragma once
#include <optional>
#include <vector>

#include "core/base/color.h"
#include "core/dialogs/item_list.h"

namespace zindora {

// What the colour list dialog decides: its rows in order, each holding a colour, or none yet
// for a row just added.
class TColorListEditor {
public:
  explicit TColorListEditor(const std::vector<TColor>& colours);

  TItemList<std::optional<TColor>> Rows;

  // "+": an empty row at the current row's place (at the end when none is current); it becomes
  // the current row.
  void Insert() { Rows.InsertAtChosen(std::nullopt); }
  // "-": the current row goes; the rows below move up.
  bool Delete() { return Rows.DeleteChosen(0); }
  void SetColor(int row, TColor colour);

  // The colours of the rows in order; a row left empty gives none.
  std::vector<TColor> Colors() const;
};

}  // namespace zindora
