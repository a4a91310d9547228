#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/components/menu.h"
#include "core/components/menu_structure.h"
#include "core/model/html_window.h"
#include "core/model/object_inspector.h"
#include "core/model/prog_info.h"
#include "core/model/project_info.h"
#include "support/recording_ui_port.h"
#include "support/fake_metrics.h"
#include "support/inspector_rows.h"
#include "support/change_recorder.h"

namespace zindora::test {

// A project with the page records Start, X, Y and Z; the page Start is open and active.
class MenuFixture : public ::testing::Test {
protected:
  void SetUp() override {
    Project.UiPort = &Ui;
    Project.Metrics = &Metrics;
    Page = &Project.PageList.Add(std::make_unique<TWHTMLPage>(Project));
    Page->WName = "Start";
    for (const char* name : {"Start", "X", "Y", "Z"}) Project.PageInfoList.Add(name);
    Project.ActPageObject = Page;
    Project.AddObserver(&Log);
  }

  TPageInfo* Record(const std::string& name) { return Project.PageInfoList.Find(name); }

  template <class T, class... Args>
  T& Place(TWHTMLWindow* window, Args&&... args) {
    return static_cast<T&>(window->AddComponent(std::make_unique<T>(*window, std::forward<Args>(args)...)));
  }
  TWMenuStructure& Structure(TWHTMLWindow* window = nullptr) {
    return Place<TWMenuStructure>(window ? window : Page, 5, 6);
  }
  template <class T>
  T& Menu(TWHTMLWindow* window = nullptr) {
    return Place<T>(window ? window : Page, 10, 20, 150, 100);
  }

  // The outline A(0) → Start, B(1) → X, C(1) → Y, D(0) → Z.
  std::vector<TMenuEntry> SampleOutline() {
    return {{"A", 0, Record("Start")}, {"B", 1, Record("X")}, {"C", 1, Record("Y")}, {"D", 0, Record("Z")}};
  }

  // Commits `text` into the row `id` of the object shown in the inspector.
  TSetResult Enter(TObjectInspectorItem id, const std::string& text) {
    EXPECT_TRUE(Inspector.SelectRow(id)) << "no row " << id;
    Inspector.SetCurrentValue(text);
    return Inspector.Commit();
  }
  std::string RowValue(TObjectInspectorItem id) {
    const TWObjectinspectorItem* row = Inspector.FindRow(id);
    return row ? row->Value : "<no row>";
  }
  std::vector<std::string> RegisteredNames(const TWHTMLWindow& window) const {
    std::vector<std::string> names;
    for (const auto& [name, object] : window.WMenuStructureList) names.push_back(name);
    return names;
  }

  TChangeRecorder Log;  // outlives the project, which reports while its windows are destroyed
  TProgInfo ProgInfo{"/opt/zindora/"};
  TPrjInfo Project{ProgInfo};
  TRecordingUiPort Ui;
  TFakeMetrics Metrics;
  TObjectInspector Inspector{&Ui};
  TWHTMLWindow* Page = nullptr;
};

}  // namespace zindora::test
