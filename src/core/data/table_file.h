#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/data/memory_table.h"

namespace zindora {

// Table files (".ptf"): a script text whose array constructor holds the column names, the
// values row by row and the column count, e.g.
//   var t = new Array("Name", "Ort", "Meier", "Bonn", 2);
// Only the text between the first "(" after the first "Array" and the last ")" counts.
//
// Each column becomes a field of its values' type: text (ftWideString, as wide as its longest
// value plus 16 characters), Boolean or number (ftFloat); mixed kinds and columns without
// values are text. Every failure, of the file or of the table, returns false and leaves the
// table closed and unusable. The table is left closed after a successful load too.

// Reads the file as UTF-8 (a byte-order mark is skipped).
bool LoadTableFile(const std::string& path, TMemoryTable& table);

// The same for a text already in memory.
bool LoadTableText(std::string_view text, TMemoryTable& table);

// The names (with extension) of the table files ("*.ptf", plain files) in `folder`, which ends
// with a separator, in ordinal order of their names, so the list is the same on every machine.
// Empty when the folder cannot be read.
std::vector<std::string> TableFileNames(const std::string& folder);

// Keeps exactly the named fields, in the named order, with all records. Fails, leaving the
// table as it was, for an empty, missing or repeated name. The table is left closed.
bool ReshapeTable(TMemoryTable& table, const std::vector<std::string>& fields);

}  // namespace zindora
