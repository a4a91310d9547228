// The parser of TJSON: reads document text into the tree.
#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <new>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/persistence/json.h"

namespace zindora {

namespace {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The text the state machine reads, made from the given text by undoing the JavaScript form.
// Removed characters are remembered so positions can be told in the given text.
struct TSourceText {
  std::string_view Text;
  std::string Storage;           // holds the changed text when there was something to undo
  std::vector<size_t> Removed;   // for each removed character: its position in Text

  size_t OriginalOffset(size_t offset) const {
    return offset + static_cast<size_t>(std::upper_bound(Removed.begin(), Removed.end(), offset) - Removed.begin());
  }
};

// Copies the text to the storage, dropping from position from on the backslash of every "\`"
// and "\${": the escaping of the JavaScript form written by earlier versions (and of prefixes
// other than a template literal).
void UndoTemplateEscapes(TSourceText& source, std::string_view text, size_t from) {
  source.Storage.reserve(text.size());
  source.Storage.append(text.substr(0, from));
  for (size_t i = from; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\\' && i + 1 < text.size() &&
        (text[i + 1] == '`' || (text[i + 1] == '$' && i + 2 < text.size() && text[i + 2] == '{'))) {
      source.Removed.push_back(source.Storage.size());
      continue;
    }
    source.Storage += c;
  }
  source.Text = source.Storage;
}

// Takes the value of the template literal that starts after text[0, from): the JavaScript form
// written with doubled backslashes. Stops at the literal's closing backquote; the rest is kept.
// Returns false (with the position) for an escape that this form never contains.
bool CookTemplateLiteral(TSourceText& source, std::string_view text, size_t from, size_t& badOffset) {
  source.Storage.reserve(text.size());
  source.Storage.append(text.substr(0, from));
  size_t i = from;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '`') break;  // the end of the literal
    if (c != '\\') {
      source.Storage += c;
      continue;
    }
    if (i + 1 >= text.size()) {
      badOffset = i;
      return false;
    }
    const char e = text[i + 1];
    source.Removed.push_back(source.Storage.size());
    ++i;
    switch (e) {
      case '\r':  // a line continuation stands for nothing
        source.Removed.push_back(source.Storage.size());
        if (i + 1 < text.size() && text[i + 1] == '\n') {
          source.Removed.push_back(source.Storage.size());
          ++i;
        }
        break;
      case '\n': source.Removed.push_back(source.Storage.size()); break;
      case 'n': source.Storage += '\n'; break;
      case 'r': source.Storage += '\r'; break;
      case 't': source.Storage += '\t'; break;
      case 'b': source.Storage += '\b'; break;
      case 'f': source.Storage += '\f'; break;
      case 'v': source.Storage += '\v'; break;
      case 'x':
      case 'u':
        badOffset = i - 1;
        return false;
      default:
        if (IsDigit(e)) {
          badOffset = i - 1;
          return false;
        }
        source.Storage += e;  // \\ \` \$ and the like stand for the character
        break;
    }
  }
  source.Storage.append(text.substr(std::min(i, text.size())));
  source.Text = source.Storage;
  return true;
}

// Character classes, one table lookup each.
enum : unsigned char { kWhitespace = 1, kStringStop = 2, kValueEnd = 4 };

struct TCharClasses {
  unsigned char Of[256] = {};
  constexpr TCharClasses() {
    for (unsigned char c : {' ', '\n', '\r', '\t', '\f'}) Of[c] |= kWhitespace | kValueEnd;
    for (unsigned char c : {',', ']', '}'}) Of[c] |= kValueEnd;
    for (unsigned char c : {'"', '\\'}) Of[c] |= kStringStop;
  }
};
constexpr TCharClasses kClasses;

inline bool Is(char c, unsigned char cls) { return (kClasses.Of[static_cast<unsigned char>(c)] & cls) != 0; }

// The spaces that indent a line, from p on: sixteen at a time where SSE2 is there.
inline const char* SkipIndentation(const char* p, const char* end) {
#if defined(__SSE2__)
  const __m128i spaces = _mm_set1_epi8(' ');
  while (end - p >= 16) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const unsigned other = ~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, spaces))) & 0xFFFFu;
    if (other) return p + std::countr_zero(other);
    p += 16;
  }
#endif
  while (p < end && *p == ' ') ++p;
  return p;
}

// The first character from p on that is no whitespace, or end. The writer's layout (one space
// before a value or list element, a line end and the next line's indentation before a key) is
// taken first.
inline const char* SkipWhitespace(const char* p, const char* end) {
  if (end - p >= 2) {
    if (p[0] == ' ' && static_cast<unsigned char>(p[1]) > ' ') return p + 1;
    if (p[0] == '\r' && p[1] == '\n') p = SkipIndentation(p + 2, end);
  }
  while (p < end && Is(*p, kWhitespace)) {
    if (*p++ == '\n') p = SkipIndentation(p, end);
  }
  return p;
}

// As SkipWhitespace where the writer puts the expected character right at p.
inline const char* SkipWhitespaceBefore(char expected, const char* p, const char* end) {
  if (p < end && *p == expected) return p;
  return SkipWhitespace(p, end);
}

// The first '"' or '\' from p on, or end. Sixteen or eight bytes at a time where the text allows.
inline const char* FindStringStop(const char* p, const char* end) {
#if defined(__SSE2__)
  const __m128i quotes = _mm_set1_epi8('"'), backslashes = _mm_set1_epi8('\\');
  while (end - p >= 16) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const int hits = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(chunk, quotes), _mm_cmpeq_epi8(chunk, backslashes)));
    if (hits) return p + std::countr_zero(static_cast<unsigned>(hits));
    p += 16;
  }
#endif
  if constexpr (std::endian::native == std::endian::little) {
    constexpr uint64_t kOnes = 0x0101010101010101ull, kHigh = 0x8080808080808080ull;
    constexpr uint64_t kQuotes = kOnes * '"', kBackslashes = kOnes * '\\';
    while (end - p >= 8) {
      uint64_t word;
      std::memcpy(&word, p, 8);
      const uint64_t q = word ^ kQuotes, b = word ^ kBackslashes;
      const uint64_t hits = (((q - kOnes) & ~q) | ((b - kOnes) & ~b)) & kHigh;
      if (hits) return p + std::countr_zero(hits) / 8;
      p += 8;
    }
  }
  while (p < end && !Is(*p, kStringStop)) ++p;
  return p;
}

// The children of the open containers, in order: nodes on a stack that grows by doubling.
class TNodeStack {
public:
  TNodeStack() { Grow(); }
  ~TNodeStack() { ::operator delete(Items); }
  TNodeStack(const TNodeStack&) = delete;
  TNodeStack& operator=(const TNodeStack&) = delete;

  size_t Size() const { return Count; }
  TJSONItem* At(size_t i) const { return Items + i; }
  TJSONItem& Push(TJSONTokenKind kind) {
    if (Count == Capacity) Grow();
    return *new (Items + Count++) TJSONItem(kind);
  }
  void DropFrom(size_t i) { Count = i; }

private:
  [[gnu::noinline]] void Grow() {
    const size_t capacity = Capacity == 0 ? 256 : Capacity * 2;
    auto* items = static_cast<TJSONItem*>(::operator new(capacity * sizeof(TJSONItem)));
    if (Count > 0) std::memcpy(static_cast<void*>(items), Items, Count * sizeof(TJSONItem));
    ::operator delete(Items);
    Items = items;
    Capacity = capacity;
  }

  TJSONItem* Items = nullptr;
  size_t Count = 0;
  size_t Capacity = 0;
};

class TParser {
public:
  // The text is held by the document's storage: keys and strings refer to it where they stand.
  TParser(std::string_view storedText, TJSONContainer& root, TJSONArena& nodes)
      : Begin(storedText.data()), End(storedText.data() + storedText.size()), Root(root), Nodes(nodes) {}

  // Returns true when the root object was closed; else sets ErrorOffset and ErrorMessage.
  bool Run();

  size_t ErrorOffset = 0;
  std::string ErrorMessage;

private:
  // An open container: its node (in Pending, which may move its nodes, or the root), where its
  // children begin in Pending, and its kind so far (an array's follows its elements).
  struct TOpen {
    size_t Node;
    size_t First;
    TJSONTokenKind Kind;
  };
  static constexpr size_t kRootNode = SIZE_MAX;

  bool Fail(const char* at, std::string message) {
    ErrorOffset = static_cast<size_t>(at - Begin);
    ErrorMessage = std::move(message);
    return false;
  }
  bool FailAt(const char* p, const std::string& expected) {
    if (p >= End) return Fail(End, "unexpected end of the text; expected " + expected);
    return Fail(p, "unexpected character '" + Shown(*p) + "'; expected " + expected);
  }
  static std::string Shown(char c) {
    if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) >= 0x7F) {
      static const char* hex = "0123456789ABCDEF";
      return std::string("\\x") + hex[(c >> 4) & 0xF] + hex[c & 0xF];
    }
    return std::string(1, c);
  }

  bool InArray() const { return IsJSONArrayKind(Open[Depth - 1].Kind); }

  const char* ReadStringBody(const char* p, std::string_view& body, bool& escaped);
  const char* CheckEscape(const char* p);
  const char* ReadNumber(const char* p, std::string_view key);
  const char* ReadLiteral(const char* p, std::string_view key);
  TJSONItem& AddValue(TJSONTokenKind kind, std::string_view storedKey);
  bool OpenContainer(TJSONTokenKind kind, const char* at, std::string_view key);
  void CloseContainer();

  const char* const Begin;
  const char* const End;
  TJSONContainer& Root;
  TJSONArena& Nodes;
  TOpen Open[TJSON::MaxDepth];
  size_t Depth = 0;
  // Children of the open containers, in order; a container receives its own when it closes.
  TNodeStack Pending;
};

// p after the opening quote: validates the escapes, sets the text between the quotes and whether
// it holds an escape, and returns the position after the closing quote; null on a syntax error.
inline const char* TParser::ReadStringBody(const char* p, std::string_view& body, bool& escaped) {
  const char* start = p;
  escaped = false;
  for (;;) {
    p = FindStringStop(p, End);
    if (p >= End) {
      Fail(End, "unexpected end of the text in a string; expected '\"'");
      return nullptr;
    }
    if (*p == '"') break;
    escaped = true;
    p = CheckEscape(p);
    if (!p) return nullptr;
  }
  body = std::string_view(start, static_cast<size_t>(p - start));
  return p + 1;
}

// p at a backslash inside a string: the position after the escape, or null.
const char* TParser::CheckEscape(const char* p) {
  const char* backslash = p++;
  if (p >= End) {
    Fail(End, "unexpected end of the text in an escape");
    return nullptr;
  }
  switch (*p) {
    case '"': case '/': case '\\': case 'b': case 'f': case 'n': case 'r': case 't': return p + 1;
    case 'u':
      ++p;
      for (int k = 0; k < 4; ++k, ++p) {
        if (p >= End || !IsHexDigit(*p)) {
          FailAt(p, "a hexadecimal digit of a \\u escape");
          return nullptr;
        }
      }
      return p;
    default:
      Fail(backslash, "invalid escape '\\" + Shown(*p) + "' in a string");
      return nullptr;
  }
}

const char* TParser::ReadNumber(const char* p, std::string_view key) {
  const char* start = p;
  const bool negative = *p == '-';
  if (negative) ++p;
  if (p >= End || !IsDigit(*p)) return FailAt(p, "a digit"), nullptr;
  const char* digits = p;
  uint64_t magnitude = 0;  // of the integer part; wraps for more digits than an integer may have
  if (*p == '0') {
    ++p;
    if (p < End && IsDigit(*p)) return Fail(p, "a number must not begin with 0 followed by another digit"), nullptr;
  } else {
    while (p < End && IsDigit(*p)) magnitude = magnitude * 10 + static_cast<uint64_t>(*p++ - '0');
  }
  const char* integerEnd = p;
  bool isFloat = false;
  if (p < End && *p == '.') {
    isFloat = true;
    ++p;
    if (p >= End || !IsDigit(*p)) return FailAt(p, "a digit after the decimal point"), nullptr;
    while (p < End && IsDigit(*p)) ++p;
  }
  const char* exponentStart = nullptr;
  if (p < End && (*p == 'e' || *p == 'E')) {
    isFloat = true;
    ++p;
    exponentStart = p;
    if (p < End && (*p == '+' || *p == '-')) ++p;
    if (p >= End || !IsDigit(*p)) return FailAt(p, "a digit of the exponent"), nullptr;
    while (p < End && IsDigit(*p)) ++p;
  }
  if (p >= End || !Is(*p, kValueEnd)) return FailAt(p, "',' or a closing bracket after the number"), nullptr;

  if (!isFloat) {
    // At most 10 significant digits fit in 32 bits.
    if (integerEnd - digits > 10) return Fail(start, "the integer does not fit in 32 bits"), nullptr;
    const int64_t value = negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
    if (value < INT32_MIN || value > INT32_MAX) return Fail(start, "the integer does not fit in 32 bits"), nullptr;
    AddValue(jsInteger, key).IntegerData = static_cast<int32_t>(value);
    return p;
  }
  double value = 0;
  const auto result = std::from_chars(start, p, value);
  if (result.ec == std::errc::result_out_of_range) {
    // Too small to be told from zero is zero; too large has no value.
    long exponent = 0;
    if (exponentStart) {
      const char* e = exponentStart;
      const bool negativeExponent = *e == '-';
      if (*e == '+' || *e == '-') ++e;
      for (; e < p && exponent < 100000; ++e) exponent = exponent * 10 + (*e - '0');
      if (negativeExponent) exponent = -exponent;
    }
    // The decimal magnitude of the digits before the exponent.
    long magnitude = 0;
    const char* firstNonZero = digits;
    while (firstNonZero < p && (*firstNonZero == '0' || *firstNonZero == '.')) ++firstNonZero;
    if (firstNonZero < integerEnd) {
      magnitude = static_cast<long>(integerEnd - firstNonZero) - 1;
    } else {
      magnitude = -static_cast<long>(firstNonZero - integerEnd);  // after the point
    }
    if (magnitude + exponent >= 0) return Fail(start, "the number is too large"), nullptr;
    value = negative ? -0.0 : 0.0;
  } else if (result.ec != std::errc() || result.ptr != p) {
    return Fail(start, "the number cannot be read"), nullptr;
  }
  AddValue(jsFloat, key).FloatData = value;
  return p;
}

const char* TParser::ReadLiteral(const char* p, std::string_view key) {
  static constexpr std::string_view kTrue = "true", kFalse = "false", kNull = "null";
  const std::string_view word = *p == 't' ? kTrue : *p == 'f' ? kFalse : kNull;
  // The first four characters at once: "true" and "null" whole, "fals" and then the 'e'.
  if (End - p >= 5 && std::memcmp(p, word.data(), 4) == 0 && (word.size() == 4 || p[4] == 'e')) {
    p += word.size();
  } else {
    for (char expected : word) {
      if (p >= End || *p != expected) return FailAt(p, "the literal \"" + std::string(word) + "\""), nullptr;
      ++p;
    }
  }
  if (p >= End || !Is(*p, kValueEnd)) {
    return FailAt(p, "',' or a closing bracket after \"" + std::string(word) + "\""), nullptr;
  }
  AddValue(word == kNull ? jsNull : jsBoolean, key).BooleanData = word == kTrue;
  return p;
}

// The kind an array takes when it receives an element of the given kind.
TJSONTokenKind ArrayKindAfter(TJSONTokenKind array, bool empty, TJSONTokenKind element) {
  if (empty) {
    switch (element) {
      case jsString: return jsStringArray;
      case jsInteger: return jsIntegerArray;
      case jsFloat: return jsFloatArray;
      case jsBoolean: return jsBooleanArray;
      case jsObject: return jsObjectArray;
      case jsNull: return jsMixedArray;
      default: return jsArrayArray;
    }
  }
  switch (array) {
    case jsStringArray:
      return element == jsString || element == jsInteger || element == jsFloat ? jsStringArray : jsMixedArray;
    case jsIntegerArray:
      return element == jsInteger ? jsIntegerArray : element == jsFloat ? jsFloatArray : jsMixedArray;
    case jsFloatArray: return element == jsFloat ? jsFloatArray : jsMixedArray;
    case jsBooleanArray: return element == jsBoolean ? jsBooleanArray : jsMixedArray;
    case jsObjectArray: return element == jsObject ? jsObjectArray : jsMixedArray;
    case jsArrayArray: return IsJSONArrayKind(element) ? jsArrayArray : jsMixedArray;
    default: return jsMixedArray;
  }
}

// A new last child of the container opened last; its key is held by the document already.
[[gnu::always_inline]] inline TJSONItem& TParser::AddValue(TJSONTokenKind kind, std::string_view storedKey) {
  TOpen& open = Open[Depth - 1];
  if (open.Kind != jsObject) open.Kind = ArrayKindAfter(open.Kind, Pending.Size() == open.First, kind);
  TJSONItem& item = Pending.Push(kind);
  item.Key = TJSONText(storedKey, false);
  return item;
}

bool TParser::OpenContainer(TJSONTokenKind kind, const char* at, std::string_view key) {
  if (Depth >= TJSON::MaxDepth) {
    return Fail(at, "containers nest deeper than " + std::to_string(TJSON::MaxDepth) + " levels");
  }
  AddValue(kind, key);
  Open[Depth++] = {Pending.Size() - 1, Pending.Size(), kind};
  return true;
}

void TParser::CloseContainer() {
  const TOpen open = Open[--Depth];
  TJSONItem& container = open.Node == kRootNode ? Root : *Pending.At(open.Node);
  container.Kind = open.Kind;
  // A container receives all its children at once, in one block of its final size.
  const size_t count = Pending.Size() - open.First;
  if (count > 0) {
    TJSONItem* items = Nodes.AllocateArray<TJSONItem>(count);
    std::memcpy(static_cast<void*>(items), Pending.At(open.First), count * sizeof(TJSONItem));
    container.Data = {items, static_cast<uint32_t>(count), static_cast<uint32_t>(count)};
  }
  Pending.DropFrom(open.First);
}

// The state machine. Key-expected, Value-expected and After-value are the places in the code
// below; String, Number and Literal are read by their own functions; Done is the return.
bool TParser::Run() {
  // Prefix: everything before the first "{" is the root's Key.
  const char* p = static_cast<const char*>(std::memchr(Begin, '{', static_cast<size_t>(End - Begin)));
  if (!p) return Fail(End, "no '{' opens the document");
  Root.Key = TJSONText(std::string_view(Begin, static_cast<size_t>(p - Begin)), false);
  ++p;
  Open[Depth++] = {kRootNode, 0, jsObject};

  std::string_view key;
  bool escaped = false;
  bool ok = true;
  for (;;) {
  KeyExpected:
    p = SkipWhitespace(p, End);
    if (p >= End || *p != '"') {
      ok = FailAt(p, "'\"' (a key)");
      break;
    }
    {
      const char* keyStart = p;
      if (!(p = ReadStringBody(p + 1, key, escaped))) break;
      if (key.empty()) {
        ok = Fail(keyStart, "the key is empty");
        break;
      }
    }
    p = SkipWhitespaceBefore(':', p, End);
    if (p >= End || *p != ':') {
      ok = FailAt(p, "':' after the key");
      break;
    }
    ++p;

  ValueExpected:
    p = SkipWhitespace(p, End);
    if (p >= End) {
      ok = FailAt(p, "a value");
      break;
    }
    switch (*p) {
      case '"': {
        std::string_view body;
        if (!(p = ReadStringBody(p + 1, body, escaped))) {
          ok = false;
          break;
        }
        AddValue(jsString, key).StringData = TJSONText(body, !escaped);
        break;
      }
      case '-': case '0': case '1': case '2': case '3': case '4': case '5': case '6': case '7': case '8': case '9':
        ok = (p = ReadNumber(p, key)) != nullptr;
        break;
      case 't': case 'f': case 'n':
        ok = (p = ReadLiteral(p, key)) != nullptr;
        break;
      case '{':
        if (!(ok = OpenContainer(jsObject, p, key))) break;
        ++p;
        goto KeyExpected;
      case '[':
        if (!(ok = OpenContainer(jsMixedArray, p, key))) break;
        ++p;
        key = {};
        goto ValueExpected;
      case ']':
        // Directly after "[" or after a comma: an empty array or a trailing comma.
        if (InArray()) {
          ++p;
          CloseContainer();
          break;
        }
        [[fallthrough]];
      default:
        ok = FailAt(p, "a value");
        break;
    }
    if (!ok) break;

  AfterValue:
    p = SkipWhitespaceBefore(',', p, End);
    if (p >= End) {
      ok = FailAt(p, InArray() ? "',' or ']'" : "',' or '}'");
      break;
    }
    if (*p == ',') {
      ++p;
      if (InArray()) {
        key = {};
        goto ValueExpected;
      }
      continue;  // Key-expected
    }
    if (*p == ']' && InArray()) {
      ++p;
      CloseContainer();
      goto AfterValue;
    }
    if (*p == '}' && !InArray()) {
      ++p;
      CloseContainer();
      if (Depth == 0) return true;  // the root is closed; the rest is ignored
      goto AfterValue;
    }
    ok = FailAt(p, InArray() ? "',' or ']'" : "',' or '}'");
    break;
  }
  // After an error the containers still open receive what was read so far.
  while (Depth > 0) CloseContainer();
  return false;
}

// Line and column (from 1, columns in characters) of a byte offset.
void PositionOf(std::string_view text, size_t offset, size_t& line, size_t& column) {
  offset = std::min(offset, text.size());
  line = 1;
  size_t lineStart = 0;
  for (size_t i = 0; i < offset; ++i) {
    const char c = text[i];
    if (c == '\n' || (c == '\r' && !(i + 1 < text.size() && text[i + 1] == '\n'))) {
      ++line;
      lineStart = i + 1;
    }
  }
  column = 1;
  for (size_t i = lineStart; i < offset; ++i) column += (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
}

}  // namespace

bool TJSON::SetJSONString(std::string_view text) {
  Clear();
  Error = {};

  // Which form: the text before the first "{" is empty for the JSON form and the wrapper prefix
  // for the JavaScript form. In the JavaScript form with a template literal, a backslash and a
  // line end right after the "{" mark the text written with doubled backslashes; without that
  // mark the earlier escaping (backslash before backquotes and "${") is undone.
  TSourceText source{text, {}, {}};
  const size_t brace = text.find('{');
  if (brace != std::string_view::npos && brace > 0 &&
      text.substr(0, brace).find_first_not_of(" \t\r\n\f") != std::string_view::npos) {
    const bool templateLiteral = text[brace - 1] == '`';
    const bool doubled = templateLiteral && brace + 2 < text.size() && text[brace + 1] == '\\' &&
                         (text[brace + 2] == '\r' || text[brace + 2] == '\n');
    if (doubled) {
      size_t badOffset = 0;
      if (!CookTemplateLiteral(source, text, brace + 1, badOffset)) {
        PositionOf(text, badOffset, Error.Line, Error.Column);
        Error.Message = "escape not allowed in the JavaScript text";
        return false;
      }
    } else if (text.find('`', brace) != std::string_view::npos || text.find("\\$", brace) != std::string_view::npos) {
      UndoTemplateEscapes(source, text, brace + 1);
    }
  }

  // A node holds the length of its texts in 32 bits.
  if (source.Text.size() > UINT32_MAX) {
    Error.Message = "the text is larger than 4 GiB";
    return false;
  }
  // Every key and string is a part of the text: one copy of it holds them all.
  char* stored = Arena.Allocate(source.Text.size());
  if (!source.Text.empty()) std::memcpy(stored, source.Text.data(), source.Text.size());
  TParser parser(std::string_view(stored, source.Text.size()), Root, Nodes);
  if (parser.Run()) return true;
  PositionOf(text, source.OriginalOffset(parser.ErrorOffset), Error.Line, Error.Column);
  Error.Message = parser.ErrorMessage;
  return false;
}

}  // namespace zindora
