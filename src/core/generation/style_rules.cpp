/*
 * Turns component properties into CSS rule lines and into HTML and script text for the emitters. A
 * component is looked at once as a TRuleObject, and AddRuleLine writes each requested rule line
 * from it: box lines from the positioned object and its rectangle view, text lines only when a
 * text view exists. Callers may therefore ask for any line of any component and get just what
 * applies. The text helpers work in one pass, appending unchanged runs whole and only the replaced
 * characters one by one. EmitHTMLToTextScript relies on a per-page flag in the build state to
 * write its function once.
 */
#include "core/generation/style_rules.h"

#include <array>

#include "core/base/color.h"
#include "core/base/css_number.h"
#include "core/base/html_mask.h"
#include "core/base/size_unit.h"
#include "core/components/rect_text_object.h"
#include "core/generation/line_text.h"

namespace zindora {

namespace {

void AppendCssFontFamily(std::string& text, const std::vector<std::string>& fontList) {
  // A separator before every entry once there is text (an empty first entry adds none).
  const std::size_t start = text.size();
  for (const std::string& font : fontList) {
    if (text.size() != start) text += ", ";
    if (font.find(' ') != std::string::npos) {
      text += '\'';
      text += font;
      text += '\'';
    } else {
      text += font;
    }
  }
}

const char* DecorationLine(bool underline, bool strikeThrough) {
  // Both flags give one declaration with both values, since a second text-decoration declaration
  // in the rule would override the first.
  if (underline && strikeThrough) return "text-decoration:underline line-through;";
  if (underline) return "text-decoration:underline;";
  if (strikeThrough) return "text-decoration:line-through;";
  return "text-decoration:none;";
}

// Appends one line of the rule.
void AddRuleLine(TLineBuffer& css, const TRuleObject& object, TRuleLine line, bool wordWrap) {
  const TWPosPageObject& c = object.Object;
  const TWRectObject* rect = object.Rect;
  const TWPlaceableRectTextObject* text = object.Text;
  // Lines that need only the positioned object or its rectangle view are answered here; Width and
  // Height add nothing when the component has no rectangle view.
  switch (line) {
    case TRuleLine::Selector: return css.Add("#", c.WName, " {");
    case TRuleLine::Position: return css.Add("position:absolute;");
    case TRuleLine::Top: return css.Add("top:", TIntText(c.WTop), "px;");
    case TRuleLine::Left: return css.Add("left:", TIntText(c.WLeft), "px;");
    case TRuleLine::Width:
      if (rect) css.Add("width:", TIntText(rect->WWidth), "px;");
      return;
    case TRuleLine::Height:
      if (rect) css.Add("height:", TIntText(rect->WHeight), "px;");
      return;
    case TRuleLine::BackgroundColor: return css.Add("background-color:#", TColorHtml(c.WBackgroundColor), ";");
    case TRuleLine::WordWrap: return css.Add(wordWrap ? "white-space:normal;" : "white-space:nowrap;");
    case TRuleLine::Close: return css.Add("}");
    case TRuleLine::Empty: return css.Add();
    default: break;
  }
  // Text lines of a component without a text view add nothing, so a kind's line selection may name
  // them regardless.
  if (!text) return;
  switch (line) {
    case TRuleLine::FontFamily: {
      // The family list is written in place into the line that StartLine opens and EndLine closes,
      // without a temporary string.
      std::string& familyLine = css.StartLine();
      familyLine += "font-family:";
      AppendCssFontFamily(familyLine, text->WFontList);
      familyLine += ';';
      return css.EndLine();
    }
    case TRuleLine::FontSize:
      return css.Add("font-size:", CssNumber(text->WFontSize), SizeUnitCssText(text->WFontUnit), ";");
    case TRuleLine::TextAlign: return css.Add("text-align:", TextAlignWord(text->WHAlign), ";");
    case TRuleLine::Color: return css.Add("color:#", TColorHtml(text->WTextColor), ";");
    case TRuleLine::FontWeight: return css.Add(text->WBold ? "font-weight:bold;" : "font-weight:normal;");
    case TRuleLine::FontStyle: return css.Add(text->WCursive ? "font-style:italic;" : "font-style:normal;");
    case TRuleLine::TextDecoration: return css.Add(DecorationLine(text->WUnderline, text->WStrikeThrough));
    default: return;
  }
}

}  // namespace

// Renders the single line through the general path into a scratch buffer; a line that adds nothing
// leaves the buffer empty, which comes back as nullopt.
std::optional<std::string> MainRuleLine(const TWPosPageObject& c, TRuleLine line, bool wordWrap) {
  TLineBuffer css;
  AppendMainRuleLines(css, c, {line}, wordWrap);
  if (css.Empty()) return std::nullopt;
  return std::string(css[0]);
}

void AppendMainRule(TLineBuffer& css, const TRuleObject& c, TRuleLine from, TRuleLine to, bool wordWrap) {
  // Walks the enumeration's integer values, so every line between the two is added in rule order,
  // and `from` after `to` adds nothing; Selector to Left gives "#name {", "position:absolute;",
  // the top line and the left line.
  for (int line = static_cast<int>(from); line <= static_cast<int>(to); ++line)
    AddRuleLine(css, c, static_cast<TRuleLine>(line), wordWrap);
}

void AppendMainRuleLines(TLineBuffer& css, const TRuleObject& c, std::initializer_list<TRuleLine> lines,
                         bool wordWrap) {
  for (const TRuleLine line : lines) AddRuleLine(css, c, line, wordWrap);
}

const char* TextAlignWord(TAlignment align) {
  switch (align) {
    case taRightJustify: return "right";
    case taCenter: return "center";
    default: return "left";
  }
}

const char* VerticalAlignWord(TTextLayout layout) {
  switch (layout) {
    case tlCenter: return "middle";
    case tlBottom: return "bottom";
    default: return "top";
  }
}

std::string CssFontFamily(const std::vector<std::string>& fontList) {
  std::string result;
  AppendCssFontFamily(result, fontList);
  return result;
}

std::string GetWebFontShortNotation(const TWPlaceableRectTextObject& c) {
  std::string result;
  if (c.WCursive) result += "italic ";
  if (c.WBold) result += "bold ";
  result += CssNumber(c.WFontSize);
  result += SizeUnitCssText(c.WFontUnit);
  result += ' ';
  // The family list starts after the blank already in the text, so no separator comes before its
  // first entry.
  AppendCssFontFamily(result, c.WFontList);
  return result;
}

std::string ReplaceBlankPairs(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A pair is consumed whole, so an odd blank stays plain: of three blanks, the first two become
    // " &nbsp;" and the third is copied as it is.
    if (text[i] == ' ' && i + 1 < text.size() && text[i + 1] == ' ') {
      result += " &nbsp;";
      ++i;
    } else {
      result += text[i];
    }
  }
  return result;
}

namespace {

// Masking (when `mask`), every line break as "<br>" and, with `blankPairs`, every pair of blanks
// as " &nbsp;", in one pass: masking neither makes nor parts blanks or line breaks, and the
// blank pairs leave the line breaks as they are.
void AppendHtmlText(std::string& out, std::string_view text, bool mask, bool blankPairs) {
  out.reserve(out.size() + text.size());
  // What stays as it is is appended a run at a time.
  std::size_t plain = 0;
  // Copies the unchanged run from `plain` up to `i`, then the replacement, and moves `plain` past
  // the `length` characters replaced.
  const auto put = [&](std::size_t i, std::size_t length, std::string_view replacement) {
    out.append(text, plain, i - plain);
    out += replacement;
    plain = i + length;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    switch (text[i]) {
      case ' ':
        if (blankPairs && i + 1 < text.size() && text[i + 1] == ' ') {
          put(i, 2, " &nbsp;");
          // The second blank was consumed together with the first.
          ++i;
        }
        break;
      case '\r': {
        // CR LF counts as one break: "a\r\nb" gives "a<br>b", while "a\r\rb" gives two breaks.
        const std::size_t length = i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
        put(i, length, "<br>");
        i += length - 1;
        break;
      }
      case '\n': put(i, 1, "<br>"); break;
      // Only &, < and > are masked; without `mask` they stay in the plain run.
      case '&':
        if (mask) put(i, 1, "&amp;");
        break;
      case '<':
        if (mask) put(i, 1, "&lt;");
        break;
      case '>':
        if (mask) put(i, 1, "&gt;");
        break;
      default: break;
    }
  }
  // The tail after the last replacement; for a text without any replacement, the whole text.
  out.append(text, plain, text.size() - plain);
}

}  // namespace

std::string LineBreaksToHtml(std::string_view text) {
  std::string result;
  AppendHtmlText(result, text, false, false);
  return result;
}

void AppendDisplayText(std::string& out, std::string_view text, bool mask) { AppendHtmlText(out, text, mask, true); }

void AppendCellText(std::string& out, std::string_view text, bool mask) { AppendHtmlText(out, text, mask, false); }

std::string DisplayText(std::string_view text, bool mask) {
  std::string result;
  AppendDisplayText(result, text, mask);
  return result;
}

std::string ScriptStringText(std::string_view text, char quote) {
  std::string result;
  AppendScriptStringText(result, text, quote);
  return result;
}

void AppendScriptStringText(std::string& out, std::string_view text, char quote) {
  // Most texts need no escape: they are appended whole. Otherwise the characters that need
  // none are appended a run at a time.
  static constexpr auto mayNeedEscape = [] {
    // Marks the bytes that may begin an escape; 0xE2 is the first byte of the UTF-8 forms of
    // U+2028 and U+2029, and the quote is tested apart because it differs per call.
    std::array<bool, 256> table{};
    for (const unsigned char c : {'\\', '\r', '\n', '<', '\xE2'}) table[c] = true;
    return table;
  }();
  std::size_t first = 0;
  while (first < text.size() && !mayNeedEscape[static_cast<unsigned char>(text[first])] && text[first] != quote) ++first;
  if (first == text.size()) {
    out += text;
    return;
  }
  std::size_t plain = 0;
  const auto escape = [&](std::size_t i, std::size_t length, std::string_view replacement) {
    out.append(text, plain, i - plain);
    out += replacement;
    plain = i + length;
  };
  // Scanning starts at the first byte that may need care; the run before it is copied by the first
  // escape or by the final append.
  for (std::size_t i = first; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\\') {
      escape(i, 1, "\\\\");
    } else if (c == quote) {
      escape(i, 0, "\\");  // the quote itself stays, behind its backslash
    } else if (c == '\r') {
      escape(i, 1, "\\r");
    } else if (c == '\n') {
      escape(i, 1, "\\n");
    } else if (c == '<' && i + 1 < text.size() && text[i + 1] == '/') {
      escape(i, 2, "<\\/");
      ++i;
    } else if (c == '\xE2' && i + 2 < text.size() && text[i + 1] == '\x80' &&
               (text[i + 2] == '\xA8' || text[i + 2] == '\xA9')) {
      // U+2028 and U+2029 end a line inside a script.
      escape(i, 3, text[i + 2] == '\xA8' ? "\\u2028" : "\\u2029");
      i += 2;
    }
  }
  out.append(text, plain, text.size() - plain);
}

void EmitHTMLToTextScript(TBuildState& build) {
  // The flag is set before the lines are added, so any later call for the same page adds nothing.
  if (build.Flags.HTMLToTextWritten) return;
  build.Flags.HTMLToTextWritten = true;
  // The browser parses the fragment in a detached div, and innerText yields its rendered text; the
  // empty last line separates the function from what follows.
  build.ScriptLines.AddLines({"function HTMLToText(h) {", "  var d = document.createElement(\"div\");",
                              "  d.innerHTML = h;", "  return d.innerText;", "}", ""});
}

}  // namespace zindora
