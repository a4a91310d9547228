// The example project opened in the editor from a scratch copy, with one of its pages or
// templates active: the fixture of the tests that type into text areas.
#pragma once
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/commands/editor_workspace.h"
#include "core/model/html_window.h"
#include "ui/design_surface/design_surface.h"
#include "ui/editor/editor_window.h"
#include "ui/main_window.h"

namespace zindora {

// A file of the example project as it is in the sources, as bytes.
inline std::string ExampleFile(const char* relative) {
  std::ifstream in(std::string(ZINDORA_SOURCE_DIR "/examples/Verein/") + relative, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct TOpenExamplePage {
  QTemporaryDir Dir;
  TfmMain Window;
  TWHTMLWindow* Page = nullptr;
  TDesignSurface* Surface = nullptr;

  explicit TOpenExamplePage(const std::string& page) {
    std::filesystem::copy(ZINDORA_SOURCE_DIR "/examples/Verein", Dir.path().toStdString(),
                          std::filesystem::copy_options::recursive);
    Window.resize(1200, 800);
    Window.show();
    // Leaving a text area is the focus going elsewhere, so the window must hold the focus.
    Window.activateWindow();
    if (!QTest::qWaitForWindowActive(&Window)) qWarning("the editor window did not become active");
    Window.OpenProjectFile(Dir.filePath(QStringLiteral("Verein.tpr")));
    Page = Activate(page);
    if (Page) Surface = Window.fmEditor->Surface(Page);
  }

  // Makes the open page or template of that name the active tab; none when it is not open.
  TWHTMLWindow* Activate(const std::string& name) {
    const TEditorWorkspace& workspace = Window.Commands().Workspace();
    for (int i = 0; i < workspace.TabCount(); ++i) {
      if (workspace.Tab(i)->WName != name) continue;
      Window.Commands().ChangeTab(i);
      Window.ShowCommandState();
      return workspace.Tab(i);
    }
    return nullptr;
  }
};

}  // namespace zindora
