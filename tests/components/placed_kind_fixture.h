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

namespace zindora::test {

// One expected inspector row.
struct TRowExpectation {
  std::string caption;
  TObjectInspectorItem id;
  std::string value;
  bool readOnly;
  TEditStyle style;
  std::vector<std::string> pickList;
  TValueEditorKind editor = vekNone;
};

inline const std::vector<std::string> YesNo{"Ja", "Nein"};
inline const std::vector<std::string> FontUnits{"em", "Pixel", "Prozent", "Punkt", "cm", "mm", "Inch"};
inline const std::vector<std::string> HAligns{"Links", "Rechts", "Zentriert"};

inline void ExpectRows(const TObjectInspector& oi, const std::vector<TRowExpectation>& expected) {
  std::vector<std::string> captions;
  for (int i = 0; i < oi.Count(); ++i) captions.push_back(oi.Row(i).Name);
  ASSERT_EQ(oi.Count(), static_cast<int>(expected.size())) << ::testing::PrintToString(captions);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const TRowExpectation& e = expected[i];
    const TWObjectinspectorItem& row = oi.Row(static_cast<int>(i));
    SCOPED_TRACE(e.caption);
    EXPECT_EQ(row.Name, e.caption);
    EXPECT_EQ(row.ID, e.id);
    EXPECT_EQ(row.Value, e.value);
    EXPECT_EQ(row.ReadOnly, e.readOnly);
    EXPECT_EQ(row.EditStyle, e.style);
    EXPECT_EQ(row.PickList, e.pickList);
    EXPECT_EQ(row.ValueEditor, e.editor);
  }
}

// Records the changes the model reports.
class TChangeLog : public TModelObserver {
public:
  std::vector<TChange> Changes;
  void Changed(const TChange& change) override { Changes.push_back(change); }
  int Count(TChangeKind kind, const TWObject* object) const {
    int n = 0;
    for (const TChange& c : Changes) n += c.Kind == kind && c.Object == object;
    return n;
  }
};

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
