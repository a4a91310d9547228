// New, open, close and remove pages and templates: records, tabs, the page list and files.
#include "commands/commands_fixture.h"
#include "core/components/label.h"
#include "core/components/menu_structure.h"

namespace zindora::test {
namespace {

// Builds the exact text of the question CmdRemoveFromProject asks before deleting a file. The
// tests compare it with Ui.Questions, so the path, including the project directory and the slash,
// must match character for character.
std::string DeletionQuestion(const std::string& file) {
  return "Soll die zugehörige Datei \"" + file + "\" gelöscht werden?";
}

// With LastPageID set to 6, the new page gets ID 7 and the counter moves to 7, so a page's ID is
// the counter plus one. The first page is named "Startseite". Its record has an empty file name
// ("Startseite=") and LastSave 0. The window becomes the active window, in design mode, and is
// shown in the inspector with its title row.
TEST_F(CommandsTest, NewPageIsRecordedShownAndInspected) {
  ASSERT_TRUE(Cmd->NewProject());
  Prj.LastPageID = 6;
  ASSERT_TRUE(Cmd->CmdNewPage());
  ASSERT_NE(Active(), nullptr);
  EXPECT_EQ(Active()->WName, "Startseite");
  EXPECT_EQ(Active()->ID, 7);
  EXPECT_EQ(Prj.LastPageID, 7);
  ASSERT_EQ(Prj.PageInfoList.Count(), 1);
  EXPECT_EQ(Prj.PageInfoList[0].ListText(), "Startseite=");
  EXPECT_EQ(Prj.PageInfoList[0].LastSave, 0);
  EXPECT_EQ(PageNames(), std::vector<std::string>{"Startseite"});
  EXPECT_EQ(TabNames(), std::vector<std::string>{"Startseite"});
  EXPECT_EQ(Cmd->Workspace().ActiveWindow(), Active());
  EXPECT_TRUE(Active()->WDesignModeVisible);
  EXPECT_EQ(Active()->ActPageComponent, Active());
  EXPECT_EQ(Inspector.Object(), Active());
  EXPECT_GE(Inspector.IndexOfRow(oiiTitel), 0);
}

// A title is typed into the inspector but not committed. The second CmdNewPage must write that
// pending value into the page being left, or "Erste" would be lost. The second page is numbered
// from the first, so it is named "Seite2".
TEST_F(CommandsTest, NewPageCommitsAPendingValueToThePageBeingLeft) {
  ASSERT_TRUE(Cmd->NewProject());
  Cmd->CmdNewPage();
  // A reference to the first window, kept so its title can still be checked after the next page
  // becomes active.
  TWHTMLWindow& first = *Active();
  ASSERT_TRUE(Inspector.SelectRow(oiiTitel));
  Inspector.SetCurrentValue("Erste");
  Cmd->CmdNewPage();
  EXPECT_EQ(first.WTitle, "Erste");
  EXPECT_EQ(Active()->WName, "Seite2");
}

// The template is created between two pages, yet its tab comes first. The active tab index is 2:
// the page created last.
TEST_F(CommandsTest, TemplateTabsComeFirstAndClosingHandsTheEditorToANeighbour) {
  ASSERT_TRUE(Cmd->NewProject());
  Cmd->CmdNewPage();
  Cmd->CmdNewTemplate();
  Cmd->CmdNewPage();
  EXPECT_EQ(TabNames(), (std::vector<std::string>{"Vorlage1", "Startseite", "Seite2"}));
  EXPECT_EQ(Cmd->Workspace().ActiveTab(), 2);

  // The last tab closes: the one before it takes over.
  Ui.Answer(TMsgAnswer::No);
  ASSERT_TRUE(Cmd->CmdClose());
  EXPECT_EQ(TabNames(), (std::vector<std::string>{"Vorlage1", "Startseite"}));
  EXPECT_EQ(Active()->WName, "Startseite");
  EXPECT_EQ(Inspector.Object(), Active());
  EXPECT_EQ(Cmd->Workspace().SelectedName(TEditorWorkspace::lkPages), "Startseite");

  // A tab in front closes: the one after it takes over.
  Cmd->ChangeTab(0);
  EXPECT_EQ(Active()->WName, "Vorlage1");
  Ui.Answer(TMsgAnswer::No);
  ASSERT_TRUE(Cmd->CmdClose());
  EXPECT_EQ(TabNames(), std::vector<std::string>{"Startseite"});
  EXPECT_EQ(Active()->WName, "Startseite");
  // The template was never saved, so answering No also drops it from the template list, just as a
  // never-saved page leaves the page list in the test at 130.
  EXPECT_TRUE(TemplateNames().empty());

  // The last one: no tab, no current window, nothing in the inspector.
  Ui.Answer(TMsgAnswer::No);
  ASSERT_TRUE(Cmd->CmdClose());
  EXPECT_EQ(Cmd->Workspace().TabCount(), 0);
  EXPECT_EQ(Active(), nullptr);
  EXPECT_EQ(Inspector.Object(), nullptr);
  // With no window left, the page list reports -1 as its selection.
  EXPECT_EQ(Cmd->Workspace().Selected(TEditorWorkspace::lkPages), -1);
  EXPECT_TRUE(Ui.Played());
}

// Switching tabs with an uncommitted inspector value must store it in the window being left before
// the inspector shows the new one.
TEST_F(CommandsTest, ChangingTabsCommitsTheValueToTheWindowBeingLeft) {
  ASSERT_TRUE(Cmd->NewProject());
  Cmd->CmdNewPage();
  Cmd->CmdNewPage();
  TWHTMLWindow& second = *Active();
  ASSERT_TRUE(Inspector.SelectRow(oiiTitel));
  Inspector.SetCurrentValue("Zweite");
  Cmd->ChangeTab(0);
  EXPECT_EQ(second.WTitle, "Zweite");
  EXPECT_EQ(Active()->WName, "Startseite");
  EXPECT_EQ(Inspector.Object(), Active());
}

// NewSavedPage leaves the page unmodified, so CmdClose asks nothing, and the log cleared just
// before stays empty. PageList counts open windows and PageInfoList counts project records.
// Closing empties the first and keeps the second.
TEST_F(CommandsTest, ClosingAnUnchangedSavedPageAsksNothing) {
  NewSavedProject();
  TWHTMLWindow& page = NewSavedPage("Startseite.tpg");
  ASSERT_FALSE(page.Modified);
  Ui.ClearRecords();
  ASSERT_TRUE(Cmd->CmdClose());
  EXPECT_TRUE(Ui.Log.empty());
  EXPECT_EQ(Prj.PageList.Count(), 0);
  // The page stays in the project.
  EXPECT_EQ(Prj.PageInfoList.Count(), 1);
  EXPECT_EQ(PageNames(), std::vector<std::string>{"Startseite"});
}

// A modified page asks the save question with an Information icon and Yes, No and Cancel buttons.
// Cancel makes CmdClose return false and leaves the window open with the close command still
// enabled.
TEST_F(CommandsTest, ClosingAChangedPageAsksAndCancelKeepsItOpen) {
  NewSavedProject();
  TWHTMLWindow& page = NewSavedPage("Startseite.tpg");
  Prj.SetModified(&page, true);
  Ui.Answer(TMsgAnswer::Cancel);
  EXPECT_FALSE(Cmd->CmdClose());
  ASSERT_EQ(Ui.Questions.size(), 1u);
  EXPECT_EQ(Ui.Questions[0].Text, "Änderungen in Startseite speichern?");
  EXPECT_EQ(Ui.Questions[0].Icon, TMsgIcon::Information);
  EXPECT_EQ(Ui.Questions[0].Buttons, TMsgButtons::YesNoCancel);
  EXPECT_EQ(Prj.PageList.Count(), 1);
  EXPECT_TRUE(Enabled(pcClose));

  // A question closed without an answer is a cancel too.
  Ui.Answer(TMsgAnswer::None);
  EXPECT_FALSE(Cmd->CmdClose());
  EXPECT_EQ(Prj.PageList.Count(), 1);

  // Yes saves the page and closes it. The record stays, so the count of records is unchanged.
  Ui.Answer(TMsgAnswer::Yes);
  ASSERT_TRUE(Cmd->CmdClose());
  EXPECT_EQ(Prj.PageList.Count(), 0);
  EXPECT_EQ(Prj.PageInfoList.Count(), 1);
}

// Answering No for a page that was never saved removes its record as well as its window. Saving
// the project afterwards proves that neither the project file nor the desktop file mentions
// Seite2.
TEST_F(CommandsTest, ClosingANeverSavedPageWithNoLeavesNoTrace) {
  NewSavedProject();
  NewSavedPage("Startseite.tpg");
  Cmd->CmdNewPage();  // Seite2, never saved
  Ui.Answer(TMsgAnswer::No);
  ASSERT_TRUE(Cmd->CmdClose());
  EXPECT_EQ(Prj.PageInfoList.Count(), 1);
  EXPECT_EQ(PageNames(), std::vector<std::string>{"Startseite"});
  ASSERT_TRUE(Cmd->SaveProject());
  EXPECT_EQ(ReadText(PathIn("Projekt.tpr")).find("Seite2"), std::string::npos);
  EXPECT_EQ(ReadText(PathIn("Projekt.dsk")).find("Seite2"), std::string::npos);
}

// The active page is Seite2, the one created last, so that is the page removed. Abort in the
// deletion question still removes the page from the project but keeps its file. The project is
// then saved: Modified is cleared and the project file no longer names Seite2. Startseite becomes
// the active window.
TEST_F(CommandsTest, RemovingAPageAnsweredWithAbortKeepsTheFileAndSavesTheProject) {
  NewSavedProject();
  NewSavedPage("Startseite.tpg");
  NewSavedPage("Seite2.tpg");
  // Marks the project modified, so the cleared flag at the end shows that the removal saved it.
  Prj.SetModified(nullptr, true);
  Ui.ClearRecords();
  Ui.Answer(TMsgAnswer::Abort);
  EXPECT_TRUE(Cmd->CmdRemoveFromProject());
  ASSERT_EQ(Ui.Questions.size(), 1u);
  EXPECT_EQ(Ui.Questions[0].Text, DeletionQuestion(DirText() + "/Seite2.tpg"));
  EXPECT_EQ(Ui.Questions[0].Icon, TMsgIcon::Question);
  EXPECT_EQ(Ui.Questions[0].Buttons, TMsgButtons::YesNoAbort);
  EXPECT_TRUE(Exists(PathIn("Seite2.tpg")));
  EXPECT_EQ(Prj.PageInfoList.Count(), 1);
  EXPECT_EQ(Prj.PageList.Count(), 1);
  EXPECT_EQ(PageNames(), std::vector<std::string>{"Startseite"});
  EXPECT_EQ(ReadText(PathIn("Projekt.tpr")).find("Seite2"), std::string::npos);
  EXPECT_FALSE(Prj.Modified);
  EXPECT_EQ(Active()->WName, "Startseite");
}

// Yes deletes the page's file, and the deletion succeeds without any message.
TEST_F(CommandsTest, RemovingAPageAnsweredWithYesDeletesItsFile) {
  NewSavedProject();
  NewSavedPage("Startseite.tpg");
  Ui.Answer(TMsgAnswer::Yes);
  EXPECT_TRUE(Cmd->CmdRemoveFromProject());
  EXPECT_FALSE(Exists(PathIn("Startseite.tpg")));
  EXPECT_TRUE(Ui.Messages.empty());
  EXPECT_EQ(Prj.PageInfoList.Count(), 0);
}

// A never-saved page has an empty file name, so the question shows only the project directory
// followed by a slash. Answering Yes must then leave the directory and the project file alone.
TEST_F(CommandsTest, RemovingANeverSavedPageNamesTheProjectDirectoryAndDeletesNothing) {
  NewSavedProject();
  Cmd->CmdNewPage();
  Ui.ClearRecords();
  Ui.Answer(TMsgAnswer::Yes);
  EXPECT_TRUE(Cmd->CmdRemoveFromProject());
  ASSERT_EQ(Ui.Questions.size(), 1u);
  EXPECT_EQ(Ui.Questions[0].Text, DeletionQuestion(DirText() + "/"));
  EXPECT_TRUE(Ui.Messages.empty());
  EXPECT_TRUE(fs::is_directory(Dir));
  EXPECT_TRUE(Exists(PathIn("Projekt.tpr")));
  EXPECT_EQ(Prj.PageInfoList.Count(), 0);
}

TEST_F(CommandsTest, AFileThatCannotBeDeletedIsReportedAndThePageIsRemovedAllTheSame) {
  NewSavedProject();
  NewSavedPage("Startseite.tpg");
  // The record names a folder with a file in it, which is never deleted.
  fs::create_directories(Dir / "ordner");
  std::ofstream(PathIn("ordner/datei.txt")) << "x";
  // Points the record at the non-empty folder, so the deletion after Yes fails and the failure
  // message is shown.
  Prj.PageInfoList[0].FileName = "ordner";
  Ui.Answer(TMsgAnswer::Yes);
  EXPECT_TRUE(Cmd->CmdRemoveFromProject());
  ASSERT_EQ(Ui.Messages.size(), 1u);
  EXPECT_EQ(Ui.Messages[0].Text, "Datei \"" + DirText() + "/ordner\" konnte nicht gelöscht werden!");
  EXPECT_TRUE(Exists(PathIn("ordner/datei.txt")));
  EXPECT_EQ(Prj.PageInfoList.Count(), 0);
}

// The project was never saved. Removing a page saves the project, so the queued answers are a No
// for the deletion question and then a cancel, which the save meets. The command returns false and
// the project stays modified, but the page is gone from the list.
TEST_F(CommandsTest, RemovingAPageOfANewProjectWhoseSaveIsCancelledLeavesItModified) {
  ASSERT_TRUE(Cmd->NewProject());
  Cmd->CmdNewPage();
  Cmd->CmdNewPage();
  Ui.Answer(TMsgAnswer::No).Cancel();
  EXPECT_FALSE(Cmd->CmdRemoveFromProject());
  EXPECT_TRUE(Prj.Modified);
  EXPECT_EQ(PageNames(), std::vector<std::string>{"Startseite"});
  EXPECT_TRUE(Ui.Played());
}

TEST_F(CommandsTest, RemovingAPageRelinksMenusThatLinkToIt) {
  NewSavedProject();
  TWHTMLWindow& start = NewSavedPage("Startseite.tpg");
  // AddComponent returns the component through its base type, so it is cast back to reach WPages.
  auto& structure = static_cast<TWMenuStructure&>(start.AddComponent(std::make_unique<TWMenuStructure>(start, 0, 0)));
  NewSavedPage("Seite2.tpg");
  TPageInfo* removed = Prj.PageInfoList.Find("Seite2");
  // Adds a menu entry whose page record is Seite2's, the page about to be removed.
  structure.WPages.push_back({"Zwei", 0, removed});
  Ui.Answer(TMsgAnswer::No);
  Cmd->CmdRemoveFromProject();
  // The entry is kept rather than dropped, and it is relinked to Startseite, the only page record
  // left.
  ASSERT_EQ(structure.WPages.size(), 1u);
  EXPECT_EQ(structure.WPages[0].PageInfo, Prj.PageInfoList.Find("Startseite"));
}

TEST_F(CommandsTest, RemovingATemplateDetachesItsOpenPagesAndSavesThem) {
  NewSavedProject();
  TWHTMLWindow& tmpl = NewSavedTemplate("Vorlage1.ttp");
  tmpl.AddComponent(std::make_unique<TWLabel>(tmpl, 10, 10, 80, 20));
  // Saves the template with a label on it, so ChangeTemplate gives the page one component copied
  // from it.
  ASSERT_TRUE(Cmd->CmdSavePageOrTemplate());
  TWHTMLWindow& page = NewSavedPage("Startseite.tpg");
  page.ChangeTemplate("Vorlage1");
  ASSERT_EQ(page.PageComponents.size(), 1u);
  ASSERT_TRUE(Cmd->CmdSavePageOrTemplate());
  ASSERT_NE(ReadText(PathIn("Startseite.tpg")).find("Vorlage1"), std::string::npos);

  // Makes the template's tab active, because CmdRemoveFromProject acts on the active window.
  Cmd->ChangeTab(Cmd->Workspace().IndexOfTab(&tmpl));
  Ui.ClearRecords();
  Ui.Answer(TMsgAnswer::No);
  EXPECT_TRUE(Cmd->CmdRemoveFromProject());
  EXPECT_EQ(Ui.Questions[0].Text, DeletionQuestion(DirText() + "/Vorlage1.ttp"));
  // The open page loses its template name and its copied components. It is saved, so its file no
  // longer names Vorlage1. Answering No keeps the template file on disk.
  EXPECT_TRUE(page.WTemplateName.empty());
  EXPECT_TRUE(page.PageComponents.empty());
  EXPECT_FALSE(page.Modified);  // saved by "Alles speichern"
  EXPECT_EQ(ReadText(PathIn("Startseite.tpg")).find("Vorlage1"), std::string::npos);
  EXPECT_EQ(Prj.TemplateInfoList.Count(), 0);
  EXPECT_TRUE(TemplateNames().empty());
  EXPECT_TRUE(Exists(PathIn("Vorlage1.ttp")));
  EXPECT_FALSE(Prj.Modified);
}

// The chosen file belongs to a page that is already open, so CmdLoadPage returns false, shows no
// message and opens no second tab. The dialog's title, extension and filter are still recorded.
TEST_F(CommandsTest, OpeningAPageFileWhosePageIsOpenDoesNothing) {
  NewSavedProject();
  NewSavedPage("Startseite.tpg");
  Ui.ClearRecords();
  Ui.Choose(PathIn("Startseite.tpg"));
  EXPECT_FALSE(Cmd->CmdLoadPage());
  ASSERT_EQ(Ui.Dialogs.size(), 1u);
  EXPECT_EQ(Ui.Dialogs[0].Options.Title, "Seite öffnen");
  EXPECT_EQ(Ui.Dialogs[0].Options.DefaultExt, "tpg");
  EXPECT_EQ(Ui.Dialogs[0].Options.Filter, "Tessaline -  Page|*.tpg");
  EXPECT_TRUE(Ui.Messages.empty());
  EXPECT_EQ(Prj.PageList.Count(), 1);
  EXPECT_EQ(Cmd->Workspace().TabCount(), 1);
}

// After the window is closed, its record remains. Choosing that record's file reopens the window
// unmodified, without adding a record, and enables the page commands again.
TEST_F(CommandsTest, OpeningTheFileOfARecordReopensItsWindow) {
  NewSavedProject();
  NewSavedPage("Startseite.tpg");
  ASSERT_TRUE(Cmd->CmdClose());
  Ui.Choose(PathIn("Startseite.tpg"));
  ASSERT_TRUE(Cmd->CmdLoadPage());
  ASSERT_NE(Active(), nullptr);
  EXPECT_EQ(Active()->WName, "Startseite");
  EXPECT_FALSE(Active()->Modified);
  EXPECT_EQ(Prj.PageInfoList.Count(), 1);
  EXPECT_TRUE(Enabled(pcClose));
  EXPECT_TRUE(Enabled(pcBrowse));
}

TEST_F(CommandsTest, AnOutsidePageFileJoinsUnderItsOwnNameOnce) {
  NewSavedProject();
  TWHTMLWindow& page = NewSavedPage("Startseite.tpg");
  // Renaming the page to Fremd before saving it under a new name puts the name "Fremd" into
  // Fremd.tpg.
  ASSERT_EQ(page.SetAllValues("Fremd", oiiName), srApplied);
  Ui.Choose(PathIn("Fremd.tpg"));
  ASSERT_TRUE(Cmd->CmdSavePageOrTemplateAs());
  Ui.Answer(TMsgAnswer::No);
  // From here on, Fremd.tpg is an outside file: it is on disk, but no record refers to it.
  ASSERT_TRUE(Cmd->CmdRemoveFromProject());  // the file stays, the project forgets it
  fs::create_directories(Dir / "anderswo");
  fs::copy_file(PathIn("Fremd.tpg"), PathIn("anderswo/Kopie.tpg"));

  Ui.ClearRecords();
  Ui.Choose(PathIn("Fremd.tpg"));
  // The outside file joins under the name stored in it, with its file name taken relative to the
  // project directory. Both the window and the project are marked modified, and the page list
  // selects it.
  ASSERT_TRUE(Cmd->CmdLoadPage());
  ASSERT_EQ(Prj.PageInfoList.Count(), 1);
  EXPECT_EQ(Prj.PageInfoList[0].ListText(), "Fremd=Fremd.tpg");
  EXPECT_EQ(Active()->WName, "Fremd");
  EXPECT_TRUE(Active()->Modified);
  EXPECT_TRUE(Prj.Modified);
  EXPECT_EQ(PageNames(), std::vector<std::string>{"Fremd"});
  EXPECT_EQ(Cmd->Workspace().SelectedName(TEditorWorkspace::lkPages), "Fremd");

  // Another file carrying the same name is refused.
  Ui.Choose(PathIn("anderswo/Kopie.tpg"));
  EXPECT_FALSE(Cmd->CmdLoadPage());
  ASSERT_EQ(Ui.Messages.size(), 1u);
  EXPECT_EQ(Ui.Messages[0].Text, "Seite mit Name \"Fremd\" ist bereits vorhanden!");
  EXPECT_EQ(Prj.PageInfoList.Count(), 1);
  EXPECT_EQ(Prj.PageList.Count(), 1);
}

// An empty file opens nothing and shows no message. kaputt.tpg gives a page name that loading
// refuses, which produces the load error naming the full path. Neither file leaves a record or a
// window.
TEST_F(CommandsTest, OutsideFilesThatNameNoPageOpenNothing) {
  NewSavedProject();
  std::ofstream(PathIn("leer.tpg"), std::ios::binary).flush();
  std::ofstream(PathIn("kaputt.tpg"), std::ios::binary) << "{ \"name\": \"..\\\\x\" }";
  Ui.Choose(PathIn("leer.tpg"));
  EXPECT_FALSE(Cmd->CmdLoadPage());
  EXPECT_TRUE(Ui.Messages.empty());
  Ui.Choose(PathIn("kaputt.tpg"));
  EXPECT_FALSE(Cmd->CmdLoadPage());
  ASSERT_EQ(Ui.Messages.size(), 1u);
  EXPECT_EQ(Ui.Messages[0].Text, "Fehler beim Laden der Datei " + PathIn("kaputt.tpg") + "!");
  EXPECT_EQ(Prj.PageInfoList.Count(), 0);
  EXPECT_EQ(Prj.PageList.Count(), 0);
}

// The cancelled dialog is at index 1 because a dialog was already recorded earlier and the records
// were not cleared.
TEST_F(CommandsTest, TheTemplateOpenDialog) {
  NewSavedProject();
  Ui.Cancel();
  EXPECT_FALSE(Cmd->CmdLoadTemplate());
  ASSERT_EQ(Ui.Dialogs.size(), 2u);
  EXPECT_EQ(Ui.Dialogs[1].Options.Title, "Vorlage öffnen");
  EXPECT_EQ(Ui.Dialogs[1].Options.DefaultExt, "ttp");
  EXPECT_EQ(Ui.Dialogs[1].Options.Filter, "Tessaline - Template|*.ttp");
}

// Both windows are closed first, so the list commands have to open them from their records.
// Opening one that is already open returns false, as does an unknown name. The template's tab
// still comes first.
TEST_F(CommandsTest, ThePageListOpensWindowsFromTheirRecords) {
  NewSavedProject();
  NewSavedTemplate("Vorlage1.ttp");
  NewSavedPage("Startseite.tpg");
  ASSERT_TRUE(Cmd->CmdClose());
  Cmd->ChangeTab(0);
  ASSERT_TRUE(Cmd->CmdClose());
  ASSERT_EQ(Cmd->Workspace().TabCount(), 0);

  EXPECT_TRUE(Cmd->OpenTemplateFromList("Vorlage1"));
  EXPECT_FALSE(Cmd->OpenTemplateFromList("Vorlage1"));  // already open
  EXPECT_FALSE(Cmd->OpenPageFromList("Unbekannt"));
  EXPECT_TRUE(Cmd->OpenPageFromList("Startseite"));
  EXPECT_EQ(TabNames(), (std::vector<std::string>{"Vorlage1", "Startseite"}));
  EXPECT_TRUE(Enabled(pcClose));
  EXPECT_TRUE(Enabled(pcUpdateWebsite));
}

}  // namespace
}  // namespace zindora::test
