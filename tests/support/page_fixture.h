#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "core/model/html_window.h"
#include "core/model/object_inspector.h"
#include "core/model/prog_info.h"
#include "core/model/project_info.h"
#include "support/fake_metrics.h"
#include "support/recording_ui_port.h"

namespace zindora::test {

// A project with one open, active page and its record, the deterministic measurements, a
// recording UI port and an inspector; components are placed on the page and edited through the
// inspector's rows as the user does.
class PageFixture : public ::testing::Test {
protected:
  // pageName: the page's name; empty keeps the page's own default name.
  explicit PageFixture(std::string pageName = {}) : PageName(std::move(pageName)) {}

  void SetUp() override {
    Project.UiPort = &Ui;
    Project.Metrics = &Metrics;
    Page = &Project.PageList.Add(std::make_unique<TWHTMLPage>(Project));
    if (!PageName.empty()) Page->WName = PageName;
    Project.PageInfoList.Add(Page->WName);
    Project.ActPageObject = Page;
  }

  // A new component of kind T on `window`, in `container` (none: on the window itself), made
  // with the window and `args`.
  template <class T, class... Args>
  T& PlaceOn(TWHTMLWindow& window, TWObject* container, Args&&... args) {
    return static_cast<T&>(window.AddComponent(std::make_unique<T>(window, std::forward<Args>(args)...), container));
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

  const std::string PageName;
  TProgInfo ProgInfo{"/opt/zindora/"};
  TPrjInfo Project{ProgInfo};
  TRecordingUiPort Ui;
  TFakeMetrics Metrics;
  TObjectInspector Inspector{&Ui};
  TWHTMLWindow* Page = nullptr;
};

}  // namespace zindora::test
