/*
 * Implements the base object's naming, page lookup and the one route by which inspector edits
 * reach an object. GetValueEditorItem copies the inspector's current row and passes it to
 * SetAllValues. SetAllValues runs the virtual SetValue and, only when the value was applied, lets
 * the page window hand the edit on and notifies the project. SetValueEditor makes the object
 * current in its page window, and notifies the project when that changes, before it refills the
 * inspector. The static row helpers build the yes/no, colour and pick-list rows that the kinds
 * add.
 */
#include "core/model/web_object.h"

#include <algorithm>

#include "core/model/html_window.h"
#include "core/model/object_inspector.h"
#include "core/model/project_info.h"

namespace zindora {

namespace {
// Plain range checks, so characters outside ASCII never count as letters or digits.
bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

TWObject::TWObject(TWebObjectType type) : WOType(type), DefaultName(WebObjectDefaultName(type)) {}

TWObject::~TWObject() = default;

void TWObject::SetName(const std::string& n) { WName = n; }

bool TWObject::IsValidWName(std::string_view wn) {
  // An empty name or one starting with a digit fails: "a1" passes, while "1a" and "a_b" do not.
  if (wn.empty() || !IsAsciiLetter(wn.front())) return false;
  return std::all_of(wn.begin(), wn.end(), [](char c) { return IsAsciiLetter(c) || IsAsciiDigit(c); });
}

// The walk starts at the object itself, so a page window finds itself in the first step; a
// component with no window above it gives null.
TWHTMLWindow* TWObject::PageWindow() {
  for (TWObject* o = this; o; o = o->Parent)
    if (auto* window = dynamic_cast<TWHTMLWindow*>(o)) return window;
  return nullptr;
}

TPrjInfo* TWObject::GetPrjInfo() {
  TWHTMLWindow* window = PageWindow();
  return window ? &window->PrjInfo : nullptr;
}

void TWObject::SetValueEditor(TObjectInspector& oi) {
  // The selection is notified only when the current component actually changes, so refilling the
  // inspector for the object that is already current sends no second ckSelection.
  if (TWHTMLWindow* window = PageWindow(); window && window->ActPageComponent != this) {
    window->ActPageComponent = this;
    window->PrjInfo.Notify({ckSelection, this, {}});
  }
  oi.Clear();
  oi.SetObject(this);
  oi.AddRow(oiiName, "Name", WName);
}

TSetResult TWObject::GetValueEditorItem(TObjectInspector& oi) {
  const TWObjectinspectorItem* row = oi.CurrentRow();
  if (!row) return srIgnored;
  const std::string value = row->Value;
  const TObjectInspectorItem id = row->ID;

  const TSetResult result = SetAllValues(value, id);

  // The rows are read back only while the inspector still shows this object, because otherwise
  // they would belong to another object.
  if (oi.Object() == this) oi.ReadBack(*this);
  // Only srRejected beeps; a name undone by SetValue (srUndone) goes back without a sound.
  if (result == srRejected) oi.Beep();
  return result;
}

TSetResult TWObject::SetAllValues(const std::string& sv, TObjectInspectorItem oi) {
  // The combo box has no setter. Page windows forward to their window setter with
  // themselves as the parent page.
  if (WOType == wotComboBox) return srIgnored;
  const TSetResult result = SetValue(sv, oi);
  // Ignored, undone and rejected values stop here: only srApplied is handed on to dependants and
  // reported as ckObjectChanged.
  if (result != srApplied) return result;

  if (TWHTMLWindow* window = PageWindow()) {
    window->HandOnEdit(*this, sv, oi);
    window->PrjInfo.Notify({ckObjectChanged, this, {oi}});
  }
  return result;
}

TSetResult TWObject::SetValue(const std::string& sv, TObjectInspectorItem oi) {
  // The base handles only renaming, and only of components. Entering the current name again is
  // ignored, so it is neither handed on nor notified.
  if (oi != oiiName || IsPageWindow() || sv == WName) return srIgnored;
  TWHTMLWindow* window = PageWindow();
  // Without a page window, only the form of the name is checked; with one, the name must also be
  // free on that page.
  if ((window && !window->IsFreeWName(sv)) || !IsValidWName(sv)) return srUndone;
  SetName(sv);
  return srApplied;
}

TWObjectinspectorItem& TWObject::AddBooleanRow(TObjectInspector& oi, TObjectInspectorItem id,
                                               const std::string& caption, bool value) {
  return oi.AddRow(id, caption, BooleanText(value)).SetPickList(WBooleanList);
}

TWObjectinspectorItem& TWObject::AddColorRow(TObjectInspector& oi, TObjectInspectorItem id,
                                             const std::string& caption, TColor value) {
  TWObjectinspectorItem& row = oi.AddRow(id, caption, ColorRowText(value));
  row.ReadOnly = true;
  row.ValueEditor = vekColorBox;
  return row;
}

TWObjectinspectorItem& TWObject::AddPickListRow(TObjectInspector& oi, TObjectInspectorItem id,
                                                const std::string& caption,
                                                const std::vector<std::string>& list, int index) {
  // An index of -1, which PickListIndex gives for unknown text, shows an empty value.
  const bool inside = index >= 0 && static_cast<std::size_t>(index) < list.size();
  return oi.AddRow(id, caption, inside ? list[static_cast<std::size_t>(index)] : std::string())
      .SetPickList(list);
}

int TWObject::PickListIndex(const std::vector<std::string>& list, const std::string& text) {
  const auto it = std::find(list.begin(), list.end(), text);
  // For {"Ja", "Nein"}, "Nein" gives 1 and "ja" gives -1, because the comparison is exact.
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

}  // namespace zindora
