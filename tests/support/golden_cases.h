#pragma once
// The golden websites: every folder tests/golden/<case> whose expected/ holds web pages. Its
// project/ is a real project (project file, desktop file, page and template files, pictures,
// side files); expected/ is the website that project builds, written by hand. Other folders
// beside project/ hold what the project refers to outside its own folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace zindora::test {

inline std::filesystem::path GoldenDir() { return std::filesystem::path(ZINDORA_TEST_DATA) / "golden"; }

inline std::vector<std::string> GoldenWebsiteCases() {
  namespace fs = std::filesystem;
  std::vector<std::string> cases;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(GoldenDir(), ec)) {
    const fs::path expected = entry.path() / "expected";
    if (!fs::is_directory(entry.path() / "project") || !fs::is_directory(expected)) continue;
    for (const auto& file : fs::directory_iterator(expected)) {
      if (file.is_regular_file() && file.path().extension() == ".htm") {
        cases.push_back(entry.path().filename().string());
        break;
      }
    }
  }
  std::sort(cases.begin(), cases.end());
  return cases;
}

// Copies the case's folders, all but expected/, into `dir`; the project file in dir/project, or
// nothing when there is none.
inline std::filesystem::path CopyGoldenProject(const std::string& name, const std::filesystem::path& dir) {
  namespace fs = std::filesystem;
  fs::create_directories(dir);
  for (const auto& entry : fs::directory_iterator(GoldenDir() / name))
    if (entry.is_directory() && entry.path().filename() != "expected")
      fs::copy(entry.path(), dir / entry.path().filename(), fs::copy_options::recursive);
  for (const auto& entry : fs::directory_iterator(dir / "project"))
    if (entry.path().extension() == ".tpr") return entry.path();
  return {};
}

// The expected websites leave out the client query script, which is the program's own file and
// not written by the build: a website whose pages load it must hold the one of web/, which is then
// taken out of it so the rest can be compared with expected/.
inline void ExpectShippedQueryScript(const std::filesystem::path& expected, const std::filesystem::path& website) {
  namespace fs = std::filesystem;
  bool loaded = false;
  for (const auto& entry : fs::directory_iterator(expected))
    if (entry.path().extension() == ".htm") {
      std::ifstream in(entry.path(), std::ios::binary);
      const std::string page((std::istreambuf_iterator<char>(in)), {});
      loaded = loaded || page.find("javascript/publicsql.js") != std::string::npos;
    }
  const fs::path script = website / "javascript" / "publicsql.js";
  ASSERT_EQ(fs::exists(script), loaded) << script;
  if (!loaded) return;
  const auto bytes = [](const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  };
  EXPECT_TRUE(bytes(script) == bytes(fs::path(ZINDORA_SOURCE_DIR) / "web" / "publicsql.js"));
  fs::remove(script);
}

}  // namespace zindora::test
