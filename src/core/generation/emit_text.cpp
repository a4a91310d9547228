/*
 * Writes the HTML and CSS of three text components: a label, an old RTF text area and a new
 * rich-text area, each into HtmlLines and ComponentCssLines. The text areas keep their converted
 * HTML in BuiltHtml under a key made of their inputs, so an unchanged area reuses it on a later
 * build. A new area whose export holds pictures is never kept and is exported again into its
 * picture folder. Text2HtmlForPage adapts the exported document to sit inside a page.
 */
#include "core/generation/emit_text.h"

#include "core/base/color.h"
#include "core/base/css_number.h"
#include "core/base/size_unit.h"
#include "core/base/text_file.h"
#include "core/components/label.h"
#include "core/components/text.h"
#include "core/components/text2.h"
#include "core/generation/rtf_to_html.h"
#include "core/generation/site_files.h"
#include "core/generation/line_text.h"
#include "core/generation/style_rules.h"
#include "core/model/html_window.h"
#include "core/richtext/rich_text_html.h"
#include "core/richtext/rte_format.h"

namespace zindora {

namespace {

// Builds a new string instead of replacing in place, so a replacement that itself contains `from`
// is never scanned again.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  if (from.empty()) return;
  std::string result;
  result.reserve(text.size());
  std::size_t pos = 0;
  while (true) {
    const std::size_t found = text.find(from, pos);
    if (found == std::string::npos) break;
    result.append(text, pos, found - pos);
    result += to;
    pos = found + from.size();
  }
  result.append(text, pos, std::string::npos);
  text = std::move(result);
}

// The rich text of an area as its document: empty for an area never edited or a side file that
// is no document (the page still gets the area's div).
TRichTextDocument AreaDocument(const TWText2& area) {
  if (auto document = ReadRteDocument(area.RTFText)) return std::move(*document);
  return {};
}

// The decorations combine into one value; with both set the style ends in
// "text-decoration:underline line-through".
std::string BodyStyle(const TWText2& area) {
  std::string style = "font-family:" + CssFontFamily(area.WFontList) + "; font-size:" +
                      CssNumber(area.WFontSize) + SizeUnitCssText(area.WFontUnit);
  if (area.WUnderline && area.WStrikeThrough)
    style += "; text-decoration:underline line-through";
  else if (area.WUnderline)
    style += "; text-decoration:underline";
  else if (area.WStrikeThrough)
    style += "; text-decoration:line-through";
  return style;
}

}  // namespace

void EmitLabel(TWObject& component, TBuildState& build) {
  auto* label = dynamic_cast<TWLabel*>(&component);
  if (!label) return;
  // Any non-empty address makes a link, and it is written into href as it stands.
  const bool link = !label->WLinkURL.empty();
  build.HtmlLines.Add("<div id=\"", label->WName, "\">");
  std::string& line = build.HtmlLines.StartLine();
  line += "<span>";
  if (link) {
    line += "<a href=\"";
    line += label->WLinkURL;
    line += "\">";
  }
  AppendDisplayText(line, label->WText, label->WMaskHTML);
  if (link) line += "</a>";
  line += "</span>";
  build.HtmlLines.EndLine();
  build.HtmlLines.Add("</div>");

  TLineBuffer& css = build.ComponentCssLines;
  AppendMainRule(css, *label, TRuleLine::Selector, TRuleLine::TextAlign);
  css.Add("display: table;");
  AppendMainRule(css, *label, TRuleLine::WordWrap, TRuleLine::Empty, label->WWordWrap);
  css.Add("#", label->WName, " span {");
  css.Add("display: table-cell;");
  css.Add("vertical-align: ", VerticalAlignWord(label->WVAlign), ";");
  css.Add("}");
  css.Add();
  // Only a linked label without underline gets this rule.
  if (link && !label->WUnderline) {
    css.Add("#", label->WName, " span a{");
    css.AddLines({"text-decoration:none;", "}", ""});
  }
}

void EmitText(TWObject& component, TBuildState& build) {
  auto* area = dynamic_cast<TWText*>(&component);
  if (!area) return;
  std::string_view rtf = area->RTFText;
  // A control that saves its text as a C string leaves the terminating NUL behind.
  if (!rtf.empty() && rtf.back() == '\0') rtf.remove_suffix(1);
  // Find and Keep use the same key of trimmed text and name, so a change to either converts the
  // text again.
  const std::string* kept = area->BuiltHtml.Find({rtf, area->WName});
  // On a miss, the value Keep returns is what goes into the page.
  build.HtmlLines.Add(kept ? *kept : area->BuiltHtml.Keep({rtf, area->WName}, RtfToHtml(rtf, area->WName)));
  // Two calls: the box rule from its selector down to its height, then its closing lines.
  AppendMainRule(build.ComponentCssLines, *area, TRuleLine::Selector, TRuleLine::Height);
  AppendMainRule(build.ComponentCssLines, *area, TRuleLine::Close, TRuleLine::Empty);
}

std::string Text2HtmlForPage(std::string html, const std::string& pageName, const std::string& componentName) {
  // With page "home" and component "T1", `<IMG src="image1` becomes `<IMG
  // src="images/textbox/home_T1/image1`.
  ReplaceAll(html, "<IMG src=\"image", "<IMG src=\"images/textbox/" + pageName + "_" + componentName + "/image");
  ReplaceAll(html, "<HTML>", "");
  ReplaceAll(html, "</HTML>", "");
  // Only the tag name is replaced, so whatever attributes the body tag carries stay on the div.
  ReplaceAll(html, "<BODY", "<div id=\"" + componentName + "\"");
  ReplaceAll(html, "</BODY>", "</div>");
  // A run of n blanks becomes n - 1 "&nbsp;" and one blank.
  std::size_t pos = 0;
  // Three blanks: the first becomes "&nbsp;", the search resumes after it and finds the last two,
  // whose first also becomes "&nbsp;", leaving "&nbsp;&nbsp; ".
  while ((pos = html.find("  ", pos)) != std::string::npos) {
    html.replace(pos, 1, "&nbsp;");
    pos += 6;
  }
  // Applies to the whole text, so no italic or bold style in it survives.
  ReplaceAll(html, "font-style:italic", "font-style:normal");
  ReplaceAll(html, "font-weight:bold", "font-weight:normal");
  return html;
}

void EmitText2(TWObject& component, TBuildState& build) {
  auto* area = dynamic_cast<TWText2*>(&component);
  if (!area) return;
  // An area without a page gets an empty page name, so its picture folder is "images\textbox\_"
  // followed by its name.
  const std::string pageName = area->WPage ? area->WPage->WName : std::string();
  TRichTextHtmlOptions options;
  options.BodyStyle = BodyStyle(*area);
  // The key also holds the body style and page name, so a change of font, size, decoration, page
  // or name converts the text again.
  if (const std::string* kept = area->BuiltHtml.Find({area->RTFText, options.BodyStyle, pageName, area->WName})) {
    build.HtmlLines.Add(*kept);
  } else {
    const TRichTextDocument document = AreaDocument(*area);
    // The picture folder is made only when the text holds pictures; only then is the text
    // exported again, to write them into it. Such an area is converted at every build, which
    // writes its pictures.
    std::string html = ExportRichTextHtml(document, options);
    // Detected by the same prefix that Text2HtmlForPage rewrites into the picture folder.
    const bool pictures = html.find("<IMG src=\"image") != std::string::npos;
    if (pictures) {
      options.PictureFolder = build.WebsitePath("images\\textbox\\" + pageName + "_" + area->WName);
      // When the folder cannot be made, the first export is used, its picture addresses still
      // rewritten.
      if (!CreateFolders(options.PictureFolder)) options.PictureFolder.clear();
      if (!options.PictureFolder.empty()) html = ExportRichTextHtml(document, options);
    }
    html = Text2HtmlForPage(std::move(html), pageName, area->WName);
    if (pictures) {
      // The kept HTML is dropped, not replaced, so no later build can reuse a text with pictures.
      area->BuiltHtml.Forget();
      build.HtmlLines.Add(html);
    } else {
      build.HtmlLines.Add(area->BuiltHtml.Keep({area->RTFText, options.BodyStyle, pageName, area->WName}, std::move(html)));
    }
  }

  TLineBuffer& css = build.ComponentCssLines;
  const std::string& n = area->WName;
  AppendMainRule(css, *area, TRuleLine::Selector, TRuleLine::Height);
  // Colours are written as "#" followed by the text TColorHtml gives.
  css.Add("color:#", TColorHtml(area->WTextColor), ";");
  css.Add("background-color:#", TColorHtml(area->WBackgroundColor), ";");
  css.AddLines({"}", ""});
  css.Add("#", n, " a {");
  // This rule only sets the underline; the state rules below only set the colour.
  css.AddLines({area->WLinkUnderline ? "text-decoration:underline;" : "text-decoration:none;", "}"});
  // The order link, visited, hover, focus, active matters: these rules have equal weight, so a
  // later one wins, and a visited link still takes the hover colour.
  for (const auto& [pseudo, color] : {std::pair<const char*, TColor>{" a:link {", area->WLinkColor},
                                      {" a:visited {", area->WVLinkColor},
                                      {" a:hover {", area->WHLinkColor},
                                      {" a:focus {", area->WFLinkColor},
                                      {" a:active {", area->WALinkColor}})
  {
    css.Add("#", n, pseudo);
    css.Add("color:#", TColorHtml(color), ";");
    css.Add("}");
  }
  // A blank line after the last state rule.
  css.Add();
}

}  // namespace zindora
