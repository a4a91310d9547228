// zindora-cli build PROJECT.tpr [--all-pages]: the windows the desktop file lists, or every
// page, written as the website; exit status 0 only when it was written.
#include <gtest/gtest.h>

#include <filesystem>

#include "cli_runner.h"
#include "support/file_tree.h"
#include "support/golden_cases.h"

using namespace zindora::test;
namespace fs = std::filesystem;

namespace {

using BuildCommand = CliTest;

const fs::path kProject = fs::path(ZINDORA_TEST_DATA) / "golden" / "project_file" / "project";

TEST_F(BuildCommand, WritesThePagesTheDesktopFileOpens) {
  fs::copy(kProject, Dir, fs::copy_options::recursive);
  const TRunResult result = RunCli("build " + Quoted(Dir / "Verein.tpr"));
  EXPECT_EQ(result.ExitCode, 0) << result.Output;
  EXPECT_NE(result.Output.find("1 page written"), std::string::npos) << result.Output;
  // The desktop file names Startseite with another file: it is not opened, so not written.
  EXPECT_TRUE(fs::exists(Dir / "website" / "Kontakt.htm"));
  EXPECT_TRUE(fs::exists(Dir / "website" / "css" / "Kontakt.css"));
  EXPECT_TRUE(fs::exists(Dir / "website" / "javascript" / "Kontakt.js"));
  EXPECT_FALSE(fs::exists(Dir / "website" / "Startseite.htm"));
  EXPECT_FALSE(fs::exists(Dir / "website" / "Vorlage1.htm"));
  // The template's component reaches the page as its copy.
  EXPECT_NE(Bytes("website/Kontakt.htm").find("<div id=\"Vorlage1_Kopf\">"), std::string::npos);
}

TEST_F(BuildCommand, AllPagesOpensEveryPage) {
  fs::copy(kProject, Dir, fs::copy_options::recursive);
  const TRunResult result = RunCli("build --all-pages " + Quoted(Dir / "Verein.tpr"));
  EXPECT_EQ(result.ExitCode, 0) << result.Output;
  EXPECT_TRUE(fs::exists(Dir / "website" / "Kontakt.htm"));
  EXPECT_TRUE(fs::exists(Dir / "website" / "Startseite.htm"));
}

TEST_F(BuildCommand, NothingToBuildFails) {
  const TRunResult missing = RunCli("build " + Quoted(Dir / "fehlt.tpr"));
  EXPECT_EQ(missing.ExitCode, 1);
  EXPECT_NE(missing.Output.find("cannot be opened"), std::string::npos) << missing.Output;
  EXPECT_FALSE(fs::exists(Dir / "website"));

  fs::copy(kProject, Dir, fs::copy_options::recursive);
  fs::remove(Dir / "Verein.dsk");
  const TRunResult noPage = RunCli("build " + Quoted(Dir / "Verein.tpr"));
  EXPECT_EQ(noPage.ExitCode, 1);
  EXPECT_NE(noPage.Output.find("no page is open"), std::string::npos) << noPage.Output;

  EXPECT_EQ(RunCli("build").ExitCode, 2);
  EXPECT_EQ(RunCli("build a.tpr --unknown").ExitCode, 2);
}

TEST_F(BuildCommand, AFolderThatCannotBeMadeIsReported) {
  fs::copy(kProject, Dir, fs::copy_options::recursive);
  Put("website", "kein Ordner");
  const TRunResult result = RunCli("build " + Quoted(Dir / "Verein.tpr"));
  EXPECT_EQ(result.ExitCode, 1);
  EXPECT_NE(result.Output.find("Fehler beim Erstellen des Verzeichnisses " + Dir.string() + "/website"),
            std::string::npos)
      << result.Output;
}

}  // namespace

namespace {

// The example project: two templates in a chain, seven pages with every standard kind, the
// three menus over one menu structure, and data pages over the table files of its database
// folder.
TEST_F(BuildCommand, TheExampleProjectBuilds) {
  fs::copy(fs::path(ZINDORA_SOURCE_DIR) / "examples" / "Verein", Dir, fs::copy_options::recursive);
  fs::remove_all(Dir / "website");
  const TRunResult result = RunCli("build " + Quoted(Dir / "Verein.tpr"));
  EXPECT_EQ(result.ExitCode, 0) << result.Output;
  EXPECT_EQ(result.Output, Dir.string() + "/Verein.tpr: 7 pages written to " + Dir.string() + "/website\n");
  for (const char* file : {"index.htm", "Mannschaften.htm", "Kontakt.htm", "Chronik.htm", "css/index.css",
                           "javascript/Kontakt.js", "images/logo.png", "images/mannschaft.png",
                           "images/textbox/index_Willkommen/image1.png", "Spielplan.htm", "Mitgliederliste.htm",
                           "javascript/publicsql.js", "ptf/vereinsmitglieder.ptf", "ptf/mannschaften.ptf", "ptf/spieltermine.ptf"})
    EXPECT_TRUE(fs::exists(Dir / "website" / file)) << file;
  EXPECT_FALSE(fs::exists(Dir / "website" / "Basis.htm"));
  EXPECT_FALSE(fs::exists(Dir / "website" / "Unterseite.htm"));
}

// A build restarts the tool once with the allocator asking for huge pages; told so already by
// the environment, it does not, and the website is the same either way.
TEST_F(BuildCommand, TheRestartForTheAllocatorChangesNothing) {
  for (const char* folder : {"restarted", "as_told"}) {
    fs::copy(fs::path(ZINDORA_TEST_DATA) / "golden" / "bar_charts" / "project", Dir / folder, fs::copy_options::recursive);
  }
  const TRunResult restarted = RunCli("build " + Quoted(Dir / "restarted" / "Verein.tpr"));
  const TRunResult asTold = RunCommandLine("GLIBC_TUNABLES=glibc.malloc.hugetlb=0 " + Quoted(CliProgram()) + " build " +
                                           Quoted(Dir / "as_told" / "Verein.tpr"));
  EXPECT_EQ(restarted.ExitCode, 0) << restarted.Output;
  EXPECT_EQ(asTold.ExitCode, 0) << asTold.Output;
  EXPECT_EQ(restarted.Output, Dir.string() + "/restarted/Verein.tpr: 1 page written to " + Dir.string() + "/restarted/website\n");
  ExpectSameFiles(Dir / "as_told" / "website", Dir / "restarted" / "website");
}

}  // namespace

namespace {

// The golden projects build with the command-line tool into the golden websites: the same
// files, byte for byte, but for the pages with charts, whose pixel figures come from the
// platform's fonts (the golden runner measures with fixed figures).
TEST_F(BuildCommand, TheGoldenProjectsBuildTheirWebsites) {
  for (const std::string& name : GoldenWebsiteCases()) {
    SCOPED_TRACE(name);
    const fs::path projectFile = CopyGoldenProject(name, Dir / name);
    ASSERT_FALSE(projectFile.empty());
    const TRunResult result = RunCli("build " + Quoted(projectFile));
    EXPECT_EQ(result.ExitCode, 0) << result.Output;
    const fs::path expected = GoldenDir() / name / "expected";
    ExpectShippedQueryScript(expected, projectFile.parent_path() / "website");
    ExpectSameFiles(expected, projectFile.parent_path() / "website", [&expected](const std::string& file) {
      return FileBytes(expected / file).find("<canvas") == std::string::npos;
    });
  }
}

}  // namespace
