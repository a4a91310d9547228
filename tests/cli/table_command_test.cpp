// zindora-cli table FILE.ptf: the columns with type and width, an empty line, the records.
#include "cli/cli_runner.h"

namespace {

using zindora::test::Quoted;
using zindora::test::RunCli;

class TableCommand : public zindora::test::CliTest {};

TEST_F(TableCommand, PrintsColumnsAndRecords) {
  const std::string file =
      Put("kunden.ptf",
          "\xEF\xBB\xBFvar kunden = new Array(\"Name\", \"Wert\", \"Aktiv\", \"Ort\",\r\n"
          "  \"Meier\", 1.5, true, 'K\xC3\xB6ln',\r\n"
          "  \"Schulz\", null, false, null,\r\n"
          "  \"Abel\", 1e3, null, 'Bonn',\r\n"
          "  \"Zander\", 0.00001, true, 7, 4);\r\n");
  // The four field names open the array, the records follow, and the array ends with 4, the count
  // of those names; text values use both quote styles.
  const auto result = RunCli("table " + file);
  EXPECT_EQ(result.ExitCode, 0);
  // Each column line is name, type and width joined by tabs; in the records null prints as NULL,
  // 1e3 as 1000 and 0.00001 as 1E-5, and the number 7 in a text column prints as 7.
  EXPECT_EQ(result.Output,
            "Name\tWideString\t22\n"
            "Wert\tFloat\t0\n"
            "Aktiv\tBoolean\t0\n"
            "Ort\tWideString\t20\n"
            "\n"
            "Meier\t1.5\ttrue\tK\xC3\xB6ln\n"
            "Schulz\tNULL\tfalse\tNULL\n"
            "Abel\t1000\tNULL\tBonn\n"
            "Zander\t1E-5\ttrue\t7\n");
}

TEST_F(TableCommand, HeaderOnly) {
  // A file with no records gives only the two column lines and the empty line; both text columns
  // report width 32.
  const auto result = RunCli("table " + Put("leer.ptf", "Array('a', 'b', 2)"));
  EXPECT_EQ(result.ExitCode, 0);
  EXPECT_EQ(result.Output, "a\tWideString\t32\nb\tWideString\t32\n\n");
}

TEST_F(TableCommand, FileThatCannotBeLoaded) {
  // The first file's array ends with 2 but holds one name and then a number, and the second file
  // does not exist; both give the same message and status 1.
  for (const std::string& file : {Put("kaputt.ptf", "Array('a', 1, 2)"), Quoted(Dir / "fehlt.ptf")}) {
    const auto result = RunCli("table " + file);
    EXPECT_EQ(result.ExitCode, 1);
    // Drops the first and last character that wrap the argument, so the expected message names the
    // bare path.
    const std::string unquoted = file.substr(1, file.size() - 2);
    EXPECT_EQ(result.Output, unquoted + ": the table file cannot be loaded\n");
  }
  // Without a file argument the status is 2, not the 1 of a file that cannot be loaded.
  EXPECT_EQ(RunCli("table").ExitCode, 2);
}

}  // namespace
