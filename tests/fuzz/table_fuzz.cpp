// libFuzzer target for the table-file reader. Besides not crashing, a text that loads must give
// a closed table of well-formed fields whose values all have their field's type, and reshaping
// it to its fields in reverse order must keep every record; a text that fails leaves the table
// closed.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/ascii_text.h"
#include "core/data/table_file.h"

namespace {

[[noreturn]] void Fault() { __builtin_trap(); }

void CheckTable(const zindora::TMemoryTable& table) {
  using namespace zindora;
  for (std::size_t f = 0; f < table.FieldCount(); ++f) {
    const TFieldDef& def = table.FieldDefOf(f);
    if (def.Name.empty()) Fault();
    if (def.DataType == ftWideString && def.Size < 16) Fault();
    for (std::size_t g = 0; g < f; ++g)
      if (SameTextAscii(def.Name, table.FieldDefOf(g).Name)) Fault();
    for (const std::uint32_t record : table.RecordIds()) {
      const TFieldValue v = table.Column(f).Value(record);
      if (IsNullValue(v)) continue;
      const bool typed = (def.DataType == ftWideString && std::holds_alternative<std::string>(v)) ||
                         (def.DataType == ftFloat && std::holds_alternative<double>(v)) ||
                         (def.DataType == ftBoolean && std::holds_alternative<bool>(v));
      if (!typed) Fault();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zindora;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  TMemoryTable table;
  const bool loaded = LoadTableText(input, table);
  if (table.Active()) Fault();
  if (!loaded) return 0;
  if (table.FieldCount() == 0) Fault();
  CheckTable(table);

  const std::size_t records = table.RecordIds().size();
  std::vector<std::string> reversed = table.FieldNames();
  std::vector<std::string> names(reversed.rbegin(), reversed.rend());
  if (!ReshapeTable(table, names)) Fault();
  if (table.Active() || table.RecordIds().size() != records || table.FieldNames() != names) Fault();
  CheckTable(table);

  table.Open();
  std::size_t count = 0;
  for (table.First(); !table.Eof(); table.Next()) {
    for (std::size_t f = 0; f < table.FieldCount(); ++f) table.Fields(f).AsString();
    ++count;
  }
  if (count != records) Fault();
  return 0;
}
