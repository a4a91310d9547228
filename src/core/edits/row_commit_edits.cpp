/*
 * Commits the inspector's current row as one property edit applied through the edit histories,
 * then refreshes the inspector if it still shows the object, and beeps when the value was
 * rejected.
 */
#include "core/edits/row_commit_edits.h"

#include <memory>

#include "core/edits/component_edits.h"
#include "core/edits/edit_histories.h"
#include "core/model/inspector_row.h"
#include "core/model/web_object.h"

namespace zindora {

TSetResult TRowCommitEdits::CommitRow(TObjectInspector& oi, TWObject& object) {
  const TWObjectinspectorItem* row = oi.CurrentRow();
  if (!row || !object.PageWindow()) return srIgnored;
  // The combo box has no setter: its rows commit nothing.
  if (object.WOType == wotComboBox) return srIgnored;
  // Stays srIgnored unless the edit reports another result while Apply runs.
  TSetResult result = srIgnored;
  auto edit = std::make_unique<TPropertyEdit>(object, row->ID, row->Value, row->Name);
  edit->ReportResultTo(&result);
  Histories.Apply(std::move(edit));
  if (oi.Object() == &object) oi.ReadBack(object);
  if (result == srRejected) oi.Beep();
  return result;
}

}  // namespace zindora
