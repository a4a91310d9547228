/*
 * Holds what one site build needs: per-page line buffers and flags that StartPage empties, plus
 * build-wide caches of copied files, known folders, text widths and design-font names. Copies and
 * folder creation are checked against these caches before the platform is asked, and failed copies
 * are gathered once each in FailedCopies. Widths are cached per font, and the font used last is
 * checked first.
 */
#include "core/generation/build_state.h"

#include <algorithm>

#include "core/base/stored_path.h"
#include "core/components/rect_text_object.h"
#include "core/generation/site_files.h"
#include "core/model/html_window.h"
#include "core/model/project_info.h"

namespace zindora {

void TBuildState::StartPage(TWHTMLWindow& page) {
  Page = &page;
  HtmlLines.Clear();
  // These indexes point into HtmlLines, so they go back to 0 together with it.
  HtmlLinesWithoutBreaks = 0;
  BodyLine = 0;
  PageCssLines.Clear();
  ComponentCssLines.Clear();
  ScriptHeadLines.Clear();
  ScriptLines.Clear();
  HeadIncludeLines.Clear();
  CopyList.clear();
  QueryCallLines.clear();
  CallbackFunctions.clear();
  LastCallbackLines.Clear();
  LastCallbackTailLines.Clear();
  Flags = TPageFlags{};
}

bool TBuildState::AddCopy(std::string source, std::string destination) {
  TCopyEntry entry{std::move(source), std::move(destination)};
  // Linear search for the exact source and destination pair; the same destination with another
  // source is still added.
  if (std::find(CopyList.begin(), CopyList.end(), entry) != CopyList.end()) return false;
  CopyList.push_back(std::move(entry));
  return true;
}

bool TBuildState::EnsureFolder(const std::string& folder) {
  if (KnownFolders.count(folder)) return true;
  // A folder that exists, or was created, is remembered, so it is not checked again.
  if (!FolderExists(folder) && !CreateFolders(folder)) return false;
  KnownFolders.insert(folder);
  return true;
}

bool TBuildState::CopyFileOnce(const std::string& source, const std::string& destination) {
  const auto copied = CopiedFiles.find(destination);
  // Skipped only when the last successful copy to this destination came from the same source.
  if (copied != CopiedFiles.end() && copied->second == source) return true;
  if (!CopyFileAtomic(source, destination)) {
    const TCopyEntry failed{source, destination};
    // A failure is listed once per pair, however many pages hit it. A failed copy is not
    // remembered as copied, so it is tried again.
    if (std::find(FailedCopies.begin(), FailedCopies.end(), failed) == FailedCopies.end())
      FailedCopies.push_back(failed);
    return false;
  }
  // Another source copied to the same destination later still replaces the file, as before.
  CopiedFiles[destination] = source;
  return true;
}

int TBuildState::TextWidth(const std::string& text, const TDesignFont& font) {
  // Without measurements the width is 0, and nothing is cached.
  if (!Project.Metrics) return 0;
  // Fast path: the font measured last is reused without searching the list.
  if (!LastFont || !(LastFont->Font == font)) {
    const auto known = std::find_if(TextWidths.begin(), TextWidths.end(),
                                    [&font](const auto& widths) { return widths->Font == font; });
    if (known != TextWidths.end()) {
      LastFont = known->get();
    } else {
      // Entries are held by unique_ptr, so LastFont stays valid when the vector grows.
      TextWidths.push_back(std::make_unique<TFontWidths>(TFontWidths{font, {}}));
      LastFont = TextWidths.back().get();
    }
  }
  const auto known = LastFont->Widths.find(text);
  if (known != LastFont->Widths.end()) return known->second;
  const int width = Project.Metrics->TextWidth(text, font);
  LastFont->Widths.emplace(text, width);
  return width;
}

const std::string& TBuildState::DesignFontName(const std::vector<std::string>& fontList) {
  const auto known = DesignFontNames.find(fontList);
  if (known != DesignFontNames.end()) return known->second;
  // Computed by the free function of the same name. The result is returned by reference from the
  // map, whose elements stay in place as others are added.
  return DesignFontNames.emplace(fontList, zindora::DesignFontName(fontList, Project.Metrics)).first->second;
}

std::string TBuildState::ProjectDir() const { return Project.FileDir; }

std::string TBuildState::WebsiteDir() const { return ToNativePath("website", Project.FileDir); }

std::string TBuildState::WebsitePath(const std::string& relative) const {
  // Joined with a backslash; ToNativePath then turns the whole path into the platform's form.
  return ToNativePath("website\\" + relative, Project.FileDir);
}

}  // namespace zindora
