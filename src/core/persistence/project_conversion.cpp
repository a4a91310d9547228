#include "core/persistence/project_conversion.h"

#include <memory>

#include "core/model/html_window.h"
#include "core/model/project_info.h"
#include "core/persistence/project_file.h"
#include "core/persistence/window_files.h"

namespace zindora {

namespace {

// Opens the windows of the records as the editor opens a project's windows: named after the
// record, not modified, read from the record's file, then taken into the open windows with
// their template noted in the record.
template <class TWindow>
bool OpenAll(TPrjInfo& prjInfo, TWindowFiles& files, const TPageInfoList& records, TWindowList& windows) {
  for (const auto& record : records) {
    auto window = std::make_unique<TWindow>(prjInfo);
    window->WFileName = record->FileName;
    window->WName = record->Name;
    window->Modified = false;
    window->WDesignModeVisible = true;
    if (!files.LoadWindowFile(*window, false, false)) return false;
    if (TPageInfo* own = records.Find(window->WName)) own->TemplateName = window->WTemplateName;
    windows.Add(std::move(window));
  }
  return true;
}

bool SaveAll(TWindowFiles& files, const TWindowList& windows, std::string* failedFile) {
  for (const auto& window : windows) {
    if (!files.SaveWindowFile(*window)) {
      if (failedFile) *failedFile = files.WindowFilePath(*window);
      return false;
    }
  }
  return true;
}

}  // namespace

bool ConvertProject(TPrjInfo& prjInfo, const TProgInfo& progInfo, const std::string& projectFile,
                    const TProjectFileForm& form, std::string* failedFile) {
  if (failedFile) failedFile->clear();
  prjInfo.Clear2();
  TProjectFile file(prjInfo, progInfo);
  if (!file.Load(projectFile)) return false;

  TWindowFiles files(prjInfo);
  TTemplateSource* const previousSource = prjInfo.TemplateSource;
  prjInfo.TemplateSource = &files;
  // The windows are read in the form they have; the new form applies to what is written.
  bool done = OpenAll<TWHTMLTemplate>(prjInfo, files, prjInfo.TemplateInfoList, prjInfo.TemplateList) &&
              OpenAll<TWHTMLPage>(prjInfo, files, prjInfo.PageInfoList, prjInfo.PageList);
  if (done) {
    prjInfo.FileFormat = form.FileFormat;
    prjInfo.JavascriptAsAssociativeArray = form.JavascriptAsAssociativeArray;
    prjInfo.JavascriptAsObject = form.JavascriptAsObject;
    done = SaveAll(files, prjInfo.TemplateList, failedFile) && SaveAll(files, prjInfo.PageList, failedFile);
    if (done && !file.Save()) {
      if (failedFile) *failedFile = file.ProjectFilePath();
      done = false;
    }
  }
  prjInfo.TemplateSource = previousSource;
  return done;
}

}  // namespace zindora
