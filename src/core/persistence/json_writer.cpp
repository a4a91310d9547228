// The writer of TJSON: the fixed layout of the document text.
#include <charconv>

#include "core/base/float_text.h"
#include "core/persistence/json.h"

namespace zindora {

namespace {

constexpr size_t kWrapWidth = 80;

// Characters (not bytes) of UTF-8 text.
size_t CharCount(const char* text, size_t size) {
  size_t count = 0;
  for (size_t i = 0; i < size; ++i) count += (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
  return count;
}

// An upper bound of the text's length (usually close), so the text is built in one buffer.
size_t EstimateSize(const TJSONContainer& container, size_t indent) {
  size_t size = 0;
  for (const TJSONItem& child : container.Data) {
    size += indent + child.Key.Size() + 8;
    switch (child.Kind) {
      case jsString: size += child.StringData.Size() + 2; break;
      case jsInteger: size += 11; break;
      case jsFloat: size += 24; break;
      case jsBoolean:
      case jsNull: size += 5; break;
      default: {
        // Elements of inline arrays may each start a new line, indented past the key.
        size += indent + 8 + EstimateSize(child, indent + 2) + child.Data.size() * (child.Key.Size() + 8);
        break;
      }
    }
  }
  return size;
}

class TWriter {
public:
  TWriter(std::string& out, bool forClipboard, const TJSONContainer& root)
      : Out(out), ForClipboard(forClipboard), Root(root) {}

  void WriteChildren(const TJSONContainer& container, size_t indent) {
    const size_t count = container.Data.size();
    for (size_t i = 0; i < count; ++i) Write(container.Data[i], container, indent, i + 1 == count);
  }

private:
  void Indent(size_t indent) { Out.append(indent, ' '); }
  void EndLine() { Out += "\r\n"; }
  void Suffix(bool last) {
    if (!last) Out += ',';
  }
  // I + "\"" + key + "\": " for members of objects; nothing more for elements of arrays.
  void KeyPart(const TJSONItem& item, const TJSONContainer& parent) {
    if (IsJSONArrayKind(parent.Kind)) return;
    Out += '"';
    Out += item.Key;
    Out += "\": ";
  }

  void Value(const TJSONItem& item) {
    if (IsJSONContainerKind(item.Kind)) return;  // only scalars have a value text
    const TJSONStandardItem& scalar = item;
    switch (item.Kind) {
      case jsInteger: {
        char buffer[16];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, scalar.IntegerData);
        Out.append(buffer, result.ptr);
        break;
      }
      case jsFloat: AppendFloat(scalar.FloatData); break;
      case jsString:
        Out += '"';
        Out += scalar.StringData.View();
        Out += '"';
        break;
      case jsBoolean: Out += scalar.BooleanData ? "true" : "false"; break;
      default: Out += "null"; break;
    }
  }

  // A whole float beyond the 32-bit range gets ".0": written plainly it would read back as an
  // integer that does not fit, and the document would not load.
  void AppendFloat(double value) {
    const size_t start = Out.size();
    AppendFloatJSONText(Out, value);
    const std::string_view text(Out.data() + start, Out.size() - start);
    if (text.find_first_not_of("-0123456789") != std::string_view::npos) return;
    int64_t whole = 0;
    std::from_chars(text.data(), text.data() + text.size(), whole);
    if (whole < INT32_MIN || whole > INT32_MAX) Out += ".0";
  }

  static bool HasContainerElement(const TJSONContainer& array) {
    for (const TJSONItem& element : array.Data) {
      if (IsJSONContainerKind(element.Kind)) return true;
    }
    return false;
  }

  void Write(const TJSONItem& item, const TJSONContainer& parent, size_t indent, bool last) {
    const TJSONTokenKind kind = item.Kind;
    if (!IsJSONContainerKind(kind)) {
      Indent(indent);
      KeyPart(item, parent);
      Value(item);
      Suffix(last);
      EndLine();
      return;
    }
    const TJSONContainer& container = item;
    if (kind == jsObject) {
      Indent(indent);
      if (IsJSONArrayKind(parent.Kind)) {
        Out += "{ ";
      } else if (ForClipboard && &parent == &Root) {
        Out += '{';
      } else {
        KeyPart(item, parent);
        Out += '{';
      }
      EndLine();
      WriteChildren(container, indent + 2);
      Indent(indent);
      Out += '}';
      Suffix(last);
      EndLine();
      return;
    }
    if (kind == jsObjectArray || kind == jsArrayArray || (kind == jsMixedArray && HasContainerElement(container))) {
      Indent(indent);
      KeyPart(item, parent);
      Out += "[ ";
      EndLine();
      WriteChildren(container, indent + 2);
      Indent(indent);
      Out += ']';
      Suffix(last);
      EndLine();
      return;
    }
    WriteInlineArray(container, parent, indent, last);
  }

  // Arrays of scalars on one line, wrapped at 80 characters; continuation lines are indented
  // to the column after "[ ".
  void WriteInlineArray(const TJSONContainer& array, const TJSONContainer& parent, size_t indent, bool last) {
    const size_t lineStart = Out.size();
    Indent(indent);
    KeyPart(array, parent);
    if (array.Data.empty()) {
      Out += "[]";
      Suffix(last);
      EndLine();
      return;
    }
    Out += "[ ";
    const size_t headerChars = CharCount(Out.data() + lineStart, Out.size() - lineStart);
    size_t lineChars = headerChars;
    const size_t count = array.Data.size();
    for (size_t i = 0; i < count; ++i) {
      const size_t start = Out.size();
      Value(array.Data[i]);
      if (i + 1 < count) {
        Out += ", ";
      } else {
        Out += " ]";
        Suffix(last);
      }
      const size_t chars = CharCount(Out.data() + start, Out.size() - start);
      if (lineChars + chars > kWrapWidth) {
        std::string breakAndIndent = "\r\n";
        breakAndIndent.append(headerChars, ' ');
        Out.insert(start, breakAndIndent);
        lineChars = headerChars;
      }
      lineChars += chars;
    }
    EndLine();
  }

  std::string& Out;
  const bool ForClipboard;
  const TJSONContainer& Root;
};

// The JSON text as the body of a template literal. Doubling every backslash makes the literal's
// value the JSON text itself; backquotes and "${" get a backslash so they do not end the literal
// or start a substitution.
void AppendTemplateLiteralBody(std::string& out, std::string_view text, bool doubleBackslashes) {
  size_t run = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if ((c == '\\' && doubleBackslashes) || c == '`' || (c == '$' && i + 1 < text.size() && text[i + 1] == '{')) {
      out.append(text.data() + run, i - run);
      out += '\\';
      run = i;
    }
  }
  out.append(text.data() + run, text.size() - run);
}

}  // namespace

std::string TJSON::GetJSONString(bool forClipboard) const {
  std::string body;
  body.reserve(EstimateSize(Root, 2) + 16);
  TWriter writer(body, forClipboard, Root);
  if (forClipboard) {
    writer.WriteChildren(Root, 0);
    if (!body.empty()) body.resize(body.size() - 2);  // no line end after the last line
    return body;
  }
  if (FileFormat == jffJSON) {
    body += "{\r\n";
    writer.WriteChildren(Root, 2);
    body += '}';
    return body;
  }
  writer.WriteChildren(Root, 2);
  const std::string_view prefix = Root.Key;
  // Only a template literal needs its backslashes doubled; the marker tells the reader. Without
  // a prefix there is no script to escape for (the reader takes such a text as JSON).
  const bool templateLiteral = !prefix.empty() && prefix.back() == '`';
  const bool doubled = templateLiteral && body.find('\\') != std::string::npos;
  const bool escaped = prefix.find_first_not_of(" \t\r\n\f") != std::string_view::npos;
  std::string text;
  text.reserve(prefix.size() + body.size() + body.size() / 8 + 16);
  text += prefix;
  text += doubled ? "{\\\r\n" : "{\r\n";
  if (escaped) {
    AppendTemplateLiteralBody(text, body, doubled);
  } else {
    text += body;
  }
  text += JavascriptAsObject ? "}`);" : "}`;";
  return text;
}

}  // namespace zindora
