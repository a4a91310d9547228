// Browser preview, the build commands, the project options, the handbook and the web pages.
#include "commands/commands_fixture.h"

namespace zindora::test {
namespace {

struct PreviewCase {
  const char* label;
  std::vector<std::string> records;
  const char* activePage;  // nullptr: a template is the active window
  const char* expected;
};

class PreviewTest : public CommandsTest, public ::testing::WithParamInterface<PreviewCase> {};

TEST_P(PreviewTest, ChoosesThePage) {
  const PreviewCase& c = GetParam();
  ASSERT_TRUE(Cmd->NewProject());
  Cmd->CmdNewTemplate();
  for (const std::string& name : c.records) Prj.PageInfoList.Add(name);
  if (c.activePage) {
    Cmd->CmdNewPage();
    ASSERT_EQ(Active()->SetAllValues(c.activePage, oiiName), srApplied);
  }
  EXPECT_EQ(Cmd->PreviewPageName(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PreviewTest,
    ::testing::Values(PreviewCase{"HomeIgnoringCase", {"Kontakt", "Home"}, nullptr, "Home"},
                      PreviewCase{"IndexBeforeHome", {"home", "Kontakt", "INDEX"}, nullptr, "INDEX"},
                      PreviewCase{"Startseite", {"Kontakt", "startseite"}, nullptr, "startseite"},
                      PreviewCase{"FirstRecord", {"Kontakt", "Impressum"}, nullptr, "Kontakt"},
                      PreviewCase{"NoPage", {}, nullptr, ""},
                      PreviewCase{"ActivePage", {"index"}, "Aktuell", "Aktuell"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(CommandsTest, PreviewOpensTheBuiltDocumentAndReportsAFailedStart) {
  NewSavedProject();
  Cmd->CmdNewTemplate();
  Prj.PageInfoList.Add("Home");
  EXPECT_TRUE(Cmd->PreviewInBrowser());
  ASSERT_EQ(Ui.Addresses.size(), 1u);
  EXPECT_EQ(Ui.Addresses[0], "file://" + DirText() + "/website/Home.htm");
  EXPECT_TRUE(Ui.Messages.empty());

  Ui.AddressError = "Das System kann die angegebene Datei nicht finden.";
  EXPECT_FALSE(Cmd->PreviewInBrowser());
  ASSERT_EQ(Ui.Messages.size(), 1u);
  EXPECT_EQ(Ui.Messages[0].Text, "ShellExecute-Fehler");
}

TEST_F(CommandsTest, PreviewAddressOfADriveFolder) {
  Prj.FileDir = "C:\\Web\\Verein";
  EXPECT_EQ(Cmd->PreviewAddress("Startseite"), "file:///C:/Web/Verein/website/Startseite.htm");
}

TEST_F(CommandsTest, PreviewWithoutPagesDoesNothing) {
  ASSERT_TRUE(Cmd->NewProject());
  EXPECT_FALSE(Cmd->PreviewInBrowser());
  EXPECT_TRUE(Ui.Log.empty());
}

TEST_F(CommandsTest, BuildCommitsTheRowAndUpdateDoesNot) {
  ASSERT_TRUE(Cmd->NewProject());
  Cmd->CmdNewPage();
  int builds = 0;
  Cmd->GenerateWebsite = [&] { ++builds; };
  ASSERT_TRUE(Inspector.SelectRow(oiiTitel));
  Inspector.SetCurrentValue("Neu");
  EXPECT_TRUE(Cmd->UpdateWebsite());
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(Active()->WTitle, "Meine Homepage");
  EXPECT_TRUE(Cmd->BuildWebsite());
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(Active()->WTitle, "Neu");
}

TEST_F(CommandsTest, BuildWithoutASiteBuildSaysSo) {
  ASSERT_TRUE(Cmd->NewProject());
  EXPECT_FALSE(Cmd->BuildWebsite());
  EXPECT_EQ(Ui.Messages.size(), 1u);
}

TEST_F(CommandsTest, ProjectOptionsMarkTheProjectAndReachTheNextWrite) {
  NewSavedProject();
  ASSERT_FALSE(Prj.Modified);
  EXPECT_EQ(Cmd->ProjectOptions(), (TProjectOptions{jffJSON, true, true}));
  const std::string before = ReadText(PathIn("Projekt.tpr"));
  Cmd->SetProjectOptions({jffJavascript, true, true});
  EXPECT_TRUE(Prj.Modified);
  // Nothing is rewritten by the dialog itself.
  EXPECT_EQ(ReadText(PathIn("Projekt.tpr")), before);
  ASSERT_TRUE(Cmd->SaveProject());
  EXPECT_TRUE(ReadText(PathIn("Projekt.tpr")).starts_with("\xEF\xBB\xBFtslProjects['Projekt'] = JSON.parse(`"));
}

TEST_F(CommandsTest, HandbookBesideTheProgramAndItsFailure) {
  EXPECT_TRUE(Cmd->OpenHandbook());
  ASSERT_EQ(Ui.Addresses.size(), 1u);
  EXPECT_EQ(Ui.Addresses[0], DirText() + "/programm/Zindora_0_9_3_Handbuch.pdf");

  Ui.AddressError = "Das System kann die angegebene Datei nicht finden.";
  EXPECT_FALSE(Cmd->OpenHandbook());
  ASSERT_EQ(Ui.Messages.size(), 1u);
  EXPECT_EQ(Ui.Messages[0].Text, "Das System kann die angegebene Datei nicht finden.");
  EXPECT_EQ(Ui.Messages[0].Caption, "Fehler");
  EXPECT_EQ(Ui.Messages[0].Icon, TMsgIcon::Error);
}

TEST_F(CommandsTest, WebPagesReportFailureToTheFrontEnd) {
  EXPECT_TRUE(Cmd->OpenProductWebPage());
  EXPECT_TRUE(Cmd->OpenContactPage());
  EXPECT_EQ(Ui.Addresses, (std::vector<std::string>{kProductWebAddress, kContactWebAddress}));
  Ui.AddressError = "kein Browser";
  EXPECT_FALSE(Cmd->OpenProductWebPage());
  EXPECT_TRUE(Ui.Messages.empty());
}

}  // namespace
}  // namespace zindora::test
