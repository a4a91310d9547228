// The enabled state of the sixteen project commands after each command.
#include "commands/commands_fixture.h"

namespace zindora::test {
namespace {

using TCommands = std::vector<TProjectCommand>;

// Collects every command in command order except those in left, so the result compares with
// EnabledCommands by ==; AllBut({}) gives all kProjectCommandCount commands.
TCommands AllBut(const TCommands& left) {
  TCommands commands;
  for (int i = 0; i < kProjectCommandCount; ++i) {
    const auto command = static_cast<TProjectCommand>(i);
    if (std::find(left.begin(), left.end(), command) == left.end()) commands.push_back(command);
  }
  return commands;
}

TEST_F(CommandsTest, NewPageEnablesEverything) {
  ASSERT_TRUE(Cmd->NewProject());
  Cmd->CmdNewPage();
  EXPECT_EQ(EnabledCommands(), AllBut({}));
}

TEST_F(CommandsTest, NewTemplateLeavesSavingTheWindowDisabled) {
  ASSERT_TRUE(Cmd->NewProject());
  Cmd->CmdNewTemplate();
  EXPECT_EQ(EnabledCommands(), AllBut({pcSavePageOrTemplate, pcSavePageOrTemplateAs}));
}

// The No is queued before NewProject asks about the unsaved page, so the page is dropped; with no
// window and no page, the window, build, update and browse commands go off.
TEST_F(CommandsTest, NewProjectAfterPagesDisablesTheWindowCommands) {
  ASSERT_TRUE(Cmd->NewProject());
  Cmd->CmdNewPage();
  Ui.Answer(TMsgAnswer::No);
  ASSERT_TRUE(Cmd->NewProject());
  EXPECT_EQ(EnabledCommands(), AllBut({pcSavePageOrTemplate, pcSavePageOrTemplateAs, pcClose,
                                       pcRemoveFromProject, pcBuildWebsite, pcUpdateWebsite, pcBrowse}));
}

TEST_F(CommandsTest, CloseFollowsTabsAndOpenPages) {
  ASSERT_TRUE(Cmd->NewProject());
  Cmd->CmdNewTemplate();
  Cmd->CmdNewPage();
  // Closing the page leaves the template's tab and no open page.
  Ui.Answer(TMsgAnswer::No);
  // No declines saving the page; Browse goes off with the last open page, while the template's
  // remaining tab keeps Save and Close on.
  ASSERT_TRUE(Cmd->CmdClose());
  EXPECT_TRUE(Enabled(pcSavePageOrTemplate));
  EXPECT_TRUE(Enabled(pcClose));
  EXPECT_FALSE(Enabled(pcBrowse));
  // Building keeps its state after "Schließen".
  EXPECT_TRUE(Enabled(pcBuildWebsite));
  EXPECT_TRUE(Enabled(pcUpdateWebsite));

  Ui.Answer(TMsgAnswer::No);
  // Closing the template as well leaves no tab, yet Build and Update stay enabled.
  ASSERT_TRUE(Cmd->CmdClose());
  EXPECT_EQ(EnabledCommands(), AllBut({pcSavePageOrTemplate, pcSavePageOrTemplateAs, pcClose,
                                       pcRemoveFromProject, pcBrowse}));
}

TEST_F(CommandsTest, RemoveFollowsTabsOpenPagesAndRecords) {
  NewSavedProject();
  NewSavedPage("Startseite.tpg");
  ASSERT_TRUE(Cmd->CmdClose());
  Cmd->CmdNewTemplate();
  // Queues the No answer before the removal of the new, unsaved template.
  Ui.Answer(TMsgAnswer::No);
  Cmd->CmdRemoveFromProject();
  // No tab, no open page, one page record.
  EXPECT_EQ(EnabledCommands(), AllBut({pcSavePageOrTemplate, pcSavePageOrTemplateAs, pcClose,
                                       pcRemoveFromProject, pcBuildWebsite, pcUpdateWebsite}));
}

TEST_F(CommandsTest, ACancelledCloseKeepsTheState) {
  ASSERT_TRUE(Cmd->NewProject());
  Cmd->CmdNewPage();
  const TCommands before = EnabledCommands();
  Ui.Answer(TMsgAnswer::Cancel);
  // Cancel makes CmdClose return false, and the enabled set equals the snapshot taken before it.
  EXPECT_FALSE(Cmd->CmdClose());
  EXPECT_EQ(EnabledCommands(), before);
}

TEST_F(CommandsTest, CommandsWithoutAWindowDoNothing) {
  ASSERT_TRUE(Cmd->NewProject());
  EXPECT_FALSE(Cmd->CmdSavePageOrTemplate());
  EXPECT_FALSE(Cmd->CmdSavePageOrTemplateAs());
  EXPECT_FALSE(Cmd->CmdClose());
  EXPECT_FALSE(Cmd->CmdRemoveFromProject());
  // The empty log shows that none of the four opened a dialog or asked a question while no window
  // was open.
  EXPECT_TRUE(Ui.Log.empty());
}

}  // namespace
}  // namespace zindora::test
