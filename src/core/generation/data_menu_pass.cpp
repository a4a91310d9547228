/*
 * Fills one named menu list of the build from a data menu entry's records, either flat or nested
 * under the texts of the entries chained before it. The pass first walks the chain back to its
 * root. When there is a chain, it orders the records by the chain's fields through a temporary
 * index and opens one sub-list per change of value at each level. Finally it files each record's
 * text and parameter under the list its values lead to. A pair is stored as two consecutive
 * entries.
 */
#include "core/generation/data_menu_pass.h"

#include <optional>

#include "core/data/data_menu_item.h"
#include "core/model/html_window.h"
#include "core/model/project_info.h"
#include "core/ports/ui_port.h"

namespace zindora {

namespace {

// Entries alternate text and parameter, so only even positions start a pair; a trailing entry
// without a partner is never compared.
bool HasPair(const TDataList& list, const std::string& text, const std::string& parameter) {
  for (std::size_t i = 0; i + 1 < list.Entries.size(); i += 2)
    if (list.Entries[i].Text == text && list.Entries[i + 1].Text == parameter) return true;
  return false;
}

// The newest list attached to `text` in `list`; none when there is none.
TDataList* SubList(TDataList& list, const std::string& text) {
  // Searching from the back finds the most recently added list when the same text got a list more
  // than once; entries without a list are passed over.
  for (auto it = list.Entries.rbegin(); it != list.Entries.rend(); ++it)
    if (it->Sub && it->Text == text) return it->Sub.get();
  return nullptr;
}

std::string TextAt(const TMemoryTable& table, int field, std::uint32_t record) {
  // A negative field index reads as the empty text for every record.
  return field < 0 ? std::string() : TMemoryTable::ValueText(table.Column(static_cast<std::size_t>(field)).Value(record));
}

}  // namespace

void BuildMenuData(TWHTMLWindow& page, TBuildState& build) {
  auto* item = dynamic_cast<TWDataMenuItem*>(page.WDataMenuItem);
  if (!item) return;
  const TWDataView& d = item->Binding;
  // The list is added before any check below, so a page whose chain is refused or whose view has
  // no data still gets its list, empty.
  TDataList& list = build.MenuDataLists.Add(page.WName + "=" + d.DataField(0));

  // The chain from the root down to D's predecessor; a chain is free of loops, the bound is for
  // safety.
  std::vector<const TWDataMenuItem*> chain;
  for (TWPosPageObject* member = d.WPrevDataObject; member && chain.size() < 10000;) {
    const auto* entry = member->WOType == wotDataMenuItem ? dynamic_cast<const TWDataMenuItem*>(member) : nullptr;
    if (!entry) {
      if (build.Project.UiPort)
        build.Project.UiPort->ShowMessage(
            "Fehler: Für Datenmenüeinträge dürfen nur andere Datenmenüeinträge zugewiesen werden!", TMsgIcon::Error, "");
      return;
    }
    // Inserting at the front leaves chain[0] as the root and the last element as D's direct
    // predecessor.
    chain.insert(chain.begin(), entry);
    member = entry->Binding.WPrevDataObject;
  }
  if (!d.HasData()) return;
  TMemoryTable& table = *d.WDataSource->WDataSet;
  const int textField = table.FieldIndex(d.DataField(0));
  const int parameterField = table.FieldIndex(d.DataField(1));
  const std::vector<std::uint32_t> records = table.RecordIds();

  if (chain.empty()) {
    for (const std::uint32_t record : records) {
      const std::string text = TextAt(table, textField, record);
      const std::string parameter = TextAt(table, parameterField, record);
      if (HasPair(list, text, parameter)) continue;
      list.Add(text);
      list.Add(parameter);
    }
    return;
  }

  std::vector<int> levels;
  std::string indexFields;
  for (const TWDataMenuItem* member : chain) {
    const std::string& field = member->Binding.DataField(0);
    levels.push_back(table.FieldIndex(field));
    // A field the table lacks still gets a level, reading empty text, but is left out of the index
    // definition.
    if (levels.back() >= 0) indexFields += (indexFields.empty() ? "" : ";") + field;
  }
  // The records in the order of the chain's menu texts.
  std::vector<std::uint32_t> ordered = records;
  const std::string previousIndex = table.IndexName();
  if (!indexFields.empty()) {
    table.AddIndexDef("MenuDataIndex", indexFields);
    // When the index cannot be set, the records keep their plain order; the previous index and the
    // definition list are restored either way.
    if (table.SetIndexName("MenuDataIndex")) ordered = table.RecordIds();
    table.SetIndexName(previousIndex);
    std::erase_if(table.IndexDefs, [](const TIndexDef& def) { return def.Name == "MenuDataIndex"; });
  }
  // One list per distinct value at each level. A record whose value is empty gets a list under
  // the empty text like any other value.
  std::vector<std::optional<std::string>> current(levels.size());
  for (const std::uint32_t record : ordered) {
    for (std::size_t j = 0; j < levels.size(); ++j) {
      // An empty optional never equals a text, so the first record opens lists at every level.
      if (current[j] == TextAt(table, levels[j], record)) continue;
      for (std::size_t l = j; l < levels.size(); ++l) current[l] = TextAt(table, levels[l], record);
      // Lists are opened from the first changed level down, each under the parent reached through
      // the current values above it. Records ordered (A, x), (A, y), (B, x) give A with x, then y
      // under A, then B with x.
      for (std::size_t l = j; l < levels.size(); ++l) {
        TDataList* parent = &list;
        for (std::size_t up = 0; up < l && parent; ++up) parent = SubList(*parent, *current[up]);
        if (parent) parent->AddWithList(*current[l]);
      }
      break;
    }
  }
  for (const std::uint32_t record : records) {
    TDataList* deepest = &list;
    // Each record, in plain order, descends by its own values; when a list is missing at any
    // level, the descent ends with none and the record is skipped.
    for (std::size_t j = 0; j < levels.size() && deepest; ++j) deepest = SubList(*deepest, TextAt(table, levels[j], record));
    if (!deepest) continue;
    const std::string text = TextAt(table, textField, record);
    const std::string parameter = TextAt(table, parameterField, record);
    if (HasPair(*deepest, text, parameter)) continue;
    deepest->Add(text);
    deepest->Add(parameter);
  }
}

}  // namespace zindora
