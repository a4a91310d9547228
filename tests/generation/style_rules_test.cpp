// The rules every emitter shares and the dispatch by kind.
#include <gtest/gtest.h>

#include "core/components/label.h"
#include "core/components/line_chart.h"
#include "core/generation/emit_dispatch.h"
#include "core/generation/style_rules.h"
#include "generation_fixture.h"

namespace zindora::test {
namespace {

// CssFontFamily joins names with ", " and puts single quotes only around the name that contains a
// blank. An empty list gives an empty string, not a stray separator.
TEST(StyleRules, FontFamilyList) {
  EXPECT_EQ(CssFontFamily({"Arial", "Times New Roman", "sans-serif"}), "Arial, 'Times New Roman', sans-serif");
  EXPECT_EQ(CssFontFamily({}), "");
}

// The cases fix the rules. In a run of blanks, a plain blank and "&nbsp;" alternate, starting with
// the plain one: two blanks give " &nbsp;", four give " &nbsp; &nbsp;". CRLF, LF and a lone CR
// each become one "<br>", so "\r\r\n\n" gives three. Masking changes only <, > and &, never
// quotes. Masking runs before blanks are replaced, so a literal "&nbsp;" in the input shows as
// text.
TEST(StyleRules, DisplayTextMasksThenKeepsBlanksAndLineBreaks) {
  const struct {
    const char* Text;
    bool Mask;
    const char* Html;
  } cases[] = {
      {"a  b", true, "a &nbsp;b"},
      {"a   b", true, "a &nbsp; b"},
      {"a    b", true, "a &nbsp; &nbsp;b"},
      {"a<b & c>d \"q\" 'a'", true, "a&lt;b &amp; c&gt;d \"q\" 'a'"},
      {"a<b", false, "a<b"},
      {"x\r\ny\nz\rw", true, "x<br>y<br>z<br>w"},
      {"&nbsp;", true, "&amp;nbsp;"},
      {"a \r\n  b", true, "a <br> &nbsp;b"},
      {"\r\r\n\n", true, "<br><br><br>"},
      {"<  >", true, "&lt; &nbsp;&gt;"},
      {"<  >", false, "< &nbsp;>"},
      {"", true, ""},
      {"nur Text", true, "nur Text"},
      {"a\r", true, "a<br>"},
  };
  // The input text goes into the failure message so a failing row names its case.
  for (const auto& c : cases) EXPECT_EQ(DisplayText(c.Text, c.Mask), c.Html) << c.Text;
}

TEST(StyleRules, ScriptStringTextEscapesOnlyWhatBreaksTheLiteral) {
  const struct {
    const char* Text;
    char Quote;
    const char* Escaped;
  } cases[] = {
      {"Umsatz 2024 (in €)", '"', "Umsatz 2024 (in €)"},
      {"say \"hi\"", '"', "say \\\"hi\\\""},
      {"it's", '\'', "it\\'s"},
      {"it's \"x\"", '"', "it's \\\"x\\\""},
      {"a\\b", '"', "a\\\\b"},
      {"one\r\ntwo", '"', "one\\r\\ntwo"},
      {"</script><script>", '"', "<\\/script><script>"},
      {"a\xE2\x80\xA8" "b", '"', "a\\u2028b"},
      {"\"", '"', "\\\""},
      {"a<", '"', "a<"},
      {"<//", '"', "<\\//"},
      {"x\xE2\x80", '"', "x\xE2\x80"},
      {"", '"', ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ScriptStringText(c.Text, c.Quote), c.Escaped) << c.Text;
    // The appending form must leave the existing prefix untouched and add exactly what the
    // returning form gives.
    std::string line = "f(\"";
    AppendScriptStringText(line, c.Text, c.Quote);
    EXPECT_EQ(line, std::string("f(\"") + c.Escaped) << c.Text;
  }
}

class StyleRuleLines : public GenerationTest {};

TEST_F(StyleRuleLines, MainRuleLinesOfATextField) {
  auto& label = Place<TWLabel>("L");
  label.WFontSize = 10.5;
  label.WFontUnit = TSizeUnit::pt;
  label.WBackgroundColor = 0x00336699;
  const auto line = [&](TRuleLine l, bool wrap = false) { return MainRuleLine(label, l, wrap).value_or("<none>"); };
  EXPECT_EQ(line(TRuleLine::FontSize), "font-size:10.5pt;");
  EXPECT_EQ(line(TRuleLine::BackgroundColor), "background-color:#996633;");
  EXPECT_EQ(line(TRuleLine::WordWrap, true), "white-space:normal;");
  EXPECT_EQ(line(TRuleLine::WordWrap, false), "white-space:nowrap;");
  label.WFontSize = 12;
  label.WFontUnit = TSizeUnit::percent;
  EXPECT_EQ(line(TRuleLine::FontSize), "font-size:12%;");

  // All four combinations are checked. With both flags off the line is still written, with "none".
  const struct {
    bool Underline, StrikeThrough;
    const char* Line;
  } decorations[] = {{true, true, "text-decoration:underline line-through;"},
                     {true, false, "text-decoration:underline;"},
                     {false, true, "text-decoration:line-through;"},
                     {false, false, "text-decoration:none;"}};
  for (const auto& d : decorations) {
    label.WUnderline = d.Underline;
    label.WStrikeThrough = d.StrikeThrough;
    EXPECT_EQ(line(TRuleLine::TextDecoration), d.Line);
  }
  // An alignment outside the pick list reads as left.
  label.WHAlign = static_cast<TAlignment>(-1);
  EXPECT_EQ(line(TRuleLine::TextAlign), "text-align:left;");
}

// The shorthand follows the order style, weight, size with unit, family. A fresh label gives 12px
// Arial, and "italic" appears only once WCursive is set.
TEST_F(StyleRuleLines, FontShorthand) {
  auto& label = Place<TWLabel>("L");
  label.WBold = true;
  EXPECT_EQ(GetWebFontShortNotation(label), "bold 12px Arial");
  label.WCursive = true;
  label.WFontList = {"Times New Roman", "serif"};
  label.WFontSize = 10.5;
  label.WFontUnit = TSizeUnit::pt;
  EXPECT_EQ(GetWebFontShortNotation(label), "italic bold 10.5pt 'Times New Roman', serif");
}

// A second call on the same page adds nothing. After StartPage begins the page again, one more
// call leaves exactly six lines: the five of the function and a blank.
TEST_F(StyleRuleLines, HtmlToTextScriptOncePerPage) {
  Build.StartPage(*Page);
  EmitHTMLToTextScript(Build);
  EmitHTMLToTextScript(Build);
  EXPECT_EQ(Build.ScriptLines, (TLineBuffer{"function HTMLToText(h) {", "  var d = document.createElement(\"div\");",
                                       "  d.innerHTML = h;", "  return d.innerText;", "}", ""}));
  Build.StartPage(*Page);
  EmitHTMLToTextScript(Build);
  EXPECT_EQ(Build.ScriptLines.Count(), 6u);
}

// Only the label produces markup. The two blank lines match one empty line after each of the two
// placed components. The label's CSS block opens with its id selector.
TEST_F(StyleRuleLines, EveryComponentIsFollowedByOneEmptyLine) {
  Place<TWLineChart>("Linie");
  Place<TWLabel>("L");
  Build.StartPage(*Page);
  EmitComponents(*Page, Build);
  EXPECT_EQ(Build.HtmlLines, (TLineBuffer{"", "<div id=\"L\">", "<span>Text</span>", "</div>", ""}));
  EXPECT_EQ(Build.ComponentCssLines[0], "#L {");
}

// The null group covers kinds without HTML of their own, and an ordinal outside the enumeration
// (99) also gives null. WebObjectClassName labels the failing kind.
TEST(EmitterTable, KindsWithoutHtmlHaveNoEmitter) {
  for (const TWebObjectType kind : {wotPage, wotTemplate, wotLineChart, wotPieChart, wotComboBox, wotMenuStructure,
                                    wotDatabase, wotDataMenuStructure, wotListBoxItem})
    EXPECT_EQ(EmitterFor(kind), nullptr) << WebObjectClassName(kind);
  for (const TWebObjectType kind : {wotImage, wotText, wotText2, wotLabel, wotTable, wotForm, wotEdit, wotMemo,
                                    wotCheckBox, wotRadioButton, wotRadioGroup, wotListBox, wotButton})
    EXPECT_NE(EmitterFor(kind), nullptr) << WebObjectClassName(kind);
  EXPECT_EQ(EmitterFor(static_cast<TWebObjectType>(99)), nullptr);
}

}  // namespace
}  // namespace zindora::test
