// Windows composed from the files of their template chain: the copies and their names, the
// inherited head texts, the messages for templates that cannot be read, and template changes.
#include <gtest/gtest.h>
#include <tuple>

#include "component_fields.h"
#include "window_file_fixture.h"

using namespace zindora;
using namespace zindora::test;

namespace {

std::vector<std::string> Names(const TWHTMLWindow& w) {
  std::vector<std::string> names;
  for (const auto& c : w.PageComponents) names.push_back(c->WName);
  return names;
}

// The template T (label X, menu structure M, text area A), the template S using T (label Y and a
// vertical menu showing T's structure through its copy T_M), the page P using S (label Z); all
// saved and closed.
class TemplateFiles : public WindowFileTest {
protected:
  void SetUp() override {
    WindowFileTest::SetUp();
    TWHTMLPage& p = NewPage("P", "S");
    TWHTMLTemplate& t = NewTemplate("T");
    t.WTitle = "Firma";
    t.WTitlePassMode = TTextPropertyPassMode::before_text;
    t.WKeywords = {"t"};
    Place<TWLabel>(t).SetName("X");
    auto& m = static_cast<TWMenuStructure&>(t.AddComponent(std::make_unique<TWMenuStructure>(t, 1, 2)));
    m.SetName("M");
    m.WPages = {{"Start", 0, Project.PageInfoList.Find("P")}};
    auto& area = Place<TWText2>(t);
    area.SetName("A");
    area.RTFText = "Text aus T";
    ASSERT_TRUE(Files.SaveWindowFile(t));

    TWHTMLTemplate& s = NewTemplate("S", "T");
    ComposeFromTemplateChain(s, &Files, false);
    s.WTitle = "-";
    s.WTitlePassMode = TTextPropertyPassMode::after_text;
    s.WKeywords = {"s"};
    Place<TWLabel>(s).SetName("Y");
    auto& menu = Place<TWVerticalMenu>(s);
    menu.SetName("V");
    menu.SetMenuStructure(dynamic_cast<TWMenuStructure*>(s.GetPageComponent("T_M")));
    ASSERT_TRUE(Files.SaveWindowFile(s));
    // The file names the copy of T's structure that the menu shows in S.
    ASSERT_NE(FileText("S.ttp").find("\"menuStructure\": \"T_M\""), std::string::npos);

    p.WTitle = "Kontakt";
    Place<TWLabel>(p).SetName("Z");
    ASSERT_TRUE(Files.SaveWindowFile(p));
    Close(p);
    Close(s);
    Close(t);
  }
};

TEST_F(TemplateFiles, PageIsComposedFromTheChainOfTemplateFiles) {
  TWHTMLWindow* p = OpenPage("P");
  ASSERT_NE(p, nullptr) << ::testing::PrintToString(Ui.Messages);
  EXPECT_TRUE(Ui.Messages.empty()) << ::testing::PrintToString(Ui.Messages);
  EXPECT_EQ(Names(*p), (std::vector<std::string>{"T_S_X", "T_S_M", "T_S_A", "S_Y", "S_V", "Z"}));
  for (const auto& c : p->PageComponents) {
    SCOPED_TRACE(c->WName);
    EXPECT_EQ(c->IsFromTemplate, c->WName != "Z");
    EXPECT_EQ(c->Parent, p);
    EXPECT_EQ(dynamic_cast<TWPageObject&>(*c).FromTemplateName, c->WName == "Z" ? "" : c->WName[0] == 'S' ? "S" : "T");
  }
  EXPECT_EQ(p->IncludedComponents.size(), 6u);
  // Inherited head texts, folded from the root template down.
  EXPECT_EQ(p->WTitlePrevRealText, "Firma-");
  EXPECT_EQ(p->WTitlePrevPassMode, TTextPropertyPassMode::after_text);
  EXPECT_EQ(p->WKeywordsPrevRealList, (std::vector<std::string>{"t", "s"}));
  // The menu of S shows the copy of T's structure, as it did in S.
  auto& menu = dynamic_cast<TWVerticalMenu&>(*p->GetPageComponent("S_V"));
  EXPECT_EQ(menu.WMenuStructureTempName, "T_S_M");
  ASSERT_NE(menu.WMenuStructure, nullptr);
  EXPECT_EQ(menu.WMenuStructure->WName, "T_S_M");
  // The structure copy is registered on the page under its own name.
  ASSERT_EQ(p->WMenuStructureList.size(), 1u);
  EXPECT_EQ(p->WMenuStructureList[0].first, "T_S_M");
  // A text area copy takes its text from its template's side file while the template is closed.
  EXPECT_EQ(dynamic_cast<TWText2&>(*p->GetPageComponent("T_S_A")).RTFText, "Text aus T");
}

TEST_F(TemplateFiles, CopiesAreNeverSavedAndComeBackTheSame) {
  TWHTMLWindow* p = OpenPage("P");
  ASSERT_NE(p, nullptr);
  const std::vector<std::string> before = Names(*p);
  ASSERT_TRUE(Files.SaveWindowFile(*p));
  EXPECT_EQ(FileText("P.tpg").find("T_S_X"), std::string::npos);
  EXPECT_EQ(FileText("P.tpg").find("\"Y\""), std::string::npos);
  Close(*p);
  p = OpenPage("P");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(Names(*p), before);
}

TEST_F(TemplateFiles, OpenTemplateGivesItsTextAreaTextToTheCopies) {
  TWHTMLWindow* t = OpenTemplate("T");
  ASSERT_NE(t, nullptr);
  dynamic_cast<TWText2&>(*t->GetPageComponent("A")).RTFText = "ungespeichert";
  TWHTMLWindow* p = OpenPage("P");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(dynamic_cast<TWText2&>(*p->GetPageComponent("T_S_A")).RTFText, "ungespeichert");
}

TEST_F(TemplateFiles, MissingTemplateIsReportedAndTheOwnComponentsStay) {
  Project.TemplateInfoList.Remove("S");
  TWHTMLWindow* p = OpenPage("P");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(Ui.Messages, std::vector<std::string>{"Vorlage S konnte für Seite P nicht geladen werden!"});
  EXPECT_EQ(Names(*p), std::vector<std::string>{"Z"});
  // Saved again, the page keeps its template and its own components.
  ASSERT_TRUE(Files.SaveWindowFile(*p));
  Close(*p);
  Project.TemplateInfoList.Add("S", "S.ttp").TemplateName = "T";
  p = OpenPage("P");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->WTemplateName, "S");
  EXPECT_EQ(Names(*p), (std::vector<std::string>{"T_S_X", "T_S_M", "T_S_A", "S_Y", "S_V", "Z"}));
}

TEST_F(TemplateFiles, UnreadableTemplateFilesAreReportedTogether) {
  Dir.Put("T.ttp", "{ \"name\": \"T\", ");
  TWHTMLWindow* p = OpenPage("P");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(Ui.Messages, std::vector<std::string>{"Vorlage T.ttp konnte für Seite P nicht geladen werden!"});
  EXPECT_EQ(Names(*p), (std::vector<std::string>{"S_Y", "S_V", "Z"}));

  Close(*p);
  Ui.Messages.clear();
  Dir.Put("S.ttp", "kaputt");
  p = OpenPage("P");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(Ui.Messages,
            std::vector<std::string>{"Folgende Vorlagen konnten für Seite P nicht geladen werden:\r\nT.ttp\r\nS.ttp"});
  EXPECT_EQ(Names(*p), std::vector<std::string>{"Z"});
}

TEST_F(TemplateFiles, TemplateFileWithANameThatIsNoObjectNameIsNotTaken) {
  std::string text = FileText("T.ttp");
  const std::string from = "\"name\": \"X\"";
  text.replace(text.find(from), from.size(), "\"name\": \"X\\/..\"");
  Dir.Put("T.ttp", text);
  TWHTMLWindow* p = OpenPage("P");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(Ui.Messages, std::vector<std::string>{"Vorlage T.ttp konnte für Seite P nicht geladen werden!"});
  EXPECT_EQ(Names(*p), (std::vector<std::string>{"S_Y", "S_V", "Z"}));
}

TEST_F(TemplateFiles, ChangingTheTemplateRebuildsTheCopiesHereAndInOpenDependants) {
  TWHTMLWindow* s = OpenTemplate("S");
  TWHTMLWindow* p = OpenPage("P");
  ASSERT_NE(s, nullptr);
  ASSERT_NE(p, nullptr);
  TWHTMLTemplate& u = NewTemplate("U");
  Place<TWImage>(u).SetName("B");
  ASSERT_TRUE(Files.SaveWindowFile(u));
  Project.ActPageObject = s;

  s->ChangeTemplate("U");
  EXPECT_EQ(Names(*s), (std::vector<std::string>{"U_B", "Y", "V"}));
  EXPECT_EQ(Names(*p), (std::vector<std::string>{"U_S_B", "S_Y", "S_V", "Z"}));
  EXPECT_EQ(Project.TemplateInfoList.Find("S")->TemplateName, "U");

  s->ChangeTemplate("");
  EXPECT_EQ(Names(*s), (std::vector<std::string>{"Y", "V"}));
  EXPECT_EQ(Names(*p), (std::vector<std::string>{"S_Y", "S_V", "Z"}));
}

TEST_F(TemplateFiles, TemplateTakenAgainRebindsMenusToTheNewCopies) {
  TWHTMLWindow* s = OpenTemplate("S");
  TWHTMLWindow* p = OpenPage("P");
  ASSERT_NE(s, nullptr);
  ASSERT_NE(p, nullptr);
  Project.ActPageObject = s;
  s->ChangeTemplate("");
  s->ChangeTemplate("T");

  // The menu of S names T's structure; the structure's new copies stand in their windows' lists.
  for (auto [window, menuName, structureName] : {std::tuple{s, "V", "T_M"}, std::tuple{p, "S_V", "T_S_M"}}) {
    SCOPED_TRACE(window->WName);
    ASSERT_EQ(window->WMenuStructureList.size(), 1u);
    EXPECT_EQ(window->WMenuStructureList[0].first, structureName);
    auto& menu = dynamic_cast<TWVerticalMenu&>(*window->GetPageComponent(menuName));
    ASSERT_NE(menu.WMenuStructure, nullptr);
    EXPECT_EQ(menu.WMenuStructure, window->WMenuStructureList[0].second);
  }
}

// Hand-edited records and files that make a template its own ancestor.
TEST_F(TemplateFiles, TemplateThatComesBackToItselfTakesNoTemplate) {
  Project.TemplateInfoList.Find("T")->TemplateName = "S";
  std::string text = FileText("T.ttp");
  const std::string from = "\"templateName\": \"\"";
  text.replace(text.find(from), from.size(), "\"templateName\": \"S\"");
  Dir.Put("T.ttp", text);
  TWHTMLWindow* t = OpenTemplate("T");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->WTemplateName, "");
  EXPECT_EQ(Names(*t), (std::vector<std::string>{"X", "M", "A"}));
  TWHTMLWindow* p = OpenPage("P");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(Names(*p), (std::vector<std::string>{"T_S_X", "T_S_M", "T_S_A", "S_Y", "S_V", "Z"}));
}

TEST_F(TemplateFiles, CyclesOfTemplateNamesInRecordsEndTheChain) {
  Project.TemplateInfoList.Find("T")->TemplateName = "S";
  TWHTMLWindow* p = OpenPage("P");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(Names(*p), (std::vector<std::string>{"T_S_X", "T_S_M", "T_S_A", "S_Y", "S_V", "Z"}));
  Project.TemplateInfoList.Find("S")->TemplateName = "S";
  Close(*p);
  p = OpenPage("P");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(Names(*p), (std::vector<std::string>{"S_Y", "S_V", "Z"}));
}

TEST_F(TemplateFiles, ModifiedOpenTemplateIsOfferedForSavingFirst) {
  TWHTMLWindow* t = OpenTemplate("T");
  ASSERT_NE(t, nullptr);
  Place<TWLabel>(*t).SetName("Neu");
  Project.SetModified(t, true);
  Ui.Answer = TMsgAnswer::Yes;
  TWHTMLWindow* p = OpenPage("P");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(Ui.Questions, std::vector<std::string>{"Änderungen für Vorlage \"T\" in \"T.ttp\" speichern?"});
  EXPECT_NE(p->GetPageComponent("T_S_Neu"), nullptr);
  EXPECT_FALSE(t->Modified);
}

}  // namespace
