// Text typed into a text area on a template reaches the copies on the open pages and templates
// that use it, as one edit that undo and redo take back and bring again everywhere.
#include <fstream>
#include <iterator>
#include <string>

#include "core/edits/component_edits.h"
#include "core/generation/site_build.h"
#include "edits/edits_fixture.h"

namespace zindora::test {
namespace {

class RichTextEditTest : public EditsTest, public ::testing::WithParamInterface<TWebObjectType> {
public:
  const std::string& RichText(const std::string& window, const std::string& name) {
    static const std::string none = "(no text area)";
    auto* area = dynamic_cast<TWPageObject*>(Window(window).GetPageComponent(name));
    const std::string* text = area ? RichTextOf(*area) : nullptr;
    return text ? *text : none;
  }
  // A new text area of the kind under test on the window, as the palette makes one; null when
  // it could not be made.
  TWObject* CreateArea(TWHTMLWindow& window) {
    auto create = std::make_unique<TCreateEdit>(window, GetParam(), nullptr, TComponentRect{20, 300, 200, 100});
    TCreateEdit& created = *create;
    return Session->Apply(std::move(create)) ? created.Created() : nullptr;
  }
};

TEST_P(RichTextEditTest, TemplateAreaTextReachesItsCopiesAndUndoTakesItBackEverywhere) {
  TWHTMLWindow& basis = Activate("Basis");
  TWObject* created = CreateArea(basis);
  ASSERT_NE(created, nullptr);
  TWObject& area = *created;
  ASSERT_EQ(area.WName, "Textbereich1");
  // The copies on the template below Basis and on the pages of both templates.
  const std::vector<std::pair<std::string, std::string>> copies = {{"Unterseite", "Basis_Textbereich1"},
                                                                   {"index", "Basis_Textbereich1"},
                                                                   {"Chronik", "Basis_Unterseite_Textbereich1"},
                                                                   {"Kontakt", "Basis_Unterseite_Textbereich1"}};
  for (const auto& [window, copy] : copies) ASSERT_EQ(RichText(window, copy), "") << window;

  const std::string content = GetParam() == wotText ? "{\\rtf1\\ansi\\pard Vereinsnachrichten\\par}"
                                                    : "ZindoraRichText 1\r\nparagraph\r\ntext \"Vereinsnachrichten\"\r\n";
  const auto before = Files();
  ASSERT_TRUE(Session->CommitRichText(area, content));
  EXPECT_EQ(Histories().Of(basis).NextUndo()->Name(), "Text bearbeiten");
  EXPECT_EQ(RichText("Basis", "Textbereich1"), content);
  for (const auto& [window, copy] : copies) EXPECT_EQ(RichText(window, copy), content) << window;
  // Only the template is changed: its dependants receive the copy, they are not edited.
  EXPECT_TRUE(basis.Modified);
  EXPECT_FALSE(Window("Chronik").Modified);
  const auto after = Files();

  ASSERT_TRUE(Session->Undo());
  EXPECT_EQ(RichText("Basis", "Textbereich1"), "");
  for (const auto& [window, copy] : copies) EXPECT_EQ(RichText(window, copy), "") << window;
  EXPECT_EQ(Differences(Files(), before), "");
  ASSERT_TRUE(Session->Redo());
  for (const auto& [window, copy] : copies) EXPECT_EQ(RichText(window, copy), content) << window;
  EXPECT_EQ(Differences(Files(), after), "");

  // The same text again is no edit; a copy cannot be edited on its own.
  EXPECT_FALSE(Session->CommitRichText(area, content));
  EXPECT_FALSE(Session->CommitRichText(Component("Chronik", "Basis_Unterseite_Textbereich1"), "{\\rtf1 x}"));
  EXPECT_EQ(RichText("Chronik", "Basis_Unterseite_Textbereich1"), content);
}

// A build keeps what it made of a text area's rich text; a build after an edit of the text, its
// undo, or a new name or font must still show the area as it is then.
TEST_P(RichTextEditTest, EveryBuildShowsTheAreaAsItIsThen) {
  TWObject* created = CreateArea(Activate("index"));
  ASSERT_NE(created, nullptr);
  TWObject& area = *created;
  const auto content = [](const std::string& words) {
    return GetParam() == wotText ? "{\\rtf1\\ansi\\pard " + words + "\\par}"
                                 : "ZindoraRichText 1\r\nparagraph\r\ntext \"" + words + "\"\r\n";
  };
  const auto built = [this] {
    EXPECT_TRUE(GenerateWebsite(Prj()));
    std::ifstream in(Dir / "Verein" / "website" / "index.htm", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const auto property = [&](TObjectInspectorItem item, const std::string& value) {
    return Session->Apply(std::make_unique<TPropertyEdit>(area, item, value, "Wert"));
  };

  ASSERT_TRUE(Session->CommitRichText(area, content("Erste Fassung")));
  EXPECT_NE(built().find("Erste Fassung"), std::string::npos);
  ASSERT_TRUE(Session->CommitRichText(area, content("Zweite Fassung")));
  std::string page = built();
  EXPECT_NE(page.find("Zweite Fassung"), std::string::npos);
  EXPECT_EQ(page.find("Erste Fassung"), std::string::npos);
  ASSERT_TRUE(Session->Undo());
  page = built();
  EXPECT_NE(page.find("Erste Fassung"), std::string::npos);
  EXPECT_EQ(page.find("Zweite Fassung"), std::string::npos);

  ASSERT_TRUE(property(oiiName, "Neuigkeiten"));
  page = built();
  EXPECT_NE(page.find("<div id=\"Neuigkeiten\""), std::string::npos);
  EXPECT_EQ(page.find("<div id=\"Textbereich1\""), std::string::npos);
  if (GetParam() == wotText2) {
    // The new kind's default font is part of its text's HTML.
    const std::string bigger = std::to_string(static_cast<int>(dynamic_cast<TWText2&>(area).WFontSize) + 9);
    const std::string size = "font-size:" + bigger;
    ASSERT_EQ(page.find(size), std::string::npos);
    ASSERT_TRUE(property(oiiFontSize, bigger));
    EXPECT_NE(built().find(size), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(BothKinds, RichTextEditTest, ::testing::Values(wotText, wotText2),
                         [](const ::testing::TestParamInfo<TWebObjectType>& info) {
                           return std::string(info.param == wotText ? "OldKind" : "NewKind");
                         });

// Only an area of the same kind and of that template's name is a copy: a page's own area of the
// same name and a copy of another template's area keep their text.
TEST_F(EditsTest, RichTextReachesOnlyTheCopiesOfThatArea) {
  TWHTMLWindow& unterseite = Activate("Unterseite");
  auto create = std::make_unique<TCreateEdit>(unterseite, wotText, nullptr, TComponentRect{20, 300, 200, 100});
  TCreateEdit& created = *create;
  ASSERT_TRUE(Session->Apply(std::move(create)));
  // Chronik's own text area is named Geschichte; give Basis an area of the same name as
  // Unterseite's so that Chronik holds a copy of each.
  auto onBasis = std::make_unique<TCreateEdit>(Activate("Basis"), wotText, nullptr, TComponentRect{20, 420, 200, 50});
  ASSERT_TRUE(Session->Apply(std::move(onBasis)));
  auto& chronik = Window("Chronik");
  auto* fromUnterseite = dynamic_cast<TWPageObject*>(chronik.GetPageComponent("Unterseite_Textbereich1"));
  auto* fromBasis = dynamic_cast<TWPageObject*>(chronik.GetPageComponent("Basis_Unterseite_Textbereich1"));
  ASSERT_TRUE(fromUnterseite && fromBasis);
  const std::string own = *RichTextOf(static_cast<TWPageObject&>(Component("Chronik", "Geschichte")));

  ASSERT_TRUE(Session->CommitRichText(*created.Created(), "{\\rtf1 Unterseite}"));
  EXPECT_EQ(*RichTextOf(*fromUnterseite), "{\\rtf1 Unterseite}");
  EXPECT_EQ(*RichTextOf(*fromBasis), "");
  EXPECT_EQ(*RichTextOf(static_cast<TWPageObject&>(Component("Chronik", "Geschichte"))), own);
}

}  // namespace
}  // namespace zindora::test
