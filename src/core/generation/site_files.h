#pragma once
#include <string>

namespace zindora {

// File operations of the site build. Paths are UTF-8 paths of the platform.

// True when the folder exists.
bool FolderExists(const std::string& folder);

// Creates the folder with all missing parents; true when it exists afterwards.
bool CreateFolders(const std::string& folder);

// Copies a regular file over `destination` (replacing an existing file) atomically: the
// destination is either the old file or the whole copy. False when the source cannot be read
// or the destination not written.
bool CopyFileAtomic(const std::string& source, const std::string& destination);

}  // namespace zindora
