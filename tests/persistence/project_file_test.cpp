// The project file and the desktop file: what Save writes, what Load reads, bad files, failed
// writes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <random>

#include "core/ports/clock.h"
#include "core/base/time_stamp.h"
#include "core/model/html_window.h"
#include "core/model/prog_info.h"
#include "core/model/project_info.h"
#include "core/model/template_chain.h"
#include "core/persistence/project_file.h"
#include "json_test_util.h"
#include "support/recording_ui_port.h"

using namespace zindora;
using zindora::test::CrLf;
using zindora::test::TRecordingUiPort;
using zindora::test::TTempDir;

namespace {

// The byte order mark that each expected project file and desktop file starts with.
constexpr const char* kBom = "\xEF\xBB\xBF";

// Builds the same kind of time value that LastSave, LastWebsiteUpdate and the fixed clock hold.
// All callers pass valid dates.
double At(int y, int mo, int d, int h, int mi, int s) { return EncodeDateTime({y, mo, d, h, mi, s}).value(); }

// The example project: one template and one page, saved at 2024-05-01 13:45:00.
class ProjectFile : public ::testing::Test {
protected:
  // The project reports to the recording port and reads time from the fixed clock. Its folder is
  // the temporary directory, so Save and Load work on real files.
  void SetUp() override {
    ProgInfo.ProgVersion = "0.9.3";
    Project.UiPort = &Ui;
    Project.Clock = &Clock;
    Project.FileDir = Dir.Path.string();
    Project.FileName = "Verein.tpr";
  }
  // These records, together with the fixed clock, make exactly kExampleBody. The record time
  // stamps differ from the save time, so each one can be told apart from the clock.
  void AddExampleRecords() {
    Project.LastPageID = 2;
    TPageInfo& templ = Project.TemplateInfoList.Add("Vorlage1", "Vorlage1.ttp");
    templ.LastSave = At(2024, 5, 1, 13, 44, 10);
    TPageInfo& page = Project.PageInfoList.Add("Startseite", "Startseite.tpg");
    page.TemplateName = "Vorlage1";
    page.LastSave = At(2024, 5, 1, 13, 44, 52);
  }
  TWHTMLWindow& Open(TWindowList& list, std::unique_ptr<TWHTMLWindow> window, const std::string& name) {
    window->WName = name;
    return list.Add(std::move(window));
  }
  std::string ProjectBytes() const { return Dir.Bytes("Verein.tpr"); }

  TTempDir Dir;
  TRecordingUiPort Ui;
  // Save writes this instant as "2024-05-01T13:45:00+01:00". Records read without a usable time
  // stamp get this value.
  TFixedClock Clock{At(2024, 5, 1, 13, 45, 0)};
  TProgInfo ProgInfo{"/opt/zindora"};
  // Members are built in the order they are declared. ProgInfo must come before Project, and
  // Project before File, because each is built from the ones before it.
  TPrjInfo Project{ProgInfo};
  TProjectFile File{Project, ProgInfo};
};

// Indexes 2 to 4 are the format lines that the javascript test replaces. A zero time stamp is
// written as 1899-12-30T00:00:00+01:00, as lastWebsiteUpdate shows here.
const std::vector<std::string> kExampleBody = {
    "  \"name\": \"Verein\",",
    "  \"lastPageID\": 2,",
    "  \"fileFormat\": 0,",
    "  \"javascriptAsAssociativeArray\": true,",
    "  \"javascriptAsObject\": true,",
    "  \"dataStandard\": \"Tessaline\",",
    "  \"dataVersion\": \"0.7\",",
    "  \"progName\": \"Zindora\",",
    "  \"progVersion\": \"0.9.3\",",
    "  \"progType\": \"BetaTest\",",
    "  \"lastSave\": \"2024-05-01T13:45:00+01:00\",",
    "  \"lastWebsiteUpdate\": \"1899-12-30T00:00:00+01:00\",",
    "  \"templates\": [ ",
    "    { ",
    "      \"name\": \"Vorlage1\",",
    "      \"fileName\": \"Vorlage1.ttp\",",
    "      \"templateName\": \"\",",
    "      \"dataMenuItemName\": \"\",",
    "      \"lastSave\": \"2024-05-01T13:44:10+01:00\"",
    "    }",
    "  ],",
    "  \"pages\": [ ",
    "    { ",
    "      \"name\": \"Startseite\",",
    "      \"fileName\": \"Startseite.tpg\",",
    "      \"templateName\": \"Vorlage1\",",
    "      \"dataMenuItemName\": \"\",",
    "      \"lastSave\": \"2024-05-01T13:44:52+01:00\"",
    "    }",
    "  ]",
};

// Example: FileText("{", kExampleBody, "}") is the BOM followed by "{", each body line and "}",
// joined with CR LF. A final CR LF follows, which GetJSONString alone does not add.
std::string FileText(const std::string& first, std::vector<std::string> body, const std::string& last) {
  body.insert(body.begin(), first);
  body.push_back(last);
  return kBom + CrLf(body) + "\r\n";
}

TEST_F(ProjectFile, SaveWritesTheExampleProject) {
  AddExampleRecords();
  Project.Modified = true;
  // The file gets the running program's data and program versions, whatever these fields held.
  Project.DataVersion = "0.5";  // read from an older file: the running program's values are written
  Project.ProgVersion = "0.8";
  ASSERT_TRUE(File.Save());
  EXPECT_EQ(ProjectBytes(), FileText("{", kExampleBody, "}"));
  EXPECT_EQ(Project.LastSave, "2024-05-01T13:45:00+01:00");
  EXPECT_FALSE(Project.Modified);
}

TEST_F(ProjectFile, JavaScriptFormsWrapTheSameBody) {
  AddExampleRecords();
  Project.FileFormat = jffJavascript;
  struct TCase {
    bool Named, Object;
    std::string First, Last;
  };
  const TCase cases[] = {
      {true, true, "tslProjects['Verein'] = JSON.parse(`{", "}`);"},
      {true, false, "tslProjects['Verein'] = `{", "}`;"},
      {false, true, "tslProjects[tslProjects.length] = JSON.parse(`{", "}`);"},
      {false, false, "tslProjects[tslProjects.length] = `{", "}`;"},
  };
  // Each form wraps the same body. Only the first line, the last line and the three format lines
  // change.
  for (const TCase& c : cases) {
    Project.JavascriptAsAssociativeArray = c.Named;
    Project.JavascriptAsObject = c.Object;
    ASSERT_TRUE(File.Save());
    std::vector<std::string> body = kExampleBody;
    body[2] = "  \"fileFormat\": 1,";
    body[3] = std::string("  \"javascriptAsAssociativeArray\": ") + (c.Named ? "true," : "false,");
    body[4] = std::string("  \"javascriptAsObject\": ") + (c.Object ? "true," : "false,");
    EXPECT_EQ(ProjectBytes(), FileText(c.First, body, c.Last)) << c.First;

    // Every form reads back with the options it was written with.
    TPrjInfo back(ProgInfo);
    // The options are set opposite to the file, so the checks below can only pass if Load takes
    // them from the file.
    back.FileFormat = jffJSON;
    back.JavascriptAsAssociativeArray = !c.Named;
    back.JavascriptAsObject = !c.Object;
    TProjectFile backFile(back, ProgInfo);
    ASSERT_TRUE(backFile.Load(Dir.File("Verein.tpr")));
    EXPECT_EQ(back.FileFormat, jffJavascript);
    EXPECT_EQ(back.JavascriptAsAssociativeArray, c.Named);
    EXPECT_EQ(back.JavascriptAsObject, c.Object);
    EXPECT_EQ(back.PageInfoList.Count(), 1);
  }
}

TEST_F(ProjectFile, NeverSavedRecordsAreLeftOutAndEmptyArraysKeepTheirTwoLines) {
  // These records have no file name and no time stamp, so Save leaves them out. Both arrays stay
  // empty, and each keeps its "[ " line and its "]" line.
  Project.PageInfoList.Add("Startseite");  // a new page, never saved
  Project.TemplateInfoList.Add("Vorlage1");
  ASSERT_TRUE(File.Save());
  const std::string text = ProjectBytes();
  EXPECT_NE(text.find("  \"templates\": [ \r\n  ],\r\n  \"pages\": [ \r\n  ]\r\n}\r\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("Startseite"), std::string::npos);
}

// The separators are doubled in the text and read back single. Both the relative path and the
// drive path keep their form.
TEST_F(ProjectFile, StoredPathsKeepTheirFormWithSeparatorsDoubled) {
  TPageInfo& below = Project.PageInfoList.Add("a", "seiten\\a.tpg");
  below.LastSave = 1;
  TPageInfo& elsewhere = Project.PageInfoList.Add("x", "D:\\x.tpg");
  elsewhere.LastSave = 1;
  ASSERT_TRUE(File.Save());
  const std::string text = ProjectBytes();
  EXPECT_NE(text.find("\"fileName\": \"seiten\\\\a.tpg\","), std::string::npos) << text;
  EXPECT_NE(text.find("\"fileName\": \"D:\\\\x.tpg\","), std::string::npos) << text;

  TPrjInfo back(ProgInfo);
  TProjectFile backFile(back, ProgInfo);
  ASSERT_TRUE(backFile.Load(Dir.File("Verein.tpr")));
  EXPECT_EQ(back.PageInfoList[0].FileName, "seiten\\a.tpg");
  EXPECT_EQ(back.PageInfoList[1].FileName, "D:\\x.tpg");
}

TEST_F(ProjectFile, LoadReadsEveryField) {
  // The prefix name and the "name" key differ from the file name, and progName differs from what
  // Save writes. The checks below show which of these Load takes and which it ignores.
  Dir.Put("Verein.tpr", FileText("tslProjects['Verein'] = `{",
                                 {
                                     "  \"name\": \"Anderer Name\",",
                                     "  \"lastPageID\": 17,",
                                     "  \"fileFormat\": 1,",
                                     "  \"javascriptAsAssociativeArray\": false,",
                                     "  \"javascriptAsObject\": false,",
                                     "  \"dataStandard\": \"Tessaline\",",
                                     "  \"dataVersion\": \"0.6\",",
                                     "  \"progName\": \"Tessaline\",",
                                     "  \"progVersion\": \"0.8.1\",",
                                     "  \"progType\": \"Release\",",
                                     "  \"lastSave\": \"2024-05-01 13:45:00\",",
                                     "  \"lastWebsiteUpdate\": \"2024-04-30 08:00:00\",",
                                     "  \"templates\": [ ",
                                     "    { ",
                                     "      \"name\": \"Basis\",",
                                     "      \"fileName\": \"vorlagen\\\\Basis.ttp\",",
                                     "      \"templateName\": \"\",",
                                     "      \"dataMenuItemName\": \"\",",
                                     "      \"lastSave\": \"2024-04-01T10:00:00+01:00\"",
                                     "    }",
                                     "  ],",
                                     "  \"pages\": [ ",
                                     "    { ",
                                     "      \"name\": \"Artikel\",",
                                     "      \"fileName\": \"Artikel.tpg\",",
                                     "      \"templateName\": \"Basis\",",
                                     "      \"dataMenuItemName\": \"Basis_Artikelmenue\",",
                                     "      \"lastSave\": \"2024-04-02T11:30:15+01:00\"",
                                     "    },",
                                     "    { ",
                                     "      \"name\": \"Impressum\"",
                                     "    }",
                                     "  ]",
                                 },
                                 "}`;"));
  Project.FileDir.clear();
  Project.FileName.clear();
  Project.Modified = true;
  // Load adds records to the existing lists. That is why "Vorhanden" stays at index 0 and the two
  // records from the file follow it.
  Project.PageInfoList.Add("Vorhanden");  // Load appends; the caller empties the project first
  ASSERT_TRUE(File.Load(Dir.File("Verein.tpr")));
  EXPECT_TRUE(Ui.Messages.empty());
  EXPECT_EQ(Project.LastPageID, 17);
  EXPECT_EQ(Project.FileFormat, jffJavascript);
  EXPECT_FALSE(Project.JavascriptAsAssociativeArray);
  EXPECT_FALSE(Project.JavascriptAsObject);
  EXPECT_EQ(Project.DataVersion, "0.6");
  EXPECT_EQ(Project.ProgName, "Tessaline");
  EXPECT_EQ(Project.ProgVersion, "0.8.1");
  EXPECT_EQ(Project.ProgType, "Release");
  // LastSave is taken as the text it is, even in a non-ISO form. LastWebsiteUpdate, by contrast,
  // is parsed into a time value.
  EXPECT_EQ(Project.LastSave, "2024-05-01 13:45:00");  // kept as the text it is
  EXPECT_DOUBLE_EQ(Project.LastWebsiteUpdate, At(2024, 4, 30, 8, 0, 0));
  EXPECT_FALSE(Project.Modified);
  // FileName and FileDir come from the path that was loaded, not from the prefix or the name key.
  EXPECT_EQ(Project.FileName, "Verein.tpr");
  EXPECT_EQ(Project.FileDir, Dir.Path.string());

  ASSERT_EQ(Project.TemplateInfoList.Count(), 1);
  EXPECT_EQ(Project.TemplateInfoList[0].FileName, "vorlagen\\Basis.ttp");
  EXPECT_DOUBLE_EQ(Project.TemplateInfoList[0].LastSave, At(2024, 4, 1, 10, 0, 0));
  ASSERT_EQ(Project.PageInfoList.Count(), 3);
  EXPECT_EQ(Project.PageInfoList[0].Name, "Vorhanden");
  const TPageInfo& artikel = Project.PageInfoList[1];
  EXPECT_EQ(artikel.ListText(), "Artikel=Artikel.tpg");
  EXPECT_EQ(artikel.TemplateName, "Basis");
  EXPECT_EQ(artikel.DataMenuItemName, "Basis_Artikelmenue");
  EXPECT_DOUBLE_EQ(artikel.LastSave, At(2024, 4, 2, 11, 30, 15));
  // Missing keys: empty texts, and the current time, so the record stays in the project.
  const TPageInfo& impressum = Project.PageInfoList[2];
  // Missing keys give empty texts. The time stamp becomes the clock's time, so the record counts
  // as saved and is kept by the next Save.
  EXPECT_EQ(impressum.ListText(), "Impressum=");
  EXPECT_EQ(impressum.TemplateName, "");
  EXPECT_DOUBLE_EQ(impressum.LastSave, Clock.Time);
}

TEST_F(ProjectFile, MissingAndMistypedKeysKeepTheFields) {
  Project.LastPageID = 5;
  Project.FileFormat = jffJavascript;
  Project.JavascriptAsObject = false;
  Project.LastSave = "vorher";
  Project.LastWebsiteUpdate = 3;
  Project.DataStandard = "unverändert";
  // Each value has the wrong type or lies out of range: a string for a number, 7 as a format, 1
  // for a boolean, null, and a number for a text. The field keeps its old value each time. "pages"
  // is an object and not an array, so no page is read from it.
  Dir.Put("alt.tpr", FileText("{",
                              {
                                  "  \"lastPageID\": \"12\",",
                                  "  \"fileFormat\": 7,",
                                  "  \"javascriptAsObject\": 1,",
                                  "  \"dataStandard\": null,",
                                  "  \"lastSave\": 20240501,",
                                  "  \"pages\": { \"name\": \"Startseite\" },",
                                  "  \"templates\": [ 1, \"Vorlage1\", [ { \"name\": \"Tief\" } ], ",
                                  "    { \"name\": \"Vorlage2\", \"lastSave\": \"morgen\", \"fileName\": 4 } ]",
                              },
                              "}"));
  ASSERT_TRUE(File.Load(Dir.File("alt.tpr")));
  EXPECT_EQ(Project.LastPageID, 5);
  EXPECT_EQ(Project.FileFormat, jffJavascript);
  EXPECT_FALSE(Project.JavascriptAsObject);
  EXPECT_EQ(Project.DataStandard, "unverändert");
  EXPECT_EQ(Project.LastSave, "vorher");
  // LastWebsiteUpdate is the one field in this test that changes when its key is missing: it is
  // reset to 0, which stands for "never updated".
  EXPECT_EQ(Project.LastWebsiteUpdate, 0);  // not in the file: never updated
  EXPECT_EQ(Project.PageInfoList.Count(), 0);
  // Only the object element is a record; its unreadable time stamp counts as now.
  ASSERT_EQ(Project.TemplateInfoList.Count(), 1);
  // Vorlage2's numeric fileName counts as missing, so the file name is empty. Its "morgen" cannot
  // be read as a time, so the time stamp becomes the clock's time.
  EXPECT_EQ(Project.TemplateInfoList[0].ListText(), "Vorlage2=");
  EXPECT_DOUBLE_EQ(Project.TemplateInfoList[0].LastSave, Clock.Time);

  // A file of an older layout with other key names: a project without pages and templates.
  Project.TemplateInfoList.Clear();
  // None of the expected keys appear. The load still succeeds: it gives no records and takes the
  // file's name.
  Dir.Put("aelter.tpr", FileText("{", {"  \"Seiten\": [ \"Startseite\" ],", "  \"Version\": 3"}, "}"));
  ASSERT_TRUE(File.Load(Dir.File("aelter.tpr")));
  EXPECT_EQ(Project.PageInfoList.Count() + Project.TemplateInfoList.Count(), 0);
  EXPECT_EQ(Project.FileName, "aelter.tpr");
}

TEST_F(ProjectFile, AZeroTimeStampDoesNotMakeARecordNeverSaved) {
  Dir.Put("p.tpr", FileText("{",
                            {"  \"pages\": [ ", "    { ", "      \"name\": \"Startseite\",",
                             "      \"lastSave\": \"1899-12-30T00:00:00+01:00\"", "    }", "  ]"},
                            "}"));
  ASSERT_TRUE(File.Load(Dir.File("p.tpr")));
  ASSERT_EQ(Project.PageInfoList.Count(), 1);
  // A zero time stamp in the file is replaced on load. Otherwise the next Save would treat the
  // page as never saved and drop it, as in the test of never-saved records.
  EXPECT_NE(Project.PageInfoList[0].LastSave, 0);
  ASSERT_TRUE(File.Save());
  EXPECT_NE(Dir.Bytes("p.tpr").find("\"name\": \"Startseite\""), std::string::npos);
}

// Files that cannot be taken: the message names the file, nothing of the project changes.
TEST_F(ProjectFile, BadFilesAreReportedAndChangeNothing) {
  AddExampleRecords();
  ASSERT_TRUE(File.Save());
  const std::string good = ProjectBytes();
  const std::string record = "\"name\": \"Startseite\",";
  // The lambda finds the first quoted value of key at or after the "Startseite" record and
  // replaces that value's text. For "name" this is the record's own name. For "templateName" it is
  // the page's "Vorlage1".
  const auto withRecordName = [&](const std::string& key, const std::string& value) {
    std::string text = good;
    const size_t at = text.find("\"" + key + "\": \"", text.find(record));
    const size_t start = text.find(": \"", at) + 3;
    return text.replace(start, text.find('"', start) - start, value);
  };
  struct TCase {
    std::string Name, Bytes;
  };
  const std::vector<TCase> cases = {
      {"empty", ""},
      {"bom only", kBom},
      {"truncated", good.substr(0, good.size() / 2)},
      {"truncated before the last brace", good.substr(0, good.rfind('}'))},
      {"not a document", "Projektdatei\r\n"},
      {"empty object", "{}"},
      {"huge number", "{ \"lastPageID\": 99999999999 }"},
      {"huge negative number", "{ \"lastPageID\": -2147483649 }"},
      {"deep nesting", "{ \"a\": " + std::string(100000, '[') + std::string(100000, ']') + " }"},
      {"binary", std::string("\x00\xFF\xFE{\x01", 5)},
      {"page name with a path", withRecordName("name", "..\\..\\boot")},
      {"page name with a slash", withRecordName("name", "a/b")},
      {"page name empty", withRecordName("name", "")},
      {"page name with an underscore", withRecordName("name", "Seite_1")},
      {"page name starting with a digit", withRecordName("name", "1Seite")},
      {"template name with a dot", withRecordName("templateName", "..")},
      {"data menu item with a path", withRecordName("dataMenuItemName", "Vorlage1_\\x")},
      {"data menu item with an empty part", withRecordName("dataMenuItemName", "Vorlage1__Menue")},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Dir.Put("bad.tpr", c.Bytes);
    TPrjInfo before(ProgInfo);
    // Modified is set to true before each load, so the check below proves that a failed load does
    // not touch it.
    Project.Modified = true;
    Ui.Messages.clear();
    EXPECT_FALSE(File.Load(Dir.File("bad.tpr")));
    EXPECT_EQ(Ui.Messages, std::vector<std::string>{"Fehler beim Laden der Datei " + Dir.File("bad.tpr") + "!"});
    EXPECT_EQ(Project.FileName, "Verein.tpr");
    EXPECT_EQ(Project.LastPageID, 2);
    EXPECT_TRUE(Project.Modified);
    EXPECT_EQ(Project.PageInfoList.Count(), 1);
    EXPECT_EQ(Project.TemplateInfoList.Count(), 1);
  }
  Ui.Messages.clear();
  // A file that does not exist gets the same message as a damaged one.
  EXPECT_FALSE(File.Load(Dir.File("fehlt.tpr")));
  EXPECT_EQ(Ui.Messages, std::vector<std::string>{"Fehler beim Laden der Datei " + Dir.File("fehlt.tpr") + "!"});
  // The good file was never touched.
  EXPECT_EQ(ProjectBytes(), good);
}

// Every cut of a good file, and many damaged copies of it: a file either reads or is reported
// and changes nothing.
TEST_F(ProjectFile, TruncatedAndDamagedFilesNeverHalfLoad) {
  AddExampleRecords();
  // A record in a subfolder and the javascript form make the file longer, so more prefixes are
  // tried.
  Project.PageInfoList.Add("Kontakt", "seiten\\Kontakt.tpg").LastSave = 1;
  Project.FileFormat = jffJavascript;
  ASSERT_TRUE(File.Save());
  const std::string good = ProjectBytes();
  const auto check = [&](const std::string& bytes, bool mustFail) {
    Dir.Put("bad.tpr", bytes);
    // The sentinels 99 and "alt.tpr", together with the empty lists, show whether a failed load
    // changed anything. A successful load always takes the loaded file's name.
    TPrjInfo project(ProgInfo);
    project.UiPort = &Ui;
    project.Clock = &Clock;
    project.LastPageID = 99;
    project.FileName = "alt.tpr";
    Ui.Messages.clear();
    TProjectFile file(project, ProgInfo);
    const bool loaded = file.Load(Dir.File("bad.tpr"));
    if (mustFail) {
      EXPECT_FALSE(loaded);
    }
    if (!loaded) {
      EXPECT_EQ(Ui.Messages.size(), 1u);
      EXPECT_EQ(project.LastPageID, 99);
      EXPECT_EQ(project.FileName, "alt.tpr");
      EXPECT_EQ(project.PageInfoList.Count() + project.TemplateInfoList.Count(), 0);
    } else {
      EXPECT_TRUE(Ui.Messages.empty());
      EXPECT_EQ(project.FileName, "bad.tpr");
    }
    return loaded;
  };
  // The document ends with the closing brace of its last line.
  const size_t complete = good.rfind('}') + 1;
  // Every prefix up to the last closing brace must fail, including the empty text and the BOM
  // alone. The prefix that ends at that brace lacks the closing "`);" and the line break, yet it
  // still loads.
  for (size_t size = 0; size < complete; ++size) {
    SCOPED_TRACE(size);
    check(good.substr(0, size), true);
  }
  EXPECT_TRUE(check(good.substr(0, complete), false));

  // The seed is fixed, so the same 500 damaged copies are tried on every run.
  std::mt19937 random(20240501);
  static constexpr char kReplacements[] = "{}[]\",:\\`$0123456789-eE.tfn \x00\xFF";
  // The length leaves out only the closing NUL of the literal. The NUL byte written inside the
  // literal is kept as one of the replacements.
  const std::string replacements(kReplacements, sizeof kReplacements - 1);
  int loaded = 0;
  for (int round = 0; round < 500; ++round) {
    std::string bytes = good;
    // Each round makes 1 to 4 changes. Each change either replaces a byte, erases 1 to 8 bytes, or
    // inserts a byte. The position is taken fresh from the current size after every change.
    const int changes = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < changes; ++i) {
      const size_t at = random() % bytes.size();
      switch (random() % 3) {
        case 0: bytes[at] = replacements[random() % replacements.size()]; break;
        case 1: bytes.erase(at, 1 + random() % 8); break;
        default: bytes.insert(at, 1, replacements[random() % replacements.size()]); break;
      }
    }
    SCOPED_TRACE(bytes);
    loaded += check(bytes, false);
  }
  // Some damage leaves a readable document (a changed digit, a blank): both ways are exercised.
  EXPECT_GT(loaded, 0);
  // These limits only hold because damage can still leave a readable document, such as a changed
  // digit or a blank. They make sure that both the loaded path and the failed path of check are
  // reached.
  EXPECT_LT(loaded, 500);
}

TEST_F(ProjectFile, CyclesOfTemplateNamesLoadAndChainsEnd) {
  // A and B name each other, and C names itself. Such cycles do not stop the load.
  Dir.Put("p.tpr", FileText("{",
                            {"  \"templates\": [ ",
                             "    { \"name\": \"A\", \"templateName\": \"B\", \"lastSave\": \"2024-01-01 00:00:00\" },",
                             "    { \"name\": \"B\", \"templateName\": \"A\", \"lastSave\": \"2024-01-01 00:00:00\" },",
                             "    { \"name\": \"C\", \"templateName\": \"C\", \"lastSave\": \"2024-01-01 00:00:00\" }",
                             "  ],", "  \"pages\": [ ",
                             "    { \"name\": \"S\", \"templateName\": \"A\", \"lastSave\": \"2024-01-01 00:00:00\" }",
                             "  ]"},
                            "}"));
  ASSERT_TRUE(File.Load(Dir.File("p.tpr")));
  // The chain stops before the first name that repeats. So A gives A and B, and C gives only C.
  EXPECT_EQ(TemplateChain(Project, "A"), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(TemplateChain(Project, "C"), (std::vector<std::string>{"C"}));
  // Saved again unchanged: the records are the project's, however they are linked.
  ASSERT_TRUE(File.Save());
  // Save keeps all three records, in the same order and with their links unchanged.
  TPrjInfo back(ProgInfo);
  TProjectFile backFile(back, ProgInfo);
  ASSERT_TRUE(backFile.Load(Dir.File("p.tpr")));
  ASSERT_EQ(back.TemplateInfoList.Count(), 3);
  EXPECT_EQ(back.TemplateInfoList[1].TemplateName, "A");
}

TEST_F(ProjectFile, ProjectFileNamesThatScriptsAndTheReaderWouldMisreadAreEscapedInThePrefix) {
  AddExampleRecords();
  Project.FileFormat = jffJavascript;
  Project.FileName = "Verein 'neu' {2}.tpr";
  ASSERT_TRUE(File.Save());
  const std::string text = Dir.Bytes(Project.FileName);
  EXPECT_EQ(text.substr(0, text.find("\r\n")),
            std::string(kBom) + "tslProjects['Verein \\'neu\\' \\u007B2}'] = JSON.parse(`{");
  // The name key keeps the name itself.
  EXPECT_NE(text.find("\"name\": \"Verein 'neu' {2}\","), std::string::npos);
  // Load finds the project in a file whose prefix holds these escapes, and takes the file name
  // unchanged.
  TPrjInfo back(ProgInfo);
  TProjectFile backFile(back, ProgInfo);
  ASSERT_TRUE(backFile.Load(Dir.File(Project.FileName)));
  EXPECT_EQ(back.PageInfoList.Count(), 1);
  EXPECT_EQ(back.FileName, Project.FileName);
}

TEST_F(ProjectFile, FailedSavesLoseNothing) {
  AddExampleRecords();
  ASSERT_TRUE(File.Save());
  const std::string good = ProjectBytes();
  // The clock is moved and a record is changed, so any write that did succeed would change the
  // file's bytes.
  Clock.Time = At(2024, 6, 1, 9, 0, 0);
  Project.PageInfoList[0].TemplateName.clear();
  Project.Modified = true;

  // A failed Save keeps Modified set and leaves LastSave at the time of the last good save.
  const auto expectFailure = [&](const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_FALSE(File.Save());
    EXPECT_TRUE(Project.Modified);
    EXPECT_EQ(Project.LastSave, "2024-05-01T13:45:00+01:00");
  };
  // A folder that does not exist.
  Project.FileDir = (Dir.Path / "fehlt").string();
  expectFailure("missing folder");
  // A file where the folder should be.
  Dir.Put("datei", "x");
  Project.FileDir = (Dir.Path / "datei").string();
  expectFailure("file in place of the folder");
  // A folder where the project file should be.
  std::filesystem::create_directory(Dir.Path / "ordner.tpr");
  // A folder with the project file's name must survive as a folder.
  Project.FileDir = Dir.Path.string();
  Project.FileName = "ordner.tpr";
  expectFailure("folder in place of the file");
  EXPECT_TRUE(std::filesystem::is_directory(Dir.Path / "ordner.tpr"));
  Project.FileName = "Verein.tpr";
  // A folder that may not be written (root writes anyway: then there is nothing to see).
  if (geteuid() != 0) {
    // The owner may still list the folder but may not create files in it. Full rights are restored
    // so the checks that follow can read the folder.
    std::filesystem::permissions(Dir.Path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    expectFailure("read-only folder");
    std::filesystem::permissions(Dir.Path, std::filesystem::perms::owner_all);
  }
  // None of the failures touched the project file that had been written.
  EXPECT_EQ(ProjectBytes(), good);
  // No project file name yet: nothing to write to.
  Project.FileName.clear();
  // With no file name there is nothing to write, so SaveOpenPages fails as well.
  expectFailure("no file name");
  EXPECT_FALSE(File.SaveOpenPages());
  std::error_code ec;
  // Only these three entries exist, so no failed save left a stray file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir.Path, ec), {}), 3);  // Verein.tpr, datei, ordner.tpr
}

TEST_F(ProjectFile, DesktopFileListsTheOpenWindows) {
  AddExampleRecords();
  Project.PageInfoList.Add("Seite2", "seiten\\Seite2.tpg").LastSave = 1;
  Open(Project.TemplateList, std::make_unique<TWHTMLTemplate>(Project), "Vorlage1");
  Open(Project.PageList, std::make_unique<TWHTMLPage>(Project), "Seite2");
  Open(Project.PageList, std::make_unique<TWHTMLPage>(Project), "Startseite");
  Open(Project.PageList, std::make_unique<TWHTMLPage>(Project), "Neu");  // no record
  // Names differing only in case are different pages.
  Project.PageInfoList.Add("startseite", "klein.tpg").LastSave = 1;
  // Matching is case-sensitive, so "startseite" finds its own record, "klein.tpg".
  Open(Project.PageList, std::make_unique<TWHTMLPage>(Project), "startseite");
  // A section that is not one of the open lists must survive. The old "Alt" entry must go.
  Dir.Put("Verein.dsk", "[Fenster]\r\nLinks=10\r\n\r\n[OpenPages]\r\nAlt=alt.tpg\r\n");
  ASSERT_TRUE(File.SaveOpenPages());
  // OpenTemplates is placed before OpenPages. Each open window gives one line, "name=file", taken
  // from its record, and a window with no record gives "Neu=". The pages keep their order in
  // PageList.
  EXPECT_EQ(Dir.Bytes("Verein.dsk"), std::string(kBom) +
                                         "[Fenster]\r\nLinks=10\r\n\r\n"
                                         "[OpenTemplates]\r\nVorlage1=Vorlage1.ttp\r\n\r\n"
                                         "[OpenPages]\r\nSeite2=seiten\\Seite2.tpg\r\nStartseite=Startseite.tpg\r\n"
                                         "Neu=\r\nstartseite=klein.tpg\r\n");
  std::vector<std::string> list{"alt"};
  // Each getter replaces the list's contents; it does not add to them.
  File.GetOpenTemplates(list);
  EXPECT_EQ(list, std::vector<std::string>{"Vorlage1=Vorlage1.ttp"});
  File.GetOpenPages(list);
  EXPECT_EQ(list, (std::vector<std::string>{"Seite2=seiten\\Seite2.tpg", "Startseite=Startseite.tpg", "Neu=",
                                            "startseite=klein.tpg"}));

  // No open template: the section goes.
  Project.TemplateList.Clear();
  // With no open template, the OpenTemplates section is removed from the file. It is not left
  // empty.
  ASSERT_TRUE(File.SaveOpenPages());
  File.GetOpenTemplates(list);
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(Dir.Bytes("Verein.dsk").find("OpenTemplates"), std::string::npos);

  // Without a desktop file the lists are empty.
  std::filesystem::remove(Dir.Path / "Verein.dsk");
  // Without a desktop file, GetOpenPages still clears the list.
  list = {"alt"};
  File.GetOpenPages(list);
  EXPECT_TRUE(list.empty());
}

TEST_F(ProjectFile, DesktopFileThatCannotBeReadIsNotOverwritten) {
  Open(Project.PageList, std::make_unique<TWHTMLPage>(Project), "Startseite");
  // A folder stands where the desktop file should be. SaveOpenPages fails and must leave the
  // folder in place.
  std::filesystem::create_directory(Dir.Path / "Verein.dsk");
  EXPECT_FALSE(File.SaveOpenPages());
  EXPECT_TRUE(std::filesystem::is_directory(Dir.Path / "Verein.dsk"));
}

TEST_F(ProjectFile, DesktopFileIsNamedAfterTheProjectFile) {
  struct TCase {
    std::string ProjectFile, DesktopFile;
  };
  // Only the last extension is replaced. A name without an extension gets ".dsk" added. ".tpr"
  // alone counts as a name with no extension, so it becomes ".tpr.dsk".
  const TCase cases[] = {
      {"Verein.tpr", "Verein.dsk"},
      {"Verein.alt.tpr", "Verein.alt.dsk"},
      {"Verein", "Verein.dsk"},
      {".tpr", ".tpr.dsk"},
  };
  for (const TCase& c : cases) {
    Project.FileName = c.ProjectFile;
    EXPECT_EQ(File.DesktopFilePath(), (Dir.Path / c.DesktopFile).string()) << c.ProjectFile;
  }
}

}  // namespace
