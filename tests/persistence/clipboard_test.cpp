// Copying components to the clipboard and pasting them: the text, offsets, names, text areas,
// pasting into templates, and clipboard texts that cannot be pasted.
#include <gtest/gtest.h>

#include "component_fields.h"
#include "core/persistence/clipboard.h"
#include "window_file_fixture.h"

using namespace zindora;
using namespace zindora::test;

namespace {

// Each test starts with one page named "Start" that is also the project's active page object.
class Clipboard : public WindowFileTest {
protected:
  void SetUp() override {
    WindowFileTest::SetUp();
    Page = &NewPage("Start");
    Project.ActPageObject = Page;
  }

  TWHTMLWindow* Page = nullptr;
};

// The copy is JSON with CRLF line ends: the origin keys fromProject and fromPage come first, then
// name, type, top before left, size, and the background colour as hex text. The image keys follow,
// with the slash in the file name written as \/. The name Bild1 is the default, since none was
// set.
TEST_F(Clipboard, CopyPutsOneObjectWithItsOriginFirst) {
  auto& image = Place<TWImage>(*Page, nullptr, 20, 10, 100, 80);
  image.WFileName = "a/b.png";
  ASSERT_TRUE(CopyComponent(image, Buffer));
  ASSERT_TRUE(Ui.Clipboard);
  EXPECT_EQ(*Ui.Clipboard,
            "{\r\n"
            "  \"fromProject\": \"Projekt.tpr\",\r\n"
            "  \"fromPage\": \"Start\",\r\n"
            "  \"name\": \"Bild1\",\r\n"
            "  \"type\": \"image\",\r\n"
            "  \"top\": 10,\r\n"
            "  \"left\": 20,\r\n"
            "  \"width\": 100,\r\n"
            "  \"height\": 80,\r\n"
            "  \"backgroundColor\": \"FFFBF0\",\r\n"
            "  \"fileName\": \"a\\/b.png\",\r\n"
            "  \"stretch\": true,\r\n"
            "  \"autoSize\": false,\r\n"
            "  \"proportional\": false,\r\n"
            "  \"imageWidth\": 0,\r\n"
            "  \"imageHeight\": 0\r\n"
            "}");
}

// Each paste into the copy's own page raises PasteCount and moves the copy by 5 pixels per count.
// The first paste has count 1, giving 35/45; the second has count 2, giving 40/50. Textfeld1 is
// taken, so the copies get Textfeld2 and Textfeld3.
TEST_F(Clipboard, PastesMoveFiveMorePixelsEachAndTakeFreeNames) {
  auto& label = Place<TWLabel>(*Page, nullptr, 30, 40);
  label.WText = "Hallo";
  // Set nonzero so that CopyComponent's reset to 0 is visible.
  Page->PasteCount = 3;
  ASSERT_TRUE(CopyComponent(label, Buffer));
  EXPECT_EQ(Page->PasteCount, 0);

  ASSERT_TRUE(PasteFromClipboard(*Page, Buffer));
  ASSERT_TRUE(PasteFromClipboard(*Page, Buffer));
  ASSERT_EQ(Page->PageComponents.size(), 3u);
  const auto& first = dynamic_cast<const TWLabel&>(*Page->PageComponents[1]);
  const auto& second = dynamic_cast<const TWLabel&>(*Page->PageComponents[2]);
  EXPECT_EQ(first.WName, "Textfeld2");
  EXPECT_EQ(first.WLeft, 35);
  EXPECT_EQ(first.WTop, 45);
  EXPECT_EQ(second.WName, "Textfeld3");
  EXPECT_EQ(second.WLeft, 40);
  EXPECT_EQ(second.WTop, 50);
  EXPECT_EQ(first.WText, "Hallo");
  EXPECT_EQ(Page->PasteCount, 2);

  // Into another page the copy keeps its name, and lies where it was for the first paste.
  TWHTMLWindow& other = NewPage("Zweite");
  // On another page no offset is added, and Textfeld1 is free there, so the name is kept.
  ASSERT_TRUE(PasteFromClipboard(other, Buffer));
  const auto& pasted = dynamic_cast<const TWLabel&>(*other.PageComponents.at(0));
  EXPECT_EQ(pasted.WName, "Textfeld1");
  EXPECT_EQ(pasted.WLeft, 30);
  EXPECT_EQ(pasted.WTop, 40);
}

// The rich text is kept in Buffer.Content, not in the clipboard JSON.
TEST_F(Clipboard, PastedTextAreaTakesTheCopiedText) {
  auto& area = Place<TWText>(*Page);
  area.RTFText = "{\\rtf1 kopiert}";
  ASSERT_TRUE(CopyComponent(area, Buffer));
  EXPECT_EQ(Buffer.Content, "{\\rtf1 kopiert}");
  EXPECT_EQ(Ui.Clipboard->find("kopiert"), std::string::npos);
  // Changing the source after the copy shows the paste takes its text from the buffer, not from
  // the live object.
  area.RTFText = "geändert";
  ASSERT_TRUE(PasteFromClipboard(*Page, Buffer));
  EXPECT_EQ(dynamic_cast<TWText&>(*Page->PageComponents.at(1)).RTFText, "{\\rtf1 kopiert}");
}

// T is used by S, and S by P. Pasting into T also adds a copy to each open dependant, named with
// the template prefixes (T_X in S, T_S_X in P) and marked as from T. The page Q copied from stays
// unchanged.
TEST_F(Clipboard, PastingIntoATemplateAlsoPastesIntoItsOpenDependants) {
  TWHTMLTemplate& t = NewTemplate("T");
  TWHTMLTemplate& s = NewTemplate("S", "T");
  TWHTMLWindow& p = NewPage("P", "S");
  TWHTMLWindow& q = NewPage("Q");
  Place<TWLabel>(q).SetName("X");
  Place<TWLabel>(s).SetName("Y");
  ASSERT_TRUE(CopyComponent(*q.PageComponents[0], Buffer));

  Project.ActPageObject = &t;
  ASSERT_TRUE(PasteFromClipboard(t, Buffer));
  EXPECT_EQ(t.PageComponents.at(0)->WName, "X");
  // In S the template copy is placed before S's own component Y.
  ASSERT_EQ(s.PageComponents.size(), 2u);
  EXPECT_EQ(s.PageComponents[0]->WName, "T_X");
  EXPECT_EQ(s.PageComponents[1]->WName, "Y");
  ASSERT_EQ(p.PageComponents.size(), 1u);
  const auto& copy = dynamic_cast<const TWLabel&>(*p.PageComponents[0]);
  EXPECT_EQ(copy.WName, "T_S_X");
  EXPECT_TRUE(copy.IsFromTemplate);
  EXPECT_EQ(copy.FromTemplateName, "T");
  // The dependant's copy has the same left as the paste into T, offset included.
  EXPECT_EQ(copy.WLeft, dynamic_cast<const TWLabel&>(*t.PageComponents[0]).WLeft);
  EXPECT_EQ(q.PageComponents.size(), 1u);
}

// A form comes with its controls; each takes its name when it is free, else a free one.
TEST_F(Clipboard, FormIsPastedWithItsControlsIntoTheCurrentContainer) {
  // The copied form holds an edit named "Name" and a list box with one item. On the target page,
  // "Name" is already taken, so the edit gets a default name.
  auto& form = Place<TWForm>(*Page);
  Place<TWEdit>(*Page, &form).SetName("Name");
  auto& list = Place<TWListBox>(*Page, &form);
  list.AddItem();
  ASSERT_TRUE(CopyComponent(form, Buffer));

  TWHTMLWindow& other = NewPage("Zweite");
  auto& target = Place<TWForm>(other);
  target.SetName("Ziel");
  Place<TWEdit>(other).SetName("Name");
  // The selected form Ziel becomes the container of the pasted form.
  other.ActPageComponent = &target;
  ASSERT_TRUE(PasteFromClipboard(other, Buffer));
  std::vector<std::string> names;
  // Each component as "name<parent", with "-" for no parent, in PageComponents order, so order and
  // nesting are checked together.
  for (const auto& c : other.PageComponents) names.push_back(c->WName + "<" + (c->Parent ? c->Parent->WName : "-"));
  EXPECT_EQ(names, (std::vector<std::string>{"Ziel<Zweite", "Name<Zweite", "Formular1<Ziel", "Eingabefeld2<Formular1",
                                             "Auswahlliste1<Formular1", "Eintrag1<Auswahlliste1"}));
  // Only the pasted form itself is included in Ziel; its controls stay in the pasted form.
  ASSERT_EQ(target.IncludedComponents.size(), 1u);
  auto& pastedList = dynamic_cast<TWListBox&>(*other.GetPageComponent("Auswahlliste1"));
  ASSERT_EQ(pastedList.WItems.size(), 1u);
  EXPECT_EQ(pastedList.WItems[0]->WName, "Eintrag1");
}

TEST_F(Clipboard, PastingIntoAFormOfATemplateReachesTheFormCopiesOfItsDependants) {
  TWHTMLTemplate& t = NewTemplate("T");
  TWHTMLWindow& p = NewPage("P", "T");
  auto& form = Place<TWForm>(t);
  ASSERT_TRUE(Files.SaveWindowFile(t));
  // T is saved first, so that composing P through Files can read it; this gives P the copy
  // T_Formular1.
  ComposeFromTemplateChain(p, &Files, false);
  ASSERT_NE(p.GetPageComponent("T_Formular1"), nullptr);
  // A minimal text without fromPage. It is pasted with no offset, so top stays 3, and the missing
  // keys take their defaults.
  Ui.Clipboard = "{\"name\": \"Knopf\", \"type\": \"button\", \"top\": 3}";
  t.ActPageComponent = &form;
  ASSERT_TRUE(PasteFromClipboard(t, Buffer));
  TWObject* copy = p.GetPageComponent("T_Knopf");
  ASSERT_NE(copy, nullptr);
  // In the dependant, the copy lands inside the form's copy, not at the page level.
  EXPECT_EQ(copy->Parent, p.GetPageComponent("T_Formular1"));
  EXPECT_TRUE(copy->IsFromTemplate);
  EXPECT_EQ(dynamic_cast<TWButton&>(*copy).WTop, 3);
}

// Each text is refused with exactly one message and leaves no component or menu structure behind.
// The cases are: empty text, text that is not JSON, keys without braces, no type, an unknown type,
// the type lineChart, a name with path characters, a name with a double underscore, a child name
// with a space, a top beyond the int range, and a list item name with a hyphen.
TEST_F(Clipboard, TextsThatAreNoComponentArePastedAsNothing) {
  const std::string cases[] = {
      "",
      "kein JSON",
      "\"name\": \"Textfeld1\", \"type\": \"label\"",
      "{\"name\": \"Textfeld1\"}",
      "{\"name\": \"Textfeld1\", \"type\": \"hologram\"}",
      "{\"name\": \"Textfeld1\", \"type\": \"lineChart\"}",
      "{\"name\": \"..\\/x\", \"type\": \"label\"}",
      "{\"name\": \"T__X\", \"type\": \"label\"}",
      "{\"name\": \"A\", \"type\": \"form\", \"components\": [ {\"name\": \"a b\", \"type\": \"label\"} ]}",
      "{\"name\": \"A\", \"type\": \"label\", \"top\": 99999999999}",
      "{\"name\": \"L\", \"type\": \"listBox\", \"items\": [ {\"name\": \"x-y\"} ]}",
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    Ui.Clipboard = text;
    // Cleared for each case, so every case must add its one message itself.
    Ui.Messages.clear();
    EXPECT_FALSE(PasteFromClipboard(*Page, Buffer));
    EXPECT_EQ(Ui.Messages, std::vector<std::string>{"Fehler beim Einlesen der Daten aus der Zwischenablage!"});
    EXPECT_TRUE(Page->PageComponents.empty());
    EXPECT_TRUE(Page->WMenuStructureList.empty());
  }
  // With no clipboard content at all, pasting also fails.
  Ui.Clipboard.reset();
  EXPECT_FALSE(PasteFromClipboard(*Page, Buffer));
}

// Coming from the same page, the count 1000 becomes 1001, so the offset is 5 × 1001 = 5005. Left
// moves from -2147483648 by 5005, while top, already at the int maximum, stays put. The
// template-style name T_S_X is replaced by the free default Textfeld1.
TEST_F(Clipboard, CopyNamesAndHugePositionsArePastedSafely) {
  Page->PasteCount = 1000;
  Ui.Clipboard = "{\"fromPage\": \"Start\", \"fromProject\": \"Projekt.tpr\", \"name\": \"T_S_X\", "
                 "\"type\": \"label\", \"top\": 2147483647, \"left\": -2147483648}";
  ASSERT_TRUE(PasteFromClipboard(*Page, Buffer));
  const auto& label = dynamic_cast<const TWLabel&>(*Page->PageComponents.at(0));
  EXPECT_EQ(label.WName, "Textfeld1");
  EXPECT_EQ(label.WTop, 2147483647);
  EXPECT_EQ(label.WLeft, -2147483648LL + 5005);
}

}  // namespace
