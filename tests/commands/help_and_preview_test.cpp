// Building and previewing, the project options, the handbook and the web pages.
#include "commands/commands_fixture.h"

namespace zindora::test {
namespace {

TEST_F(CommandsTest, PreviewOpensTheBuiltDocumentOfTheChosenPage) {
  NewSavedProject();
  Cmd->CmdNewTemplate();
  Prj.PageInfoList.Add("Kontakt");
  Prj.PageInfoList.Add("Home");
  EXPECT_TRUE(Cmd->PreviewInBrowser());
  EXPECT_EQ(Ui.Addresses, std::vector<std::string>{"file://" + DirText() + "/website/Home.htm"});
  EXPECT_TRUE(Ui.Messages.empty());

  // A non-empty AddressError makes the port fail; the preview then shows the fixed text
  // ShellExecute-Fehler rather than the port's error.
  Ui.AddressError = "Das System kann die angegebene Datei nicht finden.";
  EXPECT_FALSE(Cmd->PreviewInBrowser());
  ASSERT_EQ(Ui.Messages.size(), 1u);
  EXPECT_EQ(Ui.Messages[0].Text, "ShellExecute-Fehler");
}

TEST_F(CommandsTest, BuildCommitsTheRowAndUpdateDoesNot) {
  NewSavedProject();
  NewSavedPage("Startseite.tpg");
  const std::string document = PathIn("website/Startseite.htm");
  ASSERT_TRUE(Inspector.SelectRow(oiiTitel));
  Inspector.SetCurrentValue("Neu");
  // Update leaves the edited row uncommitted, so the written title is still the default one; Build
  // commits Neu before writing.
  ASSERT_TRUE(Cmd->UpdateWebsite());
  EXPECT_NE(ReadText(document).find("<title>Meine Homepage</title>"), std::string::npos);
  ASSERT_TRUE(Cmd->BuildWebsite());
  EXPECT_NE(ReadText(document).find("<title>Neu</title>"), std::string::npos);
  EXPECT_TRUE(Ui.Messages.empty());
}

TEST_F(CommandsTest, BuildingANeverSavedProjectWritesNothing) {
  ASSERT_TRUE(Cmd->NewProject());
  Cmd->CmdNewPage();
  EXPECT_FALSE(Cmd->BuildWebsite());
  ASSERT_EQ(Ui.Messages.size(), 1u);
  EXPECT_EQ(Ui.Messages[0].Text, "Bitte das Projekt vorher speichern!");
  // With no project file there is no folder to build into, so the test folder stays empty, the
  // program folder given to the session included.
  EXPECT_TRUE(fs::is_empty(Dir));
}

TEST_F(CommandsTest, ProjectOptionsMarkTheProjectAndReachTheNextWrite) {
  NewSavedProject();
  ASSERT_FALSE(Prj.Modified);
  EXPECT_EQ(Cmd->ProjectOptions(), (TProjectOptions{jffJSON, true, true}));
  const std::string before = ReadText(PathIn("Projekt.tpr"));
  // Setting the options marks the project modified without touching its file.
  Cmd->SetProjectOptions({jffJavascript, true, true});
  EXPECT_TRUE(Prj.Modified);
  // Nothing is rewritten by the dialog itself.
  EXPECT_EQ(ReadText(PathIn("Projekt.tpr")), before);
  ASSERT_TRUE(Cmd->SaveProject());
  // Only the next save writes the options: the jffJavascript form with both flags true starts with
  // the named JSON.parse assignment.
  EXPECT_TRUE(ReadText(PathIn("Projekt.tpr")).starts_with("\xEF\xBB\xBFtslProjects['Projekt'] = JSON.parse(`"));
}

TEST_F(CommandsTest, HandbookBesideTheProgramAndItsFailure) {
  EXPECT_TRUE(Cmd->OpenHandbook());
  ASSERT_EQ(Ui.Addresses.size(), 1u);
  // The handbook is looked for in the program folder passed to the session.
  EXPECT_EQ(Ui.Addresses[0], DirText() + "/programm/Zindora_0_9_3_Handbuch.pdf");

  Ui.AddressError = "Das System kann die angegebene Datei nicht finden.";
  // Unlike the preview, the failure shows the port's own error text, captioned Fehler with an
  // error icon.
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
  // The web pages return false on failure but show no message.
  EXPECT_FALSE(Cmd->OpenProductWebPage());
  EXPECT_TRUE(Ui.Messages.empty());
}

}  // namespace
}  // namespace zindora::test
