#pragma once
// The project the page-file and clipboard fuzz targets read into: a folder with the template T
// (a label, a text area, a menu structure with a menu and a form with a label) and the page
// records P, Q and R, whose files the targets write and read.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "core/ports/clock.h"
#include "core/components/form.h"
#include "core/components/label.h"
#include "core/components/menu.h"
#include "core/components/menu_structure.h"
#include "core/components/text2.h"
#include "core/model/html_window.h"
#include "core/model/prog_info.h"
#include "core/model/project_info.h"
#include "core/persistence/component_reader.h"
#include "core/persistence/window_files.h"
#include "support/recording_ui_port.h"

namespace zindora::fuzz {

[[noreturn]] inline void Fault() { __builtin_trap(); }

// The messages of the recording port, and a clipboard.
class TFuzzUiPort : public test::TRecordingUiPort {
public:
  std::optional<std::string> Clipboard;
  std::optional<std::string> ClipboardText() override { return Clipboard; }
  bool SetClipboardText(const std::string& text) override {
    Clipboard = text;
    return true;
  }
};

inline std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline const std::string& Folder() {
  static const std::string folder = [] {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("zindora_page_fuzz_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir / "rte");
    std::filesystem::create_directories(dir / "rtf");
    TProgInfo progInfo;
    TPrjInfo project(progInfo);
    project.FileDir = dir.string();
    TWindowFiles files(project);
    TWHTMLTemplate t(project);
    t.WName = "T";
    t.WFileName = "T.ttp";
    t.AddComponent(std::make_unique<TWLabel>(t, 1, 2, 3, 4)).SetName("X");
    static_cast<TWText2&>(t.AddComponent(std::make_unique<TWText2>(t, 1, 2, 3, 4))).RTFText = "T";
    auto& structure = static_cast<TWMenuStructure&>(t.AddComponent(std::make_unique<TWMenuStructure>(t, 1, 2)));
    static_cast<TWMenu&>(t.AddComponent(std::make_unique<TWVerticalMenu>(t, 1, 2, 3, 4))).SetMenuStructure(&structure);
    TWObject& form = t.AddComponent(std::make_unique<TWForm>(t, 1, 2, 3, 4));
    t.AddComponent(std::make_unique<TWLabel>(t, 1, 2, 3, 4), &form);
    if (!files.SaveWindowFile(t)) Fault();
    return dir.string();
  }();
  return folder;
}

struct TFuzzProject {
  TProgInfo ProgInfo;
  TFixedClock Clock{45413.5};
  TFuzzUiPort Ui;
  TPrjInfo Project{ProgInfo};
  TWindowFiles Files{Project};

  TFuzzProject() {
    Project.UiPort = &Ui;
    Project.Clock = &Clock;
    Project.FileDir = Folder();
    Project.FileName = "F.tpr";
    Project.TemplateSource = &Files;
    Project.TemplateInfoList.Add("T", "T.ttp");
    for (const char* page : {"P", "Q", "R"}) Project.PageInfoList.Add(page, std::string(page) + ".tpg");
    Project.LastPageID = 7;
  }

  std::unique_ptr<TWHTMLPage> Page(const std::string& fileName) {
    auto page = std::make_unique<TWHTMLPage>(Project);
    page->WName = "P";
    page->WFileName = fileName;
    return page;
  }
};

// Every component has an object name, a template's copy a copy name.
inline void CheckNames(const TWHTMLWindow& page) {
  for (const auto& c : page.PageComponents)
    if (!(c->IsFromTemplate ? IsReadableName(c->WName, TReadNames::OwnOrCopy) : TWObject::IsValidWName(c->WName)))
      Fault();
}

}  // namespace zindora::fuzz
