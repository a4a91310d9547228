/*
 * Writes the data sources and data tables of a page into the shared TBuildState. EmitDataSource
 * declares the source's entry in dataSourceList at the head of the page script and lists the kinds
 * of the views bound to it. AddClientScriptAndTables puts the client query script into the head
 * includes once per page, and puts the table files the query reads on the copy list. QueryCall
 * builds the publicSQL.query statement, which is collected in QueryCallLines, and an answer
 * function named after the source or table is collected in CallbackFunctions. EmitDataTable writes
 * an empty HTML table whose answer function fills it with rows.
 */
#include "core/generation/emit_data.h"

#include <algorithm>

#include "core/base/stored_path.h"
#include "core/data/data_source.h"
#include "core/data/data_table_view.h"
#include "core/data/database.h"
#include "core/data/data_view.h"
#include "core/generation/emit_table.h"
#include "core/generation/line_text.h"
#include "core/generation/style_rules.h"
#include "core/model/project_info.h"

namespace zindora {

namespace {

// Whether this exact line is already in HeadIncludeLines is what decides if the client script has
// been added to the page.
const char* const ClientScriptLine = "<script src=\"javascript/publicsql.js\" type=\"text/javascript\"></script>";

// True only for a non-null source with a database whose path is non-empty. This check gates both
// the table copies and the query calls.
bool HasFolder(const TWDataSource* source) {
  return source && source->WDatabase && !source->WDatabase->WPath.empty();
}

// The kind word of a data view in the page script.
const char* KindWord(TWebObjectType kind) {
  // Any other kind gets an empty word.
  switch (kind) {
    case wotDataLabel: return "DataLabel";
    case wotDataMemo: return "DataMemo";
    case wotDataTableView: return "DataTable";
    case wotDataListBox: return "DataListBox";
    case wotDataRadioGroup: return "DataRadioGroup";
    case wotDataBarChart: return "DataBarChart";
    case wotDataMenuItem: return "DataMenuItem";
    default: return "";
  }
}

// A name that fails IsPlainFileName is skipped without notice. Otherwise the file is copied from
// the source's table folder into website\ptf under the same name.
void AddTableFile(const TWDataSource& source, const std::string& fileName, TBuildState& build) {
  if (!IsPlainFileName(fileName)) return;
  build.AddCopy(source.TableFolder() + fileName, build.ProjectDir() + "\\website\\ptf\\" + fileName);
}

// The query's answer, one row after the other, into the source's data.
TLineBuffer SourceAnswerFunction(const std::string& n) {
  // The generated function copies each answer row t[i] into dataSourceList[n].Data at the same
  // index. The caller passes n already escaped.
  return {"function " + n + "Init(t) {", "  var i, j;", "  for (i=0; i<t.length; i++) {",
          "    dataSourceList[\"" + n + "\"][\"Data\"][i] = t[i].slice();", "  }", "}"};
}

}  // namespace

// A table takes priority over a statement. With fields {a, b} and table "orders.ptf" the statement
// reads "SELECT a, b FROM orders".
std::string QueryCall(const TWDataSource& source, const std::string& name) {
  // Closes the double-quoted statement and names the answer function: the escaped name followed by
  // "Init".
  const std::string callback = "\", \"" + ScriptStringText(name) + "Init\");";
  if (!source.WTable.empty()) {
    std::string fields;
    for (std::size_t i = 0; i < source.WAssignedFields.size(); ++i)
      fields += source.WAssignedFields[i] + (i + 1 < source.WAssignedFields.size() ? ", " : " ");
    std::string table = source.WTable;
    // Only the text from the last dot on is dropped, so "a.b.ptf" becomes "a.b". A name without a
    // dot stays whole.
    if (const std::size_t dot = table.rfind('.'); dot != std::string::npos) table.erase(dot);
    return "publicSQL.query(\"" + ScriptStringText("SELECT " + fields + "FROM " + table) + callback;
  }
  if (!source.WSQL.empty())
    return "publicSQL.query('" + ScriptStringText(source.WSQL, '\'') + "', \"" + ScriptStringText(name) + "Init\");";
  return {};
}

void AddClientScriptAndTables(const TWDataSource& source, TBuildState& build) {
  TLineBuffer& includes = build.HeadIncludeLines;
  // Inserting at 0 puts the client script ahead of every include already collected.
  if (!includes.Contains(ClientScriptLine)) {
    includes.Insert(0, ClientScriptLine);
    build.AddCopy(build.Project.ProgDir + "publicsql.js", build.ProjectDir() + "\\website\\javascript\\publicsql.js");
  }
  // Without a folder only the script is added; no table files are copied.
  if (!HasFolder(&source)) return;
  if (!source.WTable.empty()) {
    AddTableFile(source, source.WTable, build);
    return;
  }
  if (source.WSQL.empty()) return;
  // In the statement form, every table named in the SELECT part is copied.
  for (const std::string& table : source.WSQLInfo.SelectTables) AddTableFile(source, table, build);
  const std::vector<std::string>& where = source.WSQLInfo.WhereSections;
  for (std::size_t i = 0; i < where.size(); ++i) {
    const std::string& entry = where[i];
    // The where sections are scanned in order. An entry starting with "3=" counts, and so does an
    // entry starting with "6=" that directly follows an entry equal to "5=0".
    const bool leftOperand = entry.rfind("3=", 0) == 0;
    const bool fieldOperand = entry.rfind("6=", 0) == 0 && i > 0 && where[i - 1] == "5=0";
    if (!leftOperand && !fieldOperand) continue;
    const std::string operand = entry.substr(2);
    // An operand "cust.id" gives "cust.ptf". An operand without a dot gives the whole operand plus
    // ".ptf".
    AddTableFile(source, operand.substr(0, operand.find('.')) + ".ptf", build);
  }
}

void EmitDataSource(TWObject& component, TBuildState& build) {
  auto* source = dynamic_cast<TWDataSource*>(&component);
  if (!source || !source->WDatabase) return;
  const std::string n = ScriptStringText(source->WName);
  TLineBuffer& head = build.ScriptHeadLines;
  // Both lines are inserted at 0, so the setTableCache line ends up first and the dataSourceList
  // declaration second. Both come before every entry already in the head.
  if (!build.Flags.DataSourceListDeclared) {
    head.Insert(0, "var dataSourceList = new Object();");
    head.Insert(0, "publicSQL.setTableCache(false);");
    build.Flags.DataSourceListDeclared = true;
  }
  head.Add("dataSourceList[\"" + n + "\"] = new Object();");
  head.Add("dataSourceList[\"" + n + "\"][\"DataViewObjects\"] = new Object();");
  for (const auto& [name, view] : source->WDataObjects)
    head.Add("dataSourceList[\"" + n + "\"][\"DataViewObjects\"][\"" + ScriptStringText(view->WName) +
             "\"] = \"" + KindWord(view->WOType) + "\";");
  head.Add("dataSourceList[\"" + n + "\"][\"Data\"] = new Array();");
  head.Add();
  // The client script is added even when the database has no folder; only the query itself needs
  // one.
  AddClientScriptAndTables(*source, build);
  if (!HasFolder(source)) return;
  const std::string call = QueryCall(*source, source->WName);
  if (call.empty()) return;
  build.QueryCallLines.push_back(call);
  build.CallbackFunctions.push_back(SourceAnswerFunction(n));
}

// Only a table whose source's database has a folder is written. Its rows come from the answer
// function at run time.
void EmitDataTable(TWObject& component, TBuildState& build) {
  auto* table = dynamic_cast<TWDataTableView*>(&component);
  if (!table || !HasFolder(table->WDataSource)) return;
  const std::string& name = table->WName;
  TLineBuffer& html = build.HtmlLines;
  html.Add("<table id=\"", name, "\" rules=\"", RulesWord(table->WGridLineRules), "\" frame=\"",
           FrameWord(table->WBorderRules), "\">");
  html.Add("<tbody>");
  if (!table->WCaption.empty()) html.Add("<caption>", table->WCaption, "</caption>");
  html.Add("</tbody>");
  html.Add("</table>");
  AppendTableRules(build.ComponentCssLines, *table);

  const TWDataSource& source = *table->WDataSource;
  AddClientScriptAndTables(source, build);
  const std::string call = QueryCall(source, name);
  if (call.empty()) return;
  // The id in the HTML uses the raw name, and the script uses the escaped one.
  const std::string n = ScriptStringText(name);
  build.QueryCallLines.push_back(call);
  // Clears the table's rows through htmlTableDelete, then inserts one row per answer row. A null
  // cell becomes publicSQL.nullValue, and a Boolean cell becomes the table's true or false text.
  TLineBuffer answer{"function " + n + "Init(t) {",
                "  var i,j;",
                "  var s;",
                "  var newTR, newTD, newTDText;",
                "  publicSQL.htmlTableDelete(\"" + n + "\");",
                "  for (i=0; i<t.length; i++) {",
                "    newTR = document.getElementById(\"" + n + "\").insertRow(i);",
                "    for (j=0; j<t[i].length; j++) {",
                "      newTD = document.createElement(\"td\");",
                "      if ((typeof t[i][j] == \"object\")\t&& (t[i][j] == null))\t{",
                "        s = publicSQL.nullValue;",
                "      } else if (typeof t[i][j] == \"boolean\") {",
                "        s = (t[i][j] == true) ? \"" + ScriptStringText(table->WTrueText) + "\" : \"" +
                    ScriptStringText(table->WFalseText) + "\";",
                "      } else {",
                "        s = t[i][j];",
                "      }"};
  // With MaskHTML the cell text goes in as a text node, so markup shows as plain text. Without it,
  // innerHTML renders the markup.
  if (table->WMaskHTML) {
    answer.AddLines({"      newTDtext = document.createTextNode(s);", "      newTD.appendChild(newTDtext);"});
  } else {
    answer.Add("      newTD.innerHTML = s;");
  }
  answer.AddLines({"      newTR.appendChild(newTD);", "    }", "  }", "}"});
  build.CallbackFunctions.push_back(std::move(answer));
}

}  // namespace zindora
