#pragma once
#include <filesystem>

namespace zindora::bench {

// A Hugo site of `pageCount` pages below `dir` that writes per page a document, a style sheet and
// a script with about as many bytes as our build writes for a page of the benchmark project.
void WriteHugoSite(const std::filesystem::path& dir, int pageCount);

}  // namespace zindora::bench
