#include "core/persistence/json.h"

#include <cstring>
#include <new>
#include <stdexcept>

#include "core/base/text_file.h"
#include "core/ports/ui_port.h"

namespace zindora {

TJSON::TJSON() : Root(jsObject), Path{&Root}, Current(&Root) {}

TJSON::~TJSON() = default;

void TJSON::Clear() {
  Place = {};
  Root = TJSONItem(jsObject);
  Arena.Clear();
  Nodes.Clear();
  Path.assign(1, &Root);
  Current = &Root;
}

// Builder --------------------------------------------------------------------------------------

std::string_view TJSON::StoreText(std::string_view text) {
  // A node holds the length of its texts in 32 bits.
  if (text.size() > UINT32_MAX) throw std::length_error("a text of a JSON document is longer than 4 GiB");
  return Arena.Store(text);
}

void TJSON::SetKey(std::string_view k) { Root.Key = TJSONText(StoreText(k), false); }

void TJSON::SetItemKey(TJSONItem& item, std::string_view k) { item.Key = TJSONText(StoreText(k), false); }

void TJSON::SetItemString(TJSONItem& item, std::string_view value) { StoreEscaped(item, value); }

namespace {

bool NeedsEscape(std::string_view value) {
  for (const char c : value) {
    switch (c) {
      case '\\': case '"': case '/': case '\b': case '\f': case '\n': case '\r': case '\t': return true;
      default: break;
    }
  }
  return false;
}

}  // namespace

void TJSON::StoreEscaped(TJSONItem& item, std::string_view value) {
  // A backslash is escaped, so the escaped form holds one exactly when some escape was needed.
  if (!NeedsEscape(value)) {
    item.StringData = TJSONText(StoreText(value), true);
  } else {
    item.StringData = TJSONText(StoreText(EscapeJSONText(value)), false);
  }
}

// A new last child of ActContainer. Its children block grows by doubling; the blocks it leaves
// behind stay in the document's storage until the document is dropped.
TJSONItem& TJSON::AddNode(TJSONTokenKind kind, std::string_view k) {
  const std::string_view key = StoreText(k);
  TJSONChildren& children = Current->Data;
  if (children.Count == children.Capacity) {
    if (children.Capacity > UINT32_MAX / 2) throw std::length_error("too many children in a JSON container");
    const uint32_t capacity = children.Capacity == 0 ? 4 : children.Capacity * 2;
    TJSONItem* items = Nodes.AllocateArray<TJSONItem>(capacity);
    if (children.Count > 0) std::memcpy(static_cast<void*>(items), children.Items, children.Count * sizeof(TJSONItem));
    children.Items = items;
    children.Capacity = capacity;
  }
  TJSONItem* item = new (&children.Items[children.Count++]) TJSONItem(kind);
  item->Key = TJSONText(key, false);
  return *item;
}

TJSONStandardItem* TJSON::AddString(std::string_view k, std::string_view value) {
  TJSONItem& item = AddNode(jsString, k);
  StoreEscaped(item, value);
  return &item;
}

TJSONStandardItem* TJSON::AddInteger(std::string_view k, int32_t value) {
  TJSONItem& item = AddNode(jsInteger, k);
  item.IntegerData = value;
  return &item;
}

TJSONStandardItem* TJSON::AddFloat(std::string_view k, double value) {
  TJSONItem& item = AddNode(jsFloat, k);
  item.FloatData = value;
  return &item;
}

TJSONStandardItem* TJSON::AddBoolean(std::string_view k, bool value) {
  TJSONItem& item = AddNode(jsBoolean, k);
  item.BooleanData = value;
  return &item;
}

TJSONContainer* TJSON::OpenContainer(TJSONTokenKind kind, std::string_view k) {
  TJSONItem& container = AddNode(kind, k);
  EnterContainer(&container);
  return &container;
}

TJSONContainer* TJSON::AddObject(std::string_view k) { return OpenContainer(jsObject, k); }
TJSONContainer* TJSON::AddObjectArray(std::string_view k) { return OpenContainer(jsObjectArray, k); }
TJSONContainer* TJSON::AddStringArray(std::string_view k) { return OpenContainer(jsStringArray, k); }
TJSONContainer* TJSON::AddIntegerArray(std::string_view k) { return OpenContainer(jsIntegerArray, k); }

void TJSON::SetPrevContainer() {
  if (Path.size() > 1) LeaveContainer();
}

// Reader ---------------------------------------------------------------------------------------

namespace {

// One of 256 bits for a key: a cheap mix of its length and three of its characters, enough to
// tell the keys of one object apart in most cases.
unsigned KeyBit(std::string_view k) {
  if (k.empty()) return 0;
  const auto at = [&](size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(k[i])); };
  const unsigned mix = static_cast<unsigned>(k.size()) * 0x9E3779B1u + at(0) * 0x85EBCA6Bu +
                       at(k.size() / 2) * 0xC2B2AE35u + at(k.size() - 1) * 0x27D4EB2Fu;
  return mix >> 24;
}

bool HasBit(const uint64_t (&bits)[4], unsigned bit) { return (bits[bit >> 6] >> (bit & 63)) & 1; }

// Equal keys; most keys differ in length or in their first character, and keys of up to 16 bytes
// are compared in two overlapping words.
[[gnu::always_inline]] inline bool SameKey(std::string_view key, std::string_view k) {
  const size_t size = k.size();
  if (key.size() != size) return false;
  const char* a = key.data();
  const char* b = k.data();
  if (size >= 8 && size <= 16) {
    uint64_t a0, a1, b0, b1;
    std::memcpy(&a0, a, 8);
    std::memcpy(&b0, b, 8);
    std::memcpy(&a1, a + size - 8, 8);
    std::memcpy(&b1, b + size - 8, 8);
    return ((a0 ^ b0) | (a1 ^ b1)) == 0;
  }
  return size == 0 || (a[0] == b[0] && std::memcmp(a, b, size) == 0);
}

}  // namespace

const TJSONItem* TJSON::FindChild(std::string_view k) const {
  const auto& children = Current->Data;
  TLookupPlace& place = Place;
  if (place.Container != Current || place.Children != children.Items || place.Count != children.size()) {
    place = {Current, children.Items, children.size(), 0, {}};
  }
  // The first child with the key is before the place, where one of the children may have it,
  // or else the first one from the place on.
  const unsigned bit = KeyBit(k);
  if (HasBit(place.KeysBefore, bit)) {
    for (size_t i = 0; i < place.Next; ++i) {
      if (SameKey(children[i].Key, k)) return &children[i];
    }
  }
  for (size_t i = place.Next; i < children.size(); ++i) {
    if (!SameKey(children[i].Key, k)) continue;
    // The children passed over and the one found are now before the place.
    for (size_t j = place.Next; j < i; ++j) {
      const unsigned passed = KeyBit(children[j].Key);
      place.KeysBefore[passed >> 6] |= uint64_t(1) << (passed & 63);
    }
    place.KeysBefore[bit >> 6] |= uint64_t(1) << (bit & 63);
    place.Next = i + 1;
    return &children[i];
  }
  return nullptr;
}

namespace {

const TJSONStandardItem* AsScalar(const TJSONItem* item, TJSONTokenKind kind) {
  if (!item || item->Kind != kind) return nullptr;
  return static_cast<const TJSONStandardItem*>(item);
}

const TJSONContainer* AsContainer(const TJSONItem* item, TJSONTokenKind kind) {
  if (!item || item->Kind != kind || !IsJSONContainerKind(kind)) return nullptr;
  return static_cast<const TJSONContainer*>(item);
}

}  // namespace

bool TJSON::GetString(std::string_view k, std::string& value) const {
  const TJSONStandardItem* item = AsScalar(FindChild(k), jsString);
  if (!item) return false;
  // Decoded into the caller's string, whose room a reader filling its fields can use again.
  value.clear();
  AppendUnescapedJSONText(value, item->StringData);
  return true;
}

bool TJSON::GetInteger(std::string_view k, int32_t& value) const {
  const TJSONStandardItem* item = AsScalar(FindChild(k), jsInteger);
  if (!item) return false;
  value = item->IntegerData;
  return true;
}

bool TJSON::GetFloat(std::string_view k, double& value) const {
  const TJSONItem* found = FindChild(k);
  if (const TJSONStandardItem* item = AsScalar(found, jsFloat)) {
    value = item->FloatData;
    return true;
  }
  if (const TJSONStandardItem* item = AsScalar(found, jsInteger)) {
    value = item->IntegerData;
    return true;
  }
  return false;
}

bool TJSON::GetBoolean(std::string_view k, bool& value) const {
  const TJSONStandardItem* item = AsScalar(FindChild(k), jsBoolean);
  if (!item) return false;
  value = item->BooleanData;
  return true;
}

bool TJSON::GetStringList(std::string_view k, std::vector<std::string>& sl) const {
  const TJSONContainer* array = AsContainer(FindChild(k), jsStringArray);
  if (!array) return false;
  sl.clear();
  sl.reserve(array->Data.size());
  for (const TJSONItem& element : array->Data) {
    // Read from text, a string array holds strings and the numbers that followed them.
    if (IsJSONContainerKind(element.Kind)) {
      sl.emplace_back();
    } else {
      sl.push_back(element.ValueText());
    }
  }
  return true;
}

bool TJSON::GetIntegerArray(std::string_view k, std::vector<int32_t>& ia) const {
  const TJSONContainer* array = AsContainer(FindChild(k), jsIntegerArray);
  if (!array) return false;
  ia.resize(array->Data.size());
  for (size_t i = 0; i < array->Data.size(); ++i) {
    const TJSONItem& element = array->Data[i];
    ia[i] = element.Kind == jsInteger ? element.IntegerData : 0;
  }
  return true;
}

bool TJSON::SetActContainer(TJSONTokenKind kind, std::string_view k) {
  const TJSONContainer* container = AsContainer(FindChild(k), kind);
  if (!container) return false;
  EnterContainer(const_cast<TJSONContainer*>(container));
  return true;
}

bool TJSON::SetActContainerByIndex(TJSONTokenKind kind, int idx) {
  if (idx < 0 || static_cast<size_t>(idx) >= Current->Data.size()) return false;
  const TJSONContainer* container = AsContainer(&Current->Data[static_cast<size_t>(idx)], kind);
  if (!container) return false;
  EnterContainer(const_cast<TJSONContainer*>(container));
  return true;
}

// Files and clipboard ------------------------------------------------------------------------

bool TJSON::SetJSONString(const std::vector<std::string>& lines) {
  size_t size = 0;
  for (const std::string& line : lines) size += line.size() + 2;
  std::string text;
  text.reserve(size);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += "\r\n";
    text += lines[i];
  }
  return SetJSONString(std::string_view(text));
}

bool TJSON::Save(const std::string& fn) const { return WriteTextAtomic(fn, GetJSONString(false)); }

bool TJSON::Load(const std::string& fn) {
  // One buffer per thread for the file's text: a project's page files are read one after another,
  // and memory used before costs far less than fresh memory.
  thread_local std::string text;
  if (!ReadTextFileInto(fn, text)) {
    Clear();
    Error = {0, 0, "the file cannot be read"};
    return false;
  }
  return SetJSONString(std::string_view(text));
}

bool TJSON::ToClipboard(TUiPort& ui) const { return ui.SetClipboardText(GetJSONString(true)); }

bool TJSON::FromClipboard(TUiPort& ui) {
  std::optional<std::string> text = ui.ClipboardText();
  if (!text) {
    Clear();
    Error = {0, 0, "the clipboard holds no text"};
    return false;
  }
  return SetJSONString(std::string_view(*text));
}

std::string TJSON::ErrorText() const {
  if (Error.Line == 0) return Error.Message;
  return "line " + std::to_string(Error.Line) + ", column " + std::to_string(Error.Column) + ": " +
         Error.Message;
}

}  // namespace zindora
