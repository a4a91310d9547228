#include "core/persistence/project_conversion.h"

#include "core/model/project_info.h"
#include "core/persistence/project_file.h"

namespace zindora {

bool ConvertProject(TPrjInfo& prjInfo, const TProgInfo& progInfo, const std::string& projectFile,
                    const TProjectFileForm& form) {
  prjInfo.Clear2();
  TProjectFile file(prjInfo, progInfo);
  if (!file.Load(projectFile)) return false;
  prjInfo.FileFormat = form.FileFormat;
  prjInfo.JavascriptAsAssociativeArray = form.JavascriptAsAssociativeArray;
  prjInfo.JavascriptAsObject = form.JavascriptAsObject;
  return file.Save();
}

}  // namespace zindora
