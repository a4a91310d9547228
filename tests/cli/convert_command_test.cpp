// zindora-cli convert PROJECT.tpr --format json|javascript [--numeric-index] [--string]
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>

#include "cli_runner.h"

using namespace zindora::test;
namespace fs = std::filesystem;

namespace {

using ConvertCommand = CliTest;

const fs::path kGoldenProject = fs::path(ZINDORA_TEST_DATA) / "golden" / "project_file" / "project";

// Every file below the folder with its bytes, time stamps blanked.
std::map<std::string, std::string> Files(const fs::path& dir) {
  // Matches the text TimeStampText writes, so conversions made at different moments still yield
  // equal maps. Keys are paths relative to the folder, so a map can be compared with one taken
  // later.
  static const std::regex stamp(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\+01:00)");
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    files[fs::relative(entry.path(), dir).string()] = std::regex_replace(bytes, stamp, "<time>");
  }
  return files;
}

// Everything before the first CRLF, or the whole text when there is none.
std::string FirstLine(const std::string& bytes) { return bytes.substr(0, bytes.find("\r\n")); }

TEST_F(ConvertCommand, BackAndForthLeavesEveryFileAsItWas) {
  fs::copy(kGoldenProject, Dir, fs::copy_options::recursive);
  const std::string project = Quoted(Dir / "Verein.tpr");
  const std::string desktop = Bytes("Verein.dsk");
  TRunResult result = RunCli("convert " + project + " --format json");
  ASSERT_EQ(result.ExitCode, 0) << result.Output;
  EXPECT_EQ(result.Output,
            (Dir / "Verein.tpr").string() + ": the project file, 1 template and 2 page files written in the JSON form\n");
  const auto json = Files(Dir);
  // Five files: the project, its desktop file, one template and two pages.
  ASSERT_EQ(json.size(), 5u);

  struct TCase {
    std::string Options, ProjectStart, PageStart;
  };
  // Options may come in any order, and --format=javascript is taken like --format javascript.
  // --numeric-index indexes by the array's length instead of the name, and --string leaves out
  // JSON.parse.
  const TCase cases[] = {
      {"--format javascript", "\xEF\xBB\xBFtslProjects['Verein'] = JSON.parse(`{",
       "\xEF\xBB\xBFtslPages['Startseite'] = JSON.parse(`{"},
      {"--format=javascript --numeric-index", "\xEF\xBB\xBFtslProjects[tslProjects.length] = JSON.parse(`{",
       "\xEF\xBB\xBFtslPages[tslPages.length] = JSON.parse(`{"},
      {"--string --format javascript", "\xEF\xBB\xBFtslProjects['Verein'] = `{", "\xEF\xBB\xBFtslPages['Startseite'] = `{"},
      {"--format javascript --numeric-index --string", "\xEF\xBB\xBFtslProjects[tslProjects.length] = `{",
       "\xEF\xBB\xBFtslPages[tslPages.length] = `{"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Options);
    result = RunCli("convert " + project + " " + c.Options);
    ASSERT_EQ(result.ExitCode, 0) << result.Output;
    // Only the start of the project's first line is checked, while a page's first line must end at
    // the opening brace.
    EXPECT_TRUE(FirstLine(Bytes("Verein.tpr")).starts_with(c.ProjectStart)) << FirstLine(Bytes("Verein.tpr"));
    EXPECT_EQ(FirstLine(Bytes("Startseite.tpg")), c.PageStart);
    // The desktop file is never converted and keeps its bytes.
    EXPECT_EQ(Bytes("Verein.dsk"), desktop);
    result = RunCli("convert " + project + " --format json");
    ASSERT_EQ(result.ExitCode, 0) << result.Output;
    // Converting back to JSON gives exactly the files of the first JSON conversion, time stamps
    // aside.
    EXPECT_TRUE(Files(Dir) == json);
  }
}

TEST_F(ConvertCommand, WrongCallsAndUnreadableProjects) {
  // Each is a wrong call: no format, an unknown or missing format value, two projects, or an
  // unknown option. Each gives exit status 2 and the usage text.
  const std::string usage[] = {
      "convert",
      "convert a.tpr",
      "convert a.tpr --format xml",
      "convert a.tpr --format",
      "convert a.tpr b.tpr --format json",
      "convert a.tpr --format json --verbose",
  };
  for (const std::string& args : usage) {
    const TRunResult result = RunCli(args);
    EXPECT_EQ(result.ExitCode, 2) << args;
    EXPECT_NE(result.Output.find("usage:"), std::string::npos) << args;
  }
  const TRunResult missing = RunCli("convert " + Quoted(Dir / "fehlt.tpr") + " --format json");
  EXPECT_EQ(missing.ExitCode, 1);
  // A missing project gives the load error first, then the not-converted line.
  EXPECT_EQ(missing.Output, "Fehler beim Laden der Datei " + (Dir / "fehlt.tpr").string() + "!\n" +
                                (Dir / "fehlt.tpr").string() + ": not converted\n");

  // A page that cannot be read: nothing is written.
  fs::copy(kGoldenProject, Dir, fs::copy_options::recursive);
  // A page cut off inside its JSON.
  Put("Startseite.tpg", "{ \"name\": ");
  const auto before = Files(Dir);
  const TRunResult broken = RunCli("convert " + Quoted(Dir / "Verein.tpr") + " --format javascript");
  EXPECT_EQ(broken.ExitCode, 1);
  EXPECT_NE(broken.Output.find("Fehler beim Laden der Datei " + Dir.string() + "/Startseite.tpg!\n"),
            std::string::npos)
      << broken.Output;
  // The page's load error stops the conversion before any file is rewritten, the project file
  // included.
  EXPECT_TRUE(Files(Dir) == before);
}

}  // namespace
