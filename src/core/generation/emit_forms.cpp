#include "core/generation/emit_forms.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "core/base/html_mask.h"
#include "core/base/text_file.h"
#include "core/components/button.h"
#include "core/components/check_box.h"
#include "core/components/edit.h"
#include "core/components/form.h"
#include "core/components/list_box.h"
#include "core/components/memo.h"
#include "core/components/radio_group.h"
#include "core/generation/emit_dispatch.h"
#include "core/generation/line_text.h"
#include "core/generation/style_rules.h"

namespace zindora {

namespace {

// The main rule of a form control: everything but the word-wrap line.
void AppendControlRule(TLines& css, const TWPlaceableRectTextObject& control) {
  AppendMainRule(css, control, TRuleLine::Selector, TRuleLine::TextAlign);
  AppendMainRule(css, control, TRuleLine::Color, TRuleLine::Empty);
}

std::string Masked(const TWPlaceableRectTextObject& control, const std::string& text) {
  return control.WMaskHTML ? MaskHTMLText(text) : text;
}

void EmitCheckable(TWCheckableObject& box, const char* inputType, TBuildState& build) {
  TLines& html = build.HtmlLines;
  html.push_back(JoinText({"<div id=\"", box.WName, "\">"}));
  if (box.WTextPosition == TLeftRight::left) html.push_back(Masked(box, box.WText));
  html.push_back(JoinText({"<input type=\"", inputType, "\" name=\"", box.WGroup, "\" value=\"", box.WValue, "\"",
                           box.WChecked ? " checked" : "", box.WDisabled ? " disabled" : "", ">"}));
  if (box.WTextPosition == TLeftRight::right) html.push_back(Masked(box, box.WText));
  html.push_back("</div>");
  AppendControlRule(build.ComponentCssLines, box);
}

}  // namespace

void AppendTextAsLines(TLines& lines, const std::string& text, std::size_t firstUnchecked) {
  // Joining with line breaks and splitting again changes only the lines that hold a line break
  // themselves; every line break ends a line.
  // The library's character search tests many characters at once; a page's lines before its
  // first memo are many, and most hold no break.
  const auto hasBreak = [](const std::string& line) {
    return std::memchr(line.data(), '\n', line.size()) || std::memchr(line.data(), '\r', line.size());
  };
  const auto firstBroken =
      std::find_if(lines.begin() + static_cast<std::ptrdiff_t>(std::min(firstUnchecked, lines.size())), lines.end(), hasBreak);
  if (firstBroken != lines.end()) {
    // The lines before the first one with a break stay where they are.
    TLines rest;
    rest.reserve(static_cast<std::size_t>(lines.end() - firstBroken));
    for (auto line = firstBroken; line != lines.end(); ++line) {
      if (!hasBreak(*line)) {
        rest.push_back(std::move(*line));
        continue;
      }
      std::vector<std::string> parts = SplitTextLines(*line + "\r\n");
      rest.insert(rest.end(), std::make_move_iterator(parts.begin()), std::make_move_iterator(parts.end()));
    }
    lines.erase(firstBroken, lines.end());
    lines.insert(lines.end(), std::make_move_iterator(rest.begin()), std::make_move_iterator(rest.end()));
  }
  std::vector<std::string> added = SplitTextLines(text);
  lines.insert(lines.end(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
}

void EmitFormOpen(TWObject& component, TBuildState& build) {
  auto* form = dynamic_cast<TWForm*>(&component);
  if (!form) return;
  build.HtmlLines.push_back(JoinText({"<div id=\"", form->WName, "\">"}));
  build.HtmlLines.push_back(JoinText({"<form action=\"", form->WReceiver, "\" method=\"",
                                      form->WMethod == TFormMethods::post ? "post" : "get", "\">"}));
  TLines& css = build.ComponentCssLines;
  AppendMainRule(css, *form, TRuleLine::Selector, TRuleLine::Height);
  AppendMainRule(css, *form, TRuleLine::BackgroundColor, TRuleLine::BackgroundColor);
  AppendMainRule(css, *form, TRuleLine::Close, TRuleLine::Empty);
}

void EmitFormClose(TWObject& component, TBuildState& build) {
  if (!dynamic_cast<TWForm*>(&component)) return;
  build.HtmlLines.push_back("</form>");
  build.HtmlLines.push_back("</div>");
}

void EmitForm(TWObject& component, TBuildState& build) {
  if (!dynamic_cast<TWForm*>(&component)) return;
  EmitFormOpen(component, build);
  build.HtmlLines.emplace_back();
  EmitComponents(component, build);
  EmitFormClose(component, build);
}

void EmitEdit(TWObject& component, TBuildState& build) {
  auto* edit = dynamic_cast<TWEdit*>(&component);
  if (!edit) return;
  std::string input = JoinText({"<input name=\"", edit->WName, "\"",
                                edit->WPassword ? " type = \"password\"" : " type = \"text\"", " size=\"",
                                TIntText(edit->WLength), "\" maxlength=\"", TIntText(edit->WMaxLength), "\""});
  if (!edit->WText.empty()) {
    input += " value=\"";
    input += edit->WMaskHTML ? MaskAmpersands(edit->WText) : edit->WText;
    input += '"';
  }
  input += '>';
  build.HtmlLines.push_back(JoinText({"<div id=\"", edit->WName, "\">"}));
  build.HtmlLines.push_back(std::move(input));
  build.HtmlLines.push_back("</div>");
  AppendControlRule(build.ComponentCssLines, *edit);
}

void EmitMemo(TWObject& component, TBuildState& build) {
  auto* memo = dynamic_cast<TWMemo*>(&component);
  if (!memo) return;
  const char* wrap = memo->WWrapMode == TWrapMode::hard ? "\"hard\"" : memo->WWrapMode == TWrapMode::off ? "\"off\"" : "\"soft\"";
  const char* mode = memo->WEditMode == TEditMode::readonly ? " readonly" : memo->WEditMode == TEditMode::disabled ? " disabled" : "";
  build.HtmlLines.push_back(JoinText({"<textarea id=\"", memo->WName, "\" name=\"", memo->WName, "\" cols=\"",
                                      TIntText(memo->WCols), "\" rows=\"", TIntText(memo->WRows), "\" maxlength=\"",
                                      TIntText(memo->WMaxLength), "\" wrap=", wrap, mode, ">"}));
  AppendTextAsLines(build.HtmlLines, memo->WMaskHTML ? MaskAmpersands(memo->WText) : memo->WText,
                    build.HtmlLinesWithoutBreaks);
  build.HtmlLinesWithoutBreaks = build.HtmlLines.size();
  build.HtmlLines.push_back("</textarea>");
  AppendControlRule(build.ComponentCssLines, *memo);
}

void EmitCheckBox(TWObject& component, TBuildState& build) {
  if (auto* box = dynamic_cast<TWCheckableObject*>(&component)) EmitCheckable(*box, "checkbox", build);
}

void EmitRadioButton(TWObject& component, TBuildState& build) {
  if (auto* box = dynamic_cast<TWCheckableObject*>(&component)) EmitCheckable(*box, "radio", build);
}

void EmitRadioGroup(TWObject& component, TBuildState& build) {
  auto* group = dynamic_cast<TWRadioGroup*>(&component);
  if (!group) return;
  TLines& html = build.HtmlLines;
  html.push_back(JoinText({"<table id=\"", group->WName, "\">"}));
  html.push_back("<tbody>");
  for (const TWRadioGroupItem& item : group->WItems) {
    html.push_back("<tr><td>");
    if (group->WTextPosition == TLeftRight::left) html.push_back(Masked(*group, item.WText));
    html.push_back(JoinText({"<input type=\"radio\" name=\"", group->WGroup, "\" value=\"", item.WValue, "\"",
                             item.WSelected ? " checked" : "", item.WDisabled ? " disabled" : "", ">"}));
    if (group->WTextPosition == TLeftRight::right) html.push_back(Masked(*group, item.WText));
    html.push_back("</td></tr>");
  }
  html.push_back("</tbody>");
  html.push_back("</table>");
  AppendControlRule(build.ComponentCssLines, *group);
}

void EmitListBox(TWObject& component, TBuildState& build) {
  auto* list = dynamic_cast<TWListBox*>(&component);
  if (!list) return;
  TLines& html = build.HtmlLines;
  html.push_back(JoinText({"<select id=\"", list->WName, "\" name=\"", list->WName, "\" size=\"", TIntText(list->WSize), "\"",
                           list->WMultiSelect ? " multiple" : "", ">"}));
  bool groupOpen = false;
  for (const TWListBoxItem* item : list->WItems) {
    if (!item) continue;
    if (item->WCaption) {
      if (groupOpen) html.push_back("</optgroup>");
      html.push_back(JoinText({"<optgroup label=\"", item->WText, "\">"}));
      groupOpen = true;
      continue;
    }
    const bool value = item->WValue != item->WText;
    html.push_back(JoinText({"<option", value ? " value=\"" : "", value ? std::string_view(item->WValue) : "",
                             value ? "\"" : "", item->WSelected ? " selected" : "", ">", item->WText, "</option>"}));
  }
  if (groupOpen) html.push_back("</optgroup>");
  html.push_back("</select>");
  AppendControlRule(build.ComponentCssLines, *list);
}

void EmitButton(TWObject& component, TBuildState& build) {
  auto* button = dynamic_cast<TWButton*>(&component);
  if (!button) return;
  build.HtmlLines.push_back(JoinText({"<button id=\"", button->WName, "\" name=\"", button->WName, "\"",
                                      button->WButtonType == TSendButtonType::reset ? " type=\"reset\"" : " type=\"submit\"",
                                      " value=\"", button->WValue, "\"", button->WDisabled ? " disabled" : "", ">"}));
  build.HtmlLines.push_back(Masked(*button, button->WText));
  build.HtmlLines.push_back("</button>");
  AppendControlRule(build.ComponentCssLines, *button);
}

}  // namespace zindora
