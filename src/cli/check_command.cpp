// zindora-cli check FILE
//
// Every file is read as a document first: where and why that fails is the whole report. A
// project file is then read as the project it is, with a line for every record whose file
// cannot be read; a page or template file is opened as the editor opens it, within the project
// that lists it when one is found in its folder or above, and every component object whose
// type the program does not know (and therefore skips) is named. Exit status 0 ("OK" last)
// when nothing was found, 1 otherwise.
#include <filesystem>
#include <memory>
#include <optional>

#include "cli/commands.h"
#include "cli/console_ui_port.h"
#include "core/base/ascii_text.h"
#include "core/base/stored_path.h"
#include "core/base/utf8_path.h"
#include "core/model/html_window.h"
#include "core/model/prog_info.h"
#include "core/model/project_info.h"
#include "core/persistence/component_codec.h"
#include "core/persistence/component_keys.h"
#include "core/persistence/json.h"
#include "core/persistence/project_file.h"
#include "core/persistence/window_files.h"
#include "platform/on_demand_qt_metrics.h"
#include "platform/program_dir.h"

namespace zindora::cli {

namespace {

namespace fs = std::filesystem;

enum class TFileKind { Document, Project, Page, Template };

// What the file is by its extension, else by the wrapper of its JavaScript form.
TFileKind KindOf(const std::string& file, const TJSON& json) {
  const std::string extension = LowerAscii(Utf8FromPath(PathFromUtf8(file).extension()));
  if (extension == ".tpr") return TFileKind::Project;
  if (extension == ".tpg") return TFileKind::Page;
  if (extension == ".ttp") return TFileKind::Template;
  const std::string_view prefix = json.Content()->Key;
  if (prefix.find("tslProjects[") != std::string_view::npos) return TFileKind::Project;
  if (prefix.find("tslPages[") != std::string_view::npos) return TFileKind::Page;
  if (prefix.find("tslTemplates[") != std::string_view::npos) return TFileKind::Template;
  return TFileKind::Document;
}

std::string Count(int n, const char* one, const char* many) { return std::to_string(n) + " " + (n == 1 ? one : many); }

// The component objects whose type no kind has, below the current object; containers are
// looked into.
void UnknownTypes(TJSON& json, const std::string& file, std::ostream& err, int& found) {
  if (!EnterObjectArray(json, "components")) return;
  for (int i = 0; i < ElementCount(json); ++i) {
    if (!EnterElement(json, i)) {
      err << file << ": component #" << i + 1 << " is no object and is skipped\n";
      ++found;
      continue;
    }
    std::string name = "#" + std::to_string(i + 1);
    json.GetString("name", name);
    std::string type;
    if (!json.GetString("type", type)) {
      err << file << ": component " << name << " has no type and is skipped\n";
      ++found;
    } else if (!CodecOfTypeName(type)) {
      err << file << ": component " << name << " has the unknown type \"" << type << "\" and is skipped\n";
      ++found;
    } else {
      UnknownTypes(json, file, err, found);
    }
    json.SetPrevContainer();
  }
  json.SetPrevContainer();
}

int CheckProject(const std::string& file, const TProgInfo& progInfo, std::ostream& out, std::ostream& err) {
  TConsoleUiPort ui(err);
  TPrjInfo project(progInfo);
  project.UiPort = &ui;
  TProjectFile projectFile(project, progInfo);
  if (!projectFile.Load(file)) return 1;
  int problems = 0;
  const auto checkRecords = [&](const TPageInfoList& records, const char* kind) {
    for (const auto& record : records) {
      TJSON json;
      if (json.Load(ToNativePath(record->FileName, project.FileDir))) continue;
      err << file << ": " << kind << " " << record->Name << ": " << record->FileName << ": " << json.ErrorText()
          << "\n";
      ++problems;
    }
  };
  checkRecords(project.TemplateInfoList, "template");
  checkRecords(project.PageInfoList, "page");
  out << "project " << FileNameWithoutExtension(project.FileName) << ": "
      << Count(project.TemplateInfoList.Count(), "template", "templates") << ", "
      << Count(project.PageInfoList.Count(), "page", "pages") << "\n";
  return problems == 0 ? 0 : 1;
}

// The project that lists the file as one of its pages or templates: a project file in the
// file's folder or in a folder above it.
const TPageInfo* FindProject(const fs::path& file, const TProgInfo& progInfo, TPrjInfo& project) {
  std::error_code ec;
  const fs::path target = fs::weakly_canonical(fs::absolute(file, ec), ec);
  for (fs::path dir = target.parent_path(); !dir.empty(); dir = dir.parent_path()) {
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
      if (LowerAscii(Utf8FromPath(entry.path().extension())) != ".tpr" || !entry.is_regular_file(ec)) continue;
      project.Clear2();
      TProjectFile projectFile(project, progInfo);
      if (!projectFile.Load(Utf8FromPath(entry.path()))) continue;
      for (const TPageInfoList* records : {&project.PageInfoList, &project.TemplateInfoList}) {
        for (const auto& record : *records) {
          const fs::path recordPath = PathFromUtf8(ToNativePath(record->FileName, project.FileDir));
          if (fs::equivalent(recordPath, target, ec)) return record.get();
        }
      }
    }
    if (dir == dir.parent_path()) break;
  }
  project.Clear2();
  return nullptr;
}

int CheckWindow(const std::string& file, TFileKind kind, TJSON& json, const TProgInfo& progInfo, std::ostream& out,
                std::ostream& err) {
  TConsoleUiPort ui(err);
  TOnDemandQtMetrics metrics(ui);
  TPrjInfo project(progInfo);
  const TPageInfo* record = FindProject(PathFromUtf8(file), progInfo, project);
  std::unique_ptr<TWHTMLWindow> window;
  if (record ? project.TemplateInfoList.Find(record->Name) == record : kind == TFileKind::Template) {
    window = std::make_unique<TWHTMLTemplate>(project);
  } else {
    window = std::make_unique<TWHTMLPage>(project);
  }
  std::error_code ec;
  const fs::path absolute = fs::absolute(PathFromUtf8(file), ec);
  if (record) {
    window->WName = record->Name;
    window->WFileName = record->FileName;
  } else {
    // Alone: the file's folder stands for the project directory.
    project.FileDir = Utf8FromPath(absolute.parent_path());
    window->WFileName = Utf8FromPath(absolute.filename());
  }
  project.UiPort = &ui;
  project.Metrics = &metrics;
  TWindowFiles files(project);
  project.TemplateSource = &files;
  project.SetModified(window.get(), false);
  if (!files.LoadWindowFile(*window, false, false)) return 1;

  int problems = ui.MessageCount();
  UnknownTypes(json, file, err, problems);
  int copies = 0;
  for (const auto& component : window->PageComponents) copies += component->IsFromTemplate;
  const int own = static_cast<int>(window->PageComponents.size()) - copies;
  out << (window->WOType == wotTemplate ? "template " : "page ") << window->WName;
  if (!window->WTemplateName.empty()) out << " (template " << window->WTemplateName << ")";
  out << ": " << Count(own, "component", "components");
  if (copies > 0) out << ", " << copies << " from templates";
  if (record) out << "; in project " << Utf8FromPath(PathFromUtf8(project.FileDir) / PathFromUtf8(project.FileName));
  out << "\n";
  project.TemplateSource = nullptr;
  return problems == 0 ? 0 : 1;
}

}  // namespace

int Check(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 1) return Usage(err);
  const std::string& file = args[0];
  TJSON json;
  if (!json.Load(file)) {
    err << file << ": " << json.ErrorText() << "\n";
    return 1;
  }
  const TProgInfo progInfo(ProgramDirectory());
  int status = 0;
  switch (const TFileKind kind = KindOf(file, json)) {
    case TFileKind::Project: status = CheckProject(file, progInfo, out, err); break;
    case TFileKind::Page:
    case TFileKind::Template: status = CheckWindow(file, kind, json, progInfo, out, err); break;
    case TFileKind::Document: break;
  }
  if (status == 0) out << "OK\n";
  return status;
}

}  // namespace zindora::cli
