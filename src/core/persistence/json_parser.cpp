// The parser of TJSON: reads document text into the tree.
#include <algorithm>
#include <charconv>
#include <cstring>

#include "core/persistence/json.h"

namespace zindora {

namespace {

inline bool IsWhitespace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f'; }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
inline bool EndsValue(char c) { return IsWhitespace(c) || c == ',' || c == ']' || c == '}'; }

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

// Copies text[from, to) to the storage, dropping the backslash of every "\`" and "\${": the
// escaping of the JavaScript form written by earlier versions (and of prefixes other than a
// template literal).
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

class TParser {
public:
  TParser(std::string_view text, TJSONContainer& root) : Text(text), Root(root) {}

  // Returns true when the root object was closed; else sets ErrorOffset and ErrorMessage.
  bool Run();

  size_t ErrorOffset = 0;
  std::string ErrorMessage;

private:
  enum class TState { KeyExpected, ValueExpected, AfterValue };

  struct TOpen {
    TJSONContainer* Container;
    size_t First;  // index in Pending of its first child
  };

  bool Fail(const char* at, std::string message) {
    ErrorOffset = static_cast<size_t>(at - Text.data());
    ErrorMessage = std::move(message);
    return false;
  }
  bool FailHere(const std::string& expected) {
    if (P >= End) return Fail(End, "unexpected end of the text; expected " + expected);
    return Fail(P, "unexpected character '" + Shown(*P) + "'; expected " + expected);
  }
  static std::string Shown(char c) {
    if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) >= 0x7F) {
      static const char* hex = "0123456789ABCDEF";
      return std::string("\\x") + hex[(c >> 4) & 0xF] + hex[c & 0xF];
    }
    return std::string(1, c);
  }

  void SkipWhitespace() {
    while (P < End && IsWhitespace(*P)) ++P;
  }
  TJSONContainer* Current() const { return Open.back().Container; }
  bool InArray() const { return IsJSONArrayKind(Current()->Kind); }

  bool ReadStringBody(std::string_view& body);
  bool ReadNumber(std::unique_ptr<TJSONStandardItem>& item);
  bool ReadLiteral(std::unique_ptr<TJSONStandardItem>& item);
  void AddValue(std::unique_ptr<TJSONItem> item);
  bool OpenContainer(TJSONTokenKind kind, const char* at);
  void CloseContainer();
  void AttachPending();

  std::string_view Text;
  TJSONContainer& Root;
  const char* P = nullptr;
  const char* End = nullptr;
  std::string_view PendingKey;
  std::vector<TOpen> Open;
  // Children of the open containers, in order; a container receives its own when it closes.
  std::vector<std::unique_ptr<TJSONItem>> Pending;
};

// "…" after the opening quote: validates the escapes and returns the text between the quotes.
bool TParser::ReadStringBody(std::string_view& body) {
  const char* start = P;
  for (;;) {
    while (P < End && *P != '"' && *P != '\\') ++P;
    if (P >= End) return Fail(End, "unexpected end of the text in a string; expected '\"'");
    if (*P == '"') break;
    ++P;  // the backslash
    if (P >= End) return Fail(End, "unexpected end of the text in an escape");
    switch (*P) {
      case '"': case '/': case '\\': case 'b': case 'f': case 'n': case 'r': case 't': ++P; break;
      case 'u':
        ++P;
        for (int k = 0; k < 4; ++k, ++P) {
          if (P >= End || !IsHexDigit(*P)) return FailHere("a hexadecimal digit of a \\u escape");
        }
        break;
      default: return Fail(P - 1, "invalid escape '\\" + Shown(*P) + "' in a string");
    }
  }
  body = std::string_view(start, static_cast<size_t>(P - start));
  ++P;  // the closing quote
  return true;
}

bool TParser::ReadNumber(std::unique_ptr<TJSONStandardItem>& item) {
  const char* start = P;
  const bool negative = *P == '-';
  if (negative) ++P;
  if (P >= End || !IsDigit(*P)) return FailHere("a digit");
  const char* digits = P;
  if (*P == '0') {
    ++P;
    if (P < End && IsDigit(*P)) return Fail(P, "a number must not begin with 0 followed by another digit");
  } else {
    while (P < End && IsDigit(*P)) ++P;
  }
  const char* integerEnd = P;
  bool isFloat = false;
  if (P < End && *P == '.') {
    isFloat = true;
    ++P;
    if (P >= End || !IsDigit(*P)) return FailHere("a digit after the decimal point");
    while (P < End && IsDigit(*P)) ++P;
  }
  const char* exponentStart = nullptr;
  if (P < End && (*P == 'e' || *P == 'E')) {
    isFloat = true;
    ++P;
    exponentStart = P;
    if (P < End && (*P == '+' || *P == '-')) ++P;
    if (P >= End || !IsDigit(*P)) return FailHere("a digit of the exponent");
    while (P < End && IsDigit(*P)) ++P;
  }
  if (P >= End) return FailHere("',' or a closing bracket after the number");
  if (!EndsValue(*P)) return FailHere("',' or a closing bracket after the number");

  if (!isFloat) {
    // At most 10 significant digits fit in 32 bits.
    if (integerEnd - digits > 10) return Fail(start, "the integer does not fit in 32 bits");
    int64_t value = 0;
    for (const char* d = digits; d < integerEnd; ++d) value = value * 10 + (*d - '0');
    if (negative) value = -value;
    if (value < INT32_MIN || value > INT32_MAX) return Fail(start, "the integer does not fit in 32 bits");
    item = std::make_unique<TJSONStandardItem>(jsInteger, PendingKey);
    item->IntegerData = static_cast<int32_t>(value);
    return true;
  }
  double value = 0;
  const auto result = std::from_chars(start, P, value);
  if (result.ec == std::errc::result_out_of_range) {
    // Too small to be told from zero is zero; too large has no value.
    long exponent = 0;
    if (exponentStart) {
      const char* e = exponentStart;
      const bool negativeExponent = *e == '-';
      if (*e == '+' || *e == '-') ++e;
      for (; e < P && exponent < 100000; ++e) exponent = exponent * 10 + (*e - '0');
      if (negativeExponent) exponent = -exponent;
    }
    // The decimal magnitude of the digits before the exponent.
    long magnitude = 0;
    const char* firstNonZero = digits;
    while (firstNonZero < P && (*firstNonZero == '0' || *firstNonZero == '.')) ++firstNonZero;
    if (firstNonZero < integerEnd) {
      magnitude = static_cast<long>(integerEnd - firstNonZero) - 1;
    } else {
      magnitude = -static_cast<long>(firstNonZero - integerEnd);  // after the point
    }
    if (magnitude + exponent >= 0) return Fail(start, "the number is too large");
    value = negative ? -0.0 : 0.0;
  } else if (result.ec != std::errc() || result.ptr != P) {
    return Fail(start, "the number cannot be read");
  }
  item = std::make_unique<TJSONStandardItem>(jsFloat, PendingKey);
  item->FloatData = value;
  return true;
}

bool TParser::ReadLiteral(std::unique_ptr<TJSONStandardItem>& item) {
  static constexpr std::string_view kTrue = "true", kFalse = "false", kNull = "null";
  const std::string_view word = *P == 't' ? kTrue : *P == 'f' ? kFalse : kNull;
  for (char expected : word) {
    if (P >= End || *P != expected) return FailHere("the literal \"" + std::string(word) + "\"");
    ++P;
  }
  if (P >= End || !EndsValue(*P)) return FailHere("',' or a closing bracket after \"" + std::string(word) + "\"");
  if (word == kNull) {
    item = std::make_unique<TJSONStandardItem>(jsNull, PendingKey);
  } else {
    item = std::make_unique<TJSONStandardItem>(jsBoolean, PendingKey);
    item->BooleanData = word == kTrue;
  }
  return true;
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

void TParser::AddValue(std::unique_ptr<TJSONItem> item) {
  TJSONContainer* container = Current();
  if (IsJSONArrayKind(container->Kind)) {
    container->Kind = ArrayKindAfter(container->Kind, Pending.size() == Open.back().First, item->Kind);
  }
  item->Prev = container;
  Pending.push_back(std::move(item));
}

bool TParser::OpenContainer(TJSONTokenKind kind, const char* at) {
  if (Open.size() >= TJSON::MaxDepth) {
    return Fail(at, "containers nest deeper than " + std::to_string(TJSON::MaxDepth) + " levels");
  }
  auto container = std::make_unique<TJSONContainer>(kind, PendingKey);
  TJSONContainer* raw = container.get();
  AddValue(std::move(container));
  Open.push_back({raw, Pending.size()});
  return true;
}

void TParser::CloseContainer() {
  const TOpen open = Open.back();
  Open.pop_back();
  auto& data = open.Container->Data;
  data.reserve(data.size() + (Pending.size() - open.First));
  std::move(Pending.begin() + static_cast<std::ptrdiff_t>(open.First), Pending.end(), std::back_inserter(data));
  Pending.resize(open.First);
}

// After an error the containers still open receive what was read so far.
void TParser::AttachPending() {
  while (!Open.empty()) CloseContainer();
}

bool TParser::Run() {
  P = Text.data();
  End = P + Text.size();
  // Prefix: everything before the first "{" is the root's Key.
  const char* brace = static_cast<const char*>(std::memchr(P, '{', Text.size()));
  if (!brace) return Fail(End, "no '{' opens the document");
  Root.Key.assign(P, brace);
  P = brace + 1;
  Open.push_back({&Root, 0});
  Pending.reserve(64);

  TState state = TState::KeyExpected;
  bool ok = true;
  while (ok) {
    switch (state) {
      case TState::KeyExpected: {
        SkipWhitespace();
        if (P >= End || *P != '"') {
          ok = FailHere("'\"' (a key)");
          break;
        }
        const char* keyStart = P;
        ++P;
        if (!(ok = ReadStringBody(PendingKey))) break;
        if (PendingKey.empty()) {
          ok = Fail(keyStart, "the key is empty");
          break;
        }
        SkipWhitespace();
        if (P >= End || *P != ':') {
          ok = FailHere("':' after the key");
          break;
        }
        ++P;
        state = TState::ValueExpected;
        break;
      }
      case TState::ValueExpected: {
        SkipWhitespace();
        if (P >= End) {
          ok = FailHere("a value");
          break;
        }
        const char c = *P;
        if (c == '"') {
          ++P;
          std::string_view body;
          if (!(ok = ReadStringBody(body))) break;
          auto item = std::make_unique<TJSONStandardItem>(jsString, PendingKey);
          item->StringData.assign(body.data(), body.size());
          AddValue(std::move(item));
          state = TState::AfterValue;
        } else if (c == '-' || IsDigit(c)) {
          std::unique_ptr<TJSONStandardItem> item;
          if (!(ok = ReadNumber(item))) break;
          AddValue(std::move(item));
          state = TState::AfterValue;
        } else if (c == 't' || c == 'f' || c == 'n') {
          std::unique_ptr<TJSONStandardItem> item;
          if (!(ok = ReadLiteral(item))) break;
          AddValue(std::move(item));
          state = TState::AfterValue;
        } else if (c == '{') {
          if (!(ok = OpenContainer(jsObject, P))) break;
          ++P;
          state = TState::KeyExpected;
        } else if (c == '[') {
          if (!(ok = OpenContainer(jsMixedArray, P))) break;
          ++P;
          PendingKey = {};
        } else if (c == ']' && InArray()) {
          // Directly after "[" or after a comma: an empty array or a trailing comma.
          ++P;
          CloseContainer();
          state = TState::AfterValue;
        } else {
          ok = FailHere("a value");
        }
        break;
      }
      case TState::AfterValue: {
        SkipWhitespace();
        if (P >= End) {
          ok = FailHere(InArray() ? "',' or ']'" : "',' or '}'");
          break;
        }
        const char c = *P;
        if (c == ',') {
          ++P;
          if (InArray()) {
            PendingKey = {};
            state = TState::ValueExpected;
          } else {
            state = TState::KeyExpected;
          }
        } else if (c == ']' && InArray()) {
          ++P;
          CloseContainer();
        } else if (c == '}' && !InArray()) {
          ++P;
          CloseContainer();
          if (Open.empty()) return true;  // the root is closed; the rest is ignored
        } else {
          ok = FailHere(InArray() ? "',' or ']'" : "',' or '}'");
        }
        break;
      }
    }
  }
  AttachPending();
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
  FError = {};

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
        PositionOf(text, badOffset, FError.Line, FError.Column);
        FError.Message = "escape not allowed in the JavaScript text";
        return false;
      }
    } else if (text.find('`', brace) != std::string_view::npos || text.find("\\$", brace) != std::string_view::npos) {
      UndoTemplateEscapes(source, text, brace + 1);
    }
  }

  TParser parser(source.Text, *FContent);
  if (parser.Run()) return true;
  FActContainer = FContent.get();
  PositionOf(text, source.OriginalOffset(parser.ErrorOffset), FError.Line, FError.Column);
  FError.Message = parser.ErrorMessage;
  return false;
}

}  // namespace zindora
