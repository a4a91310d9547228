/*
 * Builds the website of a project: for each page the build state's line buffers are filled with
 * the HTML document, the page style sheet and the script, then written as three files that begin
 * with a byte order mark, and the files on the build's copy list are copied. GenerateWebsite first
 * runs the data-menu pass over every page that has a data menu item, then calls WritePageDocument,
 * InsertHeadIncludes and WritePageFiles for each page, in that order. ChainQueries runs inside
 * WritePageDocument, so the body line index it uses is taken before InsertHeadIncludes adds lines.
 * The remaining functions choose a page for a preview and build its file address. Errors reach the
 * user only through the project's UI port, when there is one.
 */
#include "core/generation/site_build.h"

#include <algorithm>
#include <initializer_list>

#include "core/base/ascii_text.h"
#include "core/base/color.h"
#include "core/base/stored_path.h"
#include "core/base/text_file.h"
#include "core/ports/ui_port.h"
#include "core/generation/emit_dispatch.h"
#include "core/generation/line_text.h"
#include "core/model/head_texts.h"
#include "core/model/html_window.h"
#include "core/model/project_info.h"

namespace zindora {

namespace {

// Without a UI port the message is dropped; the callers still report the failure by returning
// false.
void ShowError(TPrjInfo& project, const std::string& text) {
  if (project.UiPort) project.UiPort->ShowMessage(text, TMsgIcon::Error, "");
}

// Puts ", " before every keyword added to a non-empty result, so {"a", "b"} gives "a, b" and an
// empty list gives an empty string.
std::string JoinKeywords(const std::vector<std::string>& keywords) {
  std::string result;
  for (const std::string& keyword : keywords) {
    if (!result.empty()) result += ", ";
    result += keyword;
  }
  return result;
}

// Creates a folder of the website when it is missing; shows the error and fails otherwise.
bool EnsureWebsiteFolder(TBuildState& build, const std::string& relative) {
  // A relative path of "." stands for the website folder itself, so the message names it "website"
  // instead of "website\.".
  if (build.EnsureFolder(build.WebsitePath(relative))) return true;
  const std::string folder = relative == "." ? std::string("website") : "website\\" + relative;
  ShowError(build.Project, "Fehler beim Erstellen des Verzeichnisses " + ToNativePath(folder, build.ProjectDir()));
  return false;
}

// The byte order mark every text file of the website begins with.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Writes the parts one after the other as one file.
bool WriteParts(TBuildState& build, const std::string& path, std::initializer_list<std::string_view> parts) {
  // The byte order mark and the buffer texts go to the file as separate views, without being
  // joined into one string here.
  if (WriteFileInPlace(path, parts)) return true;
  ShowError(build.Project, "Fehler beim Schreiben der Datei " + path);
  return false;
}

// The directory that holds a file, in the platform's form.
std::string ParentFolder(const std::string& path) {
  // Either separator counts, so "a\b/c.htm" gives "a\b"; a path with neither gives an empty
  // string, and the caller then creates no folder.
  const std::size_t separator = path.find_last_of("\\/");
  return separator == std::string::npos ? std::string() : path.substr(0, separator);
}

}  // namespace

// Returns the fixed editParameters script with `d` put in as a key of dataViewList; the script
// reads the query parameters named field0, field1 and so on, and returns without a change on any
// parameter that does not fit.
TLineBuffer ParameterScript(const std::string& d) {
  return {
      "function editParameters()\t{",
      "\tvar i;",
      "\tvar idx;",
      "\tvar s;",
      "\tvar paramValues = new Array();",
      "\tvar paramTypeValues = new Array();",
      "\tvar query;",
      "\tvar params;",
      "\tvar pair;",
      "\tvar dmi;",
      "\tvar fieldName, fieldName2;",
      "\tvar dmiNames = new Array();",
      "",
      "",
      "\tquery = window.location.search.substring(1);",
      " \tparams = query.split(\"&\");",
      "\ti = params.length-1;",
      "  while (i >= 0) {",
      "\t\tpair = params[i].split(\"=\");",
      "\t\tif ((pair.length != 2) || (pair[0] != \"field\" + i.toString())) return;",
      "\t\tparamValues.push(decodeURIComponent(pair[1]));",
      "\t\ti--;",
      "\t}",
      "",
      "\tdmiNames.push(\"" + d + "\");",
      "\tif (paramValues.length > 0)\t{",
      "\t\tdataViewList[\"" + d + "\"][\"FieldValue\"] = paramValues[0];",
      "\t\ti = 1;",
      "\t\tfor (fieldName in dataViewList[\"" + d + "\"][\"Filter\"])    {",
      "\t\t\tif (i >= paramValues.length) return;",
      "\t\t\tdmiNames.push(fieldName);",
      "\t\t\ti++;",
      "\t\t}",
      "\t}",
      "\tif (paramValues.length != dmiNames.length) return;",
      "",
      "\tfor (i=0; i<dmiNames.length; i++)\t{",
      "\t\tdmi = dataViewList[dmiNames[i]];",
      "\t\tif (paramValues[i].length > parseInt(dmi[\"MaxLength\"])) return;",
      "\t\tj = 0;",
      "\t\tif (dmi[\"ForbiddenChars\"] != \"\")  {",
      "\t\t\twhile (j < dmi[\"ForbiddenChars\"].length)\t{",
      "\t\t\t\tif (paramValues[i].indexOf(dmi[\"ForbiddenChars\"][j]) != -1) return;",
      "\t\t\t\tj++;",
      "\t\t\t}",
      "\t\t} else if (dmi[\"AllowedChars\"] != \"\")\t{",
      "\t\t\twhile (j < paramValues[i].length)\t{",
      "\t\t\t\tif (dmi[\"AllowedChars\"].indexOf(paramValues[i][j]) <= -1) return;",
      "\t\t\t\tj++;",
      "\t\t\t}",
      "\t\t}",
      "\t}",
      "",
      "\tfor (i=0; i<paramValues.length; i++)\t{",
      "\t\tswitch (dataViewList[dmiNames[i]][\"DataType\"])\t{",
      "\t\t  case \"WideString\":",
      "\t\t  \tparamTypeValues[i] = paramValues[i];",
      "\t    \tbreak;",
      "\t    case \"Float\":",
      "\t\t\t\tparamValues[i] = paramValues[i].replace(\",\",\".\");",
      "\t\t\t\tif (isNaN(Number(paramValues[i]))) return false;",
      "\t\t\t\tparamTypeValues[i] = parseFloat(paramValues[i]);",
      "\t  \t\tbreak;",
      "\t  \tcase \"Boolean\":",
      "\t\t\t\tif (paramValues[i] == dataViewList[dmiNames[i]][\"TrueText\"]) {",
      "\t\t\t\t\tparamTypeValues[i] = true;",
      "\t\t\t\t} else if (paramValues[i] == dataViewList[dmiNames[i]][\"FalseText\"])\t{",
      "\t\t\t\t\tparamTypeValues[i] = false;",
      "\t\t\t\t} else {",
      "\t\t\t\t\treturn;",
      "\t\t\t\t}",
      "\t  \t\tbreak;",
      "\t    default:",
      "\t\t\t\treturn;",
      "\t\t\t\tbreak;",
      "\t\t}",
      "\t}",
      "",
      "\tfor (i=0; i<dmiNames.length; i++)\t{",
      "\t\tdmi = dataViewList[dmiNames[i]];",
      "\t\tdmi[\"FieldValue\"] = paramValues[i];",
      "\t\t// alert(\"dmi[FieldValue] = \" + dmi[\"FieldValue\"]);",
      "\t\tfor (fieldName in dmi[\"Filter\"])    {",
      "\t\t\tidx = dmiNames.indexOf(fieldName);",
      "\t\t\tif (idx == -1) return;",
      "\t\t\tdmi[\"Filter\"][fieldName][\"Value\"] = paramValues[idx];",
      "\t\t}",
      "\t}",
      "",
      "\tfor (fieldName in dataViewList)    {",
      "\t\tfor (fieldName2 in dataViewList[fieldName][\"Filter\"])\t{",
      "\t\t\ti = 0;",
      "\t\t\twhile (i < dmiNames.length)  {",
      "\t\t\t\tif (fieldName2 == dmiNames[i])\t{",
      "\t\t\t\t\tdataViewList[fieldName][\"Filter\"][fieldName2][\"Value\"] = paramValues[i];",
      "\t\t\t\t}",
      "\t\t\t\ti++;",
      "\t\t\t}",
      "\t\t}",
      "\t}",
      "",
      "\tdataViewChange(ActiveDataMenuItem);",
      "",
      "}"
  };
}

// Makes the queries run one after the other: callback j gets the call of query j + 1 before its
// last line, the last callback gets a call of lastCallback when there are last-callback lines, and
// onloadFunction starts query 0. With three callbacks, callback 0 calls query 1, callback 1 calls
// query 2 and callback 2 calls lastCallback. Without callbacks the body tag and the script stay as
// they are.
void ChainQueries(TBuildState& build, std::size_t bodyLine) {
  if (build.CallbackFunctions.empty()) return;
  build.HtmlLines.Replace(bodyLine, "<body onLoad=\"onloadFunction()\">");
  const std::size_t count = build.CallbackFunctions.size();
  TLineBuffer& script = build.ScriptLines;
  for (std::size_t j = 0; j < count; ++j) {
    // A copy, so the insertion below leaves the build's own callback lines unchanged.
    TLineBuffer function = build.CallbackFunctions[j];
    std::string inserted;
    if (j + 1 < count)
      inserted = "  " + (j + 1 < build.QueryCallLines.size() ? build.QueryCallLines[j + 1] : std::string());
    else if (!build.LastCallbackLines.Empty())
      inserted = "  lastCallback();";
    // The call goes before the function's last line; an empty function gets it as its only line.
    if (!inserted.empty()) function.Insert(function.Empty() ? 0 : function.Count() - 1, inserted);
    script.AddLines(function);
    script.Add();
  }
  if (!build.LastCallbackLines.Empty()) {
    script.Add("function lastCallback() {");
    script.AddLines(build.LastCallbackLines);
    script.AddLines(build.LastCallbackTailLines);
    script.Add("}");
  }
  script.AddLines({"", "function onloadFunction()\t{", "  publicSQL.tablePath = \"ptf/\";"});
  // With no query call lines this adds a line of two spaces, and onloadFunction only sets the
  // table path.
  script.Add("  ", build.QueryCallLines.empty() ? std::string_view() : build.QueryCallLines[0]);
  script.Add("}");
}


void InsertHeadIncludes(TBuildState& build) {
  // Must run after WritePageDocument has finished the document, so that the fixed position falls
  // among the lines it laid out.
  build.HtmlLines.Insert(HeadIncludePosition, build.HeadIncludeLines);
}

// Fills the page's buffers in order: the script declarations, the document head and body, whose
// content comes from the component emitters, the page's body style, and last the script functions.
void WritePageDocument(TWHTMLWindow& page, TBuildState& build) {
  build.StartPage(page);
  const std::string& n = page.WName;
  const std::string dataMenuItem = page.WDataMenuItem ? page.WDataMenuItem->WName : std::string();
  // A page without a data menu item declares the variable as an empty string.
  build.ScriptHeadLines.Add("var ActiveDataMenuItem = \"", dataMenuItem, "\";");
  build.ScriptHeadLines.Add();

  TLineBuffer& html = build.HtmlLines;
  html.AddLines({"<!DOCTYPE html>", "<html>", "", "<head>", "<meta charset=\"UTF-8\" />"});
  html.Add("<link rel=\"stylesheet\" type=\"text/css\" href=\"css/", n, ".css\">");
  html.Add("<script src=\"javascript/", n, ".js\" type=\"text/javascript\"></script>");
  html.Add("<title>", EffectiveTitle(page), "</title>");
  html.Add("<meta name=\"Description\" content=\"", EffectiveDescription(page), "\">");
  html.Add("<meta name=\"author\" content=\"", EffectiveAuthor(page), "\">");
  html.Add("<meta name=\"keywords\" content=\"", JoinKeywords(EffectiveKeywords(page)), "\">");
  html.Add("<meta http-equiv=\"expires\" content=\"", TIntText(page.WExpireSeconds), "\">");
  // The tag is written only when following or indexing is off; with following on and indexing off
  // the content is "noindex". Each content string ends with the attribute's closing quote and the
  // tag's ">".
  if (!(page.WRobotsFollow && page.WRobotsIndex)) {
    const char* content = page.WRobotsFollow ? "noindex\">" : page.WRobotsIndex ? "nofollow\">" : "nofollow, noindex\">";
    html.Add("<meta name=\"robots\" content=\"", content);
  }
  html.AddLines({"</head>", ""});
  // The index of the "<body>" line, which ChainQueries replaces with a body tag that calls
  // onloadFunction.
  build.BodyLine = html.Count();
  html.AddLines({"<body>", ""});

  EmitComponents(page, build);

  html.AddLines({"", "</body>", "</html>"});
  TLineBuffer& css = build.PageCssLines;
  css.Add("body {");
  css.Add("color:#", TColorHtml(page.WTextColor), ";");
  css.Add("background-color:#", TColorHtml(page.WBGColor), ";");
  css.AddLines({"}", "", ""});
  if (page.WDataMenuItem) build.ScriptLines.AddLines(ParameterScript(dataMenuItem));
  // Runs after the emitters, so every callback and query call they collected is chained.
  ChainQueries(build, build.BodyLine);
}

// Returns false at the first folder or file that fails, and the files after it are not written; a
// failed copy does not make it fail.
bool WritePageFiles(TWHTMLWindow& page, TBuildState& build) {
  const std::string& n = page.WName;
  // The name becomes part of the file names; a page of another name is never written.
  if (!TWObject::IsValidWName(n)) return true;

  if (!EnsureWebsiteFolder(build, ".")) return false;
  if (!WriteParts(build, build.WebsitePath(n + ".htm"), {ByteOrderMark, build.HtmlLines.Text()})) return false;

  if (!EnsureWebsiteFolder(build, "css")) return false;
  if (!WriteParts(build, build.WebsitePath("css\\" + n + ".css"),
                  {ByteOrderMark, build.PageCssLines.Text(), build.ComponentCssLines.Text()}))
    return false;

  if (!EnsureWebsiteFolder(build, "javascript")) return false;
  // The declarations, one empty line, then the functions.
  if (!WriteParts(build, build.WebsitePath("javascript\\" + n + ".js"),
                  {ByteOrderMark, build.ScriptHeadLines.Text(), "\r\n", build.ScriptLines.Text()}))
    return false;

  for (const TCopyEntry& entry : build.CopyList) {
    // Both paths are made native with an empty base directory.
    const std::string source = ToNativePath(entry.Source, "");
    const std::string destination = ToNativePath(entry.Destination, "");
    const std::string folder = ParentFolder(destination);
    // The folder's result is not checked; a missing folder shows up as a failed copy.
    if (!folder.empty()) build.EnsureFolder(folder);
    build.CopyFileOnce(source, destination);  // a failed copy is skipped (and noted)
  }
  return true;
}

// Returns true only when the files of every page were written; an unsaved project gets a warning
// and builds nothing.
bool GenerateWebsite(TPrjInfo& project, TBuildReport* report) {
  TBuildState build(project);
  if (project.FileDir.empty() || project.FileName.empty()) {
    if (project.UiPort) project.UiPort->ShowMessage("Bitte das Projekt vorher speichern!", TMsgIcon::Warning, "");
    return false;
  }
  // The pages are taken as they stand now; an emitter never opens or closes a page.
  std::vector<TWHTMLWindow*> pages;
  // The page list is taken once, so the pass and the writing loop go over the same pages.
  for (const auto& page : project.PageList) pages.push_back(page.get());

  // The pass is optional, and it runs over all pages before any page is written.
  if (const TDataMenuPass pass = DataMenuPassFunction())
    for (TWHTMLWindow* page : pages)
      if (page->WDataMenuItem) pass(*page, build);

  bool written = true;
  for (TWHTMLWindow* page : pages) {
    WritePageDocument(*page, build);
    InsertHeadIncludes(build);
    // The first failed page ends the build; the pages after it are not written.
    if (!WritePageFiles(*page, build)) {
      written = false;
      break;
    }
    // Pages with an invalid name are skipped by WritePageFiles without an error, so they are left
    // out of the report.
    if (report && TWObject::IsValidWName(page->WName)) report->WrittenPages.push_back(page->WName);
  }
  // Copy failures are reported even when the build stopped early.
  if (report) report->FailedCopies = build.FailedCopies;
  return written;
}

// Takes the active object when it is a page. Otherwise it takes the first page named "index", then
// "home", then "Startseite", compared without regard to ASCII case, then the first page, and an
// empty name when there is no page.
std::string PreviewPageName(const TPrjInfo& project) {
  if (project.ActPageObject && project.ActPageObject->WOType == wotPage) return project.ActPageObject->WName;
  for (const char* wanted : {"index", "home", "Startseite"})
    for (const auto& record : project.PageInfoList)
      if (SameTextAscii(record->Name, wanted)) return record->Name;
  if (project.PageInfoList.Count() > 0) return project.PageInfoList[0].Name;
  return {};
}

std::string PreviewAddress(const TPrjInfo& project, const std::string& pageName) {
  const std::string& dir = project.FileDir;
  // A directory from the root already begins with the separator of the address's path.
  std::string address = (!dir.empty() && dir.front() == '/' ? "file://" : "file:///") + dir + "/website/" + pageName + ".htm";
  for (char& c : address)
    if (c == '\\') c = '/';
  return address;
}

// An empty result from OpenAddress means the address was opened; any other result shows the error
// message and returns false.
bool PreviewInBrowser(TPrjInfo& project) {
  const std::string pageName = PreviewPageName(project);
  if (pageName.empty()) return false;
  if (!project.UiPort) return false;
  if (project.UiPort->OpenAddress(PreviewAddress(project, pageName)).empty()) return true;
  project.UiPort->ShowMessage("ShellExecute-Fehler", TMsgIcon::Error, "");
  return false;
}

}  // namespace zindora
