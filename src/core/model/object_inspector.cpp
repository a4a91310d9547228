/*
 * Keeps the rows of one object for the inspector, sorted case-insensitively by caption, together
 * with the current line and the object shown. An object fills the rows through its SetValueEditor.
 * The view writes typed text into the current row, and Commit hands that row to the commit route
 * or to the object. ReadBack then replaces the rows with a fresh reading and tells observers
 * whether only the values or the rows themselves changed. ObjectRemoved empties everything when
 * the shown object goes.
 */
#include "core/model/object_inspector.h"

#include "core/ports/ui_port.h"
#include "core/model/web_object.h"

namespace zindora {

namespace {

// Lower-cases ASCII letters and the upper-case letters of Latin-1 ("Ä", "Ö", "Ü"); other
// characters stay. Texts are UTF-8, so byte order is character order.
std::string LowerCaption(const std::string& text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 'A' && c <= 'Z') {
      // ASCII upper-case letters lie 32 below their lower-case forms.
      result += static_cast<char>(c + 32);
    } else if (c == 0xC3 && i + 1 < text.size()) {
      // U+00C0..U+00DE (except the multiplication sign U+00D7) lie at 0xC3 0x80..0x9E.
      auto next = static_cast<unsigned char>(text[i + 1]);
      if (next >= 0x80 && next <= 0x9E && next != 0x97) next = static_cast<unsigned char>(next + 0x20);
      result += static_cast<char>(c);
      result += static_cast<char>(next);
      // The second byte is used up here, so the loop never reads it as a lead byte.
      ++i;
    } else {
      result += static_cast<char>(c);
    }
  }
  return result;
}

}  // namespace

bool CaptionLess(const std::string& a, const std::string& b) {
  return LowerCaption(a) < LowerCaption(b);
}

TObjectInspector::TObjectInspector(TUiPort* uiPort) : UiPort(uiPort) {}

void TObjectInspector::Fill(TWObject& object) {
  object.SetValueEditor(*this);
  Current = 0;
  Notify({ckRowsChanged, &object, {}});
}

void TObjectInspector::Clear() {
  Current = 0;
  Rows.clear();
  Shown = nullptr;
}

int TObjectInspector::AddObjectinspectorItem(std::unique_ptr<TWObjectinspectorItem> item) {
  const std::string key = LowerCaption(item->Name);
  std::size_t line = 0;
  while (line < Rows.size() && !(key < LowerCaption(Rows[line]->Name))) ++line;
  Rows.insert(Rows.begin() + static_cast<std::ptrdiff_t>(line), std::move(item));
  return static_cast<int>(line);
}

TWObjectinspectorItem& TObjectInspector::AddRow(TObjectInspectorItem id, std::string caption,
                                                std::string value) {
  auto item = std::make_unique<TWObjectinspectorItem>(id, std::move(caption), std::move(value));
  // The reference points to the row on the heap, so it stays valid when the vector grows during
  // the insert.
  TWObjectinspectorItem& row = *item;
  AddObjectinspectorItem(std::move(item));
  return row;
}

int TObjectInspector::IndexOfRow(TObjectInspectorItem id) const {
  for (std::size_t i = 0; i < Rows.size(); ++i)
    if (Rows[i]->ID == id) return static_cast<int>(i);
  return -1;
}

TWObjectinspectorItem* TObjectInspector::FindRow(TObjectInspectorItem id) {
  const int line = IndexOfRow(id);
  return line < 0 ? nullptr : Rows[static_cast<std::size_t>(line)].get();
}

bool TObjectInspector::SelectRow(TObjectInspectorItem id) {
  const int line = IndexOfRow(id);
  if (line < 0) return false;
  Current = line;
  return true;
}

TWObjectinspectorItem* TObjectInspector::CurrentRow() {
  if (Current < 0 || Current >= Count()) return nullptr;
  return Rows[static_cast<std::size_t>(Current)].get();
}

std::string TObjectInspector::CurrentValue() const {
  if (Current < 0 || Current >= Count()) return {};
  return Rows[static_cast<std::size_t>(Current)]->Value;
}

void TObjectInspector::SetCurrentValue(const std::string& value) {
  if (TWObjectinspectorItem* row = CurrentRow()) row->Value = value;
}

bool TObjectInspector::SetObjectsinspectorValueByItem(TObjectInspectorItem id, const std::string& value) {
  TWObjectinspectorItem* row = FindRow(id);
  if (!row) return false;
  row->Value = value;
  // Observers learn which row changed; the object passed is Shown, which may be none.
  Notify({ckRowValuesChanged, Shown, {id}});
  return true;
}

void TObjectInspector::ObjectRemoved(const TWObject* object) {
  if (object && object == Shown) {
    Clear();
    Notify({ckRowsChanged, nullptr, {}});
  }
}

TSetResult TObjectInspector::Commit() {
  if (!Shown) return srIgnored;
  if (Route) return Route->CommitRow(*this, *Shown);
  return Shown->GetValueEditorItem(*this);
}

void TObjectInspector::ReadBack(TWObject& object) {
  // The fresh inspector has no port and no route; the object fills it just as Fill does.
  TObjectInspector fresh;
  object.SetValueEditor(fresh);

  bool sameRows = fresh.Rows.size() == Rows.size();
  for (std::size_t i = 0; sameRows && i < Rows.size(); ++i)
    sameRows = Rows[i]->ID == fresh.Rows[i]->ID;

  // The current row's ID is taken before the rows are moved, because the pointer refers to the old
  // rows.
  const TWObjectinspectorItem* current = CurrentRow();
  const int currentId = current ? current->ID : -1;
  Rows = std::move(fresh.Rows);
  Shown = &object;
  if (sameRows) {
    Notify({ckRowValuesChanged, &object, {}});
    return;
  }
  Current = 0;
  if (currentId >= 0) SelectRow(static_cast<TObjectInspectorItem>(currentId));
  Notify({ckRowsChanged, &object, {}});
}

void TObjectInspector::Beep() const {
  if (UiPort) UiPort->Beep();
}

}  // namespace zindora
