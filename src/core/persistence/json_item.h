#pragma once
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace zindora {

// Kind of a node of a JSON document; the ordinals are fixed.
enum TJSONTokenKind : uint8_t {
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

// A key or string text of a node: a view of text held by the node's document, which keeps it
// until the document is cleared or destroyed (TJSON::SetItemKey and SetItemString set new texts).
class TJSONText {
public:
  TJSONText() = default;
  // noBackslash tells that the text holds no backslash (the parser and the builder know), so
  // reading its value needs no search for escapes.
  TJSONText(std::string_view stored, bool noBackslash)
      : Chars(stored.data()), Length(static_cast<uint32_t>(stored.size())), NoBackslash(noBackslash) {}

  std::string_view View() const { return {Chars, Length}; }
  operator std::string_view() const { return View(); }
  const char* Data() const { return Chars; }
  std::size_t Size() const { return Length; }
  bool Empty() const { return Length == 0; }
  // True when the text is known to hold no backslash; false when it may hold one.
  bool KnownWithoutBackslash() const { return NoBackslash; }

  friend bool operator==(const TJSONText& a, std::string_view b) { return a.View() == b; }
  friend bool operator==(const TJSONText& a, const TJSONText& b) { return a.View() == b.View(); }
  friend std::ostream& operator<<(std::ostream& out, const TJSONText& text);

private:
  const char* Chars = "";
  uint32_t Length = 0;  // a document's texts are shorter than 4 GiB
  bool NoBackslash = true;
};

class TJSONItem;

// The children of a container: one block of nodes, in order, held by the document. The block is
// taken at its final size when a container is read, and grows by doubling while one is built,
// so a node of a container that is still being built may move when a sibling is added after it.
struct TJSONChildren {
  TJSONItem* Items;
  uint32_t Count;
  uint32_t Capacity;

  std::size_t size() const { return Count; }
  bool empty() const { return Count == 0; }
  TJSONItem& operator[](std::size_t i) const;
  TJSONItem* begin() const;
  TJSONItem* end() const;
};

// A node of a document: its kind, its key (empty for elements of arrays; kept exactly as
// written, never escaped or unescaped) and its value: a scalar (integer of 32 bits, float,
// string, boolean or null) or the children of an object or array. A string is held in its
// escaped form, exactly as it stands between the quotes in the document text, so a document read
// from text writes back the same string; ValueText gives the value itself.
//
// Nodes are 32 bytes and hold nothing that needs freeing: a document's nodes and texts are all in
// the document's storage and are dropped with it at once, never node by node.
class TJSONItem {
public:
  // Without children and with a zero value.
  TJSONItem() : Data{nullptr, 0, 0} {}
  explicit TJSONItem(TJSONTokenKind kind) : Kind(kind), Data{nullptr, 0, 0} {}

  // The key's last bytes are free, and the kind lies there.
  [[no_unique_address]] TJSONText Key;
  TJSONTokenKind Kind = jsNull;

  // The value of the node's kind; only that one is set and read.
  union {
    TJSONText StringData;  // escaped
    double FloatData;
    int32_t IntegerData;
    bool BooleanData;
    TJSONChildren Data;  // containers
  };

  // The value as text: strings unescaped, numbers and literals as the writer writes them.
  std::string ValueText() const;

  // Empties a container; the storage of its children is the document's until it is cleared.
  void Clear() { Data = {nullptr, 0, 0}; }
};

static_assert(sizeof(TJSONItem) == 32, "a node is two words of key and two of value");

// The scalars and containers are the same nodes; the names tell which a caller means.
using TJSONStandardItem = TJSONItem;
using TJSONContainer = TJSONItem;

inline TJSONItem& TJSONChildren::operator[](std::size_t i) const { return Items[i]; }
inline TJSONItem* TJSONChildren::begin() const { return Items; }
inline TJSONItem* TJSONChildren::end() const { return Items + Count; }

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
