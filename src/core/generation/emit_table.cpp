#include "core/generation/emit_table.h"

#include "core/base/html_mask.h"
#include "core/components/table.h"
#include "core/generation/style_rules.h"

namespace zindora {

const char* RulesWord(TGridLineRules rules) {
  switch (rules) {
    case TGridLineRules::norules: return "none";
    case TGridLineRules::rows: return "rows";
    case TGridLineRules::cols: return "cols";
    case TGridLineRules::groups: return "groups";
    default: return "all";
  }
}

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

void AppendTableRules(TLines& css, const TWTable& table) {
  AppendMainRule(css, table, TRuleLine::Selector, TRuleLine::Left);
  if (!table.WAutoSize) AppendMainRule(css, table, TRuleLine::Width, TRuleLine::Height);
  AppendMainRule(css, table, TRuleLine::FontFamily, TRuleLine::TextDecoration, table.WWordWrap);
  css.push_back("border-width:" + std::to_string(table.WBorder) + "px;");
  css.push_back(table.WCaptionAlign == TTextLayout::tlBottom ? "caption-side:bottom;" : "caption-side:top;");
  if (table.WCellSpacing > 0) {
    css.push_back("border-spacing:" + std::to_string(table.WCellSpacing) + "px;");
    css.push_back("border-collapse: separate;");
  }
  css.insert(css.end(), {"}", ""});
  css.insert(css.end(), {"#" + table.WName + " td {",
                         std::string("vertical-align:") + VerticalAlignWord(table.WVAlign) + ";",
                         "padding:" + std::to_string(table.WCellPadding) + "px;", "}", ""});
}

void EmitTable(TWObject& component, TBuildState& build) {
  auto* table = dynamic_cast<TWTable*>(&component);
  if (!table) return;
  TLines& html = build.HtmlLines;
  html.push_back("<table id=\"" + table->WName + "\" rules=\"" + RulesWord(table->WGridLineRules) + "\" frame=\"" +
                 FrameWord(table->WBorderRules) + "\">");
  if (!table->WCaption.empty()) html.push_back("<caption>" + table->WCaption + "</caption>");
  for (int row = 0; row < table->WRowCount; ++row) {
    html.push_back("<tr>");
    for (int col = 0; col < table->WColCount; ++col) {
      // The content keeps its counts; a missing cell reads as empty all the same.
      const auto r = static_cast<std::size_t>(row);
      const auto c = static_cast<std::size_t>(col);
      const std::string cell = r < table->WContent.size() && c < table->WContent[r].size() ? table->WContent[r][c] : "";
      html.push_back("<td>" + LineBreaksToHtml(table->WMaskHTML ? MaskHTMLText(cell) : cell) + "</td>");
    }
    html.push_back("</tr>");
  }
  html.push_back("</table>");
  AppendTableRules(build.ComponentCssLines, *table);
}

}  // namespace zindora
