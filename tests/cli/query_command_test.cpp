// zindora-cli query PROJECT.tpr PAGE SOURCE: the table of a data source of a page opened with its
// templates, as a line of field names and the records; exit status 1 when the project, the page
// or the source cannot be had.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "cli/cli_runner.h"

using namespace zindora::test;

namespace {

// The template Basis holds the database DB (folder "daten") and the source Alle on its table
// kunden.ptf; the page Liste uses Basis and has its own SQL source Bonner on Basis_DB, the
// database as the page sees it. The page Kaputt names a file that is not there.
class QueryCommand : public CliTest {
protected:
  void SetUp() override {
    CliTest::SetUp();
    if (IsSkipped()) return;
    Project = Put("Kunden.tpr",
                  "{\r\n"
                  "  \"name\": \"Kunden\",\r\n"
                  "  \"fileFormat\": 0,\r\n"
                  "  \"lastPageID\": 2,\r\n"
                  "  \"pages\": [\r\n"
                  "    {\"name\": \"Liste\", \"fileName\": \"seiten\\\\Liste.tpg\", \"templateName\": \"Basis\"},\r\n"
                  "    {\"name\": \"Kaputt\", \"fileName\": \"fehlt.tpg\", \"templateName\": \"\"}\r\n"
                  "  ],\r\n"
                  "  \"templates\": [\r\n"
                  "    {\"name\": \"Basis\", \"fileName\": \"Basis.ttp\", \"templateName\": \"\"}\r\n"
                  "  ]\r\n"
                  "}\r\n");
    Put("Basis.ttp",
        "{\r\n"
        "  \"name\": \"Basis\", \"id\": 1, \"templateName\": \"\",\r\n"
        "  \"components\": [\r\n"
        "    {\"name\": \"DB\", \"type\": \"database\", \"top\": 0, \"left\": 0, \"path\": \"daten\\\\\"},\r\n"
        "    {\"name\": \"Alle\", \"type\": \"dataSource\", \"top\": 0, \"left\": 40, \"database\": \"DB\",\r\n"
        "     \"table\": \"kunden.ptf\", \"fields\": [\"Name\"]}\r\n"
        "  ]\r\n"
        "}\r\n");
    Put("seiten/Liste.tpg",
        "{\r\n"
        "  \"name\": \"Liste\", \"id\": 2, \"templateName\": \"Basis\",\r\n"
        "  \"components\": [\r\n"
        "    {\"name\": \"Bonner\", \"type\": \"dataSource\", \"top\": 0, \"left\": 80, \"database\": \"Basis_DB\",\r\n"
        "     \"sql\": \"SELECT kunden.Name, kunden.Umsatz FROM kunden WHERE kunden.Ort = 'Bonn' ORDER BY kunden.Name\",\r\n"
        "     \"sqlSelectedTables\": [\"kunden.ptf\"],\r\n"
        "     \"sqlSelectedFields\": [\"kunden.ptf=Name\", \"kunden.ptf=Umsatz\"],\r\n"
        "     \"sqlWhereSections\": [\"3=kunden.Ort\", \"4=0\", \"5=1\", \"6=Bonn\"],\r\n"
        "     \"sqlOrderSections\": [\"0=kunden.Name\"],\r\n"
        "     \"sqlDistinct\": false, \"sqlAll\": false, \"sqlWhere\": true, \"table\": \"\", \"fields\": []}\r\n"
        "  ]\r\n"
        "}\r\n");
    Put("daten/kunden.ptf",
        "var kunden = new Array('Name', 'Ort', 'Umsatz', 'Aktiv',\r\n"
        "  'Zorn', 'Bonn', null, null,\r\n"
        "  'Abel', 'Mainz', 0.5, false,\r\n"
        "  'Meier', 'Bonn', 1200, true, 4);\r\n");
  }

  std::string Project;
};

TEST_F(QueryCommand, PrintsTheTableOfASourceOfTheTemplateAndOfThePage) {
  // The template's source as the page holds it: its table with every field.
  const TRunResult table = RunCli("query " + Project + " Liste Basis_Alle");
  EXPECT_EQ(table.ExitCode, 0) << table.Output;
  EXPECT_EQ(table.Output,
            "Name\tOrt\tUmsatz\tAktiv\n"
            "Zorn\tBonn\tNULL\tNULL\n"
            "Abel\tMainz\t0.5\tfalse\n"
            "Meier\tBonn\t1200\ttrue\n");

  // The page's own source evaluates its statement over the template's database.
  const TRunResult sql = RunCli("query " + Project + " Liste Bonner");
  EXPECT_EQ(sql.ExitCode, 0) << sql.Output;
  EXPECT_EQ(sql.Output,
            "Name\tUmsatz\n"
            "Meier\t1200\n"
            "Zorn\tNULL\n");
}

// A source whose table file is missing, or is a pipe, has nothing to print: a failure, at once.
TEST_F(QueryCommand, ASourceWhoseTableCannotBeReadFails) {
  const std::string project = Project.substr(1, Project.size() - 2);
  const std::string says = project + ": the table kunden.ptf of the data source Basis_Alle cannot be read\n";
  std::filesystem::remove(Dir / "daten" / "kunden.ptf");
  const TRunResult missing = RunCli("query " + Project + " Liste Basis_Alle");
  EXPECT_EQ(missing.ExitCode, 1);
  EXPECT_EQ(missing.Output, says);

  ASSERT_EQ(mkfifo((Dir / "daten" / "kunden.ptf").c_str(), 0600), 0);
  const TRunResult pipe = RunCli("query " + Project + " Liste Basis_Alle", 60);
  EXPECT_EQ(pipe.ExitCode, 1);
  EXPECT_EQ(pipe.Output, says);
}

TEST_F(QueryCommand, WhatCannotBeFoundFails) {
  const std::string project = Project.substr(1, Project.size() - 2);
  const auto endsWith = [](const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
  };
  struct TCase {
    std::string Arguments;
    std::string LastLine;
  };
  const TCase cases[] = {
      {Quoted(Dir / "fehlt.tpr") + " Liste Bonner", (Dir / "fehlt.tpr").string() + ": the project cannot be opened\n"},
      {Project + " Fehlt Bonner", project + ": the project has no page Fehlt\n"},
      {Project + " Kaputt Bonner", project + ": the page Kaputt cannot be opened\n"},
      {Project + " Liste Fehlt", project + ": the page Liste has no data source Fehlt\n"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Arguments);
    const TRunResult result = RunCli("query " + c.Arguments);
    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_TRUE(endsWith(result.Output, c.LastLine)) << result.Output;
  }
  // When the project and the page open cleanly, the message is the only line.
  EXPECT_EQ(RunCli("query " + Project + " Liste Fehlt").Output, project + ": the page Liste has no data source Fehlt\n");
  EXPECT_EQ(RunCli("query " + Project + " Liste").ExitCode, 2);
}

}  // namespace
