/*
 * Writes the data-bound views of a page (label, memo, list box, radio group, bar chart, menu
 * entry). A view is written only when BoundView finds it of the right type and its source's
 * database has a folder. Each view gets its HTML element and style rule, then a dataViewList
 * declaration in the script head: Declare writes the shared keys, and the kind-specific keys
 * follow. AfterDeclaration writes the kind's fill function and the chained filter functions, each
 * once per page through the TPageFlags in the build state. It then adds the view's fill call to
 * LastCallbackLines. At run time the fill functions read dataSourceList, filled by the data source
 * answers, and dataViewList, written here.
 */
#include "core/generation/emit_data_views.h"

#include <cstdlib>
#include <string_view>

#include "core/components/chart_layout.h"
#include "core/data/data_bar_chart.h"
#include "core/data/data_label.h"
#include "core/data/data_list_box.h"
#include "core/data/data_memo.h"
#include "core/data/data_menu_item.h"
#include "core/data/data_radio_group.h"
#include "core/data/data_source.h"
#include "core/data/database.h"
#include "core/model/project_info.h"
#include "core/ports/metrics_port.h"
#include "core/generation/data_bar_chart_script.h"
#include "core/generation/data_view_script.h"
#include "core/base/css_number.h"
#include "core/generation/line_text.h"
#include "core/generation/style_rules.h"

namespace zindora {

namespace {

// Any kind not listed, such as the data table, gets "DataTable". The word is used both for
// DataViewType and in NextDataObjectList.
const char* KindWord(TWebObjectType kind) {
  switch (kind) {
    case wotDataLabel: return "DataLabel";
    case wotDataMemo: return "DataMemo";
    case wotDataListBox: return "DataListBox";
    case wotDataRadioGroup: return "DataRadioGroup";
    case wotDataBarChart: return "DataBarChart";
    case wotDataMenuItem: return "DataMenuItem";
    default: return "DataTable";
  }
}

// Each link from view to path is checked for null before it is followed.
bool Emits(const TWDataView* b) {
  return b && b->WDataSource && b->WDataSource->WDatabase && !b->WDataSource->WDatabase->WPath.empty();
}

std::string Quoted(const std::string& text) { return "\"" + ScriptStringText(text) + "\""; }
const char* Bool(bool value) { return value ? "true" : "false"; }

// A number text as the script reads it; anything else as a quoted text.
std::string NumberOrQuoted(const std::string& text) {
  char* end = nullptr;
  if (!text.empty()) std::strtod(text.c_str(), &end);
  const bool number = !text.empty() && end && *end == '\0' && text.find_first_of("xXnN") == std::string::npos;
  return number ? text : Quoted(text);
}

// Writes one view's keys into ScriptHeadLines. The constructor writes the object line first, so
// every key follows it. It holds a reference to the build's buffer, so it must not outlive the
// build.
class TDeclaration {
public:
  TDeclaration(TBuildState& build, const std::string& name) : Lines(build.ScriptHeadLines), N(ScriptStringText(name)) {
    Lines.Add("dataViewList[\"" + N + "\"] = new Object();");
  }
  // Neither key nor value is escaped here: callers pass a script value that is already quoted or
  // literal.
  void Key(const std::string& key, const std::string& value) {
    Lines.Add("dataViewList[\"" + N + "\"][\"" + key + "\"] = " + value + ";");
  }
  void Raw(const std::string& line) { Lines.Add(line); }
  const std::string& Name() const { return N; }

private:
  TLineBuffer& Lines;
  std::string N;
};

// Algorithm 4 and the keys every view shares.
TDeclaration Declare(TWPosPageObject& view, const TWDataView& b, TBuildState& build, bool maskHTML) {
  // FirstDataViewEmitted is set only after the declaration, by AfterDeclaration or
  // EmitDataMenuItem. The two insertions at 0 leave the dataViewList declaration first and
  // afterLoad second.
  if (!build.Flags.FirstDataViewEmitted) {
    build.ScriptHeadLines.Insert(0, "var afterLoad = true;");
    build.ScriptHeadLines.Insert(0, "var dataViewList = new Object();");
  }
  TDeclaration d(build, view.WName);
  d.Key("DataViewType", Quoted(KindWord(view.WOType)));
  d.Key("DataSource", Quoted(b.WDataSource->WName));
  // A menu entry has no MaskHTML key.
  if (view.WOType != wotDataMenuItem) d.Key("MaskHTML", Bool(maskHTML));
  d.Key("TrueText", Quoted(b.WTrueText));
  d.Key("FalseText", Quoted(b.WFalseText));
  d.Key("NextDataObjectList", "new Object()");
  // Each follower is listed by name with its kind word. dataViewSetNextFilter walks this object to
  // refill the followers.
  for (const auto& [name, follower] : b.WNextDataObjectList)
    d.Raw("dataViewList[\"" + d.Name() + "\"][\"NextDataObjectList\"][\"" + ScriptStringText(follower->WName) +
          "\"] = \"" + KindWord(follower->WOType) + "\";");
  return d;
}

void DataFieldKeys(TDeclaration& d, const TWDataView& b) {
  // Only field 0 is declared, together with the type name of that field.
  d.Key("DataField", Quoted(b.DataField(0)));
  d.Key("DataType", Quoted(FieldTypeName(b.FieldType(b.DataField(0)))));
}

// Algorithm 6. A Boolean member's choice is its true or false text, written as the value it
// stands for; a number that is no number is written as a text.
void FilterKeys(TDeclaration& d, TWDataView& b) {
  // SetFilter runs before WFilterList is read, so the keys describe the current filter list.
  b.SetFilter();
  d.Key("Filter", "new Object()");
  const TMemoryTable& table = *b.WDataSource->WDataSet;
  for (const TDataFilter& filter : b.WFilterList) {
    // The key is the display object's name. That is the entry dataViewSetNextFilter writes each
    // new Value into.
    const std::string p = "dataViewList[\"" + d.Name() + "\"][\"Filter\"][\"" + ScriptStringText(filter.DisplayObject->WName) + "\"]";
    d.Raw(p + " = new Object();");
    // Index is the filter field's position in the source's dataset.
    d.Raw(p + "[\"Index\"] = " + std::to_string(table.FieldIndex(filter.FieldName)) + ";");
    std::string value;
    if (filter.FieldType == ftWideString) {
      value = Quoted(filter.Value);
    } else if (filter.FieldType == ftBoolean) {
      const TWDataView* member = filter.DisplayObject->WDataView;
      // The value is true only when the filter value equals the display view's true text. A
      // display object without a view gives false.
      value = Bool(member && filter.Value == member->WTrueText);
    } else {
      value = NumberOrQuoted(filter.Value);
    }
    d.Raw(p + "[\"Value\"] = " + value + ";");
  }
}

void OrderKeys(TDeclaration& d, const TWDataView& b) {
  d.Key("Unique", Bool(b.WUnique));
  d.Key("Sorted", Bool(b.WSorted));
  // Any sort order other than soAsc is written as false.
  d.Key("AscendingOrder", Bool(b.WSortOrder == soAsc));
}

// The keys of a view in which the visitor chooses a record (list box, radio group, menu entry):
// its fields, the chosen position and value, its filters and its order.
void ChoiceKeys(TDeclaration& d, TWDataView& b, int itemIndex) {
  DataFieldKeys(d, b);
  d.Key("ItemIndex", std::to_string(itemIndex));
  d.Key("FieldValue", Quoted(b.WFieldValue));
  FilterKeys(d, b);
  OrderKeys(d, b);
}

// The common part of the fill functions: the records of the view's source that pass its
// filters, each with the value of its data field.
TLineBuffer MatchingValuesFunctionBody() {
  // Reads row 0 of the source data as the list of field names and scans records from row 1. When
  // there are no rows or the field is missing, idx is -1, so every matching record gives null.
  // Null is pushed as "[NULL]". The lines from RecordMatchLines sit inside the record loop, before
  // ok is tested.
  TLineBuffer body{
      "  var v = dataViewList[n];",
      "  var d = dataSourceList[v[\"DataSource\"]][\"Data\"];",
      "  var idx = d.length > 0 ? d[0].indexOf(v[\"DataField\"]) : -1;",
      "  var values = new Array();",
      "  var i, p, f, x, ok;",
      "  for (i = 1; i < d.length; i++) {",
  };
  body.AddLines(RecordMatchLines());
  body.AddLines({"    if (ok) {",
                "      x = idx < 0 ? null : d[i][idx];",
                "      values.push(x === null ? \"[NULL]\" : x);",
                "    }",
                "  }"});
  return body;
}

// This is a nested function that uses the v of the function it is placed in. Only true and false
// are mapped to the view's texts; every other value goes through String.
const TLineBuffer DisplayFunction{
    "  function display(x) {",
    "    return x === true ? v[\"TrueText\"] : x === false ? v[\"FalseText\"] : String(x);",
    "  }",
};

void EmitSingleValueFill(TBuildState& build, const char* function, bool memo) {
  TLineBuffer& s = build.ScriptLines;
  s.Add(std::string("function ") + function + "(n) {");
  s.AddLines(MatchingValuesFunctionBody());
  s.AddLines(DisplayFunction);
  s.AddLines({"  var t = values.length > 0 ? display(values[0]) : \"\";",
             "  v[\"FieldValue\"] = t;",
             "  t = t.replace(/  /g, \" \\u00A0\");",
             "  var e = document.getElementById(n);",
             memo ? "  if (v[\"MaskHTML\"]) e.value = t; else e.value = HTMLToText(t);"
                  : "  if (v[\"MaskHTML\"]) e.innerText = t; else e.innerHTML = t;",
             "}", ""});
}

// The values unique, sorted and reversed as the view says.
const TLineBuffer ArrangeValues{
    "  if (v[\"Unique\"]) {",
    "    var kept = new Array();",
    "    for (i = 0; i < values.length; i++) if (kept.indexOf(values[i]) < 0) kept.push(values[i]);",
    "    values = kept;",
    "  }",
    "  if (v[\"Sorted\"]) values.sort();",
    "  if (!v[\"AscendingOrder\"]) values.reverse();",
};

// The start of a fill function of the choice views: its head, then the values of the view's
// field in the rows that match, shown and arranged as the view asks.
void BeginValuesFunction(TLineBuffer& s, std::string_view name) {
  // Arranging runs after the values are collected. Values [b, a, b] with Unique, Sorted and
  // descending order give [b, a], then [a, b], then [b, a]. The reverse also applies when the
  // values are not sorted.
  s.Add("function ", name, "(n) {");
  s.AddLines(MatchingValuesFunctionBody());
  s.AddLines(DisplayFunction);
  s.AddLines(ArrangeValues);
}

// Rebuilds every option: each option's value is the raw value and its text is the displayed one.
// The stored ItemIndex is kept if it is in range and matches FieldValue; Boolean views compare the
// option text, because FieldValue holds a display text. With no values, ItemIndex becomes -1.
// Otherwise, on the first load the first match from index 1 is chosen, else 0. For example, values
// [x, y, z] with ItemIndex 5 and FieldValue "z" select 2 while afterLoad is true, and 0 after it.
void EmitListBoxFill(TBuildState& build) {
  TLineBuffer& s = build.ScriptLines;
  BeginValuesFunction(s, "dataListBoxSetData");
  s.AddLines({"  var e = document.getElementById(n);",
             "  while (e.options.length > 0) e.remove(0);",
             "  for (i = 0; i < values.length; i++) {",
             "    var o = document.createElement(\"option\");",
             "    o.value = values[i];",
             "    if (v[\"MaskHTML\"]) o.innerText = display(values[i]); else o.innerHTML = HTMLToText(display(values[i]));",
             "    e.appendChild(o);",
             "  }",
             "  function matches(j) {",
             "    return values[j] == v[\"FieldValue\"] || (v[\"DataType\"] == \"Boolean\" && e.options[j].text == v[\"FieldValue\"]);",
             "  }",
             "  var k = v[\"ItemIndex\"];",
             "  if (k >= 0 && k < values.length && matches(k)) {",
             "    e.selectedIndex = k;",
             "    return;",
             "  }",
             "  if (values.length == 0) {",
             "    v[\"ItemIndex\"] = -1;",
             "    return;",
             "  }",
             "  var s = 0;",
             "  if (afterLoad) for (i = 1; i < values.length; i++) if (matches(i)) { s = i; break; }",
             "  e.selectedIndex = s;",
             "  v[\"ItemIndex\"] = s;",
             "  v[\"FieldValue\"] = e.options[s].text;",
             "}", ""});
}

// Rebuilds one row per value. Every input shares the name n so they form one group, gets the id
// n_i, and calls dataViewChange on change. The selection follows the list box rules. The stored
// FieldValue is the label text for Boolean views and the input value otherwise.
void EmitRadioGroupFill(TBuildState& build) {
  TLineBuffer& s = build.ScriptLines;
  BeginValuesFunction(s, "dataRadioGroupSetData");
  s.AddLines({"  var body = document.getElementById(n).getElementsByTagName(\"tbody\")[0];",
             "  while (body.rows.length > 0) body.deleteRow(0);",
             "  var inputs = new Array();",
             "  var labels = new Array();",
             "  for (i = 0; i < values.length; i++) {",
             "    var cell = body.insertRow(-1).insertCell(0);",
             "    var input = document.createElement(\"input\");",
             "    input.type = \"radio\";",
             "    input.name = n;",
             "    input.id = n + \"_\" + i;",
             "    input.value = values[i];",
             "    input.addEventListener(\"change\", function () { dataViewChange(n); });",
             "    var label = document.createElement(\"label\");",
             "    label.htmlFor = input.id;",
             "    if (v[\"MaskHTML\"]) label.innerText = display(values[i]); else label.innerHTML = display(values[i]);",
             "    cell.appendChild(input);",
             "    cell.appendChild(label);",
             "    inputs.push(input);",
             "    labels.push(label);",
             "  }",
             "  function matches(j) {",
             "    return values[j] == v[\"FieldValue\"] || (v[\"DataType\"] == \"Boolean\" && labels[j].innerText == v[\"FieldValue\"]);",
             "  }",
             "  var k = v[\"ItemIndex\"];",
             "  if (k >= 0 && k < values.length && matches(k)) {",
             "    inputs[k].checked = true;",
             "    return;",
             "  }",
             "  if (values.length == 0) {",
             "    v[\"ItemIndex\"] = -1;",
             "    return;",
             "  }",
             "  var s = 0;",
             "  if (afterLoad) for (i = 1; i < values.length; i++) if (matches(i)) { s = i; break; }",
             "  inputs[s].checked = true;",
             "  v[\"ItemIndex\"] = s;",
             "  v[\"FieldValue\"] = v[\"DataType\"] == \"Boolean\" ? labels[s].innerText : inputs[s].value;",
             "}", ""});
}

// What every view but the menu entry does after its declaration: the page's helper and fill
// function once, the filter functions once (views that may be in a chain), its fill call.
void AfterDeclaration(TBuildState& build, TWebObjectType kind, const std::string& name, bool timeChart = false) {
  // Each flag is set after its check, so a fill function is written only by the first view of its
  // kind on the page.
  TPageFlags& flags = build.Flags;
  const char* fill = nullptr;
  switch (kind) {
    case wotDataLabel:
      fill = "dataLabelSetData";
      if (!flags.DataLabelFillWritten) EmitSingleValueFill(build, fill, false);
      flags.DataLabelFillWritten = true;
      break;
    case wotDataMemo:
      fill = "dataMemoSetData";
      EmitHTMLToTextScript(build);
      if (!flags.DataMemoFillWritten) EmitSingleValueFill(build, fill, true);
      flags.DataMemoFillWritten = true;
      break;
    case wotDataListBox:
      fill = "dataListBoxSetData";
      EmitHTMLToTextScript(build);
      if (!flags.DataListBoxFillWritten) EmitListBoxFill(build);
      flags.DataListBoxFillWritten = true;
      break;
    case wotDataRadioGroup:
      fill = "dataRadioGroupSetData";
      if (!flags.DataRadioGroupFillWritten) EmitRadioGroupFill(build);
      flags.DataRadioGroupFillWritten = true;
      break;
    case wotDataBarChart:
      // One drawing function draws every chart of the page, in the mode of the first.
      fill = "dataBarChartSetData";
      EmitHTMLToTextScript(build);
      // DataBarChartFunction receives the value mode and the project's decimal separator.
      if (!flags.DataBarChartFillWritten)
        build.ScriptLines.AddLines(DataBarChartFunction(timeChart, build.Project.FormatSettings.DecimalSeparator));
      flags.DataBarChartFillWritten = true;
      break;
    default: break;
  }
  // Labels and memos do not write the filter functions themselves.
  if (kind != wotDataLabel && kind != wotDataMemo) EmitFilterScript(build);
  // Fill calls are collected in the order the views are written. The name is escaped for the
  // string literal.
  if (fill) build.LastCallbackLines.Add(std::string("  ") + fill + "(\"" + ScriptStringText(name) + "\");");
  // Only the first view on the page adds the line that ends afterLoad.
  if (!flags.FirstDataViewEmitted) {
    build.LastCallbackTailLines.Add("  afterLoad = false;");
    flags.FirstDataViewEmitted = true;
  }
}

// Returns null when the component is not a T or its source has no folder, so the callers just
// return.
template <class T>
T* BoundView(TWObject& component) {
  auto* view = dynamic_cast<T*>(&component);
  return view && Emits(view->WDataView) ? view : nullptr;
}

}  // namespace

// The flag is set before writing, so the functions appear once per page. For each follower,
// dataViewSetNextFilter writes the current choice of every view in the chain into that follower's
// Filter entry under the view's name. It then resets the follower's ItemIndex to 0, refills it by
// kind, and recurses with the longer chain. For example, with A followed by B and B by C, changing
// A sets B's Filter[A] and refills B, then sets C's Filter[A] and Filter[B] and refills C. Each
// assignment needs that entry to exist in the follower's Filter object.
void EmitFilterScript(TBuildState& build) {
  if (build.Flags.FilterFunctionsWritten) return;
  build.Flags.FilterFunctionsWritten = true;
  build.ScriptLines.AddLines({"function dataViewSetNextFilter(dlbName, prevArray)  {",
          "\tvar i, j;",
          "\tvar newArray = new Array();",
          "\tvar doName;",
          "  var dobj;",
          "\tfor (doName in dataViewList[dlbName][\"NextDataObjectList\"]) {     ",
          "\t  for (i=0; i<prevArray.length; i++)\t{",
          "\t\t  newArray[i] = prevArray[i];",
          "    }\t\t\t",
          "\t\tnewArray[newArray.length] = dlbName;\t\t\t\t\t\t\t\t\t",
          "\t\tfor (i=0; i<newArray.length; i++)\t{",
          "      switch (dataViewList[newArray[i]][\"DataViewType\"])\t{",
          "        case \"DataListBox\":",
          "          dobj = document.getElementById(newArray[i]);",
          "          dataViewList[doName][\"Filter\"][newArray[i]][\"Value\"] = dobj.options[dobj.selectedIndex].value;\t",
          "          break;",
          "        case \"DataRadioGroup\":",
          "          j = 0;",
          "          while (j<document.getElementsByName(newArray[i]).length) {",
          "            if (document.getElementsByName(newArray[i])[j].checked == true) {",
          "              dataViewList[doName][\"Filter\"][newArray[i]][\"Value\"] = document.getElementsByName(newArray[i])[j].value;",
          "              j = document.getElementsByName(newArray[i]).length;",
          "            };",
          "            j++;",
          "          };",
          "          break;",
          "        case \"DataMenuItem\":",
          "          dataViewList[doName][\"Filter\"][newArray[i]][\"Value\"] = dataViewList[newArray[i]][\"FieldValue\"];\t",
          "          break;",
          "      }",
          "    }",
          "    dataViewList[doName][\"ItemIndex\"] = 0;",
          "    switch (dataViewList[doName][\"DataViewType\"])\t{",
          "      case \"DataListBox\":",
          " \t      dataListBoxSetData(doName);   \t",
          " \t      dataViewSetNextFilter(doName, newArray);\t\t\t\t",
          "        break;",
          "      case \"DataRadioGroup\":",
          " \t      dataRadioGroupSetData(doName);   \t",
          " \t      dataViewSetNextFilter(doName, newArray);\t\t\t\t",
          "        break;",
          "      case \"DataLabel\":",
          " \t      dataLabelSetData(doName);   \t",
          " \t      dataViewSetNextFilter(doName, newArray);\t\t\t\t",
          "        break;",
          "      case \"DataMemo\":",
          " \t      dataMemoSetData(doName);   \t",
          " \t      dataViewSetNextFilter(doName, newArray);\t\t\t\t",
          "        break;",
          "      case \"DataBarChart\":",
          " \t      dataBarChartSetData(doName);   \t",
          " \t      dataViewSetNextFilter(doName, newArray);\t\t\t\t",
          "        break;",
          "      case \"DataMenuItem\":",
          " \t      dataViewSetNextFilter(doName, newArray);\t\t\t\t",
          "        break;",
          "    }",
          "\t}",
          "}",
          "",
          "function dataViewChange(dlbName) {",
          "  var doName;",
          "  dataViewSetNextFilter(dlbName, []);",
          "}",
          ""});
}

// The div is left empty for dataLabelSetData to fill. A label gets no order keys, because only the
// first value is shown.
void EmitDataLabel(TWObject& component, TBuildState& build) {
  auto* label = BoundView<TWDataLabel>(component);
  if (!label) return;
  const std::string& n = label->WName;
  build.HtmlLines.AddLines({"<div id=\"" + n + "\">", "</div>"});
  TLineBuffer& css = build.ComponentCssLines;
  AppendMainRule(css, *label, TRuleLine::Selector, TRuleLine::TextAlign);
  // The vertical alignment sits between the rule's text-align line and its word-wrap lines.
  css.Add("vertical-align:", VerticalAlignWord(label->WVAlign), ";");
  AppendMainRule(css, *label, TRuleLine::WordWrap, TRuleLine::Empty, label->WWordWrap);
  TDeclaration d = Declare(*label, label->Binding, build, label->WMaskHTML);
  DataFieldKeys(d, label->Binding);
  d.Key("FieldValue", Quoted(label->Binding.WFieldValue));
  FilterKeys(d, label->Binding);
  d.Raw("");
  AfterDeclaration(build, wotDataLabel, n);
}

void EmitDataMemo(TWObject& component, TBuildState& build) {
  auto* memo = BoundView<TWDataMemo>(component);
  if (!memo) return;
  const std::string& n = memo->WName;
  // Any wrap mode other than hard or off is written as soft. Edit modes other than readonly and
  // disabled add no attribute.
  const char* wrap = memo->WWrapMode == TWrapMode::hard ? "\"hard\"" : memo->WWrapMode == TWrapMode::off ? "\"off\"" : "\"soft\"";
  const char* mode = memo->WEditMode == TEditMode::readonly ? " readonly" : memo->WEditMode == TEditMode::disabled ? " disabled" : "";
  build.HtmlLines.Add("<textarea id=\"", n, "\" name=\"", n, "\" cols=\"", TIntText(memo->WCols), "\" rows=\"",
                      TIntText(memo->WRows), "\" maxlength=\"", TIntText(memo->WMaxLength), "\" wrap=", wrap,
                      mode, ">");
  build.HtmlLines.Add("</textarea>");
  TLineBuffer& css = build.ComponentCssLines;
  AppendMainRule(css, *memo, TRuleLine::Selector, TRuleLine::TextAlign);
  AppendMainRule(css, *memo, TRuleLine::Color, TRuleLine::Empty);
  TDeclaration d = Declare(*memo, memo->Binding, build, memo->WMaskHTML);
  DataFieldKeys(d, memo->Binding);
  d.Key("FieldValue", Quoted(memo->Binding.WFieldValue));
  FilterKeys(d, memo->Binding);
  d.Raw("");
  AfterDeclaration(build, wotDataMemo, n);
}

// A view set to start on its first entry has that entry chosen, as a click on the design
// surface chooses it, before it and its followers are written: their declarations carry it.
template <class T>
void SelectFirstEntry(T& view, bool (T::*click)(int)) {
  TWDataView& b = view.Binding;
  // Nothing happens unless the view is set to start on its first entry and its index is not
  // already 0.
  if (!b.WSelectFirst || view.WItemIndex == 0) return;
  // When the view has no values, SetVisComp runs first. The click runs only if the index is still
  // not 0 after that.
  if (b.WValues.empty()) view.SetVisComp();
  if (view.WItemIndex != 0) (view.*click)(0);
}

void EmitDataListBox(TWObject& component, TBuildState& build) {
  auto* list = BoundView<TWDataListBox>(component);
  if (!list) return;
  // This runs before the declaration so that the declaration carries ItemIndex and FieldValue.
  SelectFirstEntry(*list, &TWDataListBox::ListBoxClick);
  const std::string& n = list->WName;
  // The select starts empty; its change handler starts the chain through dataViewChange.
  build.HtmlLines.Add("<select id=\"", n, "\" name=\"", n, "\" size=\"", TIntText(list->WSize), "\"",
                      list->WMultiSelect ? " multiple" : "", " onchange=\"dataViewChange('", n, "')\">");
  build.HtmlLines.Add("</select>");
  TLineBuffer& css = build.ComponentCssLines;
  AppendMainRule(css, *list, TRuleLine::Selector, TRuleLine::Width);
  AppendMainRule(css, *list, TRuleLine::FontFamily, TRuleLine::TextAlign);
  AppendMainRule(css, *list, TRuleLine::Color, TRuleLine::Empty);
  TDeclaration d = Declare(*list, list->Binding, build, list->WMaskHTML);
  ChoiceKeys(d, list->Binding, list->WItemIndex);
  d.Raw("");
  AfterDeclaration(build, wotDataListBox, n);
}

void EmitDataRadioGroup(TWObject& component, TBuildState& build) {
  auto* radio = BoundView<TWDataRadioGroup>(component);
  if (!radio) return;
  SelectFirstEntry(*radio, &TWDataRadioGroup::StringGridClick);
  const std::string& n = radio->WName;
  // The fill function fills the empty tbody with one row per value.
  build.HtmlLines.AddLines({"<div id=\"" + n + "\">", "<table>", "<tbody>", "</tbody>", "</table>", "</div>"});
  TLineBuffer& css = build.ComponentCssLines;
  AppendMainRule(css, *radio, TRuleLine::Selector, TRuleLine::Height);
  // The overflow line sits between the height line and the font lines of the same rule.
  css.Add("overflow:auto;");
  AppendMainRule(css, *radio, TRuleLine::FontFamily, TRuleLine::TextAlign);
  AppendMainRule(css, *radio, TRuleLine::Color, TRuleLine::Empty);
  TDeclaration d = Declare(*radio, radio->Binding, build, radio->WMaskHTML);
  ChoiceKeys(d, radio->Binding, radio->WItemIndex);
  d.Raw("");
  AfterDeclaration(build, wotDataRadioGroup, n);
}

void EmitDataBarChart(TWObject& component, TBuildState& build) {
  auto* chart = BoundView<TWDataBarChart>(component);
  if (!chart) return;
  const std::string& n = chart->WName;
  // The inline script only gets the canvas context and sets its font. The bars are drawn by
  // dataBarChartSetData.
  build.HtmlLines.AddLines({"<canvas id=\"" + n + "\">", "</canvas>", "<script language=\"javascript\">",
                          "function init" + n + "() {", "  var cv = document.getElementById(\"" + ScriptStringText(n) + "\");",
                          "  var ctx = cv.getContext(\"2d\");",
                          "  ctx.font = \"" + ScriptStringText(GetWebFontShortNotation(*chart)) + "\";", "}", "init" + n + "();",
                          "</script>"});
  // The canvas takes its size from the drawing function: the rule only places it.
  AppendMainRule(build.ComponentCssLines, *chart, TRuleLine::Selector, TRuleLine::Left);
  // Closes the rule right after its Left line.
  build.ComponentCssLines.Add("}");

  TWDataView& b = chart->Binding;
  // The value type follows the value field, as in the chart's preview.
  const bool time = b.HasField(b.DataField(1)) ? b.FieldType(b.DataField(1)) == ftWideString : chart->WValueType == cvtTime;
  const bool colorField = !b.DataField(2).empty();
  TDeclaration d = Declare(*chart, b, build, chart->WMaskHTML);
  d.Key("NameDataField", Quoted(b.DataField(0)));
  d.Key("NameDataType", Quoted(FieldTypeName(b.FieldType(b.DataField(0)))));
  d.Key("ValueDataField", Quoted(b.DataField(1)));
  d.Key("ValueDataType", Quoted(time ? "Time" : "Number"));
  d.Key("ColorDataField", Quoted(b.DataField(2)));
  // Without a color field, the color type is taken from field 0 and the chart's own colors are
  // written instead. Two colors give new Array("#" + first, "#" + second).
  d.Key("ColorDataType", Quoted(FieldTypeName(b.FieldType(b.DataField(colorField ? 2 : 0)))));
  if (!colorField) {
    std::string colors = "new Array(";
    for (std::size_t i = 0; i < chart->WColors.size(); ++i)
      colors += (i > 0 ? ", \"#" : "\"#") + ColorToHTML(chart->WColors[i]) + "\"";
    d.Key("BarColors", colors + ")");
  }
  FilterKeys(d, b);
  const auto color = [](TColor c) { return "\"#" + ColorToHTML(c) + "\""; };
  d.Key("BackgroundColor", color(chart->WBackgroundColor));
  d.Key("TextColor", color(chart->WTextColor));
  // Any alignment other than right or center is written as Left.
  const char* align = chart->WHAlign == TAlignment::taRightJustify ? "Right"
                      : chart->WHAlign == TAlignment::taCenter     ? "Center"
                                                                   : "Left";
  d.Raw("dataViewList[\"" + d.Name() + "\"][\"HAlign\"] = \"" + align + "\"");
  d.Key("VerticalBars", Bool(chart->WVerticalBars));
  d.Key("AxisVisible", Bool(chart->WAxisVisible));
  d.Key("AxisLabels", Bool(chart->WAxisLabels));
  d.Key("HeaderText", Quoted(chart->WHeaderText));
  d.Key("FooterText", Quoted(chart->WFooterText));
  d.Key("StepWidth", CssNumber(chart->WStepWidth));
  d.Key("StepLineColor", color(chart->WStepLineColor));
  d.Key("ValueToBar", Bool(chart->WValueToBar));
  d.Key("ValueToBarVertical", Bool(chart->WValueToBarVertical));
  d.Key("Width", std::to_string(chart->WWidth));
  d.Key("Height", std::to_string(chart->WHeight));
  d.Key("BarDistance", std::to_string(chart->WBarDistance));
  d.Key("BarWidth", std::to_string(chart->WBarWidth));
  d.Key("DrawAreaMargin", std::to_string(chart->WDrawAreaMargin));
  d.Key("Legend", Bool(chart->WLegend));
  const TLegendAlignment legend = chart->WLegendAlign;
  // Any alignment other than left, top or bottom is written as Right.
  d.Key("LegendAlign", Quoted(legend == laLeft ? "Left" : legend == laTop ? "Top" : legend == laBottom ? "Bottom" : "Right"));
  d.Key("LegendBackgroundColor", color(chart->WLegendBackgroundColor));
  // Pixels per inch come from the project's metrics port, or 96 when there is none.
  const int pixelsPerInch = build.Project.Metrics ? build.Project.Metrics->PixelsPerInch() : 96;
  d.Key("FontHeight", std::to_string(TChartLayout::FontPixels(*chart, pixelsPerInch)));
  d.Raw(" ");
  AfterDeclaration(build, wotDataBarChart, n, time);
}

void EmitDataMenuItem(TWObject& component, TBuildState& build) {
  auto* item = BoundView<TWDataMenuItem>(component);
  if (!item) return;
  // A menu entry has no HTML or style rule, and it is declared with MaskHTML off.
  TDeclaration d = Declare(*item, item->Binding, build, false);
  ChoiceKeys(d, item->Binding, item->WItemIndex);
  // MenuText holds the name of field 0, not a value.
  d.Key("MenuText", Quoted(item->Binding.DataField(0)));
  d.Key("ForbiddenChars", Quoted(item->WForbiddenChars));
  d.Key("AllowedChars", Quoted(item->WAllowedChars));
  d.Key("MaxLength", std::to_string(item->WMaxLength));
  d.Raw("");
  // A menu entry skips AfterDeclaration, so it writes the filter script and the afterLoad line
  // itself and adds no fill call.
  EmitFilterScript(build);
  // editParameters is called once per page, and only when the page has a data menu item.
  if (!build.Flags.ParameterCallAdded && build.Page && build.Page->WDataMenuItem) {
    build.LastCallbackLines.Add("  editParameters();");
    build.Flags.ParameterCallAdded = true;
  }
  if (!build.Flags.FirstDataViewEmitted) {
    build.LastCallbackTailLines.Add("  afterLoad = false;");
    build.Flags.FirstDataViewEmitted = true;
  }
}

}  // namespace zindora
