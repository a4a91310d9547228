/*
 * Prints tables for the table and query commands. ValueText gives the text of one field value, and
 * PrintRecords writes each record of an open table with it. Table loads a table file, prints one
 * line per column definition, then opens the table and prints its records.
 */
#include "cli/table_command.h"

#include "cli/commands.h"
#include "core/base/css_number.h"
#include "core/data/memory_table.h"
#include "core/data/table_file.h"

namespace zindora::cli {

namespace {

std::string ValueText(const TFieldValue& value) {
  if (IsNullValue(value)) return "NULL";
  if (const auto* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
  if (const auto* d = std::get_if<double>(&value)) return CssNumber(*d);
  return std::get<std::string>(value);
}

}  // namespace

void PrintRecords(const TMemoryTable& table, std::ostream& out) {
  if (!table.Active()) return;
  for (const std::uint32_t record : table.RecordIds()) {
    for (std::size_t f = 0; f < table.FieldCount(); ++f) {
      if (f > 0) out << '\t';
      out << ValueText(table.Column(f).Value(record));
    }
    out << '\n';
  }
}

int Table(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 1) return Usage(err);
  const std::string& file = args[0];
  TMemoryTable table;
  if (!LoadTableFile(file, table)) {
    err << file << ": the table file cannot be loaded\n";
    return 1;
  }
  for (std::size_t f = 0; f < table.FieldCount(); ++f) {
    const TFieldDef& def = table.FieldDefOf(f);
    // Only ftWideString columns print their Size; every other type prints 0.
    out << def.Name << '\t' << FieldTypeName(def.DataType) << '\t' << (def.DataType == ftWideString ? def.Size : 0)
        << '\n';
  }
  out << '\n';
  // Opened only after the structure is printed, because PrintRecords writes nothing for a table
  // that is not active.
  table.Open();
  PrintRecords(table, out);
  return 0;
}

}  // namespace zindora::cli
