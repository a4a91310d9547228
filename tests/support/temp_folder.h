#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace zindora::test {

// A fresh folder below the system's temporary folder, removed with everything in it when the
// object goes. Names are UTF-8 and relative to the folder.
class TTempFolder {
public:
  explicit TTempFolder(const std::string& stem = "zindora") {
    std::random_device rd;
    Path = std::filesystem::temp_directory_path() / (stem + "_" + std::to_string(rd()) + "_" + std::to_string(rd()));
    std::filesystem::create_directories(Path);
  }
  ~TTempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(Path, ec);
  }
  TTempFolder(const TTempFolder&) = delete;
  TTempFolder& operator=(const TTempFolder&) = delete;

  // The folder as the program takes folders: UTF-8 text.
  std::string Text() const { return Path.string(); }
  // A file of the folder as the program takes paths.
  std::string File(const std::string& name) const { return (Path / name).string(); }

  // Writes the bytes as they are, making the folders on the way.
  void Put(const std::string& name, const std::string& bytes) const {
    std::filesystem::create_directories((Path / name).parent_path());
    std::ofstream(Path / name, std::ios::binary) << bytes;
  }
  // The bytes of a file; empty when there is none.
  std::string Bytes(const std::string& name) const {
    std::ifstream in(Path / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(Path / name); }

  std::filesystem::path Path;
};

}  // namespace zindora::test
