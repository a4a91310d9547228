#pragma once
#include <string>
#include <vector>

#include "core/generation/build_state.h"

namespace zindora {

class TPrjInfo;
class TWHTMLWindow;

// The site build: every open page of the project becomes one document ("website\N.htm"), one
// style sheet ("website\css\N.css") and one script ("website\javascript\N.js") in the project
// directory, plus the files its components refer to. Templates are never written; their
// components reach the website as copies inside the pages. Pages that are not open, and files
// of pages that no longer exist, are left untouched; nothing in the website folder is deleted.
//
// The commands "Website erstellen" and "Website aktualisieren" both end here (the first commits
// the inspector's current row before). Messages go through the project's UiPort when it has
// one.

// What a build wrote and what it could not copy, for callers that report both (the command-line
// tool); the editor shows only the build's messages.
struct TBuildReport {
  std::vector<std::string> WrittenPages;  // the pages whose three files were written, in order
  std::vector<TCopyEntry> FailedCopies;   // the files that could not be copied into the website
};

// The build proper. Shows "Bitte das Projekt vorher speichern!" and writes nothing when the
// project was never saved; stops with an error message when a folder or file of the website
// cannot be written (pages written before stay written). True when every open page was written;
// `report`, when given, says what was written and which copies failed.
bool GenerateWebsite(TPrjInfo& project, TBuildReport* report = nullptr);

// Fills the build's buffers with one page: the document skeleton with the head texts, every
// component through its emitter, the body rule, the parameter script of a page bound to a data
// menu entry and the chain of data queries. The head includes are not yet in the document
// (GenerateWebsite puts them after the style-sheet link).
void WritePageDocument(TWHTMLWindow& page, TBuildState& build);

// Writes the page's three files from the buffers (creating the website folders when missing),
// then makes the copies of the copy list (a failed copy is skipped and noted in the build's
// FailedCopies). False when a folder could
// not be created or a file not written; the message has been shown then.
bool WritePageFiles(TWHTMLWindow& page, TBuildState& build);

// The position in a page's HtmlLines right after the style-sheet link, where the head includes go.
inline constexpr std::size_t HeadIncludePosition = 6;

// Puts HeadIncludeLines, in their order, into the page's HtmlLines right after the style-sheet
// link.
void InsertHeadIncludes(TBuildState& build);

// Joins the data queries of the page into one chain, when it has any: the body line (at
// `bodyLine` of HtmlLines) calls the load function, which starts the first query; each answer
// function starts the next query and the last calls lastCallback, which runs the lines the data
// views left in LastCallbackLines and LastCallbackTailLines.
void ChainQueries(TBuildState& build, std::size_t bodyLine);

// The script that a page bound to the data menu entry `dataMenuItemName` gets: it reads the
// values a data menu link passes in the page address, checks them and puts them into the data
// views' filters.
TLineBuffer ParameterScript(const std::string& dataMenuItemName);

// The page the browser preview shows: the active window when it is a page; else, among the
// project's page records in order, the first named "index", then "home", then "Startseite"
// (ignoring case), else the first record. Empty when the project has no page.
std::string PreviewPageName(const TPrjInfo& project);

// The address of a built page's document: "file:///" + project directory + "/website/" + name +
// ".htm" with every "\" as "/" (a directory from the root gives "file://" + directory).
std::string PreviewAddress(const TPrjInfo& project, const std::string& pageName);

// The command "Browser-Vorschau": opens the document of the preview page in the default
// browser; no build is made. Shows "ShellExecute-Fehler" when the address could not be opened.
// False when there was no page or it could not be opened.
bool PreviewInBrowser(TPrjInfo& project);

}  // namespace zindora
