#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/model/html_window.h"
#include "core/model/inspector_row.h"
#include "core/model/object_inspector.h"
#include "core/model/prog_info.h"
#include "core/model/project_info.h"
#include "support/recording_ui_port.h"
#include "support/fake_metrics.h"
#include "support/inspector_rows.h"
#include "support/change_recorder.h"

namespace zindora::test {

inline const std::vector<std::string> YesNo{"Ja", "Nein"};
inline const std::vector<std::string> FontUnits{"em", "Pixel", "Prozent", "Punkt", "cm", "mm", "Inch"};
inline const std::vector<std::string> HAligns{"Links", "Rechts", "Zentriert"};

// A project with one open page, measurements and an inspector; components are placed on the
// page and edited through the inspector's rows as the user does.
class PlacedKindTest : public ::testing::Test {
protected:
  void SetUp() override {
    Project.UiPort = &Ui;
    Project.Metrics = &Metrics;
    Page = &Project.PageList.Add(std::make_unique<TWHTMLPage>(Project));
    Project.PageInfoList.Add(Page->WName);
    Project.ActPageObject = Page;
  }

  template <class T, class... Args>
  T& Place(TWHTMLWindow& window, Args&&... args) {
    return static_cast<T&>(window.AddComponent(std::make_unique<T>(window, std::forward<Args>(args)...)));
  }
  template <class T, class... Args>
  T& Place(Args&&... args) {
    return Place<T>(*Page, std::forward<Args>(args)...);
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

  TProgInfo ProgInfo{"/opt/zindora/"};
  TPrjInfo Project{ProgInfo};
  TRecordingUiPort Ui;
  TFakeMetrics Metrics;
  TObjectInspector Inspector{&Ui};
  TWHTMLWindow* Page = nullptr;
};

}  // namespace zindora::test
