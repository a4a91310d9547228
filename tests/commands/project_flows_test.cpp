// Creating, opening, saving and closing whole projects: questions, dialogs, files and captions.
#include "commands/commands_fixture.h"

namespace zindora::test {
namespace {

// The question NewProject and LoadProject ask when the open project has unsaved work.
const std::string kSaveQuestion = "Aktuelles Projekt und zugehörige Seiten speichern?";
// The commands a project with no window enables, listed in command order because EnabledCommands
// returns that order and the comparison is by ==.
const std::vector<TProjectCommand> kProjectNine = {pcNewPage,      pcNewTemplate, pcLoadPage,
                                                   pcLoadTemplate, pcSaveProject, pcSaveProjectAs,
                                                   pcSaveAll,      pcCloseAll,    pcProjectOptions};

TEST_F(CommandsTest, StartUpHasNoProject) {
  // Before any project the caption is the program's own and no command is enabled.
  EXPECT_EQ(Cmd->Caption(), "Zindora - Betaversion");
  EXPECT_TRUE(EnabledCommands().empty());
  EXPECT_EQ(Active(), nullptr);
}

TEST_F(CommandsTest, NewProjectIsModifiedWithoutPages) {
  ASSERT_TRUE(Cmd->NewProject());
  // Nothing was open, so nothing was asked.
  EXPECT_TRUE(Ui.Questions.empty());
  EXPECT_EQ(Cmd->Caption(), "[neues Projekt] - Zindora");
  // A new project counts as modified though nothing has been written.
  EXPECT_TRUE(Prj.Modified);
  EXPECT_EQ(Prj.PageInfoList.Count(), 0);
  EXPECT_EQ(Cmd->Workspace().TabCount(), 0);
  EXPECT_EQ(EnabledCommands(), kProjectNine);
}

TEST_F(CommandsTest, NewProjectAsksAboutTheUnsavedOneAndAbortKeepsIt) {
  ASSERT_TRUE(Cmd->NewProject());
  Cmd->CmdNewPage();
  Ui.Answer(TMsgAnswer::Abort);
  // Abort ends NewProject with false and leaves the page and its tab as they were.
  EXPECT_FALSE(Cmd->NewProject());
  ASSERT_EQ(Ui.Questions.size(), 1u);
  EXPECT_EQ(Ui.Questions[0].Text, kSaveQuestion);
  EXPECT_EQ(Ui.Questions[0].Icon, TMsgIcon::Question);
  EXPECT_EQ(Ui.Questions[0].Buttons, TMsgButtons::YesNoAbort);
  EXPECT_EQ(Prj.PageList.Count(), 1);
  EXPECT_EQ(TabNames(), std::vector<std::string>{"Startseite"});

  Ui.Answer(TMsgAnswer::No);
  // No discards the page unsaved: page list, records, names, tabs and the inspector's object are
  // all emptied.
  EXPECT_TRUE(Cmd->NewProject());
  EXPECT_EQ(Prj.PageList.Count(), 0);
  EXPECT_EQ(Prj.PageInfoList.Count(), 0);
  EXPECT_TRUE(PageNames().empty());
  EXPECT_EQ(Cmd->Workspace().TabCount(), 0);
  EXPECT_EQ(Inspector.Object(), nullptr);
}

TEST_F(CommandsTest, OptionsSurviveNewProjectIntoTheNextProjectFile) {
  ASSERT_TRUE(Cmd->NewProject());
  Cmd->SetProjectOptions({jffJavascript, false, false});
  Ui.Answer(TMsgAnswer::No);
  ASSERT_TRUE(Cmd->NewProject());
  // Options set on one project carry over into the next new project.
  EXPECT_EQ(Cmd->ProjectOptions(), (TProjectOptions{jffJavascript, false, false}));

  // The carried options reach the file written by the next save.
  Ui.Choose(PathIn("Neu.tpr"));
  ASSERT_TRUE(Cmd->SaveProject());
  // The JavaScript form with numeric index and string variable.
  EXPECT_TRUE(ReadText(PathIn("Neu.tpr")).starts_with("\xEF\xBB\xBFtslProjects[tslProjects.length] = `"));
}

TEST_F(CommandsTest, SaveProjectOfANewProjectAsksForTheFileAndCancelWritesNothing) {
  ASSERT_TRUE(Cmd->NewProject());
  Ui.Cancel();
  // Cancel in the save dialog returns false and writes nothing; the project stays unnamed and
  // modified.
  EXPECT_FALSE(Cmd->SaveProject());
  ASSERT_EQ(Ui.Dialogs.size(), 1u);
  EXPECT_TRUE(Ui.Dialogs[0].Save);
  EXPECT_EQ(Ui.Dialogs[0].Options.Title, "Projekt speichern unter...");
  // The extension of the filter, so a name typed without one is found by the open dialog.
  EXPECT_EQ(Ui.Dialogs[0].Options.DefaultExt, "tpr");
  EXPECT_EQ(Ui.Dialogs[0].Options.Filter, "Tessaline - Project|*.tpr");
  EXPECT_TRUE(fs::is_empty(Dir));
  EXPECT_EQ(Cmd->Caption(), "[neues Projekt] - Zindora");
  EXPECT_TRUE(Prj.Modified);
}

TEST_F(CommandsTest, SaveProjectAsWritesNoDesktopFileUntilTheNextSaveProject) {
  ASSERT_TRUE(Cmd->NewProject());
  Cmd->CmdNewPage();
  Ui.Choose(PathIn("Verein.tpr"));
  // SaveProjectAs writes only the project file; the desktop file comes with the next SaveProject,
  // which needs no dialog now that the file name is known.
  ASSERT_TRUE(Cmd->SaveProjectAs());
  EXPECT_EQ(Cmd->Caption(), DirText() + "/Verein.tpr - Zindora");
  EXPECT_EQ(Prj.FileName, "Verein.tpr");
  EXPECT_EQ(Prj.FileDir, DirText());
  EXPECT_TRUE(Exists(PathIn("Verein.tpr")));
  EXPECT_FALSE(Exists(PathIn("Verein.dsk")));

  ASSERT_TRUE(Cmd->SaveProject());
  EXPECT_EQ(Ui.Dialogs.size(), 1u);  // no second dialog
  EXPECT_TRUE(Exists(PathIn("Verein.dsk")));
}

TEST_F(CommandsTest, SaveProjectAsStartsAtTheCurrentFile) {
  NewSavedProject();
  Ui.Choose(PathIn("Zweit.tpr"));
  ASSERT_TRUE(Cmd->SaveProjectAs());
  // The dialog is preset to the project's current file.
  EXPECT_EQ(Ui.Dialogs.back().Options.FileName, PathIn("Projekt.tpr"));
  EXPECT_EQ(Cmd->Caption(), DirText() + "/Zweit.tpr - Zindora");
}

TEST_F(CommandsTest, AProjectFileThatCannotBeWrittenKeepsTheProjectWhereItWas) {
  ASSERT_TRUE(Cmd->NewProject());
  Ui.Choose(PathIn("fehlt/Projekt.tpr"));
  // The folder fehlt does not exist, so writing fails with one error message, and the project
  // keeps no file name, its caption and its modified mark.
  EXPECT_FALSE(Cmd->SaveProject());
  ASSERT_EQ(Ui.Messages.size(), 1u);
  EXPECT_EQ(Ui.Messages[0].Text, "Fehler beim Speichern der Datei " + PathIn("fehlt/Projekt.tpr") + "!");
  EXPECT_EQ(Prj.FileName, "");
  EXPECT_EQ(Cmd->Caption(), "[neues Projekt] - Zindora");
  EXPECT_TRUE(Prj.Modified);
}

TEST_F(CommandsTest, SaveAllStopsAtACancelledPageDialogAndLeavesTheProjectFileUnwritten) {
  ASSERT_TRUE(Cmd->NewProject());
  Cmd->CmdNewPage();  // Startseite: gets a file, but the project's own dialog is cancelled
  // The page file is written before the project's dialog is cancelled, so the call returns false
  // though the file exists; removing it makes SaveAll prove it writes the page again.
  Ui.Choose(PathIn("Startseite.tpg")).Cancel();
  EXPECT_FALSE(Cmd->CmdSavePageOrTemplate());
  ASSERT_TRUE(Exists(PathIn("Startseite.tpg")));
  fs::remove(PathIn("Startseite.tpg"));
  Cmd->CmdNewPage();  // Seite2: no file
  // Startseite stays modified after the failed call, so SaveAll takes it up.
  ASSERT_TRUE(Prj.PageList[0].Modified);
  Ui.ClearRecords();

  // Startseite is written and asks for the project's file (cancelled); Seite2's dialog is
  // cancelled, which ends "Alles speichern".
  Ui.Cancel().Cancel();
  // Startseite is saved without a dialog since it has a file name; the cancelled project dialog
  // does not stop SaveAll, but Seite2's cancelled dialog ends it with false.
  EXPECT_FALSE(Cmd->SaveAll());
  // Played confirms both queued cancels were used; no project file is left in the folder.
  EXPECT_TRUE(Ui.Played());
  EXPECT_EQ(Ui.Log, (std::vector<std::string>{"save: Projekt speichern unter...", "save: Seite [Seite2] speichern unter..."}));
  EXPECT_TRUE(Exists(PathIn("Startseite.tpg")));
  EXPECT_FALSE(Exists(PathIn("Seite2.tpg")));
  for (const auto& entry : fs::directory_iterator(Dir)) EXPECT_NE(entry.path().extension(), ".tpr");
}

TEST_F(CommandsTest, SaveAllCommitsTheRowAndSavesEveryModifiedWindow) {
  NewSavedProject();
  TWHTMLWindow& page = NewSavedPage("Startseite.tpg");
  ASSERT_TRUE(Inspector.SelectRow(oiiTitel));
  Inspector.SetCurrentValue("Willkommen");
  Ui.ClearRecords();
  // SaveAll commits the inspector's pending row first, so the new title reaches the page and its
  // file, and since every window has a file no dialog opens.
  ASSERT_TRUE(Cmd->SaveAll());
  EXPECT_TRUE(Ui.Log.empty());
  EXPECT_EQ(page.WTitle, "Willkommen");
  EXPECT_NE(ReadText(PathIn("Startseite.tpg")).find("Willkommen"), std::string::npos);
  EXPECT_FALSE(page.Modified);
  EXPECT_FALSE(Prj.Modified);
}

// Three templates and pages, one page closed: the project the loading tests open.
class LoadProjectTest : public CommandsTest {
protected:
  // CmdClose closes the active Seite2 without a question because it was saved; the desktop file
  // then lists Vorlage1 and Startseite, and the records are cleared so each test sees only its
  // own.
  void SetUp() override {
    NewSavedProject();
    NewSavedTemplate("Vorlage1.ttp");
    NewSavedPage("Startseite.tpg");
    NewSavedPage("Seite2.tpg");
    ASSERT_TRUE(Cmd->CmdClose());
    ASSERT_TRUE(Cmd->SaveProject());
    ASSERT_FALSE(Prj.Modified);
    Ui.ClearRecords();
  }
};

TEST_F(LoadProjectTest, ReopensTheWindowsOfTheDesktopFile) {
  Ui.Choose(PathIn("Projekt.tpr"));
  // Nothing is modified, so no question is asked; the two windows of the desktop file reopen
  // unmodified, Seite2 stays a record only, and all sixteen commands are enabled.
  ASSERT_TRUE(Cmd->LoadProject());
  EXPECT_TRUE(Ui.Questions.empty());
  EXPECT_EQ(Ui.Dialogs[0].Options.Title, "Projekt öffnen");
  EXPECT_EQ(Ui.Dialogs[0].Options.DefaultExt, "tpr");
  EXPECT_EQ(Ui.Dialogs[0].Options.Filter, "Tessaline -  Project|*.tpr");
  EXPECT_EQ(TabNames(), (std::vector<std::string>{"Vorlage1", "Startseite"}));
  ASSERT_NE(Active(), nullptr);
  EXPECT_EQ(Active()->WName, "Startseite");
  EXPECT_EQ(Inspector.Object(), Active());
  EXPECT_EQ(TemplateNames(), std::vector<std::string>{"Vorlage1"});
  EXPECT_EQ(PageNames(), (std::vector<std::string>{"Startseite", "Seite2"}));
  EXPECT_FALSE(Prj.PageList[0].Modified);
  EXPECT_FALSE(Prj.TemplateList[0].Modified);
  EXPECT_FALSE(Prj.Modified);
  EXPECT_EQ(Cmd->Caption(), DirText() + "/Projekt.tpr - Zindora");
  EXPECT_EQ(EnabledCommands().size(), 16u);
}

TEST_F(LoadProjectTest, AsksAfterTheFileWasChosenAndAbortKeepsTheProject) {
  // The new page Seite3 makes the project modified, so the save question follows the chosen file.
  Cmd->CmdNewPage();
  Ui.Choose(PathIn("Projekt.tpr")).Answer(TMsgAnswer::Abort);
  EXPECT_FALSE(Cmd->LoadProject());
  EXPECT_EQ(Ui.Log, (std::vector<std::string>{"open: Projekt öffnen", "ask: " + kSaveQuestion}));
  // Abort keeps every tab, Seite3 included.
  EXPECT_EQ(TabNames(), (std::vector<std::string>{"Vorlage1", "Startseite", "Seite3"}));
}

TEST_F(LoadProjectTest, ADesktopLineWithAnotherFileDoesNotReopenItsWindow) {
  std::string desktop = ReadText(PathIn("Projekt.dsk"));
  const std::string line = "Startseite=Startseite.tpg";
  const std::size_t at = desktop.find(line);
  ASSERT_NE(at, std::string::npos);
  // The desktop line now names a file other than the page record's, so that window is not reopened
  // while both page records remain.
  desktop.replace(at, line.size(), "Startseite=woanders.tpg");
  std::ofstream(PathIn("Projekt.dsk"), std::ios::binary) << desktop;

  Ui.Choose(PathIn("Projekt.tpr"));
  ASSERT_TRUE(Cmd->LoadProject());
  EXPECT_EQ(TabNames(), std::vector<std::string>{"Vorlage1"});
  EXPECT_EQ(PageNames(), (std::vector<std::string>{"Startseite", "Seite2"}));
  // One tab, no open page, two page records.
  EXPECT_TRUE(Enabled(pcSavePageOrTemplate));
  EXPECT_TRUE(Enabled(pcBuildWebsite));
  EXPECT_FALSE(Enabled(pcUpdateWebsite));
  EXPECT_TRUE(Enabled(pcBrowse));
}

TEST_F(LoadProjectTest, AFileThatCannotBeLoadedLeavesAnEmptyProjectAndTheCommandsAsTheyWere) {
  // A project file cut off in the middle of its JSON.
  std::ofstream(PathIn("kaputt.tpr"), std::ios::binary) << "{ \"name\": ";
  const std::vector<TProjectCommand> before = EnabledCommands();
  Ui.Choose(PathIn("kaputt.tpr"));
  EXPECT_FALSE(Cmd->LoadProject());
  ASSERT_EQ(Ui.Messages.size(), 1u);
  EXPECT_EQ(Ui.Messages[0].Text, "Fehler beim Laden der Datei " + PathIn("kaputt.tpr") + "!");
  EXPECT_EQ(Prj.PageInfoList.Count(), 0);
  EXPECT_EQ(Prj.PageList.Count(), 0);
  EXPECT_EQ(Cmd->Workspace().TabCount(), 0);
  // The failed load shows one message and leaves an empty project captioned Zindora, yet the
  // enabled commands equal those of the project that was open before.
  EXPECT_EQ(EnabledCommands(), before);
  EXPECT_EQ(Cmd->Caption(), "Zindora");
}

TEST_F(LoadProjectTest, AWindowWhoseFileIsGoneIsNotReopened) {
  // The template still reopens; the page whose file is gone gives one message naming its path in
  // the project folder.
  fs::remove(PathIn("Startseite.tpg"));
  Ui.Choose(PathIn("Projekt.tpr"));
  ASSERT_TRUE(Cmd->LoadProject());
  EXPECT_EQ(TabNames(), std::vector<std::string>{"Vorlage1"});
  ASSERT_EQ(Ui.Messages.size(), 1u);
  EXPECT_EQ(Ui.Messages[0].Text, "Fehler beim Laden der Datei " + DirText() + "/Startseite.tpg!");
}

// Many windows reopen with their files read ahead: the same windows, and the files that cannot be
// read reported in the order of the desktop file.
TEST_F(CommandsTest, ReopeningManyWindowsReportsUnreadableFilesInTheirOrder) {
  NewSavedProject();
  const std::vector<std::string> files = {"Startseite.tpg", "Seite2.tpg", "Seite3.tpg", "Seite4.tpg", "Seite5.tpg"};
  for (const std::string& file : files) NewSavedPage(file);
  ASSERT_TRUE(Cmd->SaveProject());
  // Seite2 is cut off and Seite4 removed; the other three reopen in order, and both messages
  // follow the desktop file's order, unreadable content and missing file alike.
  std::ofstream(PathIn("Seite2.tpg"), std::ios::binary) << "{ \"name\": ";
  fs::remove(PathIn("Seite4.tpg"));
  Ui.ClearRecords();

  Ui.Choose(PathIn("Projekt.tpr"));
  ASSERT_TRUE(Cmd->LoadProject());
  EXPECT_EQ(TabNames(), (std::vector<std::string>{"Startseite", "Seite3", "Seite5"}));
  ASSERT_EQ(Ui.Messages.size(), 2u);
  EXPECT_EQ(Ui.Messages[0].Text, "Fehler beim Laden der Datei " + DirText() + "/Seite2.tpg!");
  EXPECT_EQ(Ui.Messages[1].Text, "Fehler beim Laden der Datei " + DirText() + "/Seite4.tpg!");
}

TEST_F(CommandsTest, CloseAllEmptiesTheProjectAndDisablesTheSixteen) {
  NewSavedProject();
  NewSavedPage("Startseite.tpg");
  // The project was just saved, so nothing is asked; every command goes off and the project loses
  // its file name.
  ASSERT_TRUE(Cmd->CmdCloseAll());
  EXPECT_TRUE(Ui.Questions.empty());
  EXPECT_TRUE(EnabledCommands().empty());
  EXPECT_EQ(Cmd->Caption(), "Zindora");
  EXPECT_EQ(Prj.PageInfoList.Count(), 0);
  EXPECT_TRUE(PageNames().empty());
  EXPECT_EQ(Cmd->Workspace().TabCount(), 0);
  EXPECT_EQ(Prj.FileName, "");
}

TEST_F(CommandsTest, ExitingAsksForUnsavedWorkAndAbortKeepsTheProgramRunning) {
  ASSERT_TRUE(Cmd->NewProject());
  Ui.Answer(TMsgAnswer::Abort);
  // Abort keeps the program running and the project modified.
  EXPECT_FALSE(Cmd->CmdExitProgram());
  EXPECT_TRUE(Prj.Modified);

  // Yes saves first; a cancelled project dialog keeps the program running too.
  Ui.Answer(TMsgAnswer::Yes).Cancel();
  EXPECT_FALSE(Cmd->CmdExitProgram());

  // With a chosen file the save succeeds and the exit goes ahead; Played shows every queued answer
  // was used.
  Ui.Answer(TMsgAnswer::Yes).Choose(PathIn("Ende.tpr"));
  EXPECT_TRUE(Cmd->CmdExitProgram());
  EXPECT_TRUE(Exists(PathIn("Ende.tpr")));
  EXPECT_TRUE(Ui.Played());
}

TEST_F(CommandsTest, ExitingWithoutProjectAsksNothing) {
  // With no project nothing is asked and exiting is allowed.
  EXPECT_TRUE(Cmd->CmdExitProgram());
  EXPECT_TRUE(Ui.Log.empty());
}

}  // namespace
}  // namespace zindora::test
