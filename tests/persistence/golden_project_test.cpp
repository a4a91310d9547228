// Golden files of the stored project: tests/golden/<case>/project holds a project as input,
// tests/golden/<case>/expected/<operation> the whole project folder after the operation, byte
// for byte. The expected files are written by hand from the file formats.
//
// Operations (other folders below expected/ belong to other golden tests, such as built
// websites, and are left to them):
//   convert-json, convert-javascript, convert-javascript-numeric, convert-javascript-string,
//   convert-javascript-numeric-string
//       convert the project into that file form (named or numeric index, object or string);
//   reopen-desktop
//       open the project as the editor does (the windows of the desktop file whose lines name
//       a record with the same file) and write the desktop file again.
// Time stamps come from a clock fixed at 2024-05-01 13:45:00; the program's version is 0.9.3.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>

#include "core/ports/clock.h"
#include "core/base/time_stamp.h"
#include "core/model/html_window.h"
#include "core/model/prog_info.h"
#include "core/model/project_info.h"
#include "core/persistence/project_conversion.h"
#include "core/persistence/project_file.h"
#include "json_test_util.h"
#include "support/recording_ui_port.h"
#include "support/fake_metrics.h"
#include "support/file_tree.h"

using namespace zindora;
namespace fs = std::filesystem;

namespace {

const fs::path kGoldenDir = fs::path(ZINDORA_TEST_DATA) / "golden";
constexpr const char* kReopenDesktop = "reopen-desktop";

std::optional<TProjectFileForm> FormOf(const std::string& operation) {
  const std::map<std::string, TProjectFileForm> forms = {
      {"convert-json", {jffJSON, true, true}},
      {"convert-javascript", {jffJavascript, true, true}},
      {"convert-javascript-numeric", {jffJavascript, false, true}},
      {"convert-javascript-string", {jffJavascript, true, false}},
      {"convert-javascript-numeric-string", {jffJavascript, false, false}},
  };
  const auto it = forms.find(operation);
  if (it == forms.end()) return std::nullopt;
  return it->second;
}

// Opens the windows of the desktop file as the editor does when it opens a project: each line
// whose name has a record with exactly the line's file.
void ReopenDesktopWindows(TPrjInfo& project, TProjectFile& file) {
  const auto reopen = [&](const std::vector<std::string>& lines, const TPageInfoList& records, TWindowList& windows,
                          bool templates) {
    for (const std::string& line : lines) {
      const std::string name = line.substr(0, line.find('='));
      const std::string fileName = line.substr(line.find('=') + 1);
      const TPageInfo* record = records.Find(name);
      if (!record || record->FileName != fileName) continue;
      std::unique_ptr<TWHTMLWindow> window;
      if (templates) {
        window = std::make_unique<TWHTMLTemplate>(project);
      } else {
        window = std::make_unique<TWHTMLPage>(project);
      }
      window->WName = name;
      window->WFileName = fileName;
      windows.Add(std::move(window));
    }
  };
  std::vector<std::string> lines;
  file.GetOpenTemplates(lines);
  reopen(lines, project.TemplateInfoList, project.TemplateList, true);
  file.GetOpenPages(lines);
  reopen(lines, project.PageInfoList, project.PageList, false);
}

void RunOperation(const fs::path& caseDir, const fs::path& expectedDir) {
  const std::string operation = expectedDir.filename().string();
  test::TTempDir work;
  fs::copy(caseDir / "project", work.Path, fs::copy_options::recursive);
  fs::path projectFile;
  for (const auto& entry : fs::directory_iterator(work.Path))
    if (entry.path().extension() == ".tpr") projectFile = entry.path();
  ASSERT_FALSE(projectFile.empty()) << "no project file in " << caseDir / "project";

  TProgInfo progInfo;
  progInfo.ProgVersion = "0.9.3";
  TPrjInfo project(progInfo);
  TFixedClock clock(EncodeDateTime({2024, 5, 1, 13, 45, 0}).value());
  test::TRecordingUiPort ui;
  TFakeMetrics metrics;
  project.Clock = &clock;
  project.UiPort = &ui;
  project.Metrics = &metrics;

  if (const auto form = FormOf(operation)) {
    ASSERT_TRUE(ConvertProject(project, progInfo, projectFile.string(), *form));
  } else if (operation == kReopenDesktop) {
    TProjectFile file(project, progInfo);
    ASSERT_TRUE(file.Load(projectFile.string()));
    ReopenDesktopWindows(project, file);
    ASSERT_TRUE(file.SaveOpenPages());
  } else {
    FAIL() << "unknown operation " << expectedDir;
  }

  EXPECT_TRUE(ui.Messages.empty()) << ui.Messages.front();

  test::ExpectSameFiles(expectedDir, work.Path);
}

TEST(GoldenProject, EveryCaseGivesTheExpectedFiles) {
  int operations = 0;
  for (const auto& caseEntry : fs::directory_iterator(kGoldenDir)) {
    const fs::path caseDir = caseEntry.path();
    if (!fs::is_directory(caseDir / "project") || !fs::is_directory(caseDir / "expected")) continue;
    for (const auto& expectedEntry : fs::directory_iterator(caseDir / "expected")) {
      const std::string operation = expectedEntry.path().filename().string();
      if (!FormOf(operation) && operation != kReopenDesktop) continue;
      SCOPED_TRACE(caseDir.filename().string() + "/" + expectedEntry.path().filename().string());
      RunOperation(caseDir, expectedEntry.path());
      ++operations;
    }
  }
  EXPECT_GT(operations, 0) << "no golden cases in " << kGoldenDir;
}

}  // namespace
