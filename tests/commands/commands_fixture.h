#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/commands/session.h"
#include "core/ports/clock.h"
#include "core/model/html_window.h"
#include "core/model/object_inspector.h"
#include "core/model/prog_info.h"
#include "core/model/project_info.h"
#include "support/fake_metrics.h"
#include "support/scripted_ui_port.h"
#include "support/temp_folder.h"

namespace zindora::test {

namespace fs = std::filesystem;

// The main window's flows on a project record, with a scripted UI port, in a fresh folder.
class CommandsTest : public ::testing::Test {
protected:
  CommandsTest()
      : Dir(Temp.Path),
        Clock(45413.5),
        Session(std::make_unique<TSession>(Dir.string() + "/programm", Ui, &Metrics, &Clock)),
        Prog(Session->ProgInfo()),
        Prj(Session->PrjInfo()),
        Inspector(Session->Inspector()),
        Cmd(&Session->Commands()) {}
  // The session goes before its folder.
  ~CommandsTest() override { Session.reset(); }

  // A path in the test folder, as the file dialogs give it.
  std::string PathIn(const std::string& name) const { return (Dir / name).string(); }
  // The project directory as the project keeps it.
  std::string DirText() const { return Dir.string(); }

  static bool Exists(const std::string& path) { return fs::exists(path); }
  static std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  bool Enabled(TProjectCommand command) const { return Cmd->Commands().IsEnabled(command); }
  // The enabled commands, in command order.
  std::vector<TProjectCommand> EnabledCommands() const {
    std::vector<TProjectCommand> commands;
    for (int i = 0; i < kProjectCommandCount; ++i)
      if (Enabled(static_cast<TProjectCommand>(i))) commands.push_back(static_cast<TProjectCommand>(i));
    return commands;
  }

  TWHTMLWindow* Active() const { return Prj.ActPageObject; }
  std::vector<std::string> TabNames() const {
    std::vector<std::string> names;
    for (int i = 0; i < Cmd->Workspace().TabCount(); ++i) names.push_back(Cmd->Workspace().Tab(i)->WName);
    return names;
  }
  const std::vector<std::string>& PageNames() const { return Cmd->Workspace().Names(TEditorWorkspace::lkPages); }
  const std::vector<std::string>& TemplateNames() const {
    return Cmd->Workspace().Names(TEditorWorkspace::lkTemplates);
  }

  // A new project saved as "Projekt.tpr" in the test folder.
  void NewSavedProject() {
    ASSERT_TRUE(Cmd->NewProject());
    Ui.Choose(PathIn("Projekt.tpr"));
    ASSERT_TRUE(Cmd->SaveProject());
  }
  // A new page of the project, saved under the given file name in the test folder.
  TWHTMLWindow& NewSavedPage(const std::string& fileName) {
    Cmd->CmdNewPage();
    TWHTMLWindow& page = *Active();
    Ui.Choose(PathIn(fileName));
    EXPECT_TRUE(Cmd->CmdSavePageOrTemplate());
    return page;
  }
  TWHTMLWindow& NewSavedTemplate(const std::string& fileName) {
    Cmd->CmdNewTemplate();
    TWHTMLWindow& tmpl = *Active();
    Ui.Choose(PathIn(fileName));
    EXPECT_TRUE(Cmd->CmdSavePageOrTemplate());
    return tmpl;
  }

  TTempFolder Temp{"zindora-commands"};
  fs::path Dir;
  TFixedClock Clock;
  TFakeMetrics Metrics;
  TScriptedUiPort Ui;
  std::unique_ptr<TSession> Session;
  TProgInfo& Prog;
  TPrjInfo& Prj;
  TObjectInspector& Inspector;
  TProjectCommands* Cmd;
};

}  // namespace zindora::test
