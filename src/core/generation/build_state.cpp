#include "core/generation/build_state.h"

#include <algorithm>

#include "core/base/stored_path.h"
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

std::string TBuildState::ProjectDir() const { return Project.FileDir; }

std::string TBuildState::WebsiteDir() const { return ToNativePath("website", Project.FileDir); }

std::string TBuildState::WebsitePath(const std::string& relative) const {
  return ToNativePath("website\\" + relative, Project.FileDir);
}

}  // namespace zindora
