// Inputs the tool cannot read: it never waits on them, and a command that could not do all of
// its work says so at the end and exits with status 1, whatever it could do all the same.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "cli/cli_runner.h"

using namespace zindora::test;
namespace fs = std::filesystem;

namespace {

// The example project: the templates Basis and Unterseite, seven pages, the picture
// bilder/logo.png on Basis and the rich-text side file of Chronik's text area.
class UnreadableInput : public CliTest {
protected:
  void SetUp() override {
    CliTest::SetUp();
    if (IsSkipped()) return;
    fs::copy(fs::path(ZINDORA_SOURCE_DIR) / "examples" / "Verein", Dir, fs::copy_options::recursive);
    fs::remove_all(Dir / "website");
    Project = Quoted(Dir / "Verein.tpr");
  }
  // Puts a pipe where the file was.
  void MakePipe(const std::string& name) {
    fs::remove(Dir / name);
    ASSERT_EQ(mkfifo((Dir / name).c_str(), 0600), 0) << name;
  }
  static bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

  std::string Project;
};

// Opening a pipe waits for a writer: every file the commands read is refused at once when it is
// not a regular file, with the message a file that cannot be read gets.
TEST_F(UnreadableInput, PipesAreRefusedAtOnce) {
  struct TCase {
    std::string Pipe;        // made in place of this file of the project
    std::string Arguments;   // PROJECT stands for the project file, DIR for its folder
    int ExitCode;
    std::string Says;        // part of the output; DIR stands for the project's folder
  };
  const TCase cases[] = {
      {"daten.ptf", "table DIR/daten.ptf", 1, "daten.ptf: the table file cannot be loaded"},
      {"Verein.tpr", "build PROJECT", 1, "Fehler beim Laden der Datei DIR/Verein.tpr!"},
      {"seiten/Chronik.tpg", "build --all-pages PROJECT", 1, "not done: Fehler beim Laden der Datei"},
      {"vorlagen/Basis.ttp", "build --all-pages PROJECT", 1, "not done: Fehler beim Laden der Datei"},
      {"bilder/logo.png", "build PROJECT", 1, "not copied: DIR/bilder/logo.png"},
      // A table file of the data pages: its views show no data, and it is not copied.
      {"datenbank/vereinsmitglieder.ptf", "build PROJECT", 1, "not copied: DIR/datenbank/vereinsmitglieder.ptf"},
      // The desktop file only says which windows were open: without it none is.
      {"Verein.dsk", "build PROJECT", 1, "no page is open"},
      // A text area whose side file cannot be read shows no text, as when it is missing.
      {"rtf/Chronik_Geschichte.rtf", "build --all-pages PROJECT", 0, "7 pages written"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Pipe);
    TearDown();  // a fresh copy of the project for each case
    SetUp();
    MakePipe(c.Pipe);
    const auto fill = [this](std::string text) {
      if (const std::size_t at = text.find("PROJECT"); at != std::string::npos) text.replace(at, 7, Project);
      if (const std::size_t at = text.find("DIR"); at != std::string::npos) text.replace(at, 3, Dir.string());
      return text;
    };
    const std::string arguments = fill(c.Arguments);
    const std::string says = fill(c.Says);
    const TRunResult result = RunCli(arguments, 60);
    EXPECT_EQ(result.ExitCode, c.ExitCode) << result.Output;
    EXPECT_TRUE(Contains(result.Output, says)) << result.Output;
  }
}

TEST_F(UnreadableInput, BuildWritesWhatItCanAndFailsForThePageItCannotRead) {
  Put("seiten/Chronik.tpg", "{ kein Seitendokument");
  const TRunResult result = RunCli("build --all-pages " + Project);
  EXPECT_EQ(result.ExitCode, 1) << result.Output;
  EXPECT_TRUE(Contains(result.Output, "6 pages written to " + Dir.string() + "/website\n")) << result.Output;
  EXPECT_TRUE(Contains(result.Output, "Verein.tpr: not done: Fehler beim Laden der Datei")) << result.Output;
  EXPECT_TRUE(fs::exists(Dir / "website" / "index.htm"));
  EXPECT_TRUE(fs::exists(Dir / "website" / "Kontakt.htm"));
  EXPECT_FALSE(fs::exists(Dir / "website" / "Chronik.htm"));
}

TEST_F(UnreadableInput, BuildFailsForAPictureItCannotCopy) {
  fs::remove(Dir / "bilder" / "logo.png");
  const TRunResult result = RunCli("build " + Project);
  EXPECT_EQ(result.ExitCode, 1) << result.Output;
  // Every page is written; the picture is named once, though every page shows it.
  EXPECT_TRUE(Contains(result.Output, "7 pages written to " + Dir.string() + "/website\n")) << result.Output;
  const std::string notCopied = "Verein.tpr: not copied: " + Dir.string() + "/bilder/logo.png";
  const std::size_t first = result.Output.find(notCopied);
  ASSERT_NE(first, std::string::npos) << result.Output;
  EXPECT_EQ(result.Output.find(notCopied, first + 1), std::string::npos) << result.Output;
  EXPECT_TRUE(fs::exists(Dir / "website" / "images" / "mannschaft.png"));
}

}  // namespace
