#pragma once
#include <string>

#include "core/base/json_file_format.h"

namespace zindora {

class TPrjInfo;
class TProgInfo;

// The data-format options of a project: the form of its project, page and template files.
struct TProjectFileForm {
  TJSONFileFormat FileFormat = jffJSON;
  bool JavascriptAsAssociativeArray = true;
  bool JavascriptAsObject = true;
};

// Writes a project again in another file form. The project record is emptied and the project
// file read into it; the form is set; every template and every page of the project is opened
// as the editor opens it; then every template and page file (with the side files of its text
// areas) and the project file are written in the new form. The desktop file is left as it is.
//
// Nothing is written unless every file was read. Files that cannot be read are reported
// through the project's UI port; false when a file could not be read or written, and then
// `failedFile` (when given) names the file that could not be written (empty when reading
// failed). Files written before a failed write keep the new form; every file, in either form,
// still reads. The record's ports (UI, metrics, clock) are used as they are set; the record
// keeps the open windows afterwards.
bool ConvertProject(TPrjInfo& prjInfo, const TProgInfo& progInfo, const std::string& projectFile,
                    const TProjectFileForm& form, std::string* failedFile = nullptr);

}  // namespace zindora
