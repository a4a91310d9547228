#pragma once
// Comparing a folder the program wrote with a folder of expected files, byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>

namespace zindora::test {

inline std::string FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every file below the folder, by its path relative to the folder ("/" between the parts);
// nothing when there is no such folder.
inline std::map<std::string, std::filesystem::path> FilesBelow(const std::filesystem::path& dir) {
  namespace fs = std::filesystem;
  std::map<std::string, fs::path> files;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(dir))
    if (entry.is_regular_file()) files[fs::relative(entry.path(), dir).generic_string()] = entry.path();
  return files;
}

// Where two texts part: the byte, and the line holding it in both, for a failure message.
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

// The folder `actual` must hold exactly the files of `expected`: each one written, with the same
// bytes, and no other. `compareBytes` may leave a file's bytes out of the comparison (its name
// is still checked). Every difference is a test failure naming the file and its first
// differing line.
inline void ExpectSameFiles(const std::filesystem::path& expected, const std::filesystem::path& actual,
                            const std::function<bool(const std::string& name)>& compareBytes = {}) {
  const auto want = FilesBelow(expected);
  const auto got = FilesBelow(actual);
  EXPECT_FALSE(want.empty()) << "no expected files in " << expected;
  for (const auto& [name, file] : want) {
    const auto it = got.find(name);
    if (it == got.end()) {
      ADD_FAILURE() << name << " was not written";
      continue;
    }
    if (compareBytes && !compareBytes(name)) continue;
    const std::string wantBytes = FileBytes(file);
    const std::string gotBytes = FileBytes(it->second);
    EXPECT_TRUE(wantBytes == gotBytes) << name << " differs " << FirstDifference(wantBytes, gotBytes);
  }
  for (const auto& [name, file] : got) EXPECT_TRUE(want.count(name)) << name << " was written but not expected";
}

}  // namespace zindora::test
