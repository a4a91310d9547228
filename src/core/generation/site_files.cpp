/*
 * Filesystem helpers of the site build: each path is converted from UTF-8, and the filesystem
 * calls report errors through an error_code, so a failure shows as a false result.
 */
#include "core/generation/site_files.h"

#include <filesystem>

#include "core/base/text_file.h"
#include "core/base/utf8_path.h"

namespace zindora {

namespace fs = std::filesystem;

bool FolderExists(const std::string& folder) {
  std::error_code ec;
  return !folder.empty() && fs::is_directory(PathFromUtf8(folder), ec);
}

bool CreateFolders(const std::string& folder) {
  if (folder.empty()) return false;
  std::error_code ec;
  const fs::path path = PathFromUtf8(folder);
  // Its error is ignored and the check below decides, so a folder that already existed also gives
  // true.
  fs::create_directories(path, ec);
  return fs::is_directory(path, ec);
}

bool CopyFileAtomic(const std::string& source, const std::string& destination) {
  std::error_code ec;
  const fs::path from = PathFromUtf8(source);
  if (source.empty()) return false;
  // The source is read before the check for one and the same file, so an unreadable source gives
  // false even then.
  const std::optional<std::string> bytes = ReadFileBytes(source);
  if (!bytes) return false;
  // Copying a file onto itself leaves it as it is.
  if (fs::equivalent(from, PathFromUtf8(destination), ec)) return true;
  return WriteFileAtomic(destination, *bytes);
}

}  // namespace zindora
