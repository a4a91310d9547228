#pragma once
#include <string>

#include "core/model/web_object_type.h"

namespace zindora {

// The side files in which the two kinds of text area keep their rich text, one per component,
// in a folder of the project directory: "rtf" with ".rtf" for the old kind, "rte" with ".rte"
// for the new kind. The file is named after the page or template holding the component and the
// component: page name + "_" + component name.

// "rtf" for wotText, "rte" for wotText2, empty for other kinds.
std::string SideFolderName(TWebObjectType kind);

// The side file as a stored path relative to the project directory:
// "rte\Start_Textbereich1.rte"; empty for kinds without side file.
std::string SideFilePath(TWebObjectType kind, const std::string& pageName, const std::string& componentName);

// The message shown when the side folder is missing on reading:
// Verzeichnis "C:\Web\rtf" nicht gefunden!
std::string MissingSideFolderMessage(TWebObjectType kind, const std::string& projectDir);

}  // namespace zindora
