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
#include "support/page_fixture.h"
#include "support/inspector_rows.h"
#include "support/change_recorder.h"

namespace zindora::test {

// A project with the page records Start, X, Y and Z; the page Start is open and active. Log
// records the model's changes from the start.
class MenuFixture : public PageFixture {
protected:
  MenuFixture() : PageFixture("Start") {}
  void SetUp() override {
    PageFixture::SetUp();
    for (const char* name : {"X", "Y", "Z"}) Project.PageInfoList.Add(name);
    Project.AddObserver(&Log);
  }
  // The project reports while its windows are destroyed: Log goes first.
  void TearDown() override { Project.RemoveObserver(&Log); }

  TPageInfo* Record(const std::string& name) { return Project.PageInfoList.Find(name); }

  template <class T, class... Args>
  T& Place(TWHTMLWindow* window, Args&&... args) {
    return PlaceOn<T>(*window, nullptr, std::forward<Args>(args)...);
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

  std::vector<std::string> RegisteredNames(const TWHTMLWindow& window) const {
    std::vector<std::string> names;
    for (const auto& [name, object] : window.WMenuStructureList) names.push_back(name);
    return names;
  }

  TChangeRecorder Log;
};

}  // namespace zindora::test
