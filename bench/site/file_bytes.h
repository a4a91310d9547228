#pragma once
#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zindora::bench {

// The files below a folder with their bytes, sorted by path.
using TFileBytes = std::vector<std::pair<std::filesystem::path, std::string>>;
TFileBytes FilesBelow(const std::filesystem::path& dir);
std::size_t TotalBytes(const TFileBytes& files);

// The floor: every file written with a plain stream, nothing else.
bool RawWrite(const TFileBytes& files);
// The same bytes written the way our build writes a website file (over the old file without
// cutting it first): the floor of our own way of writing.
bool RawWriteInPlace(const TFileBytes& files);

// Files and bytes of one kind of file.
struct TKindCount {
  int Files = 0;
  std::size_t Bytes = 0;
};
// The files below a folder by kind: "document" (.htm, .html), "style sheet" (.css), "script"
// (.js) and "other".
std::map<std::string, TKindCount> CountByKind(const std::filesystem::path& dir);

}  // namespace zindora::bench
