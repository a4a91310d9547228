/*
 * Turns a table component into HTML and CSS. EmitTable writes the table element into the page's
 * HTML lines, taking its rules and frame attributes from RulesWord and FrameWord, then one row of
 * cells per table row. It then hands the component CSS lines to AppendTableRules, which writes the
 * main rule under the component's selector and a second rule for its td cells.
 */
#include "core/generation/emit_table.h"

#include "core/base/html_mask.h"
#include "core/components/table.h"
#include "core/generation/line_text.h"
#include "core/generation/style_rules.h"

namespace zindora {

// Any value without its own case, the full grid included, gives "all".
const char* RulesWord(TGridLineRules rules) {
  switch (rules) {
    case TGridLineRules::norules: return "none";
    case TGridLineRules::rows: return "rows";
    case TGridLineRules::cols: return "cols";
    case TGridLineRules::groups: return "groups";
    default: return "all";
  }
}

// Any value without its own case gives "box".
const char* FrameWord(TBorderRules frame) {
  switch (frame) {
    case TBorderRules::above: return "above";
    case TBorderRules::below: return "below";
    case TBorderRules::hsides: return "hsides";
    case TBorderRules::vsides: return "vsides";
    case TBorderRules::lhs: return "lhs";
    case TBorderRules::rhs: return "rhs";
    case TBorderRules::void_: return "void";
    default: return "box";
  }
}

void AppendTableRules(TLineBuffer& css, const TWTable& table) {
  AppendMainRule(css, table, TRuleLine::Selector, TRuleLine::Left);
  // Width and height are written only when the table does not size itself.
  if (!table.WAutoSize) AppendMainRule(css, table, TRuleLine::Width, TRuleLine::Height);
  AppendMainRule(css, table, TRuleLine::FontFamily, TRuleLine::TextDecoration, table.WWordWrap);
  css.Add("border-width:", TIntText(table.WBorder), "px;");
  css.Add(table.WCaptionAlign == tlBottom ? "caption-side:bottom;" : "caption-side:top;");
  // A spacing of zero or below leaves out both the spacing and the separate collapse mode.
  if (table.WCellSpacing > 0) {
    css.Add("border-spacing:", TIntText(table.WCellSpacing), "px;");
    css.Add("border-collapse: separate;");
  }
  // Closes the main rule and leaves a blank line before the cell rule.
  css.AddLines({"}", ""});
  css.Add("#", table.WName, " td {");
  css.Add("vertical-align:", VerticalAlignWord(table.WVAlign), ";");
  css.Add("padding:", TIntText(table.WCellPadding), "px;");
  css.Add("}");
  css.Add();
}

void EmitTable(TWObject& component, TBuildState& build) {
  auto* table = dynamic_cast<TWTable*>(&component);
  if (!table) return;
  TLineBuffer& html = build.HtmlLines;
  html.Add("<table id=\"", table->WName, "\" rules=\"", RulesWord(table->WGridLineRules), "\" frame=\"",
           FrameWord(table->WBorderRules), "\">");
  if (!table->WCaption.empty()) html.Add("<caption>", table->WCaption, "</caption>");
  for (int row = 0; row < table->WRowCount; ++row) {
    html.Add("<tr>");
    for (int col = 0; col < table->WColCount; ++col) {
      // The content keeps its counts; a missing cell reads as empty all the same.
      const auto r = static_cast<std::size_t>(row);
      const auto c = static_cast<std::size_t>(col);
      // Both indexes are checked, so a 3-by-3 table whose content has only two rows writes its
      // third row as three empty cells.
      const std::string_view cell =
          r < table->WContent.size() && c < table->WContent[r].size() ? std::string_view(table->WContent[r][c]) : "";
      // The cell is built on one open line so that AppendCellText can append the text between the
      // tags, with the table's mask flag passed on.
      std::string& line = html.StartLine();
      line += "<td>";
      AppendCellText(line, cell, table->WMaskHTML);
      line += "</td>";
      html.EndLine();
    }
    html.Add("</tr>");
  }
  html.Add("</table>");
  AppendTableRules(build.ComponentCssLines, *table);
}

}  // namespace zindora
