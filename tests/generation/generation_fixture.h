/*
 * Gives each generation test a project named Test.tpr in a fresh temporary folder, with a
 * recording UI port, fake measurements, one open page named Start and a build state. AddPage and
 * Place add more pages and named components, and Bytes reads a whole file so that tests can
 * compare bytes.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/generation/build_state.h"
#include "core/model/html_window.h"
#include "core/model/prog_info.h"
#include "core/model/project_info.h"
#include "support/recording_ui_port.h"
#include "support/fake_metrics.h"
#include "support/temp_folder.h"

namespace zindora::test {

// A saved project in a temporary directory, with one open page "Start" and a build state.
class GenerationTest : public ::testing::Test {
protected:
  void SetUp() override {
    Dir = Temp.Path;
    Project.UiPort = &Ui;
    Project.Metrics = &Metrics;
    Project.FileDir = Dir.string();
    Project.FileName = "Test.tpr";
    // Page points at Start; pages added later through AddPage leave it unchanged.
    Page = &AddPage("Start");
  }

  TWHTMLWindow& AddPage(const std::string& name) {
    // Adds both the open page and its page record, whose file name is the page name plus .tpg.
    TWHTMLWindow& page = Project.PageList.Add(std::make_unique<TWHTMLPage>(Project));
    page.WName = name;
    Project.PageInfoList.Add(name, name + ".tpg");
    return page;
  }

  template <class T>
  T& Place(const std::string& name, TWObject* container = nullptr, int x = 10, int y = 20, int w = 100, int h = 30) {
    // The component is built at x, y with size w by h, then renamed so that tests can refer to it
    // by a fixed name.
    auto& component = static_cast<T&>(Page->AddComponent(std::make_unique<T>(*Page, x, y, w, h), container));
    component.WName = name;
    return component;
  }

  static std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // Members are built in declaration order, so ProgInfo exists before Project and Project before
  // Build, which keeps a reference to it.
  TTempFolder Temp{"zindora-generation"};
  std::filesystem::path Dir;
  TProgInfo ProgInfo{"/opt/zindora/"};
  TPrjInfo Project{ProgInfo};
  TRecordingUiPort Ui;
  TFakeMetrics Metrics;
  TWHTMLWindow* Page = nullptr;
  TBuildState Build{Project};
};

}  // namespace zindora::test
