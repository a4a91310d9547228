#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ports/clock.h"
#include "core/commands/session.h"
#include "core/components/page_object.h"
#include "core/model/html_window.h"
#include "core/persistence/component_writer.h"
#include "core/persistence/json.h"
#include "core/persistence/text_area_content.h"
#include "core/persistence/window_files.h"
#include "support/fake_metrics.h"
#include "support/scripted_ui_port.h"
#include "support/temp_folder.h"

namespace zindora::test {

namespace fs = std::filesystem;

// The example project opened in a session, in a fresh folder: its templates Basis and Unterseite
// (which uses Basis) and its seven pages are open.
class EditsTest : public ::testing::Test {
public:  // the edit cases of the tables use the fixture too
  EditsTest() : Dir(Temp.Path), Clock(45413.5) {
    fs::copy(fs::path(ZINDORA_SOURCE_DIR) / "examples" / "Verein", Dir / "Verein", fs::copy_options::recursive);
    Session = std::make_unique<TSession>((Dir / "programm").string() + "/", Ui, &Metrics, &Clock);
    EXPECT_TRUE(Session->Commands().LoadProjectFile((Dir / "Verein" / "Verein.tpr").string()));
  }
  // The session goes before its folder.
  ~EditsTest() override { Session.reset(); }

  TPrjInfo& Prj() { return Session->PrjInfo(); }
  TEditHistories& Histories() { return Session->Histories(); }

  TWHTMLWindow& Window(const std::string& name) {
    TWHTMLWindow* window = Prj().PageList.Find(name);
    if (!window) window = Prj().TemplateList.Find(name);
    EXPECT_NE(window, nullptr) << name;
    return *window;
  }
  TWObject& Component(const std::string& window, const std::string& name) {
    TWObject* component = Window(window).GetPageComponent(name);
    EXPECT_NE(component, nullptr) << window << "." << name;
    return *component;
  }
  // Makes the window the one being edited, as its tab does.
  TWHTMLWindow& Activate(const std::string& name) {
    TWHTMLWindow& window = Window(name);
    Prj().ActPageObject = &window;
    return window;
  }

  // What the page writer makes of the window: its file's document and the rich text of every
  // text area it names.
  std::string FileText(TWHTMLWindow& window) {
    TJSON js;
    std::string sideFiles;
    WriteWindowDocument(js, window, Prj(), [&](TWPageObject& area) {
      if (const std::string* text = RichTextOf(area)) sideFiles += "\n[" + area.WName + "]\n" + *text;
    });
    return js.GetJSONString(false) + sideFiles;
  }
  // The template copies the window holds, written as the page writer writes components, in the
  // window's list order, with what they inherit.
  std::string CopiesText(TWHTMLWindow& window) {
    TJSON js;
    js.AddObjectArray("copies");
    for (const auto& component : window.PageComponents)
      if (component->IsFromTemplate && component->Parent == &window) WriteComponent(js, *component, nullptr);
    js.SetPrevContainer();
    std::string text = js.GetJSONString(false);
    text += "\n" + window.WTitlePrevRealText + "|" + window.WDescriptionPrevRealtext + "|" + window.WAuthorPrevRealText;
    for (const std::string& keyword : window.WKeywordsPrevRealList) text += "|" + keyword;
    for (const auto& component : window.PageComponents) text += "\n" + component->WName;
    return text;
  }
  // Every open window: its file and its copies, by name.
  std::map<std::string, std::string> Files() {
    std::map<std::string, std::string> files;
    for (const TWindowList* list : {&Prj().TemplateList, &Prj().PageList})
      for (const auto& window : *list) files[window->WName] = FileText(*window) + "\n--\n" + CopiesText(*window);
    return files;
  }

  // Empty when the two sets of files are the same; else, for each window that differs, its name
  // and its first differing line on both sides.
  static std::string Differences(const std::map<std::string, std::string>& actual,
                                 const std::map<std::string, std::string>& expected) {
    std::string report;
    for (const auto& [name, text] : expected) {
      const auto other = actual.find(name);
      if (other == actual.end()) {
        report += name + ": missing\n";
        continue;
      }
      if (other->second == text) continue;
      std::size_t line = 0, at = 0;
      while (at < text.size() && at < other->second.size() && text[at] == other->second[at]) {
        if (text[at] == '\n') ++line;
        ++at;
      }
      const auto lineOf = [at](const std::string& t) {
        const std::size_t start = t.rfind('\n', at == 0 ? 0 : at - 1);
        const std::size_t from = start == std::string::npos ? 0 : start + 1;
        return t.substr(from, t.find('\n', from) - from);
      };
      report += name + " line " + std::to_string(line + 1) + ": expected [" + lineOf(text) + "] got [" +
                lineOf(other->second) + "]\n";
    }
    for (const auto& [name, text] : actual)
      if (!expected.count(name)) report += name + ": unexpected\n";
    return report;
  }

  TTempFolder Temp{"zindora-edits"};
  fs::path Dir;
  TFixedClock Clock;
  TFakeMetrics Metrics;
  TScriptedUiPort Ui;
  std::unique_ptr<TSession> Session;
};

}  // namespace zindora::test
