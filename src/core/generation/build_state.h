#pragma once
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/ports/metrics_port.h"
#include "core/generation/line_buffer.h"
#include "core/generation/menu_data_list.h"

namespace zindora {

class TPrjInfo;
class TWHTMLWindow;

// One file the build copies into the website after the page's files are written.
struct TCopyEntry {
  std::string Source;       // a path of the platform ("\" and "/" both separate)
  std::string Destination;  // the same, inside the website folder

  bool operator==(const TCopyEntry&) const = default;
};

// The per-page state of the emitters; all false at the start of every page.
struct TPageFlags {
  bool DataSourceListDeclared = false;  // "var dataSourceList" is in the script head
  bool FirstDataViewEmitted = false;    // "var dataViewList" is in the script head
  bool FilterFunctionsWritten = false;
  bool HTMLToTextWritten = false;
  // The fill function of each data view kind.
  bool DataLabelFillWritten = false;
  bool DataMemoFillWritten = false;
  bool DataListBoxFillWritten = false;
  bool DataRadioGroupFillWritten = false;
  bool DataBarChartFillWritten = false;
  bool ParameterCallAdded = false;  // "  editParameters();" is in LastCallbackLines
};

// The state of one site build: the line buffers of the page being written, which every emitter
// fills, and the data lists of the data-menu pass, which live for the whole build.
//
// Emitters only append to the buffers (or insert where their kind says so). The page's
// document, style sheet and script are the buffers' texts. The buffers are emptied for every
// page but keep their memory, so the pages after the first write into memory already there.
class TBuildState {
public:
  explicit TBuildState(TPrjInfo& project) : Project(project) {}

  TPrjInfo& Project;
  TWHTMLWindow* Page = nullptr;  // the page being written; none between pages

  TLineBuffer HtmlLines;          // the page document
  // HtmlLines before this index hold no line break: a memo splits all lines before it, and
  // emitters only append to HtmlLines, so the next memo searches only the lines after.
  std::size_t HtmlLinesWithoutBreaks = 0;
  // Where the page's "<body>" line stands in HtmlLines.
  std::size_t BodyLine = 0;
  TLineBuffer PageCssLines;       // top of the style sheet: the page-wide body rule
  TLineBuffer ComponentCssLines;  // the style sheet after PageCssLines: the components' rules
  TLineBuffer ScriptHeadLines;    // top of the script: declarations
  TLineBuffer ScriptLines;        // the script after ScriptHeadLines and one empty line
  TLineBuffer HeadIncludeLines;   // put into the document head right after the style-sheet link
  std::vector<TCopyEntry> CopyList;
  std::vector<std::string> QueryCallLines;   // one statement per data source that starts its query
  std::vector<TLineBuffer> CallbackFunctions;  // per data source: the function run on its answer
  TLineBuffer LastCallbackLines;             // body of the function run after the last answer
  TLineBuffer LastCallbackTailLines;         // its closing statements
  TPageFlags Flags;

  TMenuDataLists MenuDataLists;  // build-wide
  std::vector<TCopyEntry> FailedCopies;  // build-wide: the copies that could not be made, once each

  // Copies a file into the website (see CopyFileAtomic) unless this build has already copied
  // the same source to the same destination: a picture shown on every page is copied once.
  // False when the copy failed; the copy is then noted, once, in FailedCopies.
  bool CopyFileOnce(const std::string& source, const std::string& destination);

  // The width of a text in a font as the project's measurements give it (0 without them),
  // remembered for the rest of the build: the charts of a site measure the same labels and
  // numbers on many pages, and every measurement lays the text out anew.
  int TextWidth(const std::string& text, const TDesignFont& font);

  // DesignFontName of a font list, remembered for the rest of the build: it asks the platform
  // whether fonts are installed, and every chart of a site asks for the same few lists.
  const std::string& DesignFontName(const std::vector<std::string>& fontList);

  // Empties every page buffer, resets the flags and makes `page` the page being written.
  void StartPage(TWHTMLWindow& page);

  // True when the folder exists or has been made (with its parents). A folder found or made
  // once is not looked at again in this build: every page writes into the same few folders.
  bool EnsureFolder(const std::string& folder);

  // Puts a file on the copy list unless the same entry is there already. False when it was.
  bool AddCopy(std::string source, std::string destination);

  // The project directory (without a trailing separator) and the website folder in it, as
  // paths of the platform.
  std::string ProjectDir() const;
  std::string WebsiteDir() const;
  // A folder or file below the website folder: WebsitePath("images/textbox") and
  // WebsitePath("images\\textbox") give the same path.
  std::string WebsitePath(const std::string& relative) const;

private:
  std::unordered_map<std::string, std::string> CopiedFiles;  // destination -> source, build-wide
  std::unordered_set<std::string> KnownFolders;               // found or made, build-wide
  // The measured widths by font and text, build-wide. A page measures in few fonts, mostly
  // in the one it measured in last.
  struct TFontWidths {
    TDesignFont Font;
    std::unordered_map<std::string, int> Widths;  // by text
  };
  std::vector<std::unique_ptr<TFontWidths>> TextWidths;
  TFontWidths* LastFont = nullptr;
  std::map<std::vector<std::string>, std::string> DesignFontNames;  // by font list, build-wide
};

}  // namespace zindora
