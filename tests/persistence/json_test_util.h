#pragma once
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace zindora::test {

// Lines joined with CR LF, as the document writer joins them.
inline std::string CrLf(const std::vector<std::string>& lines) {
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += "\r\n";
    text += lines[i];
  }
  return text;
}

// A fresh folder below the system's temporary folder, removed with the object.
class TTempDir {
public:
  TTempDir() {
    std::random_device rd;
    Path = std::filesystem::temp_directory_path() /
           ("zindora_json_" + std::to_string(rd()) + "_" + std::to_string(rd()));
    std::filesystem::create_directories(Path);
  }
  ~TTempDir() {
    std::error_code ec;
    std::filesystem::remove_all(Path, ec);
  }
  std::string File(const std::string& name) const { return (Path / name).string(); }
  std::string Bytes(const std::string& name) const {
    std::ifstream in(Path / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void Put(const std::string& name, const std::string& bytes) const {
    std::ofstream out(Path / name, std::ios::binary);
    out << bytes;
  }
  std::filesystem::path Path;
};

}  // namespace zindora::test
