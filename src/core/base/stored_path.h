#pragma once
#include <string>
#include <string_view>

namespace zindora {

// Stored paths are the form in which files name other files: "\" separates the parts, and a
// path below the project directory is stored relative to it (without a leading separator).
// This is the one place where stored and native paths are converted.

// True when a stored path names its file absolutely: it holds a drive (":") or begins with "\"
// (a POSIX root or a network share).
bool IsAbsoluteStoredPath(std::string_view stored);

// The stored form of a chosen path: relative when the path lies below the project directory
// (the directory and the separator after it cut off), else the whole path. Both "\" and "/"
// count as separators; the result uses "\". Without a project directory the path stays whole.
std::string ToStoredPath(std::string_view path, std::string_view projectDir);

// The path of a stored path in the platform's form: a relative path is taken from the
// project directory (and stays relative while there is none).
std::string ToNativePath(std::string_view stored, std::string_view projectDir);

// True when a name read from a file names one file of a folder: not empty, no separator, no
// drive, not "." or "..". Only such names are appended to a folder's path.
bool IsPlainFileName(std::string_view name);

}  // namespace zindora
