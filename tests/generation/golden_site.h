#pragma once
// Golden websites: a case builds a small project in memory (with the input files of
// tests/golden/<case>/project, when there is such a folder, copied into the project directory)
// and runs the site build; the website folder must then hold exactly the files of
// tests/golden/<case>/expected, byte for byte, also when built a second time. The expected
// files are written by hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "core/generation/site_build.h"
#include "core/model/html_window.h"
#include "core/model/prog_info.h"
#include "core/model/project_info.h"
#include "support/recording_ui_port.h"
#include "support/fake_metrics.h"

namespace zindora::test::golden {

namespace fs = std::filesystem;

inline const fs::path GoldenDir = fs::path(ZINDORA_TEST_DATA) / "golden";

inline std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every file below the folder, by its path relative to the folder.
inline std::map<std::string, fs::path> FilesBelow(const fs::path& dir) {
  std::map<std::string, fs::path> files;
  if (!fs::exists(dir)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(dir))
    if (entry.is_regular_file()) files[fs::relative(entry.path(), dir).generic_string()] = entry.path();
  return files;
}

// The first line in which the texts differ, for the failure message.
inline std::string FirstDifference(const std::string& expected, const std::string& actual) {
  std::size_t pos = 0;
  while (pos < expected.size() && pos < actual.size() && expected[pos] == actual[pos]) ++pos;
  const std::size_t lineStart = pos == 0 ? std::string::npos : expected.rfind('\n', pos - 1);
  const std::size_t from = lineStart == std::string::npos ? 0 : lineStart + 1;
  const auto line = [from](const std::string& text) {
    return from >= text.size() ? std::string("<end of file>") : text.substr(from, text.find('\n', from) - from);
  };
  return "at byte " + std::to_string(pos) + "\n  expected: " + line(expected) + "\n  actual:   " + line(actual);
}

inline fs::path UniqueTempDir(const std::string& stem) {
  std::random_device device;
  const fs::path dir = fs::temp_directory_path() / (stem + "-" + std::to_string(device()) + std::to_string(device()));
  fs::create_directories(dir);
  return dir;
}

// A project in a temporary directory with the deterministic measurements.
class TGoldenProject {
public:
  explicit TGoldenProject(const fs::path& dir) : Dir(dir) {
    Project.UiPort = &Ui;
    Project.Metrics = &Metrics;
    Project.FileDir = Dir.string();
    Project.FileName = "Verein.tpr";
  }

  // An open page with its record.
  TWHTMLWindow& AddPage(const std::string& name) {
    TWHTMLWindow& page = Project.PageList.Add(std::make_unique<TWHTMLPage>(Project));
    page.WName = name;
    Project.PageInfoList.Add(name, name + ".tpg");
    return page;
  }

  template <class T>
  T& Place(TWHTMLWindow& page, const std::string& name, int x, int y, int w, int h, TWObject* container = nullptr) {
    auto& component = static_cast<T&>(page.AddComponent(std::make_unique<T>(page, x, y, w, h), container));
    component.WName = name;
    return component;
  }

  fs::path Dir;
  TProgInfo ProgInfo{"/opt/zindora/"};
  TPrjInfo Project{ProgInfo};
  TRecordingUiPort Ui;
  TFakeMetrics Metrics;
};

struct TGoldenCase {
  std::string Name;
  std::function<void(TGoldenProject&)> Build;
};

// Builds the case's project, runs the site build twice and compares the website with the
// expected files.
inline void CheckGoldenWebsite(const TGoldenCase& c) {
  const fs::path caseDir = GoldenDir / c.Name;
  ASSERT_TRUE(fs::is_directory(caseDir / "expected")) << caseDir;
  const fs::path dir = UniqueTempDir("zindora-golden-" + c.Name);
  if (fs::is_directory(caseDir / "project")) fs::copy(caseDir / "project", dir, fs::copy_options::recursive);

  {
    TGoldenProject project(dir);
    c.Build(project);
    ASSERT_TRUE(GenerateWebsite(project.Project));
    EXPECT_TRUE(project.Ui.Messages.empty()) << ::testing::PrintToString(project.Ui.Messages);

    const auto expected = FilesBelow(caseDir / "expected");
    const auto actual = FilesBelow(dir / "website");
    for (const auto& [name, file] : expected) {
      SCOPED_TRACE(name);
      const auto it = actual.find(name);
      if (it == actual.end()) {
        ADD_FAILURE() << "not written";
        continue;
      }
      const std::string want = Bytes(file);
      const std::string got = Bytes(it->second);
      EXPECT_TRUE(want == got) << FirstDifference(want, got);
    }
    for (const auto& [name, file] : actual) EXPECT_TRUE(expected.count(name)) << "written but not expected: " << name;

    // Building again gives the same bytes.
    ASSERT_TRUE(GenerateWebsite(project.Project));
    for (const auto& [name, file] : expected) EXPECT_EQ(Bytes(file), Bytes(dir / "website" / name)) << name;
  }
  fs::remove_all(dir);
  fs::remove_all(dir.string() + "-outside");  // a case may place files beside the project directory
}

}  // namespace zindora::test::golden
