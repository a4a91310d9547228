#pragma once
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/components/rect_object.h"
#include "core/components/rect_text_object.h"
#include "core/components/text_alignment.h"
#include "core/generation/build_state.h"

namespace zindora {

class TWPlaceableRectTextObject;
class TWPosPageObject;

// The rules that every emitter applies in the same way: the positioned box, colour and number
// texts, font family and size, text decoration, word wrap and the display text.

// The lines of a component's main CSS rule, numbered in the order they appear. Each kind takes
// its own selection of them, always in this order.
enum class TRuleLine {
  Selector = 1,     // "#" + WName + " {"
  Position,         // "position:absolute;"
  Top,              // "top:" + WTop + "px;"
  Left,             // "left:" + WLeft + "px;"
  Width,            // "width:" + WWidth + "px;"
  Height,           // "height:" + WHeight + "px;"
  FontFamily,       // "font-family:" + the font family list + ";"
  FontSize,         // "font-size:" + WFontSize + unit + ";"
  BackgroundColor,  // "background-color:#" + WBackgroundColor + ";"
  TextAlign,        // "text-align:" + WHAlign + ";"
  WordWrap,         // "white-space:normal;" or "white-space:nowrap;"
  Color,            // "color:#" + WTextColor + ";"
  FontWeight,       // "font-weight:bold;" or "font-weight:normal;"
  FontStyle,        // "font-style:italic;" or "font-style:normal;"
  TextDecoration,   // underline, line-through, both or none
  Close,            // "}"
  Empty,            // ""
};

// One line of the main rule of `c`; nothing when `c` lacks the fields the line needs (a box
// line of an object without size, a text line of an object without text). `wordWrap` is the
// kind's own word-wrap flag, used by the word-wrap line only.
std::optional<std::string> MainRuleLine(const TWPosPageObject& c, TRuleLine line, bool wordWrap = false);

// A component looked at as a rectangle and as a text object (none where it is not one), as
// the lines of its rule need it.
struct TRuleObject {
  const TWPosPageObject& Object;
  const TWRectObject* Rect;
  const TWPlaceableRectTextObject* Text;
};

// The component as a TRuleObject: known from its type where the type tells, looked up only
// where it does not (a lookup walks the component's class chain, and a page has thousands of
// rules).
template <class T>
TRuleObject RuleObject(const T& c) {
  const TWRectObject* rect = nullptr;
  if constexpr (std::is_base_of_v<TWRectObject, T>)
    rect = &c;
  else
    rect = dynamic_cast<const TWRectObject*>(&c);
  const TWPlaceableRectTextObject* text = nullptr;
  if constexpr (std::is_base_of_v<TWPlaceableRectTextObject, T>)
    text = &c;
  else
    text = dynamic_cast<const TWPlaceableRectTextObject*>(&c);
  return {c, rect, text};
}

// Appends the lines `from` to `to` (both included) of the main rule of `c`.
void AppendMainRule(TLineBuffer& css, const TRuleObject& c, TRuleLine from, TRuleLine to, bool wordWrap = false);
template <class T>
void AppendMainRule(TLineBuffer& css, const T& c, TRuleLine from, TRuleLine to, bool wordWrap = false) {
  AppendMainRule(css, RuleObject(c), from, to, wordWrap);
}
// Appends the given lines of the main rule of `c`, in the order given.
void AppendMainRuleLines(TLineBuffer& css, const TRuleObject& c, std::initializer_list<TRuleLine> lines,
                         bool wordWrap = false);
template <class T>
void AppendMainRuleLines(TLineBuffer& css, const T& c, std::initializer_list<TRuleLine> lines, bool wordWrap = false) {
  AppendMainRuleLines(css, RuleObject(c), lines, wordWrap);
}

// "left", "right", "center" by the alignment ("left" for a value outside the enumeration).
const char* TextAlignWord(TAlignment align);
// "top", "middle", "bottom" by the layout ("top" for a value outside the enumeration).
const char* VerticalAlignWord(TTextLayout layout);

// The entries of the font list joined by ", ", an entry with a blank in apostrophes:
// ("Arial", "Times New Roman", "sans-serif") gives "Arial, 'Times New Roman', sans-serif".
std::string CssFontFamily(const std::vector<std::string>& fontList);

// The font shorthand of canvas scripts: "italic " when cursive, "bold " when bold, the font
// size with its unit, a blank and the font family list: "bold 12px Arial".
std::string GetWebFontShortNotation(const TWPlaceableRectTextObject& c);

// Every pair of blanks, left to right and without overlap, becomes " &nbsp;": three blanks
// give " &nbsp; ", four " &nbsp; &nbsp;".
std::string ReplaceBlankPairs(std::string_view text);
// Every line break (CR LF, or a lone CR or LF) becomes "<br>".
std::string LineBreaksToHtml(std::string_view text);
// The display text of a text-bearing component: masked when `mask`, then blank pairs and line
// breaks converted.
std::string DisplayText(std::string_view text, bool mask);
// The same, appended to `out`.
void AppendDisplayText(std::string& out, std::string_view text, bool mask);
// A table cell's text appended to `out`: masked when `mask`, line breaks as "<br>" (blanks kept).
void AppendCellText(std::string& out, std::string_view text, bool mask);

// The text as it may stand inside a script string literal delimited by `quote` (" or '):
// backslash, the quote, line breaks and the line and paragraph separators are escaped, and "</"
// becomes "<\/" so that the text cannot end an inline script. Plain texts come out unchanged.
std::string ScriptStringText(std::string_view text, char quote = '"');
// The same, appended to `out`.
void AppendScriptStringText(std::string& out, std::string_view text, char quote = '"');

// Appends to ScriptLines the browser function HTMLToText, which turns an HTML fragment into
// plain text; once per page (it sets the page flag and does nothing while the flag is set).
void EmitHTMLToTextScript(TBuildState& build);

}  // namespace zindora
