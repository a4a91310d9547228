/*
 * Writes a TRichTextDocument as RTF text. TRtfWriter::Write produces the body first and collects
 * fonts and colours into tables as the spans use them, then puts the header with both tables in
 * front, because the table indexes are known only after the body. The Written* fields and the
 * flags hold the character format last written, so Format emits only the words that change it, and
 * this state carries across paragraphs. WordOpen records whether the next text needs a space to
 * set it apart from a control word. RtfFontName cleans names for the table and is also used by the
 * reader.
 */
#include <cmath>
#include <cstdio>
#include <vector>

#include "core/base/text_file.h"
#include "core/richtext/rtf_format.h"

namespace zindora {

namespace {

// A name that cleans to nothing falls back to "Arial".
std::string TableFontName(std::string_view name) {
  std::string result = RtfFontName(name);
  return result.empty() ? std::string("Arial") : result;
}

// Points to rounded half points, capped at RtfLargestFontSize: 10.5 gives 21; a non-finite or
// non-positive size gives 0, meaning none.
int HalfPoints(double points) {
  if (!std::isfinite(points) || points <= 0) return 0;
  return static_cast<int>(std::lround(std::min(points, RtfLargestFontSize) * 2));
}

class TRtfWriter {
public:
  // Entry 0 of each table holds the defaults, which the body's opening "\f0" and "\cf1" refer to.
  explicit TRtfWriter(const TRtfDefaults& defaults) : Defaults(defaults) {
    Fonts.push_back(TableFontName(defaults.FontFamily));
    Colors.push_back(defaults.Color);
  }

  std::string Write(const TRichTextDocument& document) {
    std::string body = "\\pard";
    WrittenFont = 0;
    WrittenColor = 0;
    WrittenSize = HalfPoints(Defaults.FontSize);
    body += "\\cf1\\f0\\fs" + std::to_string(WrittenSize);
    WordOpen = true;

    TRichTextAlign align = TRichTextAlign::left;
    bool bullet = false;
    for (const TRichTextParagraph& paragraph : document.Paragraphs) {
      // A "\pard" is written only when leaving alignment other than left or a bullet; a change
      // from plain left just adds the alignment word.
      const bool changed = paragraph.Align != align || paragraph.Bullet != bullet;
      if (changed && (align != TRichTextAlign::left || bullet)) Word(body, "\\pard");
      if (changed) {
        if (paragraph.Align == TRichTextAlign::center) Word(body, "\\qc");
        if (paragraph.Align == TRichTextAlign::right) Word(body, "\\qr");
        if (paragraph.Align == TRichTextAlign::justify) Word(body, "\\qj");
      }
      // Every entry gets a bullet text group; the numbering group comes only where alignment or
      // bullet changes, such as where a list begins. Both end with "}", so no space is needed
      // before text.
      if (paragraph.Bullet) {
        // The bullet's text group of every entry, and where a list begins its numbering.
        body += "{\\pntext\\f0\\'b7\\tab}";
        if (changed) body += "{\\*\\pn\\pnlvlblt\\pnf0\\pnindent0{\\pntxtb\\'b7}}";
        WordOpen = false;
      }
      align = paragraph.Align;
      bullet = paragraph.Bullet;
      for (const TRichTextSpan& span : paragraph.Spans) {
        // Empty spans write no formatting words.
        if (span.Text.empty()) continue;
        Format(body, span.Format);
        Text(body, span.Text);
      }
      // A paragraph mark inside hidden text would join the paragraphs.
      Flag(body, Hidden, false, "\\v", "\\v0");
      Word(body, "\\par");
    }

    std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl";
    for (std::size_t f = 0; f < Fonts.size(); ++f) rtf += "{\\f" + std::to_string(f) + "\\fnil " + Fonts[f] + ";}";
    // The colour table begins with an empty entry, which the reader takes as the default colour,
    // so colour i is written as "\cf" i+1.
    rtf += "}{\\colortbl ;";
    for (const TColor color : Colors)
      rtf += "\\red" + std::to_string(color & 0xFF) + "\\green" + std::to_string((color >> 8) & 0xFF) + "\\blue" +
             std::to_string((color >> 16) & 0xFF) + ";";
    rtf += "}";
    return rtf + body + "}";
  }

private:
  const TRtfDefaults& Defaults;
  std::vector<std::string> Fonts;
  std::vector<TColor> Colors;
  std::size_t WrittenFont = 0, WrittenColor = 0;
  int WrittenSize = 0;
  bool Bold = false, Italic = false, Underline = false, StrikeOut = false, Protected = false, Hidden = false;
  bool WordOpen = false;  // the last thing written is a control word that text must be set apart from

  void Word(std::string& body, const std::string& word) {
    body += word;
    WordOpen = true;
  }

  // Linear search; a missing value is appended, so indexes never change and the tables grow in
  // order of first use.
  template <typename T>
  static std::size_t IndexOf(std::vector<T>& list, const T& value) {
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i] == value) return i;
    list.push_back(value);
    return list.size() - 1;
  }

  void Flag(std::string& body, bool& written, bool wanted, const char* on, const char* off) {
    if (written == wanted) return;
    Word(body, wanted ? on : off);
    written = wanted;
  }

  void Format(std::string& body, const TRichTextFormat& format) {
    const std::size_t color = IndexOf(Colors, format.Color.value_or(Defaults.Color));
    // Plus one for the empty first entry of the colour table.
    if (color != WrittenColor) Word(body, "\\cf" + std::to_string(color + 1));
    WrittenColor = color;
    // An empty family means the default font; names that differ only in characters RtfFontName
    // drops share one entry.
    const std::string name = format.FontFamily.empty() ? Fonts.front() : TableFontName(format.FontFamily);
    const std::size_t font = IndexOf(Fonts, name);
    if (font != WrittenFont) Word(body, "\\f" + std::to_string(font));
    WrittenFont = font;
    int size = HalfPoints(format.FontSize);
    // A missing or invalid size falls back to the default; if that is invalid too, no size word is
    // written and the last one stays.
    if (size == 0) size = HalfPoints(Defaults.FontSize);
    if (size != WrittenSize && size > 0) Word(body, "\\fs" + std::to_string(size));
    if (size > 0) WrittenSize = size;
    Flag(body, Bold, format.Bold, "\\b", "\\b0");
    Flag(body, Italic, format.Italic, "\\i", "\\i0");
    Flag(body, Underline, format.Underline, "\\ul", "\\ulnone");
    Flag(body, StrikeOut, format.StrikeOut, "\\strike", "\\strike0");
    Flag(body, Hidden, format.Hidden, "\\v", "\\v0");
    Flag(body, Protected, format.Protected, "\\protect", "\\protect0");
  }

  void Text(std::string& body, std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
      const std::size_t start = pos;
      const char32_t c = NextCodePoint(text, pos);
      if (c == '\n') {
        Word(body, "\\line");
      } else if (c == '\t') {
        Word(body, "\\tab");
      } else if (c < 0x20 || (c >= 0x80 && c <= 0xFF)) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\'%02x", static_cast<unsigned>(c));
        body += hex;
        WordOpen = false;
      } else {
        // The reader takes one space after a control word as its end, so this space is not text.
        if (WordOpen) body += ' ';
        WordOpen = false;
        if (c == '\\' || c == '{' || c == '}') body += '\\';
        body.append(text.substr(start, pos - start));
      }
    }
  }
};

}  // namespace

// Drops ";", braces, backslashes and bytes below 0x20 (bytes from 0x80 up stay), then trims
// spaces: " Times New Roman; " gives "Times New Roman"; all spaces give an empty name.
std::string RtfFontName(std::string_view name) {
  std::string result;
  for (const char c : name)
    if (c != ';' && c != '{' && c != '}' && c != '\\' && static_cast<unsigned char>(c) >= 0x20) result += c;
  const std::size_t first = result.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return result.substr(first, result.find_last_not_of(' ') - first + 1);
}

std::string WriteRtfDocument(const TRichTextDocument& document, const TRtfDefaults& defaults) {
  TRtfWriter writer(defaults);
  return writer.Write(document);
}

}  // namespace zindora
