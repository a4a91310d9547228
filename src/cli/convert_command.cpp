// zindora-cli convert PROJECT.tpr --format json|javascript [--numeric-index] [--string]
#include "cli/commands.h"
#include "cli/console_ui_port.h"
#include "core/ports/clock.h"
#include "core/model/prog_info.h"
#include "core/model/project_info.h"
#include "core/persistence/project_conversion.h"
#include "platform/on_demand_qt_metrics.h"
#include "platform/program_dir.h"

namespace zindora::cli {

// Options and the project file may come in any order. The first word not starting with "-" becomes
// the project file; a second such word, an unknown option or "--format" as the last argument
// prints the usage.
int Convert(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string projectFile;
  std::string format;
  TProjectFileForm form;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--format" && i + 1 < args.size()) {
      format = args[++i];
    } else if (arg.rfind("--format=", 0) == 0) {
      // 9 is the length of "--format=", so "--format=json" leaves "json".
      format = arg.substr(9);
    } else if (arg == "--numeric-index") {
      // These two options only clear flags of form; whatever else form holds keeps the value it
      // starts with.
      form.JavascriptAsAssociativeArray = false;
    } else if (arg == "--string") {
      form.JavascriptAsObject = false;
    } else if (!arg.empty() && arg[0] != '-' && projectFile.empty()) {
      projectFile = arg;
    } else {
      return Usage(err);
    }
  }
  if (projectFile.empty()) return Usage(err);
  // The format is checked after the loop, so a missing format prints the usage, and so does any
  // word other than json or javascript in this letter case.
  if (format == "json") {
    form.FileFormat = jffJSON;
  } else if (format == "javascript") {
    form.FileFormat = jffJavascript;
  } else {
    return Usage(err);
  }

  const TProgInfo progInfo(ProgramDirectory());
  TPrjInfo project(progInfo);
  TConsoleUiPort ui(err);
  TOnDemandQtMetrics metrics(ui);
  const TSystemClock clock;
  project.UiPort = &ui;
  project.Metrics = &metrics;
  project.Clock = &clock;
  std::string failedFile;
  // failedFile starts empty, so without a file named by ConvertProject only the "not converted"
  // line is written; either way the status is 1.
  if (!ConvertProject(project, progInfo, projectFile, form, &failedFile)) {
    if (!failedFile.empty()) err << failedFile << ": the file cannot be written\n";
    err << projectFile << ": not converted\n";
    return 1;
  }
  // Written with a size that could not be measured: not converted as the editor would.
  if (!metrics.Failure().empty()) {
    err << projectFile << ": not converted completely\n";
    return 1;
  }
  out << projectFile << ": the project file, " << project.TemplateList.Count() << " template and "
      << project.PageList.Count() << " page files written in the " << (form.FileFormat == jffJSON ? "JSON" : "JavaScript")
      << " form\n";
  return 0;
}

}  // namespace zindora::cli
