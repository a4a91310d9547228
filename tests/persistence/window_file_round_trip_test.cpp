// Every standard kind and the window's head read back from the window file as they were
// written, in every file form.
#include <gtest/gtest.h>

#include "component_fields.h"
#include "window_file_fixture.h"

using namespace zindora;
using namespace zindora::test;

namespace {

// Picks one way of writing the window file. Format chooses JSON or JavaScript. Named and Object
// are copied into JavascriptAsAssociativeArray and JavascriptAsObject. For the JSON case both are
// true.
struct TFormCase {
  const char* Name;
  TJSONFileFormat Format;
  bool Named;
  bool Object;
};

// JSON plus the four combinations of the two JavaScript switches. The round-trip test runs once
// for each entry, so every writer form is read back by the reader.
const TFormCase FormCases[] = {
    {"json", jffJSON, true, true},
    {"javascript named object", jffJavascript, true, true},
    {"javascript named string", jffJavascript, true, false},
    {"javascript appended object", jffJavascript, false, true},
    {"javascript appended string", jffJavascript, false, false},
};

// Adds a "Kontakt" record beside the page under test, so the menu structure built by FillPage can
// point to a second page record.
class WindowFileRoundTrip : public WindowFileTest {
protected:
  void SetUp() override {
    WindowFileTest::SetUp();
    // FillPage looks this record up with PageInfoList.Find. Without it, two of the menu entries
    // would hold a null record.
    Project.PageInfoList.Add("Kontakt");
  }

  // A value other than the default for every stored field, with texts that need escaping.
  void FillPage(TWHTMLWindow& page) {
    // Place takes x, y, w, h. Each component gets its own position and size, so a value swapped
    // between components or fields shows up in the snapshot.
    auto& label = Place<TWLabel>(page, nullptr, 20, 10, 133, 44);
    label.WBackgroundColor = 0x123456;
    // Holds quotes, a backslash, a slash, non-ASCII letters, markup and a CR LF pair, all of which
    // the writer has to escape or keep. The ${x} and backtick parts would change meaning inside an
    // unescaped JavaScript template literal.
    label.WText = "Grüße \"Welt\" / \\ ${x} `y` <b>\r\n";
    label.WFontList = {"Times New Roman", "serif"};
    label.WAutoSize = true;
    label.WHAlign = taCenter;
    label.WTextColor = 0xABCDEF;
    // A fractional size in pt checks that non-integer numbers survive the file.
    label.WFontSize = 10.5;
    label.WFontUnit = TSizeUnit::pt;
    // The chained assignment sets all four style flags to true.
    label.WBold = label.WCursive = label.WUnderline = label.WStrikeThrough = true;
    label.WMaskHTML = false;
    label.WVAlign = tlBottom;
    label.WWordWrap = true;
    label.WLinkURL = "http://example.org/a?b=c&d=e";
    // Four different border widths, so a mix-up between sides changes the read-back text.
    label.WBorderWidthLeft = 1;
    label.WBorderWidthRight = 2;
    label.WBorderWidthTop = 4;
    label.WBorderWidthBottom = 5;
    label.WBorderUnit = TSizeUnit::em;

    auto& text = Place<TWText>(page, nullptr, 1, 2, 300, 200);
    text.WBackgroundColor = 0xFFFFFF;
    text.ContentType = "RTF2";
    text.WLinkColor = 0x010203;
    text.WVLinkColor = 0x040506;
    text.WALinkColor = 0x070809;
    text.WFLinkColor = 0x0A0B0C;
    text.WHLinkColor = 0x0D0E0F;
    text.WLinkUnderline = false;
    // Kept in a side file under rtf, named after the window and the area, as the side-file tests
    // show. It is not kept in the window file.
    text.RTFText = "{\\rtf1\\ansi Hallo\\par}";

    auto& text2 = Place<TWText2>(page, nullptr, 3, 4, 310, 210);
    text2.WText = "Vorgabe";
    text2.WFontList = {"Verdana"};
    text2.WFontSize = 14;
    text2.WLinkColor = 0x112233;
    text2.WVLinkColor = 0x445566;
    text2.WHLinkColor = 0x778899;
    text2.WFLinkColor = 0xAABBCC;
    text2.WALinkColor = 0xDDEEFF;
    text2.WLinkUnderline = true;
    // The explicit length of 16 takes every byte of the literal. That is 6 for "binary", the
    // embedded zero, 5 for "bytes", CR LF, 0xFF, and the literal's closing zero. The const char*
    // constructor would stop at the first zero.
    text2.RTFText = std::string("binary\0bytes\r\n\xFF", 16);

    auto& image = Place<TWImage>(page, nullptr, 5, 6, 70, 80);
    // Image paths are kept with backslashes, like the window file names in these tests.
    image.WFileName = "bilder\\logo.png";
    image.WStretch = false;
    image.WAutoSize = true;
    image.WProportional = true;
    image.WImageWidth = 640;
    image.WImageHeight = 480;

    auto& table = Place<TWTable>(page, nullptr, 7, 8, 400, 90);
    table.WAutoSize = true;
    table.WHAlign = taRightJustify;
    table.WFontList = {"Courier"};
    table.WFontUnit = TSizeUnit::pt;
    table.WTextColor = 0x445566;
    table.WVAlign = tlCenter;
    table.WWordWrap = true;
    table.WCaption = "Preise";
    table.WCaptionAlign = tlBottom;
    table.WRowCount = 2;
    table.WColCount = 3;
    table.FitContent();
    // Two rows of three cells, matching the row and column counts above. The cells include empty
    // ones, a tab, non-ASCII text and quotes.
    table.WContent = {{"a", "b\tc", ""}, {"", "ä", "\"q\""}};
    table.WCellPadding = 2;
    table.WCellSpacing = 3;
    table.WBorder = 0;
    table.WBorderRules = TBorderRules::hsides;
    table.WGridLineRules = TGridLineRules::cols;

    auto& chart = Place<TWBarChart>(page, nullptr, 9, 10, 500, 300);
    chart.WVerticalBars = false;
    chart.WAxisVisible = false;
    chart.WHeaderText = "Kopf";
    chart.WFooterText = "Fuß";
    chart.WAxisLabels = false;
    chart.WStepWidth = 2.5;
    chart.WStepLineColor = 0x00FF00;
    chart.WStepLabels = false;
    chart.WStepLabelUnitText = "€";
    chart.WValueToBar = false;
    chart.WValueToBarVertical = true;
    chart.WBarDistance = 4;
    chart.WBarWidth = 0;
    chart.WDrawAreaMargin = 12;
    chart.WValueType = cvtTime;
    // The count of 2 matches the two entries in each of the text, number and colour lists.
    chart.WValueCount = 2;
    chart.WTextValues = {"Mo", "Di"};
    chart.WDoubleValues = {0.25, 1.75};
    chart.WColorValues = {0x0000FF, 0xFF0000};
    chart.WLegend = false;
    chart.WLegendAutoSize = false;
    chart.WLegendWidth = 77;
    chart.WLegendHeight = 88;
    chart.WLegendAlign = laBottom;
    chart.WLegendBackgroundColor = 0x808080;

    // The menu structure's constructor takes only a position and no size, so it is added through
    // AddComponent instead of Place.
    auto& structure = static_cast<TWMenuStructure&>(page.AddComponent(std::make_unique<TWMenuStructure>(page, 11, 12)));
    // Each entry is a caption, a level and a record. "Team" sits at level 1 between two level-0
    // entries, and two entries share the Kontakt record. Reading back must therefore restore both
    // the nesting and a repeated record.
    structure.WPages = {{"Home", 0, Project.PageInfoList.Find(page.WName)},
                        {"Team", 1, Project.PageInfoList.Find("Kontakt")},
                        {"Kontakt", 0, Project.PageInfoList.Find("Kontakt")}};
    // All three menus link to the same structure. In the file the link is written as the
    // structure's name (the "menuStructure" key), so reading must resolve it again.
    auto& vertical = Place<TWVerticalMenu>(page, nullptr, 13, 14, 150, 100);
    vertical.SetMenuStructure(&structure);
    vertical.WWordWrap = true;
    vertical.WIndent = 1.5;
    vertical.WIndentUnit = TSizeUnit::em;
    auto& horizontal = Place<TWHorizontalMenu>(page, nullptr, 15, 16, 400, 20);
    horizontal.SetMenuStructure(&structure);
    horizontal.WBold = true;
    auto& breadcrumb = Place<TWBreadcrumbMenu>(page, nullptr, 17, 18, 400, 20);
    breadcrumb.SetMenuStructure(&structure);
    breadcrumb.WSeperator = " / ";
  }

  // Gives every head field a value other than the default. The description has a CR LF and the
  // keywords include a space and a non-ASCII letter.
  void FillHead(TWHTMLWindow& w) {
    w.ID = 7;
    w.WTitle = "Über \"uns\"";
    w.WAuthor = "A. Autor";
    w.WDescription = "Zeile 1\r\nZeile 2";
    w.WExpireSeconds = 3600;
    w.WTextColor = 0x0000FF;
    w.WBGColor = 0xF0FBFF;
    w.WRobotsFollow = false;
    w.WRobotsIndex = true;
    w.WKeywords = {"a", "b c", "ä"};
  }

  // One string per component, in PageComponents order: its stored fields, then its parent's name,
  // or "-" at top level. Comparing these vectors checks order, values and which container holds
  // each component.
  static std::vector<std::string> Snapshot(const TWHTMLWindow& w) {
    std::vector<std::string> fields;
    for (const auto& c : w.PageComponents)
      fields.push_back(StoredFields(*c) + "parent=" + (c->Parent ? c->Parent->WName : "-"));
    return fields;
  }
};

// Reuses one fixture for every form. Each pass builds "Start", saves it, closes it, reopens it and
// compares. It then removes the record, so the next pass starts with no "Start".
TEST_F(WindowFileRoundTrip, EveryKindAndTheHeadReadBackInEveryForm) {
  for (const TFormCase& form : FormCases) {
    SCOPED_TRACE(form.Name);
    Project.FileFormat = form.Format;
    Project.JavascriptAsAssociativeArray = form.Named;
    Project.JavascriptAsObject = form.Object;
    TWHTMLPage& page = NewPage("Start");
    FillHead(page);
    FillPage(page);
    // Taken before saving, so anything the save changes on the window cannot hide a difference.
    const std::vector<std::string> written = Snapshot(page);
    ASSERT_TRUE(Files.SaveWindowFile(page));
    // Close takes the window out of the open list. OpenPage therefore builds a new window from the
    // file instead of finding this one.
    Close(page);

    TWHTMLWindow* read = OpenPage("Start");
    // On failure, prints the messages the reader reported.
    ASSERT_NE(read, nullptr) << ::testing::PrintToString(Ui.Messages);
    const std::vector<std::string> readBack = Snapshot(*read);
    ASSERT_EQ(readBack.size(), written.size());
    // Compared one by one, so a failure names the component that differs.
    for (std::size_t i = 0; i < written.size(); ++i) EXPECT_EQ(readBack[i], written[i]);
    EXPECT_EQ(read->ID, 7);
    EXPECT_EQ(read->WTitle, "Über \"uns\"");
    EXPECT_EQ(read->WAuthor, "A. Autor");
    EXPECT_EQ(read->WDescription, "Zeile 1\r\nZeile 2");
    EXPECT_EQ(read->WExpireSeconds, 3600u);
    EXPECT_EQ(read->WTextColor, 0x0000FF);
    EXPECT_EQ(read->WBGColor, 0xF0FBFF);
    EXPECT_FALSE(read->WRobotsFollow);
    EXPECT_TRUE(read->WRobotsIndex);
    EXPECT_EQ(read->WKeywords, (std::vector<std::string>{"a", "b c", "ä"}));
    // Any message would point to a problem during reading, such as a missing side folder, even
    // though the fields matched.
    EXPECT_TRUE(Ui.Messages.empty()) << ::testing::PrintToString(Ui.Messages);
    Close(*read);
    // Also lets the next NewPage("Start") add a fresh record. The old Start.tpg is simply
    // overwritten by the next save.
    Project.PageInfoList.Remove("Start");
  }
}

// A form lists its controls in its own "components"; a list box's entries are written inside it.
TEST_F(WindowFileRoundTrip, FormsWithTheirControlsAndEntries) {
  TWHTMLPage& page = NewPage("Start");
  // Every control below is placed with &form as container, so the snapshot records "parent=" plus
  // the form's name for each of them.
  auto& form = Place<TWForm>(page, nullptr, 10, 20, 600, 400);
  form.WReceiver = "mailto:info@example.org";
  form.WMethod = TFormMethods::post;
  auto& edit = Place<TWEdit>(page, &form, 1, 2, 100, 20);
  edit.WText = "Vorname";
  edit.WLength = 30;
  edit.WMaxLength = 60;
  edit.WPassword = true;
  auto& memo = Place<TWMemo>(page, &form, 3, 4, 200, 100);
  memo.WText = "Zeile 1\r\nZeile 2";
  memo.WRows = 5;
  memo.WCols = 40;
  memo.WMaxLength = 500;
  memo.WEditMode = TEditMode::readonly;
  memo.WWrapMode = TWrapMode::off;
  // Placed with the default position and size 10, 20, 100, 30.
  auto& check = Place<TWCheckBox>(page, &form);
  check.WGroup = "Optionen";
  check.WValue = "ja";
  check.WTextPosition = TLeftRight::left;
  check.WChecked = true;
  check.WDisabled = true;
  auto& radio = Place<TWRadioButton>(page, &form);
  radio.WChecked = true;
  auto& group = Place<TWRadioGroup>(page, &form);
  // Each item is text, value and two flags. The second item has both flags set, so the flags are
  // checked in both states.
  group.SetItems({{"Eins", "1", false, false}, {"Zwei", "2", true, true}, {"Drei", "3", false, false}});
  group.WGroup = "Zahl";
  group.WTextPosition = TLeftRight::left;
  auto& list = Place<TWListBox>(page, &form);
  // AddItem returns a reference to the new item. The second item is then completed through
  // WItems[1] with its caption flag and value.
  list.AddItem().WText = "Fußball";
  list.AddItem().WSelected = true;
  list.WItems[1]->WCaption = true;
  list.WItems[1]->WValue = "h";
  list.WSize = 4;
  list.WMultiSelect = true;
  auto& button = Place<TWButton>(page, &form);
  button.WButtonType = TSendButtonType::reset;
  button.WValue = "Zurück";
  button.WDisabled = true;
  // A label outside the form, so the file has top-level components besides the form.
  Place<TWLabel>(page);
  const std::vector<std::string> written = Snapshot(page);
  ASSERT_TRUE(Files.SaveWindowFile(page));
  Close(page);

  TWHTMLWindow* read = OpenPage("Start");
  ASSERT_NE(read, nullptr);
  const std::vector<std::string> readBack = Snapshot(*read);
  ASSERT_EQ(readBack.size(), written.size());
  for (std::size_t i = 0; i < written.size(); ++i) EXPECT_EQ(readBack[i], written[i]);
  // 2 matches the form and the loose label, while the window holds nine components in all. The
  // seven controls are only in the form's own list.
  ASSERT_EQ(read->IncludedComponents.size(), 2u);
}

TEST_F(WindowFileRoundTrip, TemplateKeepsItsPassModes) {
  TWHTMLTemplate& tmpl = NewTemplate("Rahmen");
  tmpl.WTitlePassMode = TTextPropertyPassMode::after_text;
  tmpl.WDescriptionPassMode = TTextPropertyPassMode::default_text;
  tmpl.WAuthorPassMode = TTextPropertyPassMode::replace_text;
  tmpl.WKeywordsPassMode = TTextPropertyPassMode::after_text;
  // 4000000000 is above 2147483647, the largest signed 32-bit integer, and below 4294967295.
  // Reading back equal shows the value was neither cut nor wrapped.
  tmpl.WExpireSeconds = 4000000000u;  // beyond the 32-bit integers of the file
  ASSERT_TRUE(Files.SaveWindowFile(tmpl));
  Close(tmpl);

  // dynamic_cast yields null if the window read back is not a template. The ASSERT catches that as
  // well as a failed open.
  auto* read = dynamic_cast<TWHTMLTemplate*>(OpenTemplate("Rahmen"));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->WTitlePassMode, TTextPropertyPassMode::after_text);
  EXPECT_EQ(read->WDescriptionPassMode, TTextPropertyPassMode::default_text);
  EXPECT_EQ(read->WAuthorPassMode, TTextPropertyPassMode::replace_text);
  EXPECT_EQ(read->WKeywordsPassMode, TTextPropertyPassMode::after_text);
  EXPECT_EQ(read->WExpireSeconds, 4000000000u);
}

// Each list kind is left empty: the label's fonts, the chart's values, the structure's pages and
// the page's keywords, which NewPage never sets.
TEST_F(WindowFileRoundTrip, EmptyListsReadBackEmpty) {
  TWHTMLPage& page = NewPage("Start");
  auto& label = Place<TWLabel>(page);
  label.WFontList.clear();
  auto& chart = Place<TWBarChart>(page);
  chart.WValueCount = 0;
  auto& structure = static_cast<TWMenuStructure&>(page.AddComponent(std::make_unique<TWMenuStructure>(page, 1, 2)));
  // Makes sure a new structure really has no pages, so the empty case is actually tested.
  ASSERT_TRUE(structure.WPages.empty());
  const std::vector<std::string> written = Snapshot(page);
  ASSERT_TRUE(Files.SaveWindowFile(page));
  Close(page);

  TWHTMLWindow* read = OpenPage("Start");
  ASSERT_NE(read, nullptr);
  // Compares the whole vectors at once. An extra or missing component fails here too.
  EXPECT_EQ(Snapshot(*read), written);
  EXPECT_TRUE(read->WKeywords.empty());
}

}  // namespace
