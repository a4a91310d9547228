#pragma once
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/data/memory_table.h"
#include "support/temp_folder.h"

namespace zindora::test {

// A fresh folder for table files, removed with the object.
class TDataDir : public TTempFolder {
public:
  // The folder as the evaluation takes it: file names are appended directly.
  std::string Folder() const { return Text() + "/"; }
};

// A value in the test's own notation: NULL, true/false, numbers in the shortest "%.15g" form,
// texts as they are.
inline std::string ValueNotation(const TFieldValue& v) {
  if (IsNullValue(v)) return "NULL";
  if (const auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
  if (const auto* d = std::get_if<double>(&v)) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", *d);
    return buffer;
  }
  return std::get<std::string>(v);
}

// "name:type:size" per field, joined by blanks.
inline std::string FieldsNotation(const TMemoryTable& table) {
  std::string text;
  for (std::size_t f = 0; f < table.FieldCount(); ++f) {
    const TFieldDef& def = table.FieldDefOf(f);
    if (!text.empty()) text += ' ';
    text += def.Name + ":" + FieldTypeName(def.DataType) + ":" + std::to_string(def.Size);
  }
  return text;
}

// One line per record in reading order, values separated by "|".
inline std::vector<std::string> RowsNotation(const TMemoryTable& table) {
  std::vector<std::string> rows;
  for (const std::uint32_t record : table.RecordIds()) {
    std::string row;
    for (std::size_t f = 0; f < table.FieldCount(); ++f) {
      if (f > 0) row += '|';
      row += ValueNotation(table.Column(f).Value(record));
    }
    rows.push_back(row);
  }
  return rows;
}

}  // namespace zindora::test
