#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

// A node: its kind, the container it belongs to (null for the root) and its key (empty for
// elements of arrays). Keys are kept exactly as written, never escaped or unescaped.
class TJSONItem {
public:
  TJSONItem(TJSONTokenKind kind, std::string_view key) : Kind(kind), Key(key) {}
  virtual ~TJSONItem() = default;
  TJSONItem(const TJSONItem&) = delete;
  TJSONItem& operator=(const TJSONItem&) = delete;

  TJSONTokenKind Kind;
  TJSONContainer* Prev = nullptr;
  std::string Key;
};

// A scalar: integer (32-bit), float, string, boolean or null. A string is held in its escaped
// form, exactly as it stands between the quotes in the document text, so a document read from
// text writes back the same string; ValueText gives the value itself.
class TJSONStandardItem : public TJSONItem {
public:
  using TJSONItem::TJSONItem;

  std::string StringData;
  double FloatData = 0;
  int32_t IntegerData = 0;
  bool BooleanData = false;

  // The value as text: strings unescaped, numbers and literals as the writer writes them.
  std::string ValueText() const;
};

// An object or an array: owns its children, in order.
class TJSONContainer : public TJSONItem {
public:
  using TJSONItem::TJSONItem;

  std::vector<std::unique_ptr<TJSONItem>> Data;

  // Appends a child and makes this its container.
  template <typename T>
  T* Add(std::unique_ptr<T> item) {
    T* raw = item.get();
    raw->Prev = this;
    Data.push_back(std::move(item));
    return raw;
  }
  // Destroys all children.
  void Clear() { Data.clear(); }
};

// The string escaping of the documents: backslash, double quote, slash, backspace, form feed,
// line feed, carriage return and tab get a backslash escape; nothing else is changed.
std::string EscapeJSONText(std::string_view value);
void AppendEscapedJSONText(std::string& out, std::string_view value);

// The reverse, for text that the parser has accepted: every escape becomes its character, "\u"
// escapes (with surrogate pairs) as UTF-8; an unpaired surrogate becomes U+FFFD.
std::string UnescapeJSONText(std::string_view text);

}  // namespace zindora
