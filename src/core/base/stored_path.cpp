#include "core/base/stored_path.h"

namespace zindora {

namespace {

#ifdef _WIN32
constexpr char NativeSeparator = '\\';
#else
constexpr char NativeSeparator = '/';
#endif

std::string WithSeparator(std::string_view path, char separator) {
  std::string result(path);
  for (char& c : result)
    if (c == '\\' || c == '/') c = separator;
  return result;
}

}  // namespace

bool IsAbsoluteStoredPath(std::string_view stored) {
  return stored.find(':') != std::string_view::npos || (!stored.empty() && stored.front() == '\\');
}

std::string ToStoredPath(std::string_view path, std::string_view projectDir) {
  const std::string stored = WithSeparator(path, '\\');
  std::string dir = WithSeparator(projectDir, '\\');
  while (!dir.empty() && dir.back() == '\\') dir.pop_back();
  // The directory must be followed by a separator: "C:\Website\a.png" does not lie below
  // "C:\Web".
  if (!dir.empty() && stored.size() > dir.size() && stored.compare(0, dir.size(), dir) == 0 &&
      stored[dir.size()] == '\\')
    return stored.substr(dir.size() + 1);
  return stored;
}

std::string ToNativePath(std::string_view stored, std::string_view projectDir) {
  if (IsAbsoluteStoredPath(stored) || projectDir.empty()) return WithSeparator(stored, NativeSeparator);
  // The directory, a separator and the path, made in one string: a build asks for thousands.
  std::string native;
  native.reserve(projectDir.size() + 1 + stored.size());
  native += projectDir;
  const char last = native.back();
  if (last != '\\' && last != '/') native += NativeSeparator;
  native += stored;
  for (char& c : native)
    if (c == '\\' || c == '/') c = NativeSeparator;
  return native;
}

bool IsPlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("\\/:") == std::string_view::npos;
}

}  // namespace zindora
