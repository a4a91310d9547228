// libFuzzer target for reading page files and pasting clipboard texts. A page file either opens
// or is reported once and leaves the window and the project as they were; an opened page has
// only names of objects (copy names for the copies of its template), saves, opens again and
// saves to the same bytes. The same bytes pasted from the clipboard either paste a component
// with an object name or paste nothing.
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "core/ports/clock.h"
#include "core/ports/ui_port.h"
#include "core/components/form.h"
#include "core/components/label.h"
#include "core/components/menu.h"
#include "core/components/menu_structure.h"
#include "core/components/text2.h"
#include "core/model/html_window.h"
#include "core/model/prog_info.h"
#include "core/model/project_info.h"
#include "core/persistence/clipboard.h"
#include "core/persistence/component_reader.h"
#include "core/persistence/text_content_buffer.h"
#include "core/persistence/window_files.h"

using namespace zindora;

namespace {

[[noreturn]] void Fault() { __builtin_trap(); }

class TFuzzUi : public TUiPort {
public:
  int Messages = 0;
  std::optional<std::string> Clipboard;
  void ShowMessage(const std::string&, TMsgIcon, const std::string&) override { ++Messages; }
  TMsgAnswer Ask(const std::string&, TMsgIcon, TMsgButtons) override { return TMsgAnswer::No; }
  std::optional<std::string> OpenFileDialog(const TFileDialogOptions&) override { return std::nullopt; }
  std::optional<std::string> SaveFileDialog(const TFileDialogOptions&) override { return std::nullopt; }
  std::optional<std::string> DirectoryDialog(const std::string&, const std::string&) override { return std::nullopt; }
  std::string OpenAddress(const std::string&) override { return {}; }
  void Beep() override {}
  std::optional<std::string> ClipboardText() override { return Clipboard; }
  bool SetClipboardText(const std::string& text) override {
    Clipboard = text;
    return true;
  }
};

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A project folder with the template T (a label, a text area, a menu structure with a menu and a
// form with a label), whose pages P, Q and R the target reads and writes.
const std::string& Folder() {
  static const std::string folder = [] {
    std::string dir = "/tmp/zindora_window_fuzz_" + std::to_string(getpid());
    mkdir(dir.c_str(), 0700);
    mkdir((dir + "/rte").c_str(), 0700);
    mkdir((dir + "/rtf").c_str(), 0700);
    TProgInfo progInfo;
    TPrjInfo project(progInfo);
    project.FileDir = dir;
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
    return dir;
  }();
  return folder;
}

struct TProject {
  TProgInfo ProgInfo;
  TFixedClock Clock{45413.5};
  TFuzzUi Ui;
  TPrjInfo Project{ProgInfo};
  TWindowFiles Files{Project};

  TProject() {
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

void CheckNames(const TWHTMLWindow& page) {
  for (const auto& c : page.PageComponents)
    if (!(c->IsFromTemplate ? IsReadableName(c->WName, TReadNames::OwnOrCopy) : TWObject::IsValidWName(c->WName)))
      Fault();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::ofstream(Folder() + "/P.tpg", std::ios::binary) << input;

  TProject p;
  auto page = p.Page("P.tpg");
  if (!p.Files.LoadWindowFile(*page, false, false)) {
    if (p.Ui.Messages != 1 || !page->PageComponents.empty() || page->WName != "P" || p.Project.LastPageID != 7) Fault();
  } else {
    CheckNames(*page);
    page->WFileName = "Q.tpg";
    if (!p.Files.SaveWindowFile(*page)) Fault();
    const std::string saved = Bytes(Folder() + "/Q.tpg");
    TProject back;
    auto again = back.Page("Q.tpg");
    if (!back.Files.LoadWindowFile(*again, false, false)) Fault();
    again->WFileName = "R.tpg";
    if (!back.Files.SaveWindowFile(*again)) Fault();
    if (Bytes(Folder() + "/R.tpg") != saved) Fault();
  }

  // The same text on the clipboard.
  TProject q;
  auto target = q.Page("P.tpg");
  TTextContentBuffer buffer;
  q.Ui.Clipboard = input;
  const bool pasted = PasteFromClipboard(*target, buffer);
  if (pasted == target->PageComponents.empty()) Fault();
  CheckNames(*target);
  return 0;
}
