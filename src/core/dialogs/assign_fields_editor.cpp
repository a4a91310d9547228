#include "core/dialogs/assign_fields_editor.h"

#include <algorithm>
#include <utility>

namespace zindora {

namespace {

// The indices in ascending order, each once, each inside [0, count).
std::vector<int> Sorted(std::vector<int> indices, int count) {
  std::erase_if(indices, [count](int i) { return i < 0 || i >= count; });
  std::sort(indices.begin(), indices.end());
  indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
  return indices;
}

}  // namespace

TAssignFieldsEditor::TAssignFieldsEditor(std::vector<std::string> fields, std::vector<std::string> assigned)
    : Assigned(std::move(assigned)), FieldNames(std::move(fields)) {}

void TAssignFieldsEditor::AddFields(std::vector<int> selected) {
  // With a chosen entry each new one goes after it and takes the choice; without one, at the end.
  for (int index : Sorted(std::move(selected), static_cast<int>(FieldNames.size())))
    Assigned.Put(FieldNames[static_cast<std::size_t>(index)], true);
}

bool TAssignFieldsEditor::Delete(std::vector<int> selected) {
  const std::vector<int> indices = Sorted(std::move(selected), Assigned.Count());
  const int chosen = Assigned.Chosen();
  bool allGone = true;
  for (auto it = indices.rbegin(); it != indices.rend(); ++it) {
    Assigned.Choose(*it);
    if (!Assigned.DeleteChosen(1)) {
      allGone = false;
      break;
    }
  }
  // The choice stays where it was, within the list.
  Assigned.Choose(std::min(chosen, Assigned.Count() - 1));
  return allGone;
}

}  // namespace zindora
