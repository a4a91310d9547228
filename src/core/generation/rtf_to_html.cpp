#include "core/generation/rtf_to_html.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "core/base/text_file.h"
#include "core/base/trim.h"
#include "core/generation/line_text.h"

namespace zindora {

namespace {

constexpr std::size_t npos = std::string_view::npos;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A whole decimal number with an optional "-"; nothing for anything else or beyond the range.
bool ParseInteger(std::string_view text, long long& value) {
  bool negative = false;
  if (!text.empty() && text.front() == '-') {
    negative = true;
    text.remove_prefix(1);
  }
  if (text.empty() || text.size() > 18) return false;
  long long result = 0;
  for (const char c : text) {
    if (!IsDigit(c)) return false;
    result = result * 10 + (c - '0');
  }
  value = negative ? -result : result;
  return true;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string Hex2(int value) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%02X", std::clamp(value, 0, 255));
  return buffer;
}

// The number of bytes of the UTF-8 sequence that begins with `lead`; 1 for anything else.
std::size_t Utf8Length(unsigned char lead) {
  if (lead >= 0xF0 && lead <= 0xF7) return 4;
  if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

// Font names of the font table: every piece between a blank and the next ";".
std::vector<std::string> ReadFontTable(std::string_view text) {
  std::vector<std::string> fonts;
  std::size_t pos = 0;
  while (true) {
    const std::size_t blank = text.find(' ', pos);
    if (blank == npos) break;
    const std::size_t semicolon = text.find(';', blank);
    if (semicolon == npos) break;
    fonts.emplace_back(text.substr(blank + 1, semicolon - blank - 1));
    pos = semicolon + 1;
  }
  return fonts;
}

// Colours of the colour table: one per non-empty entry; a component the entry does not name is 0.
std::vector<TRtfToHtml::TRgb> ReadColorTable(std::string_view text) {
  std::vector<TRtfToHtml::TRgb> colors;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(';', start);
    if (end == npos) end = text.size();
    const std::string trimmed = Trim(text.substr(start, end - start));
    start = end + 1;
    if (trimmed.empty()) continue;
    std::string_view entry = trimmed;
    entry.remove_prefix(1);  // the backslash
    TRtfToHtml::TRgb rgb;
    std::size_t partStart = 0;
    while (partStart <= entry.size()) {
      std::size_t partEnd = entry.find('\\', partStart);
      if (partEnd == npos) partEnd = entry.size();
      const std::string_view part = entry.substr(partStart, partEnd - partStart);
      partStart = partEnd + 1;
      for (const auto& [word, component] : {std::pair<std::string_view, int*>{"red", &rgb.Red},
                                            {"green", &rgb.Green},
                                            {"blue", &rgb.Blue}}) {
        long long value = 0;
        if (part.substr(0, word.size()) == word && ParseInteger(part.substr(word.size()), value))
          *component = static_cast<int>(std::clamp<long long>(value, 0, 255));
      }
    }
    colors.push_back(rgb);
  }
  return colors;
}

}  // namespace

std::string TRtfToHtml::Declaration(TAttribute attribute) const {
  switch (attribute) {
    case aFont: return "font-family:" + CurrentFont + "; ";
    case aColor: return "color:" + CurrentColor + "; ";
    case aSize: return "font-size:" + CurrentSize + "pt; ";
  }
  return {};
}

std::string TRtfToHtml::RtfSpanFor(const std::vector<std::string>& pending) {
  std::string style;
  unsigned opened = 0;
  unsigned mentioned = 0;
  unsigned last = 0;
  std::size_t lowest = std::numeric_limits<std::size_t>::max();

  for (const std::string& entry : pending) {
    const std::size_t equals = entry.find('=');
    if (equals == std::string::npos) continue;
    const std::string_view name = std::string_view(entry).substr(0, equals);
    long long number = 0;
    if (!ParseInteger(std::string_view(entry).substr(equals + 1), number)) continue;

    TAttribute attribute;
    std::string* base;
    const std::string* current;
    if (name == "cf") {
      // Colour 0 (the automatic colour) and numbers beyond the table are ignored.
      if (number < 1 || number > static_cast<long long>(Colors.size())) continue;
      const TRgb& rgb = Colors[static_cast<std::size_t>(number - 1)];
      CurrentColor = JoinText("#", Hex2(rgb.Red), Hex2(rgb.Green), Hex2(rgb.Blue));
      attribute = aColor;
      base = &BaseColor;
      current = &CurrentColor;
    } else if (name == "f") {
      if (number < 0 || number >= static_cast<long long>(Fonts.size())) continue;
      CurrentFont = Fonts[static_cast<std::size_t>(number)];
      attribute = aFont;
      base = &BaseFont;
      current = &CurrentFont;
    } else if (name == "fs") {
      CurrentSize = std::to_string(number / 2);
      attribute = aSize;
      base = &BaseSize;
      current = &CurrentSize;
    } else {
      continue;
    }

    if (base->empty()) {
      *base = *current;  // the first value met is the text's base; it needs no span
      continue;
    }
    if (*current != *base) {
      style += Declaration(attribute);
      opened |= attribute;
    }
    mentioned |= attribute;
    last = attribute;
    for (std::size_t p = 0; p < SpanStack.size() && p < lowest; ++p) {
      if (SpanStack[p] & last) {
        lowest = p;
        break;
      }
    }
  }

  // Close the spans from the top down to the lowest one that set an attribute now changed; what
  // the closed spans set and this flush does not change is opened again.
  std::string closing;
  while (lowest < SpanStack.size()) {
    const unsigned set = SpanStack.back();
    SpanStack.pop_back();
    for (const TAttribute attribute : {aFont, aColor, aSize}) {
      if ((set & attribute) && !(mentioned & attribute)) {
        style += Declaration(attribute);
        opened |= attribute;
      }
    }
    closing += "</span>";
  }
  if (opened) SpanStack.push_back(opened);

  style = TrimRight(style);
  if (!style.empty()) closing += "<span style=\"" + style + "\">";
  return closing;
}

std::string TRtfToHtml::RtfToHtml(std::string_view rtf, const std::string& componentName) {
  Fonts.clear();
  Colors.clear();
  BaseFont.clear();
  BaseColor.clear();
  BaseSize.clear();
  CurrentFont.clear();
  CurrentColor.clear();
  CurrentSize.clear();
  SpanStack.clear();

  // The scan starts after the tables so that none of their words reach the page: after the
  // colour table, or after the font table when there is no colour table.
  std::size_t scanStart = 0;
  const std::size_t fontTable = rtf.find("{\\fonttbl");
  if (fontTable != npos) {
    const std::size_t end = rtf.find("}}", fontTable);
    Fonts = ReadFontTable(rtf.substr(fontTable, (end == npos ? rtf.size() : end) - fontTable));
    scanStart = end == npos ? rtf.size() : end + 2;
  }
  const std::size_t colorTable = rtf.find("{\\colortbl");
  if (colorTable != npos) {
    const std::size_t textStart = colorTable + 10;
    const std::size_t end = rtf.find('}', textStart);
    Colors = ReadColorTable(rtf.substr(textStart, (end == npos ? rtf.size() : end) - textStart));
    scanStart = std::max(scanStart, end == npos ? rtf.size() : end + 1);
  }

  const std::size_t deff = rtf.find("deff");
  if (deff != npos) {
    std::size_t digitsEnd = deff + 4;
    while (digitsEnd < rtf.size() && IsDigit(rtf[digitsEnd])) ++digitsEnd;
    long long number = 0;
    if (digitsEnd > deff + 4 && ParseInteger(rtf.substr(deff + 4, digitsEnd - deff - 4), number) &&
        number < static_cast<long long>(Fonts.size())) {
      BaseFont = Fonts[static_cast<std::size_t>(number)];
      CurrentFont = BaseFont;
    }
  }

  enum TScanState { Text, Escape, Word, Hex };
  TScanState state = Text;
  std::string word;
  std::vector<std::string> pending;
  std::string out;
  out.reserve(rtf.size() - std::min(scanStart, rtf.size()));
  int skipDepth = 0;  // > 0 while a skipped group is open: its nesting depth
  bool alignedParagraph = false;
  bool inList = false;

  const auto flush = [&] {
    if (pending.empty()) return;
    out += RtfSpanFor(pending);
    pending.clear();
  };

  // Handles a finished control word; true when the scan goes on as text (a skipped group).
  const auto handleWord = [&](const std::string& w) {
    if (w == "par" || w == "line") {
      out += "<br>";
    } else if (w == "qr") {
      out += "</p><p style=\"margin:0; text-align: right\">";
      alignedParagraph = true;
    } else if (w == "qc") {
      out += "</p><p style=\"margin:0; text-align: center\">";
      alignedParagraph = true;
    } else if (w == "ql") {
      out += "</p><p style=\"margin:0;\">";
      alignedParagraph = false;
    } else if (w == "pard") {
      if (alignedParagraph) {
        out += "</p><p style=\"margin:0\">";
        alignedParagraph = false;
      }
      if (inList) {
        out += "</li></ul>";
        inList = false;
      }
    } else if (w == "b") {
      out += "<b>";
    } else if (w == "b=0") {
      out += "</b>";
    } else if (w == "i") {
      out += "<i>";
    } else if (w == "i=0") {
      out += "</i>";
    } else if (w == "ul") {
      out += "<u>";
    } else if (w == "ul=0" || w == "ulnone") {
      out += "</u>";
    } else if (w == "pntext") {
      out += inList ? "</li><li>" : "<ul style=\"margin:0; padding-left: 1em;\"><li>";
      inList = true;
      skipDepth = 1;
      return true;
    } else if (w == "*") {
      // An ignorable destination (a generator name, bookmarks, list tables...): its whole
      // group is skipped wherever it stands.
      skipDepth = 1;
      return true;
    } else {
      pending.push_back(w);
    }
    return false;
  };

  for (std::size_t i = scanStart; i < rtf.size(); ++i) {
    const char c = rtf[i];
    if (skipDepth > 0) {
      if (c == '\\')
        ++i;  // an escaped brace neither opens nor closes a group
      else if (c == '{')
        ++skipDepth;
      else if (c == '}')
        --skipDepth;
      continue;
    }
    switch (state) {
      case Text:
        if (c == '\\')
          state = Escape;
        else if (c != '{' && c != '}')
          out += c;
        break;
      case Escape:
        if (c == '\'') {
          word.clear();
          state = Hex;
        } else if (c == '\\' || c == '{' || c == '}') {
          out += c;
          state = Text;
        } else {
          word.assign(1, c);
          state = Word;
        }
        break;
      case Word:
        if (c == '\'') {
          flush();
          word.clear();
          state = Hex;
        } else if (IsDigit(c) || c == '-') {
          if (!word.empty() && !IsDigit(word.back())) word += '=';
          word += c;
        } else if (c >= 'a' && c <= 'z') {
          word += c;
        } else if (word.empty() && (c == '\\' || c == '{' || c == '}')) {
          // An escaped character right after a control word that a backslash ended.
          flush();
          out += c;
          state = Text;
        } else if (word.empty() && c != ' ' && c != '\r' && c != '\n') {
          word.assign(1, c);  // a control symbol right after a control word
        } else {
          const bool toText = handleWord(word);
          word.clear();
          if (c == '\\') {
            if (toText) state = Text;
          } else {
            // The character that ended the word is not part of the text; a brace still
            // counts for a group that the word began to skip.
            if (skipDepth > 0 && c == '}') skipDepth = 0;
            if (skipDepth > 0 && c == '{') ++skipDepth;
            flush();
            state = Text;
            i += Utf8Length(static_cast<unsigned char>(c)) - 1;
          }
        }
        break;
      case Hex:
        word += c;
        if (word.size() == 2) {
          const int high = HexDigit(word[0]);
          const int low = HexDigit(word[1]);
          if (high >= 0 && low >= 0) AppendUtf8(out, static_cast<char32_t>(high * 16 + low));
          word.clear();
          state = Text;
        }
        break;
    }
  }

  std::string style;
  if (!BaseFont.empty()) style += "font-family:" + BaseFont + "; ";
  if (!BaseSize.empty()) style += "font-size:" + BaseSize + "pt; ";
  if (!BaseColor.empty()) style += "color:" + BaseColor + "; ";
  return "<div id=\"" + componentName + "\" style=\"" + TrimRight(style) + "\">" +
         "<p style=\"margin:0\">" + out + "</p></div>";
}

std::string RtfToHtml(std::string_view rtf, const std::string& componentName) {
  TRtfToHtml converter;
  return converter.RtfToHtml(rtf, componentName);
}

}  // namespace zindora
