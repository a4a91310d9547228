/*
 * Checks the project record: the defaults it takes from the program info, how free page and
 * template names are picked from the name records, how the project's modified flag follows its
 * open windows, and what Clear2 resets. A name record and an open window are kept in separate
 * lists, so a record can exist without a window and a window without a record. The fixture's
 * helpers fill both lists so that the lookups by record and the lookups by window agree.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/model/html_window.h"
#include "core/model/prog_info.h"
#include "core/model/project_info.h"

using namespace zindora;

namespace {

class ProjectRecord : public ::testing::Test {
protected:
  // Returns the reference handed back by PageList.Add, so tests can compare addresses with what
  // GetPageObject finds.
  TWHTMLWindow& OpenPage(const std::string& name) {
    // The constructor already asks the project for a free name; the given name then replaces it.
    auto page = std::make_unique<TWHTMLPage>(Project);
    page->WName = name;
    // Free-name lookups read PageInfoList, so without this record the name would still count as
    // free.
    Project.PageInfoList.Add(name);
    return Project.PageList.Add(std::move(page));
  }
  TWHTMLWindow& OpenTemplate(const std::string& name) {
    auto templ = std::make_unique<TWHTMLTemplate>(Project);
    templ->WName = name;
    Project.TemplateInfoList.Add(name);
    return Project.TemplateList.Add(std::move(templ));
  }

  // ProgInfo is declared before Project, so it is constructed first and can be passed to the
  // project.
  TProgInfo ProgInfo{"/opt/zindora"};
  TPrjInfo Project{ProgInfo};
};

}  // namespace

TEST_F(ProjectRecord, StartsEmptyWithTheProgramTexts) {
  EXPECT_EQ(Project.ActPageObject, nullptr);
  EXPECT_EQ(Project.PageList.Count(), 0);
  EXPECT_EQ(Project.TemplateInfoList.Count(), 0);
  EXPECT_FALSE(Project.Modified);
  EXPECT_EQ(Project.FileFormat, jffJSON);
  EXPECT_TRUE(Project.JavascriptAsAssociativeArray);
  EXPECT_TRUE(Project.JavascriptAsObject);
  EXPECT_EQ(Project.DataStandard, "Tessaline");
  EXPECT_EQ(Project.DataVersion, "0.7");
  EXPECT_EQ(Project.ProgName, "Zindora");
  EXPECT_EQ(Project.ProgType, "BetaTest");
  EXPECT_EQ(Project.ProgVersion, ProgInfo.ProgVersion);
}

// Each case starts from a fresh project holding only the listed records. Only the empty list gives
// Startseite; Startseite alone gives Seite2, and in the last case Seite5 comes back even though
// Seite2 is still free.
TEST_F(ProjectRecord, FreePageNames) {
  struct Case {
    std::vector<std::string> Records;
    std::string Free;
  };
  const Case cases[] = {
      {{}, "Startseite"},
      {{"Startseite"}, "Seite2"},
      {{"Startseite", "Seite2"}, "Seite3"},
      {{"Seite1"}, "Seite2"},
      {{"Seite2"}, "Seite3"},
      {{"Startseite", "Seite3", "Seite4"}, "Seite5"},
  };
  for (const auto& c : cases) {
    TPrjInfo project(ProgInfo);
    for (const auto& name : c.Records) project.PageInfoList.Add(name);
    // Streaming the record count labels a failure with the case it came from.
    EXPECT_EQ(project.GetFreePageWName(), c.Free) << c.Records.size();
  }
}

// Template names start at Vorlage1 and skip past a taken record. Page records do not count, so
// Vorlage3 stays free after a page takes that name.
TEST_F(ProjectRecord, FreeTemplateNames) {
  EXPECT_EQ(Project.GetFreeTemplateWName(), "Vorlage1");
  Project.TemplateInfoList.Add("Vorlage2");
  EXPECT_EQ(Project.GetFreeTemplateWName(), "Vorlage3");
  Project.PageInfoList.Add("Vorlage3");  // pages are another name space
  EXPECT_EQ(Project.GetFreeTemplateWName(), "Vorlage3");
}

TEST_F(ProjectRecord, NewWindowsTakeTheNextFreeName) {
  // A window constructed against the project names itself with the first free name of its kind and
  // starts out modified.
  EXPECT_EQ(TWHTMLPage(Project).WName, "Startseite");
  EXPECT_EQ(TWHTMLTemplate(Project).WName, "Vorlage1");
  TWHTMLPage page(Project);
  EXPECT_EQ(page.WOType, wotPage);
  EXPECT_EQ(page.DefaultName, "Seite");
  EXPECT_TRUE(page.IsContainer);
  EXPECT_TRUE(page.Modified);
  EXPECT_EQ(page.WTitle, "Meine Homepage");
  EXPECT_EQ(page.WExpireSeconds, 86400u);
  EXPECT_EQ(page.WBGColor, 0x00FFFFFF);
  TWHTMLTemplate templ(Project);
  EXPECT_EQ(templ.DefaultName, "Vorlage");
  EXPECT_EQ(templ.WPassModeList, (std::vector<std::string>{"davor", "danach", "Voreinstellung", "ersetzen"}));
}

// Names match exactly: a lowercase spelling is free, and a page record does not block the same
// template name. ListText joins name and file as name=file.
TEST_F(ProjectRecord, RecordNamesAreCaseSensitive) {
  Project.PageInfoList.Add("Startseite", "Startseite.tpg");
  EXPECT_TRUE(Project.IsFreePageWName("startseite"));
  EXPECT_FALSE(Project.IsFreePageWName("Startseite"));
  EXPECT_TRUE(Project.IsFreeTemplateWName("Startseite"));
  EXPECT_EQ(Project.PageInfoList[0].ListText(), "Startseite=Startseite.tpg");
}

// Only open page windows are found, by exact name: a record without a window, a lowercase spelling
// and a template name all give nullptr.
TEST_F(ProjectRecord, GetPageObjectFindsOpenPagesOnly) {
  TWHTMLWindow& page = OpenPage("Startseite");
  OpenTemplate("Vorlage1");
  Project.PageInfoList.Add("Kontakt");  // a record without an open window
  EXPECT_EQ(Project.GetPageObject("Startseite"), &page);
  EXPECT_EQ(Project.GetPageObject("startseite"), nullptr);
  EXPECT_EQ(Project.GetPageObject("Kontakt"), nullptr);
  EXPECT_EQ(Project.GetPageObject("Vorlage1"), nullptr);
  EXPECT_NE(Project.GetTemplateObject("Vorlage1"), nullptr);
}

// With a null window, SetModified sets the project flag directly and looks at no window, so the
// still-modified page does not keep the project modified.
TEST_F(ProjectRecord, SetModifiedWithoutWindowSetsOnlyTheProject) {
  TWHTMLWindow& page = OpenPage("Startseite");
  ASSERT_TRUE(page.Modified);
  Project.Modified = true;
  Project.SetModified(nullptr, false);
  EXPECT_FALSE(Project.Modified);  // even while a window is modified
  EXPECT_TRUE(page.Modified);
}

// Setting a window's flag also marks the project; clearing the only modified window then clears
// the project as well.
TEST_F(ProjectRecord, ClearingTheOnlyModifiedWindowClearsTheProject) {
  TWHTMLWindow& page = OpenPage("Startseite");
  Project.SetModified(&page, true);
  EXPECT_TRUE(Project.Modified);
  Project.SetModified(&page, false);
  EXPECT_FALSE(page.Modified);
  EXPECT_FALSE(Project.Modified);
}

// The second page is modified from construction, so clearing the first page's flag leaves the
// project modified.
TEST_F(ProjectRecord, SavingOnePageLeavesTheProjectModifiedWhileAnotherIsModified) {
  TWHTMLWindow& first = OpenPage("Startseite");
  OpenPage("Seite2");  // still modified
  Project.SetModified(&first, true);
  Project.SetModified(&first, false);
  EXPECT_FALSE(first.Modified);
  EXPECT_TRUE(Project.Modified);
}

// Templates count too: the template, modified since construction, keeps the project modified when
// the page is cleared.
TEST_F(ProjectRecord, AModifiedTemplateKeepsTheProjectModified) {
  TWHTMLWindow& page = OpenPage("Startseite");
  OpenTemplate("Vorlage1");
  Project.Modified = true;
  Project.SetModified(&page, false);
  EXPECT_TRUE(Project.Modified);
}

TEST_F(ProjectRecord, WindowFlagChangesEvenWhenTheProjectAlreadyAgrees) {
  TWHTMLWindow& page = OpenPage("Startseite");
  TWHTMLWindow& other = OpenPage("Seite2");
  ASSERT_TRUE(other.Modified);
  // Clears only the project flag; both pages keep theirs.
  Project.SetModified(nullptr, false);
  // The project already says "not modified": only the window's flag changes, and no other
  // window is looked at, so the modified Seite2 does not set the project again.
  Project.SetModified(&page, false);
  EXPECT_FALSE(page.Modified);
  EXPECT_FALSE(Project.Modified);
}

// Clear2 drops the windows and records and resets the file location, page counter and update time.
// It keeps Modified, the file format, both Javascript options and ProgVersion.
TEST_F(ProjectRecord, Clear2EmptiesTheProjectButKeepsFormatOptions) {
  Project.ActPageObject = &OpenPage("Startseite");
  OpenTemplate("Vorlage1");
  Project.FileDir = "C:\\Projekte";
  Project.FileName = "Test.tpr";
  Project.LastPageID = 7;
  Project.LastWebsiteUpdate = 45000.5;
  Project.Modified = true;
  Project.FileFormat = jffJavascript;
  Project.JavascriptAsAssociativeArray = false;
  Project.JavascriptAsObject = false;
  Project.ProgVersion = "0.9.3";

  Project.Clear2();

  EXPECT_EQ(Project.ActPageObject, nullptr);
  EXPECT_EQ(Project.PageList.Count(), 0);
  EXPECT_EQ(Project.TemplateList.Count(), 0);
  EXPECT_EQ(Project.PageInfoList.Count(), 0);
  EXPECT_EQ(Project.TemplateInfoList.Count(), 0);
  EXPECT_EQ(Project.FileDir, "");
  EXPECT_EQ(Project.FileName, "");
  EXPECT_EQ(Project.LastPageID, 0);
  EXPECT_EQ(Project.LastWebsiteUpdate, 0);
  EXPECT_TRUE(Project.Modified);
  EXPECT_EQ(Project.FileFormat, jffJavascript);
  EXPECT_FALSE(Project.JavascriptAsAssociativeArray);
  EXPECT_FALSE(Project.JavascriptAsObject);
  EXPECT_EQ(Project.ProgVersion, "0.9.3");
  // With the records gone, the free-name lookup starts over at Startseite.
  EXPECT_EQ(Project.GetFreePageWName(), "Startseite");
}

// Remove reports whether a record with that name existed; the later record moves up, so B is then
// found at index 0.
TEST_F(ProjectRecord, RecordListRemovesByName) {
  Project.PageInfoList.Add("A");
  Project.PageInfoList.Add("B");
  EXPECT_TRUE(Project.PageInfoList.Remove("A"));
  EXPECT_FALSE(Project.PageInfoList.Remove("A"));
  EXPECT_EQ(Project.PageInfoList.IndexOfName("B"), 0);
}
