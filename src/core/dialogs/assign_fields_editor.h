#pragma once
#include <string>
#include <vector>

#include "core/dialogs/item_list.h"

namespace zindora {

// What the field assignment dialog ("Tabellenfelder zuweisen") decides: the fields of the table
// ("Vorhandene Felder") and the ordered fields assigned to the data source ("Zugewiesene Felder"),
// with its chosen entry; a field may be assigned more than once.
class TAssignFieldsEditor {
public:
  TAssignFieldsEditor(std::vector<std::string> fields, std::vector<std::string> assigned);

  const std::vector<std::string>& Fields() const { return FieldNames; }
  TItemList<std::string> Assigned;

  // ">>": the fields at `selected` (indices into Fields), in list order, go after the chosen
  // assigned entry, each after the one before, and the last of them becomes the chosen entry;
  // without a chosen entry they go at the end.
  void AddFields(std::vector<int> selected);
  // "löschen": the assigned entries at `selected` go, from the last upwards, while more than
  // one entry is left. False (a beep) when an entry had to stay.
  bool Delete(std::vector<int> selected);

private:
  std::vector<std::string> FieldNames;
};

}  // namespace zindora
