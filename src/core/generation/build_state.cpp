#include "core/generation/build_state.h"

#include <algorithm>

#include "core/base/stored_path.h"
#include "core/generation/site_files.h"
#include "core/model/html_window.h"
#include "core/model/project_info.h"

namespace zindora {

void TBuildState::StartPage(TWHTMLWindow& page) {
  Page = &page;
  HtmlLines.clear();
  PageCssLines.clear();
  ComponentCssLines.clear();
  ScriptHeadLines.clear();
  ScriptLines.clear();
  HeadIncludeLines.clear();
  CopyList.clear();
  QueryCallLines.clear();
  CallbackFunctions.clear();
  LastCallbackLines.clear();
  LastCallbackTailLines.clear();
  Flags = TPageFlags{};
}

bool TBuildState::AddCopy(std::string source, std::string destination) {
  TCopyEntry entry{std::move(source), std::move(destination)};
  if (std::find(CopyList.begin(), CopyList.end(), entry) != CopyList.end()) return false;
  CopyList.push_back(std::move(entry));
  return true;
}

bool TBuildState::CopyFileOnce(const std::string& source, const std::string& destination) {
  const auto copied = CopiedFiles.find(destination);
  if (copied != CopiedFiles.end() && copied->second == source) return true;
  if (!CopyFileAtomic(source, destination)) return false;
  // Another source copied to the same destination later still replaces the file, as before.
  CopiedFiles[destination] = source;
  return true;
}

int TBuildState::TextWidth(const std::string& text, const TDesignFont& font) {
  if (!Project.Metrics) return 0;
  std::string key = font.Name;
  key += '\0';
  key += std::to_string(font.SizePoints);
  key += font.Bold ? 'b' : '-';
  key += font.Italic ? 'i' : '-';
  key += font.Underline ? 'u' : '-';
  key += font.StrikeOut ? 's' : '-';
  key += '\0';
  key += text;
  const auto known = TextWidths.find(key);
  if (known != TextWidths.end()) return known->second;
  const int width = Project.Metrics->TextWidth(text, font);
  TextWidths.emplace(std::move(key), width);
  return width;
}

std::string TBuildState::ProjectDir() const { return Project.FileDir; }

std::string TBuildState::WebsiteDir() const { return ToNativePath("website", Project.FileDir); }

std::string TBuildState::WebsitePath(const std::string& relative) const {
  return ToNativePath("website\\" + relative, Project.FileDir);
}

}  // namespace zindora
