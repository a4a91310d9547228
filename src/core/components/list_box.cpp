/*
 * Models a form's selection list and its entries for the page designer. Entries are separate page
 * components owned by the page window: a list box keeps only pointers to them in WItems, and each
 * entry finds its list box through its Parent. Both sides unlink from each other when destroyed.
 * Inspector edits go through SetValue, while the entry dialog's AddItem, DeleteItem and MoveItem
 * all end in EntriesChanged, which notifies the views and hands the new "Einträge" text on.
 * TakeOverFromOriginal rebuilds a template copy's entries from the original's, and design heights
 * come from the metrics port, with none when it is absent.
 */
#include "core/components/list_box.h"

#include <algorithm>
#include <memory>

#include "core/ports/metrics_port.h"
#include "core/model/html_window.h"
#include "core/model/object_inspector.h"
#include "core/model/project_info.h"

namespace zindora {

namespace {
// The design list's frame: two pixels on each side.
constexpr int ListFrame = 4;
// Room beside the widest entry text when the list fits its entries.
constexpr int EntryMargin = 10;
}  // namespace

TWListBoxItem::TWListBoxItem(TWHTMLWindow& pg) : TWPageObject(pg, wotListBoxItem) { WName = GetFreeWName(); }

TWListBoxItem::~TWListBoxItem() {
  // ListBox is null once the list box is gone, because its destructor clears Parent, so the erase
  // never touches a destroyed vector; every pointer to this entry is removed.
  if (TWListBox* listBox = ListBox())
    listBox->WItems.erase(std::remove(listBox->WItems.begin(), listBox->WItems.end(), this), listBox->WItems.end());
}

// The dynamic_cast gives null both when Parent is null and when the parent is not a list box.
TWListBox* TWListBoxItem::ListBox() const { return dynamic_cast<TWListBox*>(Parent); }

void TWListBoxItem::SetValueEditor(TObjectInspector& oi) {
  TWPageObject::SetValueEditor(oi);
  oi.AddRow(oiiText, "Text", WText);
  oi.AddRow(oiiValue, "Wert", WValue);
  // The boolean rows are made editable; SetValue reads them back as "Ja" or anything else.
  AddBooleanRow(oi, oiiSelected, "ausgewählt", WSelected).ReadOnly = false;
  AddBooleanRow(oi, oiiCaption, "Überschrift", WCaption).ReadOnly = false;
}

TSetResult TWListBoxItem::SetValue(const std::string& sv, TObjectInspectorItem oi) {
  // The base runs first for every row, and its result is returned only for rows this class does
  // not handle.
  const TSetResult result = TWPageObject::SetValue(sv, oi);
  switch (oi) {
    case oiiText:
      WText = sv;
      // The list box shows the new text in its design list.
      if (TWListBox* listBox = ListBox()) WPage->PrjInfo.Notify({ckObjectChanged, listBox, {oiiItems}});
      return srApplied;
    case oiiValue: WValue = sv; return srApplied;
    // Any value other than exactly "Ja" clears the flag.
    case oiiSelected: WSelected = sv == "Ja"; return srApplied;
    case oiiCaption: WCaption = sv == "Ja"; return srApplied;
    default: return result;
  }
}

TWListBox::TWListBox(TWHTMLWindow& pg, int x, int y, int w, int h) : TWListBox(pg, wotListBox, x, y, w, h) {}

TWListBox::TWListBox(TWHTMLWindow& pg, TWebObjectType type, int x, int y, int w, int h)
    : TWPlaceableRectTextObject(pg, type, x, y, w, h) {
  WName = GetFreeWName();
}

TWListBox::~TWListBox() {
  // The page may be freeing or shifting its list: an emptied place holds no object.
  for (TWListBoxItem* item : WItems)
    if (item->Parent == this) item->Parent = nullptr;
  // Any page component still naming this list box as Parent is unlinked too; empty places in
  // PageComponents are skipped.
  for (const auto& component : WPage->PageComponents)
    if (component && component->Parent == this) component->Parent = nullptr;
}

void TWListBox::SetValueEditor(TObjectInspector& oi) {
  TWPlaceableRectTextObject::SetValueEditor(oi);
  // The check is on WOType, not on the class, so a derived kind built with another type through
  // the protected constructor gets no "Einträge" row.
  if (WOType == wotListBox) {
    TWObjectinspectorItem& items = oi.AddRow(oiiItems, "Einträge", ItemsText());
    items.ReadOnly = true;
    // The row only shows ItemsText; the entries change through the entry dialog's commands.
    items.EditStyle = esEllipsis;
  }
  oi.AddRow(oiiSize, "Sichtbare Einträge", std::to_string(WSize));
  AddBooleanRow(oi, oiiMultiSelect, "Mehrfachauswahl", WMultiSelect).ReadOnly = false;
}

TSetResult TWListBox::SetValue(const std::string& sv, TObjectInspectorItem oi) {
  const TSetResult result = TWPlaceableRectTextObject::SetValue(sv, oi);
  switch (oi) {
    case oiiAutoSize:
      WAutoSize = sv == "Ja";
      // Turning auto size off keeps the current width and height.
      if (WAutoSize) {
        if (TMetrics* metrics = Metrics()) {
          const TDesignFont font = DesignFont();
          int widest = 0;
          // Entry widths 30 and 52 give WWidth 52 + 10 + 4 = 66; with no entries the width becomes
          // 14.
          for (const TWListBoxItem* item : WItems) widest = std::max(widest, metrics->TextWidth(item->WText, font));
          WWidth = widest + EntryMargin + ListFrame;
        }
        // This runs even without metrics; FitHeight then leaves WHeight alone, and with auto size
        // on it counts the entries as lines.
        FitHeight();
      }
      return srApplied;
    case oiiSize: {
      const TSetResult sizeResult = SetIntegerValue(sv, WSize);
      // A rejected number leaves WSize and WHeight unchanged; without metrics WSize changes but
      // the height stays. An item height of 16 and WSize 5 give 16 * 5 + 4 = 84.
      if (const auto height = HeightForLines(WSize); sizeResult == srApplied && height) WHeight = *height;
      return sizeResult;
    }
    case oiiMultiSelect: WMultiSelect = sv == "Ja"; return srApplied;
    default: return result;
  }
}

TWListBoxItem& TWListBox::AddItem() {
  // The entry is built first so it takes a free name, which then becomes its text and value.
  auto created = std::make_unique<TWListBoxItem>(*WPage);
  created->WText = created->WName;
  created->WValue = created->WText;
  // AddComponent takes ownership, with this list box passed as parent, and returns the stored
  // object. The cast is sound because the object was created as a TWListBoxItem.
  auto& item = static_cast<TWListBoxItem&>(WPage->AddComponent(std::move(created), this));
  WItems.push_back(&item);
  WItemIndex = static_cast<int>(WItems.size()) - 1;
  EntriesChanged();
  return item;
}

void TWListBox::DeleteItem(int index) {
  // Out-of-range indexes, including every index on an empty list, do nothing.
  if (index < 0 || static_cast<std::size_t>(index) >= WItems.size()) return;
  TWListBoxItem* item = WItems[static_cast<std::size_t>(index)];
  // The pointer leaves WItems before the page destroys the entry, so the entry's destructor finds
  // nothing left to erase.
  WItems.erase(WItems.begin() + index);
  WPage->DeleteComponent(item);
  // Deleting index 2 of 4 selects index 1; deleting index 0 selects the new first entry; deleting
  // the only entry leaves -1.
  WItemIndex = WItems.empty() ? -1 : std::max(0, index - 1);
  EntriesChanged();
}

void TWListBox::MoveItem(int index, int delta) {
  const int count = static_cast<int>(WItems.size());
  if (index < 0 || index >= count) return;
  // With 4 entries, moving index 1 by +5 clamps the target to 3, and by -3 to 0.
  const int target = std::clamp(index + delta, 0, count - 1);
  // A move clamped back onto its own place changes nothing and sends no notification.
  if (target == index) return;
  TWListBoxItem* item = WItems[static_cast<std::size_t>(index)];
  WItems.erase(WItems.begin() + index);
  // Erasing first shifts the later places down, so inserting at target puts the entry at exactly
  // that index in the final order.
  WItems.insert(WItems.begin() + target, item);
  WItemIndex = target;
  EntriesChanged();
}

std::string TWListBox::ItemsText() const {
  std::string text;
  // Texts "a", "b" and "c" give "a, b, c"; no entries give an empty string.
  for (std::size_t i = 0; i < WItems.size(); ++i) text += (i == 0 ? "" : ", ") + WItems[i]->WText;
  return text;
}

std::optional<int> TWListBox::DesignHeight() const {
  // With auto size the line count is the entry count, and zero entries still count as one line in
  // HeightForLines.
  return HeightForLines(WAutoSize ? static_cast<int>(WItems.size()) : WSize);
}

std::optional<int> TWListBox::HeightForLines(int lines) const {
  TMetrics* metrics = Metrics();
  if (!metrics) return std::nullopt;
  // An item height of 16 and WSize 0 give 16 * 1 + 4 = 20.
  return metrics->ListItemHeight(DesignFont()) * std::max(1, lines) + ListFrame;
}

void TWListBox::FitHeight() {
  if (const auto height = DesignHeight()) WHeight = *height;
}

void TWListBox::TakeOverFromOriginal(const TWObject& original, TObjectInspectorItem oi) {
  const auto* list = dynamic_cast<const TWListBox*>(&original);
  // Only an "Einträge" edit from another list box is taken over; anything else is ignored.
  if (oi != oiiItems || !list || list == this) return;
  // The copy's name is the original's behind the copy's template path.
  const std::string& own = WName;
  // A copy named "T1Liste" of an original named "Liste" gives the path "T1". When the copy's name
  // equals the original's or does not end with it, the path is empty and the entries keep the
  // original names.
  const std::string path = own.size() > list->WName.size() && own.ends_with(list->WName)
                               ? own.substr(0, own.size() - list->WName.size())
                               : std::string();
  // A copy of WItems is walked because each entry's destructor erases itself from WItems; deletion
  // runs from the last entry to the first.
  const std::vector<TWListBoxItem*> old = WItems;
  for (auto it = old.rbegin(); it != old.rend(); ++it) WPage->DeleteComponent(*it);
  WItems.clear();
  // The entries stand right after their list box, among the window's template copies.
  const auto& components = WPage->PageComponents;
  // position is this list box's index in PageComponents, or the list's size when it is not found.
  // The pre-increment puts each new entry one place after the previous one, so the entries follow
  // the list box in the original's order.
  std::size_t position = static_cast<std::size_t>(
      std::find_if(components.begin(), components.end(), [this](const auto& c) { return c.get() == this; }) -
      components.begin());
  for (const TWListBoxItem* entry : list->WItems) {
    auto created = std::make_unique<TWListBoxItem>(*WPage);
    created->WName = path + entry->WName;
    created->WText = entry->WText;
    created->WValue = entry->WValue;
    created->WSelected = entry->WSelected;
    created->WCaption = entry->WCaption;
    // The new entries are marked as template copies under this list box's template name.
    created->IsFromTemplate = true;
    created->FromTemplateName = FromTemplateName;
    WItems.push_back(&static_cast<TWListBoxItem&>(WPage->AddComponent(std::move(created), this, ++position)));
  }
  // The edited index is kept only when it exists among the new entries.
  WItemIndex = list->WItemIndex < static_cast<int>(WItems.size()) ? list->WItemIndex : -1;
  // Only the views are told; EntriesChanged is not called here, so the edit is not handed on
  // again.
  WPage->PrjInfo.Notify({ckObjectChanged, this, {oiiItems}});
}

void TWListBox::EntriesChanged() {
  WPage->PrjInfo.Notify({ckObjectChanged, this, {oiiItems}});
  WPage->HandOnEdit(*this, ItemsText(), oiiItems);
}

}  // namespace zindora
