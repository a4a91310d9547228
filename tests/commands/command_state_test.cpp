// The enabled state of the sixteen project commands after each command.
#include "commands/commands_fixture.h"

namespace zindora::test {
namespace {

using TNames = std::vector<std::string>;

const TNames kAll = {"actNewPage",
                     "actNewTemplate",
                     "actLoadPage",
                     "actLoadTemplate",
                     "actSaveProject",
                     "actSaveProjectAs",
                     "actSavePageOrTemplate",
                     "actSavePageOrTemplateAs",
                     "actSaveAll",
                     "actClose",
                     "actCloseAll",
                     "actRemoveFromProject",
                     "actBuildWebsite",
                     "actUpdateWebsite",
                     "actBrowse",
                     "actProjectOptions"};

TNames AllBut(const TNames& left) {
  TNames names;
  for (const std::string& name : kAll)
    if (std::find(left.begin(), left.end(), name) == left.end()) names.push_back(name);
  return names;
}

TEST(CommandState, ActionNamesRoundTrip) {
  for (int i = 0; i < kProjectCommandCount; ++i) {
    const auto command = static_cast<TProjectCommand>(i);
    EXPECT_EQ(ProjectCommandActionName(command), kAll[static_cast<std::size_t>(i)]);
    TProjectCommand back{};
    ASSERT_TRUE(ProjectCommandOfActionName(kAll[static_cast<std::size_t>(i)], back));
    EXPECT_EQ(back, command);
  }
  TProjectCommand none{};
  EXPECT_FALSE(ProjectCommandOfActionName("actNewProject", none));
}

TEST_F(CommandsTest, NewPageEnablesEverything) {
  ASSERT_TRUE(Cmd->NewProject());
  Cmd->CmdNewPage();
  EXPECT_EQ(EnabledCommands(), kAll);
}

TEST_F(CommandsTest, NewTemplateLeavesSavingTheWindowDisabled) {
  ASSERT_TRUE(Cmd->NewProject());
  Cmd->CmdNewTemplate();
  EXPECT_EQ(EnabledCommands(), AllBut({"actSavePageOrTemplate", "actSavePageOrTemplateAs"}));
}

TEST_F(CommandsTest, NewProjectAfterPagesDisablesTheWindowCommands) {
  ASSERT_TRUE(Cmd->NewProject());
  Cmd->CmdNewPage();
  Ui.Answer(TMsgAnswer::No);
  ASSERT_TRUE(Cmd->NewProject());
  EXPECT_EQ(EnabledCommands(), AllBut({"actSavePageOrTemplate", "actSavePageOrTemplateAs", "actClose",
                                       "actRemoveFromProject", "actBuildWebsite", "actUpdateWebsite", "actBrowse"}));
}

TEST_F(CommandsTest, CloseFollowsTabsAndOpenPages) {
  ASSERT_TRUE(Cmd->NewProject());
  Cmd->CmdNewTemplate();
  Cmd->CmdNewPage();
  // Closing the page leaves the template's tab and no open page.
  Ui.Answer(TMsgAnswer::No);
  ASSERT_TRUE(Cmd->CmdClose());
  EXPECT_TRUE(Enabled(pcSavePageOrTemplate));
  EXPECT_TRUE(Enabled(pcClose));
  EXPECT_FALSE(Enabled(pcBrowse));
  // Building keeps its state after "Schließen".
  EXPECT_TRUE(Enabled(pcBuildWebsite));
  EXPECT_TRUE(Enabled(pcUpdateWebsite));

  Ui.Answer(TMsgAnswer::No);
  ASSERT_TRUE(Cmd->CmdClose());
  EXPECT_EQ(EnabledCommands(), AllBut({"actSavePageOrTemplate", "actSavePageOrTemplateAs", "actClose",
                                       "actRemoveFromProject", "actBrowse"}));
}

TEST_F(CommandsTest, RemoveFollowsTabsOpenPagesAndRecords) {
  NewSavedProject();
  NewSavedPage("Startseite.tpg");
  ASSERT_TRUE(Cmd->CmdClose());
  Cmd->CmdNewTemplate();
  Ui.Answer(TMsgAnswer::No);
  Cmd->CmdRemoveFromProject();
  // No tab, no open page, one page record.
  EXPECT_EQ(EnabledCommands(), AllBut({"actSavePageOrTemplate", "actSavePageOrTemplateAs", "actClose",
                                       "actRemoveFromProject", "actBuildWebsite", "actUpdateWebsite"}));
}

TEST_F(CommandsTest, ACancelledCloseKeepsTheState) {
  ASSERT_TRUE(Cmd->NewProject());
  Cmd->CmdNewPage();
  const TNames before = EnabledCommands();
  Ui.Answer(TMsgAnswer::Cancel);
  EXPECT_FALSE(Cmd->CmdClose());
  EXPECT_EQ(EnabledCommands(), before);
}

TEST_F(CommandsTest, CommandsWithoutAWindowDoNothing) {
  ASSERT_TRUE(Cmd->NewProject());
  EXPECT_FALSE(Cmd->CmdSavePageOrTemplate());
  EXPECT_FALSE(Cmd->CmdSavePageOrTemplateAs());
  EXPECT_FALSE(Cmd->CmdClose());
  EXPECT_FALSE(Cmd->CmdRemoveFromProject());
  EXPECT_TRUE(Ui.Log.empty());
}

}  // namespace
}  // namespace zindora::test
