// libFuzzer target for reading project files. A file either reads or is reported once and
// leaves the project as it was; a project that was read saves, reads back with the same records
// and saves again to the same bytes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/ports/clock.h"
#include "core/model/prog_info.h"
#include "core/model/project_info.h"
#include "core/persistence/project_file.h"
#include "support/recording_ui_port.h"

namespace {

[[noreturn]] void Fault() { __builtin_trap(); }

// One temporary folder per process, made once on first call; the process id in its name keeps
// parallel fuzzing processes from sharing files.
std::string Folder() {
  static const std::string folder = [] {
    const auto dir = std::filesystem::temp_directory_path() / ("zindora_project_fuzz_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    return dir.string();
  }();
  return folder;
}

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Flattens the template list and then the page list into comparable lines; the "--" before each
// list keeps a record that moved from one list to the other from comparing equal.
std::vector<std::string> Records(const zindora::TPrjInfo& p) {
  std::vector<std::string> lines;
  for (const zindora::TPageInfoList* list : {&p.TemplateInfoList, &p.PageInfoList}) {
    lines.push_back("--");
    for (const auto& r : *list)
      lines.push_back(r->ListText() + "|" + r->TemplateName + "|" + r->DataMenuItemName + "|" +
                      std::to_string(r->LastSave));
  }
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input = Folder() + "/input.tpr";
  // write with the explicit size puts every input byte into the file, zero bytes included.
  std::ofstream(input, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  zindora::TProgInfo progInfo;
  zindora::TFixedClock clock(45413.5);
  zindora::test::TRecordingUiPort ui;
  zindora::TPrjInfo project(progInfo);
  project.UiPort = &ui;
  project.Clock = &clock;
  // A value no load would produce, so a failed load that still changed the ID is caught.
  project.LastPageID = -7;
  zindora::TProjectFile file(project, progInfo);
  if (!file.Load(input)) {
    // A failed load must show exactly one message and leave the name, the ID and both lists
    // untouched.
    if (ui.Messages.size() != 1 || project.LastPageID != -7 || !project.FileName.empty() ||
        project.PageInfoList.Count() + project.TemplateInfoList.Count() != 0)
      Fault();
    return 0;
  }
  // A successful load must not have shown any message.
  if (!ui.Messages.empty()) Fault();
  project.FileName = "saved.tpr";
  if (!file.Save()) Fault();
  const std::string saved = Bytes(Folder() + "/saved.tpr");

  // A fresh project reads the first save back, so nothing carries over from the first load.
  zindora::TPrjInfo back(progInfo);
  back.UiPort = &ui;
  back.Clock = &clock;
  zindora::TProjectFile backFile(back, progInfo);
  if (!backFile.Load(Folder() + "/saved.tpr")) Fault();
  if (Records(back) != Records(project) || back.LastPageID != project.LastPageID ||
      back.FileFormat != project.FileFormat || back.LastWebsiteUpdate != project.LastWebsiteUpdate)
    Fault();
  // Saving what was read back must give the first save's bytes exactly.
  if (!backFile.Save() || Bytes(Folder() + "/saved.tpr") != saved) Fault();
  return 0;
}
