// Files of a built website, read, written again and counted by kind.
#include "file_bytes.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "core/base/text_file.h"

namespace zindora::bench {

namespace fs = std::filesystem;

// Walks the folder recursively and reads every regular file whole. A folder that cannot be opened
// sets `ec`, which gives an empty list. Pairs sort by path first, so two listings of the same tree
// compare equal with ==, as the benchmark's byte-for-byte check needs.
TFileBytes FilesBelow(const fs::path& dir) {
  TFileBytes files;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator(); ++it) {
    if (!it->is_regular_file()) continue;
    std::ifstream in(it->path(), std::ios::binary);
    // A file that cannot be opened is read as no bytes, not skipped.
    files.emplace_back(it->path(), std::string(std::istreambuf_iterator<char>(in), {}));
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::size_t TotalBytes(const TFileBytes& files) {
  std::size_t total = 0;
  for (const auto& file : files) total += file.second.size();
  return total;
}

// Every file is written even after one has failed; the result is false if any stream failed.
bool RawWrite(const TFileBytes& files) {
  bool ok = true;
  for (const auto& [path, bytes] : files) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ok = ok && static_cast<bool>(out);
  }
  return ok;
}

bool RawWriteInPlace(const TFileBytes& files) {
  bool ok = true;
  // The write is called before `&& ok`, so a failure earlier does not skip the remaining files.
  for (const auto& [path, bytes] : files) ok = WriteFileInPlace(path.string(), bytes) && ok;
  return ok;
}

// Only kinds that occur get an entry (made by `kinds[kind]` on first sight), so a caller must look
// kinds up with find. Extensions compare case-sensitively: ".HTM" counts as "other".
std::map<std::string, TKindCount> CountByKind(const fs::path& dir) {
  std::map<std::string, TKindCount> kinds;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator(); ++it) {
    if (!it->is_regular_file()) continue;
    const std::string extension = it->path().extension().string();
    const char* kind = extension == ".htm" || extension == ".html" ? "document"
                       : extension == ".css"                       ? "style sheet"
                       : extension == ".js"                        ? "script"
                                                                   : "other";
    TKindCount& count = kinds[kind];
    ++count.Files;
    // The size comes from the directory entry; the file is not read.
    count.Bytes += it->file_size();
  }
  return kinds;
}

}  // namespace zindora::bench
