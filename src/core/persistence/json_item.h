#pragma once
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/persistence/json_node_pool.h"

namespace zindora {

// Kind of a node of a JSON document; the ordinals are fixed.
enum TJSONTokenKind {
  jsInteger,
  jsFloat,
  jsString,
  jsBoolean,
  jsObject,
  jsIntegerArray,
  jsFloatArray,
  jsBooleanArray,
  jsStringArray,
  jsArrayArray,
  jsObjectArray,
  jsMixedArray,
  jsNull
};

constexpr bool IsJSONContainerKind(TJSONTokenKind kind) { return kind >= jsObject && kind <= jsMixedArray; }
constexpr bool IsJSONArrayKind(TJSONTokenKind kind) { return kind >= jsIntegerArray && kind <= jsMixedArray; }

class TJSONContainer;

// A key or string text of a node. Text read or built by a document is held by the document's
// storage, and the node only refers to it; text set on a node directly (assignment) is the node's
// own copy. So a document's nodes can be dropped without freeing their texts one by one, and a
// node taken out of its document must not outlive it unless its texts are assigned again.
class TJSONText {
public:
  TJSONText() = default;
  explicit TJSONText(std::string_view text) { Assign(text); }
  ~TJSONText() { Release(); }
  TJSONText(const TJSONText&) = delete;
  TJSONText& operator=(const TJSONText&) = delete;
  TJSONText& operator=(std::string_view text) {
    Assign(text);
    return *this;
  }

  // Makes the text an own copy of the given one.
  void Assign(std::string_view text);
  // Makes the text the given one, held elsewhere for as long as this text refers to it.
  // noBackslash tells that the text holds no backslash (the parser and the builder know), so
  // reading its value needs no search for escapes.
  void Refer(std::string_view stored, bool noBackslash = false) {
    Release();
    Chars = stored.data();
    SizeBits = stored.size() | (noBackslash ? kNoBackslash : 0);
  }
  void Clear() { Refer({}); }

  std::string_view View() const { return {Chars, Size()}; }
  operator std::string_view() const { return View(); }
  const char* Data() const { return Chars; }
  std::size_t Size() const { return SizeBits & ~(kOwned | kNoBackslash); }
  bool Empty() const { return Size() == 0; }
  // True when the text is known to hold no backslash; false when it may hold one.
  bool KnownWithoutBackslash() const { return (SizeBits & kNoBackslash) != 0; }

  friend bool operator==(const TJSONText& a, std::string_view b) { return a.View() == b; }
  friend bool operator==(const TJSONText& a, const TJSONText& b) { return a.View() == b.View(); }
  friend std::ostream& operator<<(std::ostream& out, const TJSONText& text);

private:
  static constexpr std::size_t kOwned = std::size_t(1) << (sizeof(std::size_t) * 8 - 1);
  static constexpr std::size_t kNoBackslash = kOwned >> 1;

  void Release() {
    if (SizeBits & kOwned) delete[] Chars;
  }

  const char* Chars = "";
  std::size_t SizeBits = 0;  // the length; the top bit marks an own copy, the next one kNoBackslash
};

// A node: its kind, the container it belongs to (null for the root) and its key (empty for
// elements of arrays). Keys are kept exactly as written, never escaped or unescaped.
class TJSONItem {
public:
  explicit TJSONItem(TJSONTokenKind kind) : Kind(kind) {}
  TJSONItem(TJSONTokenKind kind, std::string_view key) : Kind(kind), Key(key) {}
  virtual ~TJSONItem() = default;
  TJSONItem(const TJSONItem&) = delete;
  TJSONItem& operator=(const TJSONItem&) = delete;

  // Nodes come from the node pool (sized deletion: the size of the most derived class).
  static void* operator new(std::size_t size) { return TJSONNodePool::Allocate(size); }
  static void operator delete(void* node, std::size_t size) noexcept { TJSONNodePool::Free(node, size); }

  TJSONTokenKind Kind;
  TJSONContainer* Prev = nullptr;
  TJSONText Key;
};

// A scalar: integer (32-bit), float, string, boolean or null. A string is held in its escaped
// form, exactly as it stands between the quotes in the document text, so a document read from
// text writes back the same string; ValueText gives the value itself.
class TJSONStandardItem : public TJSONItem {
public:
  using TJSONItem::TJSONItem;

  TJSONText StringData;
  // The scalar of the item's kind; only that one is set and read.
  union {
    double FloatData = 0;
    int32_t IntegerData;
    bool BooleanData;
  };

  // The value as text: strings unescaped, numbers and literals as the writer writes them.
  std::string ValueText() const;
};

// An object or an array: owns its children, in order.
class TJSONContainer : public TJSONItem {
public:
  using TJSONItem::TJSONItem;

  std::vector<std::unique_ptr<TJSONItem>, TJSONPoolAllocator<std::unique_ptr<TJSONItem>>> Data;

  // Appends a child and makes this its container.
  template <typename T>
  T* Add(std::unique_ptr<T> item) {
    T* raw = item.get();
    raw->Prev = this;
    Data.push_back(std::move(item));
    return raw;
  }
  ~TJSONContainer() override { Clear(); }

  // Destroys all children, last first: the node pool then hands out their memory again in
  // ascending order, which is what the next document's parse walks fastest.
  void Clear() {
    while (!Data.empty()) Data.pop_back();
  }
};

// The string escaping of the documents: backslash, double quote, slash, backspace, form feed,
// line feed, carriage return and tab get a backslash escape; nothing else is changed.
std::string EscapeJSONText(std::string_view value);
void AppendEscapedJSONText(std::string& out, std::string_view value);

// The reverse, for text that the parser has accepted: every escape becomes its character, "\u"
// escapes (with surrogate pairs) as UTF-8; an unpaired surrogate becomes U+FFFD.
std::string UnescapeJSONText(std::string_view text);
void AppendUnescapedJSONText(std::string& out, std::string_view text);
// The same for a node's text, without the search for escapes where the text is known to hold none.
inline void AppendUnescapedJSONText(std::string& out, const TJSONText& text) {
  if (text.KnownWithoutBackslash()) {
    out.append(text.Data(), text.Size());
  } else {
    AppendUnescapedJSONText(out, text.View());
  }
}

}  // namespace zindora
