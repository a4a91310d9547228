/*
 * Writes and reads the .rte side file line by line, with its own base64 coder for picture bytes.
 * WriteRteDocument emits a header line, then for each paragraph one paragraph record followed by
 * one text or picture record per span, building the shared tokens with AppendFormat and Quoted.
 * ReadRteDocument splits the lines, checks the header and passes each line through Tokenize, which
 * uses ReadQuoted for quoted strings. ApplyFormatToken takes format tokens before a record's own
 * keys. Spans attach to the latest paragraph read, so the order of records matters.
 */
#include "core/richtext/rte_format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "core/base/text_file.h"

namespace zindora {

namespace {

// The reader only checks that the header starts with Signature. Version is written but never
// compared on reading.
constexpr std::string_view Signature = "ZindoraRichText";
constexpr std::string_view Version = "1";
// A character's index in this string is its 6-bit value, both when encoding and when decoding.
constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

const char* AlignWord(TRichTextAlign align) {
  switch (align) {
    case TRichTextAlign::right: return "right";
    case TRichTextAlign::center: return "center";
    case TRichTextAlign::justify: return "justify";
    // Any value not listed gives "left"; the writer leaves out align for left.
    default: return "left";
  }
}

std::string Quoted(std::string_view text) {
  std::string result = "\"";
  for (const char c : text) {
    switch (c) {
      case '\\': result += "\\\\"; break;
      case '"': result += "\\\""; break;
      case '\n': result += "\\n"; break;
      case '\r': result += "\\r"; break;
      case '\t': result += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
          char buffer[16];
          std::snprintf(buffer, sizeof buffer, "\\u{%X}", static_cast<unsigned>(static_cast<unsigned char>(c)));
          result += buffer;
        } else {
          result += c;
        }
    }
  }
  return result + "\"";
}

std::string NumberText(double value) {
  char buffer[64];
  // Shortest round-trip form, so 14 gives "14" and 10.5 gives "10.5", and ReadNumber reads back
  // the same value.
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : "0";
}

void AppendFormat(std::string& line, const TRichTextFormat& format) {
  if (format.Bold) line += " bold";
  if (format.Italic) line += " italic";
  if (format.Underline) line += " underline";
  if (format.StrikeOut) line += " strike";
  if (format.Protected) line += " protected";
  if (format.Hidden) line += " hidden";
  if (!format.FontFamily.empty()) line += " font=" + Quoted(format.FontFamily);
  // Only positive finite sizes are written; the reader ignores any other size as well.
  if (format.FontSize > 0 && std::isfinite(format.FontSize)) line += " size=" + NumberText(format.FontSize);
  if (format.Color) line += " color=" + ColorToHTML(*format.Color);
  if (!format.LinkURL.empty()) line += " link=" + Quoted(format.LinkURL);
}

// One token of a record: a word, a key with its value, or a quoted text (empty key).
struct TToken {
  std::string Key;
  std::string Value;
  bool HasValue = false;
};

// Reads a quoted string starting at text[pos] == '"'; pos ends after the closing quote.
std::optional<std::string> ReadQuoted(std::string_view text, std::size_t& pos) {
  std::string value;
  ++pos;
  while (pos < text.size()) {
    const char c = text[pos++];
    if (c == '"') return value;
    if (c != '\\') {
      value += c;
      continue;
    }
    // A backslash as the last character is a cut-off escape, and the whole string is rejected.
    if (pos >= text.size()) return std::nullopt;
    const char e = text[pos++];
    switch (e) {
      case 'n': value += '\n'; break;
      case 'r': value += '\r'; break;
      case 't': value += '\t'; break;
      case 'u': {
        if (pos >= text.size() || text[pos] != '{') return std::nullopt;
        const std::size_t close = text.find('}', pos);
        if (close == std::string_view::npos) return std::nullopt;
        unsigned code = 0;
        const auto [end, ec] = std::from_chars(text.data() + pos + 1, text.data() + close, code, 16);
        if (ec != std::errc() || end != text.data() + close) return std::nullopt;
        AppendUtf8(value, static_cast<char32_t>(code));
        pos = close + 1;
        break;
      }
      default: value += e;  // \\ and \" and anything escaped without need
    }
  }
  return std::nullopt;  // no closing quote
}

// The tokens of a record line; nothing when a quoted string is damaged.
std::optional<std::vector<TToken>> Tokenize(std::string_view line) {
  std::vector<TToken> tokens;
  std::size_t pos = 0;
  while (pos < line.size()) {
    if (line[pos] == ' ' || line[pos] == '\t') {
      ++pos;
      continue;
    }
    TToken token;
    if (line[pos] == '"') {
      auto value = ReadQuoted(line, pos);
      if (!value) return std::nullopt;
      token.Value = std::move(*value);
      token.HasValue = true;
      tokens.push_back(std::move(token));
      continue;
    }
    // A key ends at a blank, "=" or a quote, so text"Hi" gives the word text followed by a quoted
    // token.
    while (pos < line.size() && line[pos] != ' ' && line[pos] != '\t' && line[pos] != '=' && line[pos] != '"')
      token.Key += line[pos++];
    // An unquoted value runs to the next blank. A token such as "=5" has an empty key and is
    // dropped below, while a bare quoted string keeps its empty key.
    if (pos < line.size() && line[pos] == '=') {
      ++pos;
      token.HasValue = true;
      if (pos < line.size() && line[pos] == '"') {
        auto value = ReadQuoted(line, pos);
        if (!value) return std::nullopt;
        token.Value = std::move(*value);
      } else {
        while (pos < line.size() && line[pos] != ' ' && line[pos] != '\t') token.Value += line[pos++];
      }
    }
    if (!token.Key.empty()) tokens.push_back(std::move(token));
  }
  return tokens;
}

// Returns true only when from_chars consumed the whole text as an integer.
bool ReadInt(const std::string& text, int& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

bool ReadNumber(const std::string& text, double& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

// Applies a format word or key; false when the token is no format token.
bool ApplyFormatToken(TRichTextFormat& format, const TToken& token) {
  // Words without "=" are flags. An unknown word returns false so the caller can try its own keys.
  if (!token.HasValue) {
    if (token.Key == "bold") format.Bold = true;
    else if (token.Key == "italic") format.Italic = true;
    else if (token.Key == "underline") format.Underline = true;
    else if (token.Key == "strike") format.StrikeOut = true;
    else if (token.Key == "protected") format.Protected = true;
    else if (token.Key == "hidden") format.Hidden = true;
    else return false;
    return true;
  }
  if (token.Key == "font") {
    format.FontFamily = token.Value;
  } else if (token.Key == "size") {
    double size = 0;
    // A size that does not parse, or is not positive and finite, is ignored, but the token still
    // counts as a format token.
    if (ReadNumber(token.Value, size) && size > 0 && std::isfinite(size)) format.FontSize = size;
  } else if (token.Key == "color") {
    const TColor color = HTMLToColor(token.Value);
    // The colour is set only when the value has exactly six characters and HTMLToColor does not
    // return -1.
    if (color != -1 && token.Value.size() == 6) format.Color = color;
  } else if (token.Key == "link") {
    format.LinkURL = token.Value;
  } else {
    return false;
  }
  return true;
}

}  // namespace

std::string WriteRteDocument(const TRichTextDocument& document) {
  std::string text(Signature);
  text += ' ';
  text += Version;
  text += "\r\n";
  for (const TRichTextParagraph& paragraph : document.Paragraphs) {
    text += "paragraph";
    // A paragraph record always comes before its spans, so an empty paragraph is a single line.
    if (paragraph.Align != TRichTextAlign::left) text += std::string(" align=") + AlignWord(paragraph.Align);
    if (paragraph.Bullet) text += " bullet";
    text += "\r\n";
    for (const TRichTextSpan& span : paragraph.Spans) {
      if (span.Picture) {
        const TRichTextPicture& picture = *span.Picture;
        text += "picture name=" + Quoted(picture.Name);
        if (picture.Width > 0) text += " width=" + std::to_string(picture.Width);
        if (picture.Height > 0) text += " height=" + std::to_string(picture.Height);
        AppendFormat(text, span.Format);
        text += " data=" + EncodeBase64(picture.Data) + "\r\n";
      } else {
        text += "text";
        AppendFormat(text, span.Format);
        // The run's text is the last token; the reader keeps the last quoted token of a record.
        text += " " + Quoted(span.Text) + "\r\n";
      }
    }
  }
  return text;
}

std::optional<TRichTextDocument> ReadRteDocument(std::string_view text) {
  // The three leading marker bytes are removed when present, before the lines are split.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  TRichTextDocument document;
  const std::vector<std::string> lines = SplitTextLines(text);
  std::size_t first = 0;
  while (first < lines.size() && lines[first].find_first_not_of(" \t") == std::string::npos) ++first;
  if (first == lines.size()) return document;
  const std::string& header = lines[first];
  // The signature must be followed by a blank or by the end of the line, so "ZindoraRichText 2" is
  // accepted and "ZindoraRichTextX" is not.
  if (header.substr(0, Signature.size()) != Signature ||
      (header.size() > Signature.size() && header[Signature.size()] != ' '))
    return std::nullopt;

  for (std::size_t i = first + 1; i < lines.size(); ++i) {
    const auto tokens = Tokenize(lines[i]);
    // Lines with a damaged quoted string, and empty lines, are skipped.
    if (!tokens || tokens->empty()) continue;
    const std::string& record = (*tokens)[0].Key;
    if (record == "paragraph") {
      TRichTextParagraph paragraph;
      for (std::size_t t = 1; t < tokens->size(); ++t) {
        const TToken& token = (*tokens)[t];
        // "bullet" counts only as a bare word; an align value not listed keeps left.
        if (token.Key == "bullet" && !token.HasValue) paragraph.Bullet = true;
        if (token.Key == "align") {
          if (token.Value == "right") paragraph.Align = TRichTextAlign::right;
          if (token.Value == "center") paragraph.Align = TRichTextAlign::center;
          if (token.Value == "justify") paragraph.Align = TRichTextAlign::justify;
        }
      }
      document.Paragraphs.push_back(std::move(paragraph));
      continue;
    }
    // Records of any other name are skipped.
    if (record != "text" && record != "picture") continue;

    TRichTextSpan span;
    // Picture keys are collected for both record kinds; a text record discards them.
    TRichTextPicture picture;
    bool hasData = false;
    for (std::size_t t = 1; t < tokens->size(); ++t) {
      const TToken& token = (*tokens)[t];
      // Format keys are checked first, so font, size, color and link apply to pictures as well as
      // runs.
      if (ApplyFormatToken(span.Format, token)) continue;
      if (token.Key.empty() && token.HasValue) {
        span.Text = token.Value;
      } else if (token.Key == "name") {
        picture.Name = token.Value;
      } else if (token.Key == "width") {
        ReadInt(token.Value, picture.Width);
      } else if (token.Key == "height") {
        ReadInt(token.Value, picture.Height);
      } else if (token.Key == "data") {
        // Data that is not valid base64 leaves hasData false, and the picture is dropped below.
        if (auto data = DecodeBase64(token.Value)) {
          picture.Data = std::move(*data);
          hasData = true;
        }
      }
    }
    if (record == "picture") {
      if (!hasData) continue;  // a picture without its bytes is of no use
      span.Text.clear();
      // A negative size becomes 0, which means the picture's own size.
      if (picture.Width < 0) picture.Width = 0;
      if (picture.Height < 0) picture.Height = 0;
      span.Picture = std::move(picture);
    }
    // Spans read before any paragraph record go into a paragraph created for them.
    if (document.Paragraphs.empty()) document.Paragraphs.emplace_back();
    document.Paragraphs.back().Spans.push_back(std::move(span));
  }
  return document;
}

std::string EncodeBase64(std::string_view bytes) {
  std::string text;
  // Four characters for each started group of three bytes: 4 bytes reserve 8.
  text.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 | static_cast<unsigned char>(bytes[i + 1]) << 8 |
                       static_cast<unsigned char>(bytes[i + 2]);
    text += Alphabet[v >> 18];
    text += Alphabet[(v >> 12) & 63];
    text += Alphabet[(v >> 6) & 63];
    text += Alphabet[v & 63];
  }
  // The remaining one or two bytes give two characters plus "==", or three characters plus "=":
  // "Ma" gives "TWE=".
  if (i < bytes.size()) {
    const bool two = i + 1 < bytes.size();
    const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 | (two ? static_cast<unsigned char>(bytes[i + 1]) << 8 : 0u);
    text += Alphabet[v >> 18];
    text += Alphabet[(v >> 12) & 63];
    text += two ? Alphabet[(v >> 6) & 63] : '=';
    text += '=';
  }
  return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  while (!text.empty() && text.back() == '=') text.remove_suffix(1);
  // A single leftover character carries only 6 bits and cannot complete a byte.
  if (text.size() % 4 == 1) return std::nullopt;
  std::string bytes;
  bytes.reserve(text.size() * 3 / 4);
  unsigned buffer = 0;
  int bits = 0;
  for (const char c : text) {
    const std::size_t value = Alphabet.find(c);
    if (value == std::string_view::npos) return std::nullopt;
    buffer = (buffer << 6) | static_cast<unsigned>(value);
    bits += 6;
    // A byte is emitted each time 8 bits are available: "TWE" holds 18 bits and gives two bytes,
    // and the last 2 bits are dropped. The buffer's high bits may wrap, but only the low bits are
    // read.
    if (bits >= 8) {
      bits -= 8;
      bytes += static_cast<char>((buffer >> bits) & 0xFF);
    }
  }
  return bytes;
}

}  // namespace zindora
