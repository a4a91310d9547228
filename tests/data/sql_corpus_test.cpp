// The shared corpus of statements (tests/data/sql_corpus): each database folder holds table
// files and cases.json, whose cases give an SQL description (or a table with its assigned
// fields), the statement text the SQL builder writes for it, and the rows expected of both the
// editor's evaluation and the client query script (which reads the text; web/test). Here the
// description is evaluated, or the table loaded and reshaped, and the result compared with
// the rows: row 0 the field names, then the records in order.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "core/data/sql_evaluation.h"
#include "core/data/sql_text.h"
#include "core/data/table_file.h"
#include "support/recording_ui_port.h"

using namespace zindora;
using nlohmann::json;

namespace {

std::filesystem::path CorpusDir() { return std::filesystem::path(ZINDORA_TEST_DATA) / "data" / "sql_corpus"; }

json ReadJson(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return json::parse(text.str());
}

std::vector<std::string> Strings(const json& c, const char* key) {
  std::vector<std::string> list;
  if (c.contains(key))
    for (const json& v : c.at(key)) list.push_back(v.get<std::string>());
  return list;
}

TSQLInfo Description(const json& c) {
  TSQLInfo info;
  const std::vector<std::string> fields = Strings(c, "SelectFields");
  const std::vector<std::string> aliases = Strings(c, "Aliases");
  for (std::size_t i = 0; i < fields.size(); ++i) info.AddSelectField(fields[i], i < aliases.size() ? aliases[i] : "");
  info.SelectTables = Strings(c, "SelectTables");
  info.WhereSections = Strings(c, "WhereSections");
  info.OrderSections = Strings(c, "OrderSections");
  for (const std::string& flag : Strings(c, "Flags")) {
    if (flag == "IS_DISTINCT") info.SetFlag(IS_DISTINCT);
    else if (flag == "IS_ALL") info.SetFlag(IS_ALL);
    else if (flag == "IS_WHERE") info.SetFlag(IS_WHERE);
    else ADD_FAILURE() << "unknown flag " << flag;
  }
  return info;
}

// The table as rows in the corpus' notation: field names, then the values as JSON.
json Rows(TMemoryTable& table) {
  json rows = json::array();
  json names = json::array();
  for (const std::string& name : table.FieldNames()) names.push_back(name);
  rows.push_back(names);
  for (const std::uint32_t record : table.RecordIds()) {
    json row = json::array();
    for (std::size_t f = 0; f < table.FieldCount(); ++f) {
      const TFieldValue v = table.Column(f).Value(record);
      if (IsNullValue(v)) row.push_back(nullptr);
      else if (const auto* b = std::get_if<bool>(&v)) row.push_back(*b);
      else if (const auto* d = std::get_if<double>(&v)) row.push_back(*d);
      else row.push_back(std::get<std::string>(v));
    }
    rows.push_back(row);
  }
  return rows;
}

// Numbers compare by value (the corpus writes 60 for 60.0).
bool SameRows(const json& a, const json& b) {
  if (a.is_number() && b.is_number()) return a.get<double>() == b.get<double>();
  if (a.is_array() && b.is_array()) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (!SameRows(a[i], b[i])) return false;
    return true;
  }
  return a == b;
}

}  // namespace

TEST(SqlCorpus, EveryCaseGivesItsRows) {
  int cases = 0;
  for (const auto& entry : std::filesystem::directory_iterator(CorpusDir())) {
    if (!entry.is_directory()) continue;
    const std::string folder = entry.path().string() + "/";
    const json corpus = ReadJson(entry.path() / "cases.json");
    for (const json& c : corpus) {
      SCOPED_TRACE(entry.path().filename().string() + ": " + c.at("name").get<std::string>());
      ++cases;
      ASSERT_TRUE(c.contains("sql") && c.contains("rows"));
      TMemoryTable result;
      test::TRecordingUiPort ui;
      if (c.contains("Table")) {
        // Table mode: the table file with its assigned fields.
        ASSERT_TRUE(LoadTableFile(folder + c.at("Table").get<std::string>(), result));
        ASSERT_TRUE(ReshapeTable(result, Strings(c, "AssignedFields")));
        result.Open();
      } else {
        const TSQLInfo info = Description(c);
        // The builder writes exactly this text for the description.
        EXPECT_EQ(SQLStatementText(info), c.at("sql").get<std::string>());
        EvaluateSQLDescription(info, folder, TFormatSettings{}, &ui, result);
      }
      const json rows = Rows(result);
      EXPECT_TRUE(SameRows(rows, c.at("rows"))) << "got      " << rows.dump() << "\nexpected "
                                                << c.at("rows").dump() << "\nfor " << c.at("sql").get<std::string>();
      // Statements of the builder name their sort tables; no message interrupts them.
      EXPECT_TRUE(ui.Messages.empty());
    }
  }
  EXPECT_GT(cases, 0);
}
