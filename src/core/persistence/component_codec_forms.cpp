// The component objects of forms and their controls. The form's children and the list box's
// entries are written inside their owner's object.
#include "core/components/button.h"
#include "core/components/check_box.h"
#include "core/components/combo_box.h"
#include "core/components/edit.h"
#include "core/components/form.h"
#include "core/components/list_box.h"
#include "core/components/memo.h"
#include "core/components/radio_group.h"
#include "core/persistence/component_codec_families.h"
#include "core/persistence/component_keys.h"

namespace zindora {

namespace {

// Writes and reads the JSON keys of forms and their controls (text fields, text-entry areas, check
// boxes, radio buttons, radio groups, list boxes and buttons) and registers their codecs. Each
// reader follows its writer's key order and changes a field only when its key is present. A radio
// group replaces its options as one list and then checks the selected index against the new count.
// List box entries become separate page objects: the list box keeps raw pointers to them, while
// ownership and entry names go to TComponentReadExtras for the caller. The text-entry area keys
// are shared with the data text-entry area.
void WriteForm(TJSON& js, const TWForm& c) {
  WriteBox(js, c);
  js.AddString("receiver", c.WReceiver);
  WriteEnum(js, "method", c.WMethod);
}

void ReadForm(TJSON& js, TWForm& c, TComponentReadExtras&) {
  ReadBox(js, c);
  js.GetString("receiver", c.WReceiver);
  ReadEnum(js, "method", c.WMethod, 2);
}

void WriteEdit(TJSON& js, const TWEdit& c) {
  WriteBox(js, c);
  WriteFont(js, c);
  js.AddInteger("length", c.WLength);
  js.AddInteger("maxLength", c.WMaxLength);
  js.AddBoolean("password", c.WPassword);
}

void ReadEdit(TJSON& js, TWEdit& c, TComponentReadExtras&) {
  ReadBox(js, c);
  ReadFont(js, c);
  ReadInteger(js, "length", c.WLength);
  ReadInteger(js, "maxLength", c.WMaxLength);
  js.GetBoolean("password", c.WPassword);
}

}  // namespace

// Shared with WriteDataMemo, which writes its binding keys after these, so a key added here
// appears in both kinds' objects.
void WriteMemoFields(TJSON& js, const TWMemo& c) {
  js.AddInteger("rows", c.WRows);
  js.AddInteger("cols", c.WCols);
  js.AddInteger("maxLength", c.WMaxLength);
  WriteEnum(js, "editMode", c.WEditMode);
  WriteEnum(js, "wrapMode", c.WWrapMode);
}

// Each key is read on its own, so a file missing "cols" keeps the current column count.
void ReadMemoFields(TJSON& js, TWMemo& c) {
  ReadInteger(js, "rows", c.WRows);
  ReadInteger(js, "cols", c.WCols);
  ReadInteger(js, "maxLength", c.WMaxLength);
  ReadEnum(js, "editMode", c.WEditMode, 3);
  ReadEnum(js, "wrapMode", c.WWrapMode, 3);
}

namespace {

void WriteMemo(TJSON& js, const TWMemo& c) {
  WriteBox(js, c);
  WriteFont(js, c);
  WriteMemoFields(js, c);
}

void ReadMemo(TJSON& js, TWMemo& c, TComponentReadExtras&) {
  ReadBox(js, c);
  ReadFont(js, c);
  ReadMemoFields(js, c);
}

// Check boxes and radio buttons.
void WriteCheckable(TJSON& js, const TWCheckableObject& c) {
  // One writer serves both check boxes and radio buttons through their TWCheckableObject base; the
  // codec's type name tells the two kinds apart.
  WriteBox(js, c);
  WriteFont(js, c);
  js.AddString("group", c.WGroup);
  js.AddString("value", c.WValue);
  WriteEnum(js, "textPosition", c.WTextPosition);
  js.AddBoolean("checked", c.WChecked);
  js.AddBoolean("disabled", c.WDisabled);
}

void ReadCheckable(TJSON& js, TWCheckableObject& c, TComponentReadExtras&) {
  ReadBox(js, c);
  ReadFont(js, c);
  js.GetString("group", c.WGroup);
  js.GetString("value", c.WValue);
  ReadEnum(js, "textPosition", c.WTextPosition, 2);
  js.GetBoolean("checked", c.WChecked);
  js.GetBoolean("disabled", c.WDisabled);
}

void WriteRadioGroup(TJSON& js, const TWRadioGroup& c) {
  WriteBox(js, c);
  WriteFont(js, c);
  // The options array is closed before "itemIndex", so the index is a key of the group, not of the
  // last option.
  js.AddObjectArray("items");
  for (const TWRadioGroupItem& item : c.WItems) {
    js.AddObject("");
    js.AddString("text", item.WText);
    js.AddString("value", item.WValue);
    js.AddBoolean("disabled", item.WDisabled);
    js.AddBoolean("selected", item.WSelected);
    js.SetPrevContainer();
  }
  js.SetPrevContainer();
  js.AddInteger("itemIndex", c.WItemIndex);
  js.AddString("group", c.WGroup);
  WriteEnum(js, "textPosition", c.WTextPosition);
}

void ReadRadioGroup(TJSON& js, TWRadioGroup& c, TComponentReadExtras&) {
  ReadBox(js, c);
  ReadFont(js, c);
  if (EnterObjectArray(js, "items")) {
    // Options are collected and handed to SetItems in one call, replacing the old list only when
    // "items" is present.
    std::vector<TWRadioGroupItem> items;
    for (int i = 0; i < ElementCount(js); ++i) {
      if (!EnterElement(js, i)) continue;
      // A fresh option per element, so a missing key takes the TWRadioGroupItem default, not the
      // previous option's value.
      TWRadioGroupItem item;
      js.GetString("text", item.WText);
      js.GetString("value", item.WValue);
      js.GetBoolean("disabled", item.WDisabled);
      js.GetBoolean("selected", item.WSelected);
      items.push_back(std::move(item));
      js.SetPrevContainer();
    }
    js.SetPrevContainer();
    c.SetItems(std::move(items));
  }
  // The selected option is one of the options, or none.
  int itemIndex = c.WItemIndex;
  // The index is checked against the options just set: with 3 options, -1, 0, 1 and 2 are taken,
  // while 3 or -2 keep the previous index.
  if (ReadInteger(js, "itemIndex", itemIndex) && itemIndex >= -1 &&
      itemIndex < static_cast<int>(c.WItems.size()))
    c.WItemIndex = itemIndex;
  js.GetString("group", c.WGroup);
  ReadEnum(js, "textPosition", c.WTextPosition, 2);
}

void WriteListBox(TJSON& js, const TWListBox& c) {
  WriteBox(js, c);
  WriteFont(js, c);
  js.AddObjectArray("items");
  // Entries are written through the list box's pointers, each with its own name so the reader can
  // restore it.
  for (const TWListBoxItem* item : c.WItems) {
    js.AddObject("");
    js.AddString("name", item->WName);
    js.AddString("text", item->WText);
    js.AddString("value", item->WValue);
    js.AddBoolean("selected", item->WSelected);
    js.AddBoolean("caption", item->WCaption);
    js.SetPrevContainer();
  }
  js.SetPrevContainer();
  js.AddInteger("size", c.WSize);
  js.AddBoolean("multiSelect", c.WMultiSelect);
}

// Each entry becomes a list-box entry object of the page, listed by the list box.
void ReadListBox(TJSON& js, TWListBox& c, TComponentReadExtras& extras) {
  ReadBox(js, c);
  ReadFont(js, c);
  if (EnterObjectArray(js, "items")) {
    for (int i = 0; i < ElementCount(js); ++i) {
      if (!EnterElement(js, i)) continue;
      // Each entry is built on the list box's page and parented to the list box, so c.WPage must
      // be set before reading.
      auto item = std::make_unique<TWListBoxItem>(*c.WPage);
      item->Parent = &c;
      std::optional<std::string> name;
      // The optional keeps a missing name apart from an empty one.
      if (std::string read; js.GetString("name", read)) name = std::move(read);
      js.GetString("text", item->WText);
      js.GetString("value", item->WValue);
      js.GetBoolean("selected", item->WSelected);
      js.GetBoolean("caption", item->WCaption);
      // The list box keeps a raw pointer while ownership moves to extras.Entries, and entries are
      // appended after any already in WItems.
      c.WItems.push_back(item.get());
      extras.Entries.push_back(std::move(item));
      // EntryNames gets one element per entry, so index i in both lists refers to the same entry.
      extras.EntryNames.push_back(std::move(name));
      js.SetPrevContainer();
    }
    js.SetPrevContainer();
  }
  ReadInteger(js, "size", c.WSize);
  js.GetBoolean("multiSelect", c.WMultiSelect);
}

void WriteButton(TJSON& js, const TWButton& c) {
  WriteBox(js, c);
  WriteFont(js, c);
  WriteEnum(js, "buttonType", c.WButtonType);
  js.AddString("value", c.WValue);
  js.AddBoolean("disabled", c.WDisabled);
}

void ReadButton(TJSON& js, TWButton& c, TComponentReadExtras&) {
  ReadBox(js, c);
  ReadFont(js, c);
  ReadEnum(js, "buttonType", c.WButtonType, 2);
  js.GetString("value", c.WValue);
  js.GetBoolean("disabled", c.WDisabled);
}

}  // namespace

void AddFormCodecs(std::vector<TComponentCodec>& codecs) {
  codecs.push_back({wotForm, "form", CreatePlaced<TWForm>, WriteAs<TWForm, WriteForm>, ReadAs<TWForm, ReadForm>,
                    nullptr, nullptr});
  codecs.push_back({wotEdit, "textField", CreatePlaced<TWEdit>, WriteAs<TWEdit, WriteEdit>,
                    ReadAs<TWEdit, ReadEdit>, nullptr, nullptr});
  codecs.push_back({wotMemo, "textArea", CreatePlaced<TWMemo>, WriteAs<TWMemo, WriteMemo>,
                    ReadAs<TWMemo, ReadMemo>, nullptr, nullptr});
  codecs.push_back({wotCheckBox, "checkBox", CreatePlaced<TWCheckBox>,
                    WriteAs<TWCheckableObject, WriteCheckable>, ReadAs<TWCheckableObject, ReadCheckable>, nullptr,
                    nullptr});
  codecs.push_back({wotRadioButton, "radioButton", CreatePlaced<TWRadioButton>,
                    WriteAs<TWCheckableObject, WriteCheckable>, ReadAs<TWCheckableObject, ReadCheckable>, nullptr,
                    nullptr});
  codecs.push_back({wotRadioGroup, "radioGroup", CreatePlaced<TWRadioGroup>,
                    WriteAs<TWRadioGroup, WriteRadioGroup>, ReadAs<TWRadioGroup, ReadRadioGroup>, nullptr, nullptr});
  codecs.push_back({wotListBox, "listBox", CreatePlaced<TWListBox>, WriteAs<TWListBox, WriteListBox>,
                    ReadAs<TWListBox, ReadListBox>, nullptr, nullptr});
  codecs.push_back({wotButton, "button", CreatePlaced<TWButton>, WriteAs<TWButton, WriteButton>,
                    ReadAs<TWButton, ReadButton>, nullptr, nullptr});
  // The combo box gets only its kind, with no type name or functions.
  codecs.push_back({wotComboBox, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr});
}

}  // namespace zindora
