// Converting a whole project into another file form and back.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "component_fields.h"
#include "core/base/stored_path.h"
#include "core/persistence/project_conversion.h"
#include "core/persistence/project_file.h"
#include "window_file_fixture.h"

using namespace zindora;
using namespace zindora::test;
namespace fs = std::filesystem;

namespace {

using TSnapshot = std::map<std::string, std::string>;  // file → bytes

// Name labels the trace and keys the byForm map. Form is what ConvertProject is asked to produce.
struct TFormCase {
  const char* Name;
  TProjectFileForm Form;
};

// Index 0 is the only JSON form, and indexes 1 to 4 are the four javascript combinations. The
// tests below choose forms by these indexes.
const TFormCase kForms[] = {
    {"json", {jffJSON, true, true}},
    {"javascript", {jffJavascript, true, true}},
    {"javascript numeric", {jffJavascript, false, true}},
    {"javascript string", {jffJavascript, true, false}},
    {"javascript numeric string", {jffJavascript, false, false}},
};

// A project with a chain of two templates, pages below and outside the project folder, text
// areas with side files, a form with controls, a menu and texts that need escaping.
class ProjectConversion : public WindowFileTest {
protected:
  // The texts include quotes, a slash, "${", backticks, CR LF, a tab and backslashes. These must
  // survive the JSON form and every backtick-javascript form.
  void SetUp() override {
    WindowFileTest::SetUp();
    Project.FileName = "Verein.tpr";

    auto& basis = NewTemplate("Basis");
    auto& head = Place<TWLabel>(basis, nullptr, 0, 0, 500, 40);
    head.WText = "Verein \"Grün-Weiß\" / ${e.V.} `1920`";
    head.WLinkURL = "http://example.org/verein";
    auto& text = Place<TWText>(basis, nullptr, 0, 50, 300, 100);
    text.RTFText = "{\\rtf1\\ansi Fu\\'df\\par}";
    // AddComponent returns the base type. The static_cast is fine here because the component was
    // just made as a TWMenuStructure. The menu is linked to it in the next steps.
    auto& structure =
        static_cast<TWMenuStructure&>(basis.AddComponent(std::make_unique<TWMenuStructure>(basis, 600, 0)));
    auto& menu = Place<TWHorizontalMenu>(basis, nullptr, 0, 160, 500, 20);
    menu.SetMenuStructure(&structure);

    auto& vorlage = NewTemplate("Vorlage1", "Basis");
    auto& text2 = Place<TWText2>(vorlage, nullptr, 0, 200, 300, 100);
    // The length 11 is given so that the std::string keeps the NUL byte and everything after it. A
    // constructor taking only the char pointer would stop at the NUL.
    text2.RTFText = std::string("rte\0daten\r\n", 11);
    Place<TWImage>(vorlage, nullptr, 320, 200, 64, 64).WFileName = "bilder\\logo.png";

    auto& start = NewPage("Startseite", "Vorlage1");
    start.WTitle = "Willkommen";
    start.WKeywords = {"Verein", "Sport", "Jugend"};
    auto& form = Place<TWForm>(start, nullptr, 10, 320, 400, 200);
    form.WReceiver = "mailto:info@example.org";
    Place<TWEdit>(start, &form, 5, 5, 200, 20).WText = "Name";
    Place<TWButton>(start, &form, 5, 40, 80, 24);

    auto& kontakt = NewPage("Kontakt", "Basis");
    // The page is stored below the project folder, in "seiten". That folder is made on disk before
    // the files are saved.
    kontakt.WFileName = "seiten\\Kontakt.tpg";
    fs::create_directory(Dir.Path / "seiten");
    Place<TWLabel>(kontakt, nullptr, 10, 200, 300, 60).WText = "Zeile 1\r\nZeile 2\tTab \\ Ende";

    auto& extern_ = NewPage("Extern");
    fs::create_directory(Outside.Path / "fremd");
    // This page lies outside the project folder. Its stored path is made relative to
    // Project.FileDir, and the read-back test compares it in the same way.
    extern_.WFileName = ToStoredPath((Outside.Path / "fremd" / "Extern.tpg").string(), Project.FileDir);
    Place<TWLabel>(extern_, nullptr, 1, 2, 3, 4);

    // The page gets a window and is then taken out of PageList. So it is never saved and never
    // reaches the project file, which WindowsReadBackWithTheirComponents checks.
    NewPage("Entwurf");  // never saved: not part of the project file
    Project.PageList.Take(Project.PageList.Find("Entwurf"));

    // Ids as the project hands them out (a window read with the id 0 would get one).
    int id = 0;
    // Templates get ids 1 and 2, and the three remaining pages get 3 to 5. So LastPageID is 5.
    for (const auto& window : Project.TemplateList) window->ID = ++id;
    for (const auto& window : Project.PageList) window->ID = ++id;
    Project.LastPageID = id;

    // Every window file is written before the project file and the desktop file. The streamed
    // front() is only evaluated when an assertion fails, and then Messages is not empty.
    for (const auto& window : Project.TemplateList) ASSERT_TRUE(Files.SaveWindowFile(*window)) << window->WName;
    for (const auto& window : Project.PageList) ASSERT_TRUE(Files.SaveWindowFile(*window)) << window->WName;
    TProjectFile file(Project, ProgInfo);
    ASSERT_TRUE(file.Save());
    ASSERT_TRUE(file.SaveOpenPages());
    ASSERT_TRUE(Ui.Messages.empty()) << Ui.Messages.front();
  }

  // The map is keyed by full path and covers both folders. The bytes are read through Dir with a
  // path relative to Dir.Path, which climbs out with ".." parts for the files under Outside.
  TSnapshot Snapshot() const {
    TSnapshot files;
    for (const fs::path& root : {Dir.Path, Outside.Path})
      for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file()) files[entry.path().string()] = Dir.Bytes(fs::relative(entry.path(), Dir.Path).string());
    return files;
  }

  // Each call builds a fresh TPrjInfo, so every conversion starts from the files on disk and not
  // from the fixture's Project.
  bool Convert(const TProjectFileForm& form, std::string* failedFile = nullptr) {
    TPrjInfo project(ProgInfo);
    project.UiPort = &Ui;
    project.Metrics = &Metrics;
    project.Clock = &Clock;
    return ConvertProject(project, ProgInfo, Dir.File("Verein.tpr"), form, failedFile);
  }

  std::string ProjectFile() const { return Dir.File("Verein.tpr"); }
  std::string KontaktFile() const { return (Dir.Path / "seiten" / "Kontakt.tpg").string(); }

  TTempDir Outside;
};

// This returns the text up to the first CR LF, or the whole text when there is no CR LF.
std::string FirstLine(const std::string& bytes) { return bytes.substr(0, bytes.find("\r\n")); }

// The first line a file of that form begins with, up to the brace.
std::string ExpectedStart(const TProjectFileForm& form, const std::string& array, const std::string& name) {
  // Example: the numeric object form for the project gives the BOM, then
  // "tslProjects[tslProjects.length] = JSON.parse(`{". The string forms leave out "JSON.parse("
  // and start with a backtick.
  if (form.FileFormat == jffJSON) return "\xEF\xBB\xBF{";
  std::string start = "\xEF\xBB\xBF" + array + "[";
  start += form.JavascriptAsAssociativeArray ? "'" + name + "'] = " : array + ".length] = ";
  return start + (form.JavascriptAsObject ? "JSON.parse(`{" : "`{");
}

TEST_F(ProjectConversion, EveryFormAndBackGivesTheSameFiles) {
  // The last index in the order is 0, the JSON form. After the loop, every file must again equal
  // the first save byte for byte.
  const TSnapshot original = Snapshot();
  // The nine files are the project file, the desktop file, two templates, three pages and two side
  // files.
  ASSERT_EQ(original.size(), 9u);  // project, desktop, 2 templates, 3 pages, 2 side files
  const std::string desktop = Dir.Bytes("Verein.dsk");
  std::map<std::string, TSnapshot> byForm;
  // Through every form and back to JSON, then once more in another order: each form gives the
  // same bytes whatever form it was converted from.
  const int order[] = {1, 2, 3, 4, 0, 4, 2, 0, 3, 1, 0};
  // Every form comes twice and form 0 three times, each time after a different form. A later visit
  // must give exactly the bytes of the first visit, whatever form the files were converted from.
  for (const int index : order) {
    const TFormCase& c = kForms[index];
    SCOPED_TRACE(c.Name);
    ASSERT_TRUE(Convert(c.Form));
    EXPECT_TRUE(Ui.Messages.empty()) << Ui.Messages.front();
    const TSnapshot files = Snapshot();
    ASSERT_EQ(files.size(), original.size());
    // Only the length of the expected start is compared, so the rest of the first line does not
    // matter here.
    EXPECT_EQ(FirstLine(Dir.Bytes("Verein.tpr")).substr(0, ExpectedStart(c.Form, "tslProjects", "Verein").size()),
              ExpectedStart(c.Form, "tslProjects", "Verein"));
    EXPECT_EQ(FirstLine(Dir.Bytes("Basis.ttp")).substr(0, ExpectedStart(c.Form, "tslTemplates", "Basis").size()),
              ExpectedStart(c.Form, "tslTemplates", "Basis"));
    EXPECT_EQ(FirstLine(Dir.Bytes("seiten/Kontakt.tpg")).substr(0, ExpectedStart(c.Form, "tslPages", "Kontakt").size()),
              ExpectedStart(c.Form, "tslPages", "Kontakt"));
    // Converting never rewrites the desktop file.
    EXPECT_EQ(Dir.Bytes("Verein.dsk"), desktop);
    const auto [known, inserted] = byForm.emplace(c.Name, files);
    if (!inserted) {
      for (const auto& [file, bytes] : files) EXPECT_TRUE(known->second.at(file) == bytes) << file;
    }
  }
  // The clock stands still, so even the time stamps are those of the first save.
  for (const auto& [file, bytes] : Snapshot()) EXPECT_TRUE(original.at(file) == bytes) << file;
}

TEST_F(ProjectConversion, WindowsReadBackWithTheirComponents) {
  // The project is first converted to index 4, then to index 2 with a project the test keeps. This
  // way the fields that the second conversion read can be checked.
  ASSERT_TRUE(Convert(kForms[4].Form));
  TPrjInfo project(ProgInfo);
  project.UiPort = &Ui;
  project.Metrics = &Metrics;
  project.Clock = &Clock;
  ASSERT_TRUE(ConvertProject(project, ProgInfo, ProjectFile(), kForms[2].Form));
  EXPECT_EQ(project.FileFormat, jffJavascript);
  EXPECT_FALSE(project.JavascriptAsAssociativeArray);
  ASSERT_EQ(project.TemplateList.Count(), 2);
  ASSERT_EQ(project.PageList.Count(), 3);
  const TWHTMLWindow& start = *project.PageList.Find("Startseite");
  EXPECT_EQ(start.WTitle, "Willkommen");
  // Own components and the copies of both templates, named with their template path.
  EXPECT_NE(start.GetPageComponent("Basis_Vorlage1_Textfeld1"), nullptr);
  EXPECT_NE(start.GetPageComponent("Vorlage1_Bild1"), nullptr);
  const auto* form = dynamic_cast<const TWForm*>(start.GetPageComponent("Formular1"));
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->WReceiver, "mailto:info@example.org");
  // The edit field and the button were placed inside the form, so both count as its components.
  EXPECT_EQ(form->IncludedComponents.size(), 2u);
  const auto* label = dynamic_cast<const TWLabel*>(project.TemplateList.Find("Basis")->GetPageComponent("Textfeld1"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->WText, "Verein \"Grün-Weiß\" / ${e.V.} `1920`");
  EXPECT_EQ(project.PageInfoList.Find("Entwurf"), nullptr);
  EXPECT_EQ(project.PageInfoList.Find("Extern")->FileName,
            ToStoredPath((Outside.Path / "fremd" / "Extern.tpg").string(), Dir.Path.string()));
}

TEST_F(ProjectConversion, AFileThatCannotBeReadStopsBeforeAnythingIsWritten) {
  const TSnapshot original = Snapshot();
  struct TCase {
    const char* Name;
    std::string Bytes;
  };
  const std::string kontakt = Dir.Bytes("seiten/Kontakt.tpg");
  std::string badName = kontakt;
  // 17 is the length of "\"name\": \"Kontakt\"": 6 for the quoted key, ": " for 2, and 9 for the
  // quoted value.
  badName.replace(badName.find("\"name\": \"Kontakt\""), 17, "\"name\": \"..\\\\x\"");
  const TCase cases[] = {
      {"truncated", kontakt.substr(0, kontakt.size() / 2)},
      {"name that is no object name", badName},
      {"empty", ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Dir.Put("seiten/Kontakt.tpg", c.Bytes);
    Ui.Messages.clear();
    // "x" is set beforehand so that the check can prove the out parameter is cleared. A read
    // failure names no file that failed to be written.
    std::string failed = "x";
    EXPECT_FALSE(Convert(kForms[1].Form, &failed));
    EXPECT_EQ(failed, "");
    EXPECT_EQ(Ui.Messages,
              std::vector<std::string>{"Fehler beim Laden der Datei " + Dir.Path.string() + "/seiten/Kontakt.tpg!"});
    for (const auto& [file, bytes] : Snapshot())
      if (file != KontaktFile()) {
        // Every file other than the damaged page still has its original bytes, because reading
        // stops the conversion before anything is written.
        EXPECT_TRUE(original.at(file) == bytes) << file;
      }
  }
  // A missing page file fails just like a damaged one, with a single message.
  fs::remove(KontaktFile());
  Ui.Messages.clear();
  EXPECT_FALSE(Convert(kForms[1].Form));
  EXPECT_EQ(Ui.Messages.size(), 1u);
  // A project file that cannot be read.
  Dir.Put("Verein.tpr", "{ \"lastPageID\": 1,");
  // The project file now ends after a comma, so it cannot be read. The message then names the
  // project file itself.
  Ui.Messages.clear();
  EXPECT_FALSE(Convert(kForms[1].Form));
  EXPECT_EQ(Ui.Messages, std::vector<std::string>{"Fehler beim Laden der Datei " + ProjectFile() + "!"});
}

TEST_F(ProjectConversion, AFileThatCannotBeWrittenLosesNothing) {
  const std::string kontakt = Dir.Bytes("seiten/Kontakt.tpg");
  const std::string projectFile = Dir.Bytes("Verein.tpr");
  {
    // If the platform cannot lock the folder, the test is skipped.
    TUnwritableFolder locked(Dir.Path / "seiten");
    if (!locked.Active()) GTEST_SKIP() << "no way to keep a folder from being written here";
    std::string failed;
    EXPECT_FALSE(Convert(kForms[1].Form, &failed));
    // The out parameter names the file that could not be written.
    EXPECT_EQ(failed, KontaktFile());
    // The page and the project file are as they were; the files written before are in the new
    // form, and every file still reads.
    EXPECT_EQ(Dir.Bytes("seiten/Kontakt.tpg"), kontakt);
    EXPECT_EQ(Dir.Bytes("Verein.tpr"), projectFile);
    // Basis.ttp is already in the new form, so the templates were written before the locked page.
    EXPECT_TRUE(FirstLine(Dir.Bytes("Basis.ttp")).starts_with(ExpectedStart(kForms[1].Form, "tslTemplates", "Basis")));
  }
  // Once the lock is gone, converting back to JSON gives the original page and project bytes. The
  // fixture saved them in that form.
  ASSERT_TRUE(Convert(kForms[0].Form));
  EXPECT_TRUE(Ui.Messages.empty()) << Ui.Messages.front();
  EXPECT_EQ(Dir.Bytes("seiten/Kontakt.tpg"), kontakt);
  EXPECT_EQ(Dir.Bytes("Verein.tpr"), projectFile);
}

}  // namespace
