// The tool links no Qt: its text measurement loads the Qt module beside the program at the first
// measurement. Commands that measure nothing never load Qt's libraries; a build measures with the
// module exactly as the editor measures; without a loadable module the tool says what failed.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "cli_runner.h"
#include "core/generation/site_build.h"
#include "core/ports/clock.h"
#include "platform/gui_application.h"
#include "platform/qt_metrics.h"
#include "platform/qt_metrics_module.h"
#include "support/file_tree.h"
#include "support/golden_cases.h"
#include "support/opened_project.h"

using namespace zindora;
using namespace zindora::test;
namespace fs = std::filesystem;

namespace {

using QtModule = CliTest;

// The files the dynamic loader opens while the command line runs (its LD_DEBUG report), with the
// command's own output.
TRunResult RunReportingLoads(const fs::path& program, const std::string& arguments) {
  return RunCommandLine("LD_DEBUG=files " + Quoted(program) + " " + arguments);
}

bool Loaded(const TRunResult& run, const std::string& library) {
  return run.Output.find("file=" + library) != std::string::npos;
}

const fs::path kTable = fs::path(ZINDORA_SOURCE_DIR) / "examples" / "Verein" / "datenbank" / "mannschaften.ptf";

TEST_F(QtModule, CommandsThatMeasureNothingLoadNoQt) {
  const fs::path page = CopyGoldenProject("labels", Dir / "labels").parent_path() / "Start.tpg";
  for (const std::string& arguments : {std::string("--version"), "check " + Quoted(page), "table " + Quoted(kTable)}) {
    SCOPED_TRACE(arguments);
    const TRunResult run = RunReportingLoads(CliProgram(), arguments);
    EXPECT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_FALSE(Loaded(run, "libQt6Core")) << run.Output;
    EXPECT_FALSE(Loaded(run, kQtMetricsModuleFile)) << run.Output;
  }
  // The same report shows the module and Qt when a build measures a chart.
  const fs::path project = CopyGoldenProject("bar_charts", Dir / "bar_charts");
  const TRunResult build = RunReportingLoads(CliProgram(), "build " + Quoted(project));
  EXPECT_EQ(build.ExitCode, 0) << build.Output;
  EXPECT_TRUE(Loaded(build, (CliProgram().parent_path() / kQtMetricsModuleFile).string())) << build.Output;
  EXPECT_TRUE(Loaded(build, "libQt6Gui")) << build.Output;
}

// The website the editor builds: the project opened as "Projekt öffnen" opens it, measured with
// TQtMetrics linked into this program.
void BuildAsTheEditor(const fs::path& projectFile) {
  static const auto application = EnsureGuiApplication("test_cli");
  TQtMetrics metrics;
  const TSystemClock clock;
  TOpenedProject opened(metrics, clock);
  ASSERT_TRUE(opened.Open(projectFile));
  ASSERT_TRUE(GenerateWebsite(opened.Project));
}

// Every golden project, charts and self-sizing controls included, built by the tool through the
// module and by the editor's measurement in this program: the same files, byte for byte.
TEST_F(QtModule, BuildsMeasureAsTheEditorMeasures) {
  for (const std::string& name : GoldenWebsiteCases()) {
    SCOPED_TRACE(name);
    const fs::path byTool = CopyGoldenProject(name, Dir / "tool" / name);
    const fs::path byEditor = CopyGoldenProject(name, Dir / "editor" / name);
    const TRunResult run = RunCli("build " + Quoted(byTool));
    EXPECT_EQ(run.ExitCode, 0) << run.Output;
    BuildAsTheEditor(byEditor);
    ExpectSameFiles(byEditor.parent_path() / "website", byTool.parent_path() / "website");
  }
}

// The tool alone in a folder, beside it nothing or a file that is no module: what measures nothing
// still works; a build that measures fails, saying what could not be loaded and why.
TEST_F(QtModule, WithoutALoadableModuleABuildSaysWhatFailed) {
  struct TCase {
    const char* Name;
    const char* ModuleBytes;  // nothing: no module
    const char* Reason;
  };
  const TCase cases[] = {
      {"missing", nullptr, "No such file or directory"},
      {"no module", "not a module", "file too short"},
  };
  const fs::path chartProject = CopyGoldenProject("bar_charts", Dir / "bar_charts");
  const fs::path plainProject = CopyGoldenProject("empty_page", Dir / "empty_page");
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const fs::path bin = Dir / "bin" / c.Name;
    fs::create_directories(bin);
    const fs::path program = bin / "zindora-cli";
    std::error_code ec;
    fs::create_hard_link(CliProgram(), program, ec);
    if (ec) fs::copy_file(CliProgram(), program);
    const fs::path module = bin / kQtMetricsModuleFile;
    if (c.ModuleBytes) Temp->Put(fs::relative(module, Dir).string(), c.ModuleBytes);

    const TRunResult version = RunCommandLine(Quoted(program) + " --version");
    EXPECT_EQ(version.ExitCode, 0) << version.Output;
    const TRunResult plain = RunCommandLine(Quoted(program) + " build " + Quoted(plainProject));
    EXPECT_EQ(plain.ExitCode, 0) << plain.Output;

    const TRunResult chart = RunCommandLine(Quoted(program) + " build " + Quoted(chartProject));
    EXPECT_EQ(chart.ExitCode, 1) << chart.Output;
    EXPECT_NE(chart.Output.find("the text measurement cannot be started: " + module.string()), std::string::npos)
        << chart.Output;
    EXPECT_NE(chart.Output.find(c.Reason), std::string::npos) << chart.Output;
    EXPECT_NE(chart.Output.find("not done: the text measurement cannot be started"), std::string::npos)
        << chart.Output;
  }
}

}  // namespace
