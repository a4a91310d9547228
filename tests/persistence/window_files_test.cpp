// Saving and opening page and template files: the head, ids, side files, names that cannot be
// taken, older files, failures that lose nothing.
#include <gtest/gtest.h>

#include <filesystem>

#include "component_fields.h"
#include "core/base/text_file.h"
#include "core/persistence/json.h"
#include "window_file_fixture.h"

using namespace zindora;
using namespace zindora::test;
namespace fs = std::filesystem;

namespace {

// A page file with the given components, in the layout the writer uses.
std::string PageFile(const std::string& name, const std::string& components, const std::string& extraKeys = {}) {
  // Lines end in CR LF with two-space indents, as the writer produces. extraKeys goes between
  // "name" and "components", so each key in it must end with a comma and CR LF. components is the
  // inner text of the array.
  return "{\r\n  \"name\": \"" + name + "\",\r\n" + extraKeys + "  \"components\": [\r\n" + components + "  ]\r\n}\r\n";
}

// An empty page still writes both arrays and reads back with none of either.
TEST_F(WindowFileTest, EmptyPageHasEmptyArraysAndReadsBack) {
  TWHTMLPage& page = NewPage("Leer");
  ASSERT_TRUE(Files.SaveWindowFile(page));
  const std::string text = FileText("Leer.tpg");
  EXPECT_NE(text.find("\r\n  \"keywords\": [],\r\n"), std::string::npos) << text;
  // The writer puts a space after the opening bracket even when no component follows.
  EXPECT_NE(text.find("\r\n  \"components\": [ \r\n  ]\r\n}\r\n"), std::string::npos) << text;
  Close(page);
  TWHTMLWindow* read = OpenPage("Leer");
  ASSERT_NE(read, nullptr);
  EXPECT_TRUE(read->PageComponents.empty());
  EXPECT_TRUE(read->WKeywords.empty());
}

TEST_F(WindowFileTest, ImageObjectHasItsKeysInOrder) {
  TWHTMLPage& page = NewPage("Start");
  // x is 20 and y is 10, so "top" must read 10 and "left" 20. The name "Bild1" is the generated
  // default.
  Place<TWImage>(page, nullptr, 20, 10, 100, 80);
  ASSERT_TRUE(Files.SaveWindowFile(page));
  const std::string expected =
      "    { \r\n"
      "      \"name\": \"Bild1\",\r\n"
      "      \"type\": \"image\",\r\n"
      "      \"top\": 10,\r\n"
      "      \"left\": 20,\r\n"
      "      \"width\": 100,\r\n"
      "      \"height\": 80,\r\n"
      "      \"backgroundColor\": \"FFFBF0\",\r\n"
      "      \"fileName\": \"\",\r\n"
      "      \"stretch\": true,\r\n"
      "      \"autoSize\": false,\r\n"
      "      \"proportional\": false,\r\n"
      "      \"imageWidth\": 0,\r\n"
      "      \"imageHeight\": 0\r\n"
      "    }\r\n";
  EXPECT_NE(FileText("Start.tpg").find(expected), std::string::npos) << FileText("Start.tpg");
}

TEST_F(WindowFileTest, LinkAddressIsWrittenWithEscapedSlashesAndReadsBack) {
  TWHTMLPage& page = NewPage("Start");
  Place<TWLabel>(page).WLinkURL = "http://example.org/a/b";
  ASSERT_TRUE(Files.SaveWindowFile(page));
  // Each slash is written as backslash-slash, which JSON allows. The reader must turn them back
  // into plain slashes.
  EXPECT_NE(FileText("Start.tpg").find("\"linkURL\": \"http:\\/\\/example.org\\/a\\/b\","), std::string::npos);
  Close(page);
  TWHTMLWindow* read = OpenPage("Start");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(dynamic_cast<TWLabel&>(*read->PageComponents.at(0)).WLinkURL, "http://example.org/a/b");
}

TEST_F(WindowFileTest, SavingUpdatesTheRecordAndTheModifiedFlags) {
  int projectSaves = 0;
  bool projectSaved = true;
  // Counts how often the project is saved after a window save. It returns whatever projectSaved
  // holds at that moment.
  Files.SaveProject = [&] {
    ++projectSaves;
    return projectSaved;
  };
  TWHTMLPage& page = NewPage("Start");
  page.WFileName = "seiten\\Start.tpg";
  // The subfolder must exist, since saving into a missing folder fails.
  fs::create_directories(Dir.Path / "seiten");
  Project.SetModified(&page, true);
  ASSERT_TRUE(Files.SaveWindowFile(page));
  EXPECT_TRUE(Exists("seiten/Start.tpg"));
  const TPageInfo& record = *Project.PageInfoList.Find("Start");
  EXPECT_EQ(record.FileName, "seiten\\Start.tpg");
  // LastSave is taken from the fixed clock, 45000.5.
  EXPECT_EQ(record.LastSave, 45000.5);
  EXPECT_EQ(projectSaves, 1);
  EXPECT_FALSE(page.Modified);
  EXPECT_FALSE(Project.Modified);

  // The project is not saved: the window file is written, the project stays modified.
  projectSaved = false;
  Project.SetModified(&page, true);
  // The window file is written, but the failed project save makes the call return false.
  EXPECT_FALSE(Files.SaveWindowFile(page));
  EXPECT_TRUE(Project.Modified);
}

// LastPageID starts at 5. A, saved with ID 0, reads back as 6, one above the last ID, and 6
// becomes the last ID. B keeps its own 9, which raises the last ID to 9.
TEST_F(WindowFileTest, IdsAreGivenAndRaiseTheLastId) {
  Project.LastPageID = 5;
  TWHTMLPage& a = NewPage("A");
  a.ID = 0;
  TWHTMLPage& b = NewPage("B");
  b.ID = 9;
  ASSERT_TRUE(Files.SaveWindowFile(a));
  ASSERT_TRUE(Files.SaveWindowFile(b));
  Close(a);
  Close(b);
  EXPECT_EQ(OpenPage("A")->ID, 6);
  EXPECT_EQ(Project.LastPageID, 6);
  EXPECT_EQ(OpenPage("B")->ID, 9);
  EXPECT_EQ(Project.LastPageID, 9);
}

TEST_F(WindowFileTest, UnreadableFileIsReportedWithItsPath) {
  // The record's file name has a backslash and a trailing space. The message shows the path joined
  // to the project folder with a slash and without the space.
  Project.PageInfoList.Add("Fehlt", "seiten\\Fehlt.tpg ");
  EXPECT_EQ(OpenPage("Fehlt"), nullptr);
  ASSERT_EQ(Ui.Messages.size(), 1u);
  EXPECT_EQ(Ui.Messages[0], "Fehler beim Laden der Datei " + Dir.Path.string() + "/seiten/Fehlt.tpg!");

  // A leading backslash makes the path start at the root, not in the project folder. The message
  // therefore shows /gibt/es/nicht.tpg.
  Project.PageInfoList.Add("Aussen", "\\gibt\\es\\nicht.tpg");
  EXPECT_EQ(OpenPage("Aussen"), nullptr);
  EXPECT_EQ(Ui.Messages.back(), "Fehler beim Laden der Datei /gibt/es/nicht.tpg!");
}

TEST_F(WindowFileTest, OlderFilesWithIntegerColoursAndTheOldIndentKeyAreRead) {
  // Integer colours are taken as the same number: 255 is 0x0000FF, 65280 is 0x00FF00, 16711680 is
  // 0xFF0000. A string colour such as "0000FF" is read as hex text.
  Dir.Put("Alt.tpg", PageFile("Alt",
                              "    { \"name\": \"Textfeld1\", \"type\": \"label\", \"backgroundColor\": 255,\r\n"
                              "      \"textColor\": 16711680 },\r\n"
                              "    { \"name\": \"VertikalMenue1\", \"type\": \"verticalMenu\", \"IndentUnit\": 3 }\r\n",
                              "  \"backgroundColor\": 65280,\r\n  \"textColor\": \"0000FF\",\r\n"));
  Project.PageInfoList.Add("Alt", "Alt.tpg");
  TWHTMLWindow* page = OpenPage("Alt");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->WBGColor, 0x00FF00);
  EXPECT_EQ(page->WTextColor, 0xFF0000);
  auto& label = dynamic_cast<TWLabel&>(*page->GetPageComponent("Textfeld1"));
  EXPECT_EQ(label.WBackgroundColor, 0x0000FF);
  EXPECT_EQ(label.WTextColor, 0xFF0000);
  // The old key "IndentUnit" is still read into WIndentUnit, even though it has a capital letter.
  EXPECT_EQ(dynamic_cast<TWVerticalMenu&>(*page->GetPageComponent("VertikalMenue1")).WIndentUnit, TSizeUnit::pt);
}

TEST_F(WindowFileTest, UnknownTypesAreSkippedAndMissingKeysKeepTheDefaults) {
  // Four entries are dropped: an unknown type, a lineChart, an entry without a type, and a plain
  // string. The label keeps "left" 7, falls back to top 0 for the text "zehn", and takes a single
  // font string as a one-entry list. It ignores the unknown key.
  Dir.Put("Neu.tpg", PageFile("Neu",
                              "    { \"name\": \"Zukunft1\", \"type\": \"hologram\", \"top\": 1 },\r\n"
                              "    { \"name\": \"Linie1\", \"type\": \"lineChart\" },\r\n"
                              "    { \"name\": \"Ohne\" },\r\n"
                              "    \"kein Objekt\",\r\n"
                              "    { \"name\": \"Textfeld4\", \"type\": \"label\", \"top\": \"zehn\", \"left\": 7,\r\n"
                              "      \"fonts\": \"Arial\", \"kommtNochDazu\": [ 1, 2 ] }\r\n"));
  Project.PageInfoList.Add("Neu", "Neu.tpg");
  TWHTMLWindow* page = OpenPage("Neu");
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->PageComponents.size(), 1u);
  auto& label = dynamic_cast<TWLabel&>(*page->PageComponents[0]);
  EXPECT_EQ(label.WName, "Textfeld4");
  EXPECT_EQ(label.WLeft, 7);
  EXPECT_EQ(label.WTop, 0);
  EXPECT_EQ(label.WFontList, std::vector<std::string>{"Arial"});
  // Keys missing from the file keep the defaults of a new label and page. The expected texts and
  // numbers here are those defaults.
  EXPECT_EQ(label.WText, "Text");
  EXPECT_EQ(label.WBorderWidthLeft, 3);
  EXPECT_EQ(page->WTitle, "Meine Homepage");
  EXPECT_EQ(page->WExpireSeconds, 86400u);
}

// Names that are no object names never become names of objects (and of side files).
TEST_F(WindowFileTest, NamesThatAreNoObjectNamesRefuseTheFile) {
  // Each case puts one refused name in an otherwise readable file. The names are a path with
  // backslashes, a name with an underscore like a template copy's, an empty name, a window name
  // with a slash, a template name with a space, and a data menu item with a double underscore.
  const std::pair<const char*, std::string> cases[] = {
      {"component", PageFile("Start", "    { \"name\": \"..\\\\..\\\\evil\", \"type\": \"textBox\" }\r\n")},
      {"copy name", PageFile("Start", "    { \"name\": \"T_X\", \"type\": \"label\" }\r\n")},
      {"empty", PageFile("Start", "    { \"name\": \"\", \"type\": \"label\" }\r\n")},
      {"window", PageFile("a/b", "")},
      {"template", PageFile("Start", "", "  \"templateName\": \"x y\",\r\n")},
      {"data menu item", PageFile("Start", "", "  \"dataMenuItem\": \"T__X\",\r\n")},
  };
  for (const auto& [what, text] : cases) {
    SCOPED_TRACE(what);
    Dir.Put("Start.tpg", text);
    Project.PageInfoList.Add("Start", "Start.tpg");
    Project.LastPageID = 3;
    Ui.Messages.clear();
    // Loaded directly rather than through OpenPage, so the window can be examined after the
    // refusal. OpenPage would only return null.
    auto page = std::make_unique<TWHTMLPage>(Project);
    page->WName = "Start";
    page->WFileName = "Start.tpg";
    EXPECT_FALSE(Files.LoadWindowFile(*page, false, false));
    // The refusal is reported as a plain load error for the file's path, with exactly one message.
    EXPECT_EQ(Ui.Messages, std::vector<std::string>{"Fehler beim Laden der Datei " + Project.FileDir + "/Start.tpg!"});
    EXPECT_EQ(page->WName, "Start");
    EXPECT_TRUE(page->PageComponents.empty());
    EXPECT_TRUE(page->WMenuStructureList.empty());
    // The refused file leaves the window's name, components, menu structures and the project's
    // last ID as they were.
    EXPECT_EQ(Project.LastPageID, 3);
    Project.PageInfoList.Remove("Start");
  }
}

TEST_F(WindowFileTest, SideFilesAreNamedAfterWindowAndAreaAndFollowRenames) {
  TWHTMLPage& page = NewPage("Start");
  // Default names count across both area kinds: this TWText2 becomes Textbereich1 and the TWText
  // after it Textbereich2.
  auto& area = Place<TWText2>(page);
  area.RTFText = "neu";
  auto& old = Place<TWText>(page);
  old.RTFText = "{\\rtf1 alt}";
  ASSERT_TRUE(Files.SaveWindowFile(page));
  // TWText2 text goes to rte/<window>_<area>.rte and TWText text to rtf/<window>_<area>.rtf, both
  // unchanged.
  EXPECT_EQ(Dir.Bytes("rte/Start_Textbereich1.rte"), "neu");
  EXPECT_EQ(Dir.Bytes("rtf/Start_Textbereich2.rtf"), "{\\rtf1 alt}");

  // After renaming an area, the save writes the new side file and removes the one under the old
  // name.
  area.SetName("Intro");
  ASSERT_TRUE(Files.SaveWindowFile(page));
  EXPECT_EQ(Dir.Bytes("rte/Start_Intro.rte"), "neu");
  EXPECT_FALSE(Exists("rte/Start_Textbereich1.rte"));

  page.SetName("Home");
  // The record is renamed by hand, as the page's record lookup goes by name.
  Project.PageInfoList.Find("Start")->Name = "Home";
  ASSERT_TRUE(Files.SaveWindowFile(page));
  EXPECT_TRUE(Exists("rte/Home_Intro.rte"));
  EXPECT_TRUE(Exists("rtf/Home_Textbereich2.rtf"));
  EXPECT_FALSE(Exists("rte/Start_Intro.rte"));
  EXPECT_FALSE(Exists("rtf/Start_Textbereich2.rtf"));

  Close(page);
  TWHTMLWindow* read = OpenPage("Home");
  ASSERT_NE(read, nullptr);
  auto& readArea = dynamic_cast<TWText2&>(*read->GetPageComponent("Intro"));
  EXPECT_EQ(readArea.RTFText, "neu");
  // OldFileName holds the full path of the side file the text was read from.
  EXPECT_EQ(readArea.OldFileName, (Dir.Path / "rte" / "Home_Intro.rte").string());
  EXPECT_EQ(dynamic_cast<TWText&>(*read->GetPageComponent("Textbereich2")).RTFText, "{\\rtf1 alt}");
}

// Renames that hand a side file's name to another area or window leave that file alone.
TEST_F(WindowFileTest, SideFileTakenOverByAnotherAreaOrWindowStays) {
  TWHTMLPage& page = NewPage("Start");
  auto& first = Place<TWText2>(page);
  first.RTFText = "erster";
  auto& second = Place<TWText2>(page);
  second.RTFText = "zweiter";
  ASSERT_TRUE(Files.SaveWindowFile(page));
  // The areas swap their names.
  first.SetName("Tausch");
  second.SetName("Textbereich1");
  first.SetName("Textbereich2");
  ASSERT_TRUE(Files.SaveWindowFile(page));
  EXPECT_EQ(Dir.Bytes("rte/Start_Textbereich1.rte"), "zweiter");
  EXPECT_EQ(Dir.Bytes("rte/Start_Textbereich2.rte"), "erster");

  // The page becomes "Home"; a new page takes the name "Start" and saves first.
  page.SetName("Home");
  Project.PageInfoList.Find("Start")->Name = "Home";
  // The page also gets its own window file. The new "Start" page then does not share Start.tpg
  // with it.
  page.WFileName = "Home.tpg";
  TWHTMLPage& other = NewPage("Start");
  Place<TWText2>(other).RTFText = "neue Seite";
  // The other page saves first and writes rte/Start_Textbereich1.rte. Saving "Home" afterwards
  // must not delete that file as its own old side file.
  ASSERT_TRUE(Files.SaveWindowFile(other));
  ASSERT_TRUE(Files.SaveWindowFile(page));
  EXPECT_EQ(Dir.Bytes("rte/Start_Textbereich1.rte"), "neue Seite");
  EXPECT_EQ(Dir.Bytes("rte/Home_Textbereich1.rte"), "zweiter");
}

TEST_F(WindowFileTest, MissingSideFolderIsReportedOncePerArea) {
  TWHTMLPage& page = NewPage("Start");
  Place<TWText>(page);
  Place<TWText>(page);
  // Two TWText areas use the rtf folder and one TWText2 uses rte.
  Place<TWText2>(page);
  ASSERT_TRUE(Files.SaveWindowFile(page));
  Close(page);
  fs::remove_all(Dir.Path / "rtf");
  TWHTMLWindow* read = OpenPage("Start");
  ASSERT_NE(read, nullptr);
  const std::string message = "Verzeichnis \"" + Dir.Path.string() + "/rtf\" nicht gefunden!";
  // The missing rtf folder is reported once for each of the two TWText areas. The page still opens
  // with all three components.
  EXPECT_EQ(Ui.Messages, (std::vector<std::string>{message, message}));
  EXPECT_EQ(read->PageComponents.size(), 3u);
}

TEST_F(WindowFileTest, SavingOntoAFolderThatCannotBeWrittenKeepsTheOldFile) {
  TWHTMLPage& page = NewPage("Start");
  page.WFileName = "ro\\Start.tpg";
  fs::create_directories(Dir.Path / "ro");
  ASSERT_TRUE(Files.SaveWindowFile(page));
  const std::string before = Dir.Bytes("ro/Start.tpg");
  // Kept to check that the failed save leaves the record's LastSave alone.
  const double lastSave = Project.PageInfoList.Find("Start")->LastSave;

  page.WTitle = "Geändert";
  Project.SetModified(&page, true);
  // The clock moves, so any update of LastSave by the failing save would be seen.
  Clock.Time = 46000;
  {
    // The block ends before the checks, so the folder's permissions or flag are undone before the
    // files are read. GTEST_SKIP leaves the test, and the destructor still runs.
    TUnwritableFolder readOnly(Dir.Path / "ro");
    if (!readOnly.Active()) GTEST_SKIP() << "no folder can be kept from taking files here";
    EXPECT_FALSE(Files.SaveWindowFile(page));
  }
  EXPECT_EQ(Dir.Bytes("ro/Start.tpg"), before);
  EXPECT_TRUE(page.Modified);
  EXPECT_EQ(Project.PageInfoList.Find("Start")->LastSave, lastSave);

  page.WFileName = "fehlt\\Start.tpg";
  // The folder "fehlt" does not exist. The save fails and the record keeps the file name from the
  // last good save.
  EXPECT_FALSE(Files.SaveWindowFile(page));
  EXPECT_EQ(Project.PageInfoList.Find("Start")->FileName, "ro\\Start.tpg");
}

TEST_F(WindowFileTest, SideFileThatCannotBeWrittenStopsTheSave) {
  TWHTMLPage& page = NewPage("Start");
  auto& area = Place<TWText2>(page);
  area.RTFText = "eins";
  ASSERT_TRUE(Files.SaveWindowFile(page));
  const std::string before = FileText("Start.tpg");
  page.WTitle = "Geändert";
  // After the rename, the save would write Start_Intro.rte and remove Start_Textbereich1.rte.
  // Making the rte folder unwritable blocks that step.
  area.SetName("Intro");
  {
    TUnwritableFolder readOnly(Dir.Path / "rte");
    if (!readOnly.Active()) GTEST_SKIP() << "no folder can be kept from taking files here";
    EXPECT_FALSE(Files.SaveWindowFile(page));
  }
  // Neither the window file nor the side file it names has changed.
  EXPECT_EQ(FileText("Start.tpg"), before);
  EXPECT_EQ(Dir.Bytes("rte/Start_Textbereich1.rte"), "eins");
}

TEST_F(WindowFileTest, SaveAsAsksForTheFileAndStoresItRelative) {
  TWHTMLPage& page = NewPage("Start");
  page.WFileName.clear();
  // The dialog's answer is an absolute path. It is kept as a path relative to the project folder,
  // with a backslash.
  Ui.SaveAnswer = (Dir.Path / "seiten" / "Start.tpg").string();
  fs::create_directories(Dir.Path / "seiten");
  ASSERT_TRUE(Files.SaveWindowFileAs(page));
  ASSERT_EQ(Ui.SaveDialogs.size(), 1u);
  EXPECT_EQ(Ui.SaveDialogs[0].Title, "Seite [Start] speichern unter...");
  EXPECT_EQ(Ui.SaveDialogs[0].DefaultExt, "tpg");
  EXPECT_EQ(Ui.SaveDialogs[0].Filter, "Tessaline - Page|*.tpg");
  // A window without a file: the dialog starts in the project folder, not the working folder.
  EXPECT_EQ(Ui.SaveDialogs[0].FileName, (Dir.Path / "Start").string());
  EXPECT_EQ(page.WFileName, "seiten\\Start.tpg");
  EXPECT_TRUE(Exists("seiten/Start.tpg"));

  TWHTMLTemplate& tmpl = NewTemplate("Rahmen");
  // An empty answer stands for a cancelled dialog: the call fails and the template keeps its file
  // name.
  Ui.SaveAnswer.reset();
  EXPECT_FALSE(Files.SaveWindowFileAs(tmpl));
  EXPECT_EQ(Ui.SaveDialogs[1].Title, "Seite [Rahmen] speichern unter...");
  EXPECT_EQ(Ui.SaveDialogs[1].DefaultExt, "ttp");
  EXPECT_EQ(Ui.SaveDialogs[1].Filter, "Tessaline - Template|*.ttp");
  EXPECT_EQ(Ui.SaveDialogs[1].FileName, (Dir.Path / "Rahmen.ttp").string());
  EXPECT_EQ(tmpl.WFileName, "Rahmen.ttp");
  EXPECT_FALSE(Exists("Rahmen.ttp"));

  // A folder that does not exist: the file is not written and the name stays the old one.
  Ui.SaveAnswer = (Dir.Path / "fehlt" / "Rahmen.ttp").string();
  // The window file cannot be written into a missing folder, so the call fails.
  EXPECT_FALSE(Files.SaveWindowFileAs(tmpl));
  EXPECT_EQ(tmpl.WFileName, "Rahmen.ttp");
}

// Damaged files: whatever is cut off or changed, opening never crashes, and a file that is not
// taken leaves the project as it was.
TEST_F(WindowFileTest, DamagedFilesNeverCrashAndLeaveTheProjectAsItWas) {
  TWHTMLPage& page = NewPage("Start");
  Place<TWLabel>(page);
  Place<TWTable>(page);
  Place<TWBarChart>(page).WTextValues = {"a"};
  auto& structure = static_cast<TWMenuStructure&>(page.AddComponent(std::make_unique<TWMenuStructure>(page, 1, 2)));
  structure.WPages = {{"A", 0, Project.PageInfoList.Find("Start")}};
  Place<TWVerticalMenu>(page).SetMenuStructure(&structure);
  Place<TWText2>(page).RTFText = "x";
  ASSERT_TRUE(Files.SaveWindowFile(page));
  Close(page);
  const std::string good = FileText("Start.tpg");

  std::vector<std::string> damaged;
  // Prefixes of the good file, starting with the empty one. The step is 1 + size/400: a 6000-byte
  // file gives steps of 16, so 375 prefixes.
  for (std::size_t cut = 0; cut < good.size(); cut += 1 + good.size() / 400) damaged.push_back(good.substr(0, cut));
  // Each search text must occur in the saved file. The ASSERT below stops the test if a default
  // changes so a text no longer matches. "top": 20 comes from Place's default y of 20. The changes
  // give out-of-range numbers, wrong JSON types, wrong kinds, and a menu linked to another menu.
  const std::pair<std::string, std::string> replacements[] = {
      {"\"top\": 20", "\"top\": 99999999999"},
      {"\"top\": 20", "\"top\": -2147483648"},
      {"\"rowCount\": 5", "\"rowCount\": 2147483647"},
      {"\"colCount\": 5", "\"colCount\": 2147483647"},
      {"\"fontSize\": 12", "\"fontSize\": 1E308"},
      {"\"fontSize\": 12", "\"fontSize\": -1E-320"},
      {"\"hAlign\": 0", "\"hAlign\": 7"},
      {"\"fontSizeUnit\": 1", "\"fontSizeUnit\": -5"},
      {"\"components\": [", "\"components\": {"},
      {"\"components\": [", "\"components\": \"none\", \"x\": ["},
      {"\"items\": [", "\"items\": [ 1, "},
      {"\"dataItems\": [", "\"dataItems\": [ [], "},
      {"\"type\": \"label\"", "\"type\": 5"},
      {"\"type\": \"label\"", "\"type\": \"form\""},
      {"\"type\": \"table\"", "\"type\": \"menuStructure\""},
      {"\"name\": \"Start\"", "\"name\": [ \"Start\" ]"},
      {"\"level\": 0", "\"level\": -3"},
      {"\"menuStructure\": \"Menuestruktur1\"", "\"menuStructure\": \"VertikalMenue1\""},
  };
  for (const auto& [from, to] : replacements) {
    std::string text = good;
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    // replace returns text itself, so the changed copy is what gets stored.
    damaged.push_back(text.replace(at, from.size(), to));
  }

  for (const std::string& text : damaged) {
    // Long files show only their last 200 characters in the trace.
    SCOPED_TRACE(text.size() < 200 ? text : text.substr(text.size() - 200));
    Dir.Put("Start.tpg", text);
    // Reset for each file, so each refused file can be checked for leaving the last ID and
    // messages unchanged.
    Project.LastPageID = 4;
    Ui.Messages.clear();
    TWHTMLWindow* read = OpenPage("Start");
    // A file that is taken may give any components, but only valid names. A refused file must give
    // one message, keep the last ID at 4, and leave no page open.
    if (read) {
      for (const auto& component : read->PageComponents) EXPECT_TRUE(TWObject::IsValidWName(component->WName));
      Close(*read);
    } else {
      EXPECT_EQ(Ui.Messages.size(), 1u);
      EXPECT_EQ(Project.LastPageID, 4);
      EXPECT_EQ(Project.PageList.Count(), 0);
    }
  }
}

}  // namespace
