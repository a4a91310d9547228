#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace zindora {
class TMemoryTable;
}

namespace zindora::cli {

// table FILE.ptf: loads a table file as a data source does and prints its structure and
// records: one line per column (name, tab, type name, tab, text width or 0), an empty line,
// then one line per record with the values separated by tabs (null as NULL, Booleans as true
// or false, numbers as CSS number text). Exit status 1 with a one-line message when the file
// cannot be loaded.
int Table(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The records of a table in reading order, one line each, the values separated by tabs: null as
// NULL, Booleans as true or false, numbers as CSS number text, texts as they are. Nothing for a
// closed table.
void PrintRecords(const TMemoryTable& table, std::ostream& out);

}  // namespace zindora::cli
