/*
 * Emits the form and its controls. Each emitter checks the component's class with dynamic_cast and
 * returns without output on a mismatch. Otherwise it appends its elements to HtmlLines and its
 * rule to ComponentCssLines. EmitForm wraps the form's own components, emitted through
 * EmitComponents, in its opening and closing. EmitMemo alone may split lines: it moves BodyLine by
 * the lines that splitting adds and advances HtmlLinesWithoutBreaks, so the next split skips lines
 * already known to be clean.
 */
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
void AppendControlRule(TLineBuffer& css, const TWPlaceableRectTextObject& control) {
  AppendMainRule(css, control, TRuleLine::Selector, TRuleLine::TextAlign);
  // The second range resumes after the line skipped between TextAlign and Color.
  AppendMainRule(css, control, TRuleLine::Color, TRuleLine::Empty);
}

// The text as one line, masked when the control masks its texts.
void AddMasked(TLineBuffer& html, const TWPlaceableRectTextObject& control, const std::string& text) {
  if (control.WMaskHTML)
    html.Add(MaskHTMLText(text));
  else
    html.Add(text);
}

// The name attribute is the box's group, so boxes of one group submit under one name. For radio
// inputs the browser lets only one of them be checked.
void EmitCheckable(TWCheckableObject& box, const char* inputType, TBuildState& build) {
  TLineBuffer& html = build.HtmlLines;
  html.Add("<div id=\"", box.WName, "\">");
  // The text goes before or after the input as WTextPosition says.
  if (box.WTextPosition == TLeftRight::left) AddMasked(html, box, box.WText);
  html.Add("<input type=\"", inputType, "\" name=\"", box.WGroup, "\" value=\"", box.WValue, "\"",
           box.WChecked ? " checked" : "", box.WDisabled ? " disabled" : "", ">");
  if (box.WTextPosition == TLeftRight::right) AddMasked(html, box, box.WText);
  html.Add("</div>");
  AppendControlRule(build.ComponentCssLines, box);
}

}  // namespace

std::size_t AppendTextAsLines(TLineBuffer& lines, const std::string& text, std::size_t firstUnchecked,
                              std::size_t follow) {
  // Joining with line breaks and splitting again changes only the lines that hold a line break
  // themselves; every line break ends a line.
  follow = lines.SplitLineBreaks(firstUnchecked, follow);
  lines.AddText(text);
  return follow;
}

void EmitFormOpen(TWObject& component, TBuildState& build) {
  auto* form = dynamic_cast<TWForm*>(&component);
  if (!form) return;
  build.HtmlLines.Add("<div id=\"", form->WName, "\">");
  build.HtmlLines.Add("<form action=\"", form->WReceiver, "\" method=\"",
                      form->WMethod == TFormMethods::post ? "post" : "get", "\">");
  TLineBuffer& css = build.ComponentCssLines;
  // The box lines come first, then the background colour alone, then the closing brace and an
  // empty line.
  AppendMainRule(css, *form, TRuleLine::Selector, TRuleLine::Height);
  AppendMainRule(css, *form, TRuleLine::BackgroundColor, TRuleLine::BackgroundColor);
  AppendMainRule(css, *form, TRuleLine::Close, TRuleLine::Empty);
}

void EmitFormClose(TWObject& component, TBuildState& build) {
  if (!dynamic_cast<TWForm*>(&component)) return;
  build.HtmlLines.Add("</form>");
  build.HtmlLines.Add("</div>");
}

void EmitForm(TWObject& component, TBuildState& build) {
  if (!dynamic_cast<TWForm*>(&component)) return;
  EmitFormOpen(component, build);
  // An empty line separates the opening from the first component, just as EmitComponent adds one
  // after each component.
  build.HtmlLines.Add();
  EmitComponents(component, build);
  EmitFormClose(component, build);
}

void EmitEdit(TWObject& component, TBuildState& build) {
  auto* edit = dynamic_cast<TWEdit*>(&component);
  if (!edit) return;
  TLineBuffer& html = build.HtmlLines;
  html.Add("<div id=\"", edit->WName, "\">");
  // The line is built in place because the value attribute is optional.
  std::string& input = html.StartLine();
  AppendText(input, "<input name=\"", edit->WName, "\"", edit->WPassword ? " type = \"password\"" : " type = \"text\"",
             " size=\"", TIntText(edit->WLength), "\" maxlength=\"", TIntText(edit->WMaxLength), "\"");
  // An empty text writes no value attribute. Only ampersands are masked here, not the full HTML
  // mask.
  if (!edit->WText.empty()) {
    input += " value=\"";
    input += edit->WMaskHTML ? MaskAmpersands(edit->WText) : edit->WText;
    input += '"';
  }
  input += '>';
  html.EndLine();
  html.Add("</div>");
  AppendControlRule(build.ComponentCssLines, *edit);
}

void EmitMemo(TWObject& component, TBuildState& build) {
  auto* memo = dynamic_cast<TWMemo*>(&component);
  if (!memo) return;
  // Any wrap mode other than hard or off gives soft.
  const char* wrap = memo->WWrapMode == TWrapMode::hard ? "\"hard\"" : memo->WWrapMode == TWrapMode::off ? "\"off\"" : "\"soft\"";
  const char* mode = memo->WEditMode == TEditMode::readonly ? " readonly" : memo->WEditMode == TEditMode::disabled ? " disabled" : "";
  build.HtmlLines.Add("<textarea id=\"", memo->WName, "\" name=\"", memo->WName, "\" cols=\"",
                      TIntText(memo->WCols), "\" rows=\"", TIntText(memo->WRows), "\" maxlength=\"",
                      TIntText(memo->WMaxLength), "\" wrap=", wrap, mode, ">");
  // A head text with a line break becomes several lines here: the body line moves down with it.
  build.BodyLine = AppendTextAsLines(build.HtmlLines, memo->WMaskHTML ? MaskAmpersands(memo->WText) : memo->WText,
                                     build.HtmlLinesWithoutBreaks, build.BodyLine);
  // After the split no line so far holds a break, so later splits may start here.
  build.HtmlLinesWithoutBreaks = build.HtmlLines.Count();
  build.HtmlLines.Add("</textarea>");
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
  TLineBuffer& html = build.HtmlLines;
  html.Add("<table id=\"", group->WName, "\">");
  html.Add("<tbody>");
  for (const TWRadioGroupItem& item : group->WItems) {
    html.Add("<tr><td>");
    if (group->WTextPosition == TLeftRight::left) AddMasked(html, *group, item.WText);
    html.Add("<input type=\"radio\" name=\"", group->WGroup, "\" value=\"", item.WValue, "\"",
             item.WSelected ? " checked" : "", item.WDisabled ? " disabled" : "", ">");
    if (group->WTextPosition == TLeftRight::right) AddMasked(html, *group, item.WText);
    html.Add("</td></tr>");
  }
  html.Add("</tbody>");
  html.Add("</table>");
  AppendControlRule(build.ComponentCssLines, *group);
}

void EmitListBox(TWObject& component, TBuildState& build) {
  auto* list = dynamic_cast<TWListBox*>(&component);
  if (!list) return;
  TLineBuffer& html = build.HtmlLines;
  html.Add("<select id=\"", list->WName, "\" name=\"", list->WName, "\" size=\"", TIntText(list->WSize), "\"",
           list->WMultiSelect ? " multiple" : "", ">");
  // Items before the first caption stay outside any optgroup.
  bool groupOpen = false;
  for (const TWListBoxItem* item : list->WItems) {
    if (!item) continue;
    if (item->WCaption) {
      // A caption closes the open group before opening its own.
      if (groupOpen) html.Add("</optgroup>");
      html.Add("<optgroup label=\"", item->WText, "\">");
      groupOpen = true;
      continue;
    }
    // The value attribute is written only when it differs from the text, since the browser submits
    // the text when an option has no value.
    const bool value = item->WValue != item->WText;
    html.Add("<option", value ? " value=\"" : "", value ? std::string_view(item->WValue) : "",
             value ? "\"" : "", item->WSelected ? " selected" : "", ">", item->WText, "</option>");
  }
  if (groupOpen) html.Add("</optgroup>");
  html.Add("</select>");
  AppendControlRule(build.ComponentCssLines, *list);
}

void EmitButton(TWObject& component, TBuildState& build) {
  auto* button = dynamic_cast<TWButton*>(&component);
  if (!button) return;
  // Every button type but reset becomes submit.
  build.HtmlLines.Add("<button id=\"", button->WName, "\" name=\"", button->WName, "\"",
                      button->WButtonType == TSendButtonType::reset ? " type=\"reset\"" : " type=\"submit\"",
                      " value=\"", button->WValue, "\"", button->WDisabled ? " disabled" : "", ">");
  AddMasked(build.HtmlLines, *button, button->WText);
  build.HtmlLines.Add("</button>");
  AppendControlRule(build.ComponentCssLines, *button);
}

}  // namespace zindora
