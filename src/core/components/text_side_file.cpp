/*
 * Builds the folder names, paths and missing-folder message for the text areas' side files from
 * the component's kind.
 */
#include "core/components/text_side_file.h"

#include "core/base/stored_path.h"

namespace zindora {

std::string SideFolderName(TWebObjectType kind) {
  switch (kind) {
    case wotText: return "rtf";
    case wotText2: return "rte";
    default: return {};
  }
}

std::string SideFilePath(TWebObjectType kind, const std::string& pageName, const std::string& componentName) {
  const std::string folder = SideFolderName(kind);
  if (folder.empty()) return {};
  // For wotText, page "Start" and component "Textbereich1", this gives
  // "rtf\Start_Textbereich1.rtf".
  return folder + "\\" + pageName + "_" + componentName + "." + folder;
}

std::string MissingSideFolderMessage(TWebObjectType kind, const std::string& projectDir) {
  // ToNativePath makes the folder name native, relative to the project directory.
  return "Verzeichnis \"" + ToNativePath(SideFolderName(kind), projectDir) + "\" nicht gefunden!";
}

}  // namespace zindora
