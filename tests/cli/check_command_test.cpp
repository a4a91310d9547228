// zindora-cli check FILE: "OK" and exit 0, or what is wrong and exit 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "cli_runner.h"

using namespace zindora::test;
namespace fs = std::filesystem;

namespace {

using CheckCommand = CliTest;

const fs::path kGoldenProject = fs::path(ZINDORA_TEST_DATA) / "golden" / "project_file" / "project";

// Both files open with a UTF-8 byte order mark and use CRLF line ends. The .js file wraps the JSON
// in JSON.parse over a template literal, with a backslash line continuation and doubled
// backslashes, and check reads through that wrapping.
TEST_F(CheckCommand, ReadableDocumentsAreOK) {
  const std::string files[] = {
      Put("p.json", "\xEF\xBB\xBF{\r\n  \"name\": \"Startseite\"\r\n}\r\n"),
      Put("p.js", "\xEF\xBB\xBFvar x = JSON.parse(`{\\\r\n  \"fileName\": \"a\\\\\\\\b.png\"\r\n}`);\r\n"),
  };
  for (const std::string& file : files) {
    const TRunResult result = RunCli("check " + file);
    EXPECT_EQ(result.ExitCode, 0) << file;
    EXPECT_EQ(result.Output, "OK\n") << file;
  }
}

TEST_F(CheckCommand, FailureSaysWhereAndWhy) {
  const std::string file = Put("bad.tpg", "\xEF\xBB\xBF{\r\n  \"a\": 1,\r\n  \"b\" 2\r\n}\r\n");
  const TRunResult result = RunCli("check " + file);
  EXPECT_EQ(result.ExitCode, 1);
  EXPECT_NE(result.Output.find("bad.tpg: line 3, column 7: "), std::string::npos) << result.Output;
  EXPECT_NE(result.Output.find("':'"), std::string::npos) << result.Output;
  // The whole failure report is a single line of output.
  EXPECT_EQ(std::count(result.Output.begin(), result.Output.end(), '\n'), 1) << result.Output;

  const TRunResult missing = RunCli("check " + Quoted(Dir / "missing.tpg"));
  EXPECT_EQ(missing.ExitCode, 1);
  EXPECT_NE(missing.Output.find("cannot be read"), std::string::npos) << missing.Output;
}

// Each file is described by what it is. Template and page files also name the project they were
// found in, and a page counts its own components apart from those taken from its template.
TEST_F(CheckCommand, ProjectPageAndTemplateFilesAreReadAsWhatTheyAre) {
  fs::copy(kGoldenProject, Dir, fs::copy_options::recursive);
  const std::string project = (Dir / "Verein.tpr").string();
  struct TCase {
    std::string File, Output;
  };
  const TCase cases[] = {
      {"Verein.tpr", "project Verein: 1 template, 2 pages\nOK\n"},
      {"Vorlage1.ttp", "template Vorlage1: 1 component; in project " + project + "\nOK\n"},
      {"Startseite.tpg",
       "page Startseite (template Vorlage1): 0 components, 1 from templates; in project " + project + "\nOK\n"},
      {"seiten/Kontakt.tpg",
       "page Kontakt (template Vorlage1): 1 component, 1 from templates; in project " + project + "\nOK\n"},
  };
  for (const TCase& c : cases) {
    const TRunResult result = RunCli("check " + Quoted(Dir / c.File));
    EXPECT_EQ(result.ExitCode, 0) << c.File;
    EXPECT_EQ(result.Output, c.Output) << c.File;
  }
}

TEST_F(CheckCommand, ReportsWhatThePageFileHoldsThatIsSkippedOrMissing) {
  fs::copy(kGoldenProject, Dir, fs::copy_options::recursive);
  std::string page = Bytes("Startseite.tpg");
  // 15 is the length of "components": [, so the three bad entries are inserted ahead of the
  // existing ones.
  page.replace(page.find("\"components\": ["), 15,
               "\"components\": [ { \"name\": \"X\", \"type\": \"wolke\" }, { \"name\": \"Y\" }, 5,");
  Put("Startseite.tpg", page);
  TRunResult result = RunCli("check " + Quoted(Dir / "Startseite.tpg"));
  EXPECT_EQ(result.ExitCode, 1);
  const std::string file = (Dir / "Startseite.tpg").string();
  EXPECT_NE(result.Output.find(file + ": component X has the unknown type \"wolke\" and is skipped\n"),
            std::string::npos)
      << result.Output;
  EXPECT_NE(result.Output.find(file + ": component Y has no type and is skipped\n"), std::string::npos)
      << result.Output;
  // Entries are counted from 1, so the 5 in third place is reported as #3.
  EXPECT_NE(result.Output.find(file + ": component #3 is no object and is skipped\n"), std::string::npos)
      << result.Output;
  // Once a component is skipped there is no OK, and the exit status is 1.
  EXPECT_EQ(result.Output.find("OK"), std::string::npos) << result.Output;

  // Alone, without its project, the page's template is not found.
  fs::copy_file(Dir / "Vorlage1.ttp", Dir / "seiten" / "Vorlage1.ttp");
  fs::remove(Dir / "Verein.tpr");
  result = RunCli("check " + Quoted(Dir / "seiten" / "Kontakt.tpg"));
  EXPECT_EQ(result.ExitCode, 1);
  EXPECT_NE(result.Output.find("Vorlage Vorlage1"), std::string::npos) << result.Output;
  // The page summary is still printed after the template error, only without the count from
  // templates.
  EXPECT_NE(result.Output.find("page Kontakt (template Vorlage1): 1 component\n"), std::string::npos) << result.Output;

  // A name that must not reach a file path: the page is not opened.
  Put("seiten/Kontakt.tpg", "{ \"name\": \"..\\\\..\\\\x\" }");
  result = RunCli("check " + Quoted(Dir / "seiten" / "Kontakt.tpg"));
  EXPECT_EQ(result.ExitCode, 1);
  EXPECT_NE(result.Output.find("Fehler beim Laden der Datei "), std::string::npos) << result.Output;
}

TEST_F(CheckCommand, ProjectRecordsWhoseFilesCannotBeRead) {
  fs::copy(kGoldenProject, Dir, fs::copy_options::recursive);
  fs::remove(Dir / "seiten" / "Kontakt.tpg");
  TRunResult result = RunCli("check " + Quoted(Dir / "Verein.tpr"));
  EXPECT_EQ(result.ExitCode, 1);
  // The error names the page and then the file path as the project stores it, with a backslash,
  // before the reason.
  EXPECT_NE(result.Output.find((Dir / "Verein.tpr").string() + ": page Kontakt: seiten\\Kontakt.tpg: "),
            std::string::npos)
      << result.Output;

  Put("Verein.tpr", "{ \"pages\": [ { \"name\": \"a/b\" } ] }");
  result = RunCli("check " + Quoted(Dir / "Verein.tpr"));
  EXPECT_EQ(result.ExitCode, 1);
  // A page name with a slash makes loading the whole project fail, and that one line is all that
  // is printed.
  EXPECT_EQ(result.Output, "Fehler beim Laden der Datei " + (Dir / "Verein.tpr").string() + "!\n");
}

}  // namespace
