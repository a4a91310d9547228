// The site build around the emitters: when it writes nothing, folders it cannot create, the
// data-menu page, the query chain, head includes, copies and the browser preview.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/base/text_file.h"
#include "core/components/check_box.h"
#include "core/components/memo.h"
#include "core/components/text2.h"
#include "core/generation/emit_forms.h"
#include "core/generation/emit_image.h"
#include "core/generation/emit_text.h"
#include "core/generation/site_build.h"
#include "core/components/image.h"
#include "generation_fixture.h"

namespace zindora::test {
namespace {

namespace fs = std::filesystem;

class SiteBuild : public GenerationTest {};

// Without a file name the build stops with one message and makes no website folder. A file name
// with an empty folder stops it too and adds a second message.
TEST_F(SiteBuild, AnUnsavedProjectIsNotBuilt) {
  Project.FileName.clear();
  EXPECT_FALSE(GenerateWebsite(Project));
  EXPECT_EQ(Ui.Messages, (std::vector<std::string>{"Bitte das Projekt vorher speichern!"}));
  EXPECT_FALSE(fs::exists(Dir / "website"));
  Project.FileName = "Test.tpr";
  Project.FileDir.clear();
  EXPECT_FALSE(GenerateWebsite(Project));
  EXPECT_EQ(Ui.Messages.size(), 2u);
}

TEST_F(SiteBuild, AFolderThatCannotBeMadeStopsTheBuild) {
  AddPage("Zweite");
  // A file where the website folder should be.
  ASSERT_TRUE(WriteFileAtomic((Dir / "website").string(), "x"));
  EXPECT_FALSE(GenerateWebsite(Project));
  EXPECT_EQ(Ui.Messages, (std::vector<std::string>{"Fehler beim Erstellen des Verzeichnisses " + Dir.string() + "/website"}));

  // The style-sheet folder: the document of the first page is written, then the build stops.
  fs::remove(Dir / "website");
  fs::create_directories(Dir / "website");
  ASSERT_TRUE(WriteFileAtomic((Dir / "website" / "css").string(), "x"));
  Ui.Messages.clear();
  EXPECT_FALSE(GenerateWebsite(Project));
  EXPECT_EQ(Ui.Messages,
            (std::vector<std::string>{"Fehler beim Erstellen des Verzeichnisses " + Dir.string() + "/website/css"}));
  // Pages are written in order and the build stops at the first failure. The first page's document
  // already exists, and the second page is never reached.
  EXPECT_TRUE(fs::exists(Dir / "website" / "Start.htm"));
  EXPECT_FALSE(fs::exists(Dir / "website" / "Zweite.htm"));
}

// Geschlossen is only a page record with no open window, so it gets no document. Alt.htm from an
// earlier build is left in place.
TEST_F(SiteBuild, OnlyOpenPagesAreWrittenAndNothingIsDeleted) {
  AddPage("Zweite");
  Project.PageInfoList.Add("Geschlossen", "Geschlossen.tpg");
  fs::create_directories(Dir / "website");
  ASSERT_TRUE(WriteFileAtomic((Dir / "website" / "Alt.htm").string(), "alt"));
  ASSERT_TRUE(GenerateWebsite(Project));
  std::vector<std::string> documents;
  // The directory order is not defined, hence the sort below.
  for (const auto& entry : fs::directory_iterator(Dir / "website"))
    if (entry.path().extension() == ".htm") documents.push_back(entry.path().filename().string());
  std::sort(documents.begin(), documents.end());
  EXPECT_EQ(documents, (std::vector<std::string>{"Alt.htm", "Start.htm", "Zweite.htm"}));
}

TEST_F(SiteBuild, APageBoundToADataMenuEntryDeclaresItAndReadsItsParameters) {
  // The entry is a local object; the page's pointer to it is cleared at the end of the test.
  TWObject entry(wotDataMenuItem);
  entry.WName = "Mitglieder";
  Page->WDataMenuItem = &entry;
  WritePageDocument(*Page, Build);
  EXPECT_EQ(Build.ScriptHeadLines, (TLineBuffer{"var ActiveDataMenuItem = \"Mitglieder\";", ""}));
  // The count is asserted first, so the indexed reads below stay inside the script.
  ASSERT_EQ(Build.ScriptLines.Count(), 104u);
  EXPECT_EQ(Build.ScriptLines[0], "function editParameters()\t{");
  EXPECT_EQ(Build.ScriptLines[24], "\tdmiNames.push(\"Mitglieder\");");
  EXPECT_EQ(Build.ScriptLines[26], "\t\tdataViewList[\"Mitglieder\"][\"FieldValue\"] = paramValues[0];");
  EXPECT_EQ(Build.ScriptLines[28], "\t\tfor (fieldName in dataViewList[\"Mitglieder\"][\"Filter\"])    {");
  EXPECT_EQ(Build.ScriptLines[101], "\tdataViewChange(ActiveDataMenuItem);");
  EXPECT_EQ(Build.ScriptLines.Last(), "}");
  // The spot checks above are followed by a comparison with the whole script ParameterScript
  // builds.
  EXPECT_EQ(Build.ScriptLines, ParameterScript("Mitglieder"));
  Page->WDataMenuItem = nullptr;
}

// A head text with a line break is split into lines when a memo's text is; the load function
// still goes to the body line, not to a line of the head.
TEST_F(SiteBuild, TheLoadFunctionFindsTheBodyBehindAHeadTextOfSeveralLines) {
  // The title holds an LF and a CR LF, and the memo makes the document's lines split at breaks.
  Page->WTitle = "Erste\nZweite\r\nDritte";
  Place<TWMemo>("Notiz").WText = "a";
  WritePageDocument(*Page, Build);
  // BodyLine must still point at the body tag after the title became three lines.
  ASSERT_EQ(Build.HtmlLines[Build.BodyLine], "<body>");
  Build.QueryCallLines = {"publicSQL.query(\"SELECT a FROM x\", \"Q1Init\");"};
  Build.CallbackFunctions = {{"function Q1Init(t) {", "}"}};
  ChainQueries(Build, Build.BodyLine);
  EXPECT_EQ(Build.HtmlLines[Build.BodyLine], "<body onLoad=\"onloadFunction()\">");
  // The body follows the head's end two lines down, even with the longer head.
  EXPECT_EQ(Build.HtmlLines[Build.BodyLine - 2], "</head>");
  // The title's second line stands alone on its own line.
  EXPECT_EQ(Build.HtmlLines[8], "Zweite");
}

TEST_F(SiteBuild, QueriesAreChainedFromTheLoadFunction) {
  WritePageDocument(*Page, Build);
  const std::size_t bodyLine = 14;
  ASSERT_EQ(Build.HtmlLines[bodyLine], "<body>");
  // The first query is called from onloadFunction, after the table path "ptf/" is set. Each
  // callback gets the next query call before its closing line, and the last one calls
  // lastCallback. lastCallback holds LastCallbackLines and then LastCallbackTailLines. Inserted
  // calls are indented by two blanks, and an empty line follows each function.
  Build.QueryCallLines = {"publicSQL.query(\"SELECT a FROM x\", \"Q1Init\");", "publicSQL.query('SELECT * FROM y', \"Q2Init\");"};
  Build.CallbackFunctions = {{"function Q1Init(t) {", "  var i;", "}"}, {"function Q2Init(t) {", "}"}};
  Build.LastCallbackLines = {"  dataLabelSetData(\"L\");"};
  Build.LastCallbackTailLines = {"  afterLoad = false;"};
  ChainQueries(Build, bodyLine);
  EXPECT_EQ(Build.HtmlLines[bodyLine], "<body onLoad=\"onloadFunction()\">");
  EXPECT_EQ(Build.ScriptLines, (TLineBuffer{"function Q1Init(t) {",
                                            "  var i;",
                                            "  publicSQL.query('SELECT * FROM y', \"Q2Init\");",
                                            "}",
                                            "",
                                            "function Q2Init(t) {",
                                            "  lastCallback();",
                                            "}",
                                            "",
                                            "function lastCallback() {",
                                            "  dataLabelSetData(\"L\");",
                                            "  afterLoad = false;",
                                            "}",
                                            "",
                                            "function onloadFunction()\t{",
                                            "  publicSQL.tablePath = \"ptf/\";",
                                            "  publicSQL.query(\"SELECT a FROM x\", \"Q1Init\");",
                                            "}"}));
}

TEST_F(SiteBuild, OneQueryWithoutLastCallback) {
  Build.StartPage(*Page);
  // The HTML is replaced by a single body line, so the body is at index 0.
  Build.HtmlLines = {"<body>"};
  Build.QueryCallLines = {"publicSQL.query(\"SELECT a FROM x\", \"Q1Init\");"};
  Build.CallbackFunctions = {{"function Q1Init(t) {", "}"}};
  // With one query and no last-callback lines, no lastCallback function is written and Q1Init
  // stays as given. Two empty lines then come before onloadFunction.
  ChainQueries(Build, 0);
  EXPECT_EQ(Build.ScriptLines, (TLineBuffer{"function Q1Init(t) {", "}", "", "", "function onloadFunction()\t{",
                                            "  publicSQL.tablePath = \"ptf/\";",
                                            "  publicSQL.query(\"SELECT a FROM x\", \"Q1Init\");", "}"}));
}

TEST_F(SiteBuild, HeadIncludesFollowTheStyleSheetLink) {
  WritePageDocument(*Page, Build);
  Build.HeadIncludeLines = {"<script src=\"javascript/publicsql.js\" type=\"text/javascript\"></script>", "<!-- b -->"};
  InsertHeadIncludes(Build);
  EXPECT_EQ(Build.HtmlLines[5], "<link rel=\"stylesheet\" type=\"text/css\" href=\"css/Start.css\">");
  EXPECT_EQ(Build.HtmlLines[6], Build.HeadIncludeLines[0]);
  EXPECT_EQ(Build.HtmlLines[7], "<!-- b -->");
  EXPECT_EQ(Build.HtmlLines[8], "<script src=\"javascript/Start.js\" type=\"text/javascript\"></script>");
}

// AddCopy refuses a target already listed but accepts a source that does not exist. Writing the
// page files skips a copy that fails and still succeeds.
TEST_F(SiteBuild, TheCopyListCopiesOnceAndSkipsWhatFails) {
  ASSERT_TRUE(WriteFileAtomic((Dir / "x.ptf").string(), "[[\"a\"]]"));
  WritePageDocument(*Page, Build);
  // The target is given with backslashes, yet the copy lands at website/ptf/x.ptf.
  const std::string target = Dir.string() + "\\website\\ptf\\x.ptf";
  EXPECT_TRUE(Build.AddCopy((Dir / "x.ptf").string(), target));
  EXPECT_FALSE(Build.AddCopy((Dir / "x.ptf").string(), target));
  EXPECT_TRUE(Build.AddCopy((Dir / "fehlt.ptf").string(), Dir.string() + "\\website\\ptf\\fehlt.ptf"));
  // Two entries: the repeated target was not added.
  EXPECT_EQ(Build.CopyList.size(), 2u);
  ASSERT_TRUE(WritePageFiles(*Page, Build));
  EXPECT_EQ(Bytes(Dir / "website" / "ptf" / "x.ptf"), "[[\"a\"]]");
  EXPECT_FALSE(fs::exists(Dir / "website" / "ptf" / "fehlt.ptf"));
}

// Pictures are copied once per build, yet the copy of the last picture of a name still wins and
// the next build copies again.
TEST_F(SiteBuild, PicturesOfOneNameFromTwoFoldersEndAsTheLastCopied) {
  fs::create_directories(Dir / "a");
  fs::create_directories(Dir / "b");
  ASSERT_TRUE(WriteFileAtomic((Dir / "a" / "foto.png").string(), "A"));
  ASSERT_TRUE(WriteFileAtomic((Dir / "b" / "foto.png").string(), "B"));
  // The first page uses a\foto.png and the second page a\foto.png then b\foto.png. All share the
  // target images/foto.png, and the last one, B, is what remains.
  Place<TWImage>("Bild1").WFileName = "a\\foto.png";
  TWHTMLWindow& second = AddPage("Zweite");
  for (const char* file : {"a\\foto.png", "b\\foto.png"}) {
    auto& image = static_cast<TWImage&>(second.AddComponent(std::make_unique<TWImage>(second, 0, 0, 10, 10)));
    image.WFileName = file;
  }
  ASSERT_TRUE(GenerateWebsite(Project));
  EXPECT_EQ(Bytes(Dir / "website" / "images" / "foto.png"), "B");

  // The source changes and the next build copies again. The memory of copies made lasts one build
  // only.
  ASSERT_TRUE(WriteFileAtomic((Dir / "b" / "foto.png").string(), "B2"));
  ASSERT_TRUE(GenerateWebsite(Project));
  EXPECT_EQ(Bytes(Dir / "website" / "images" / "foto.png"), "B2");
}

// Measured widths are remembered by font and text: a width taken in one size is never handed
// out for another.
TEST_F(SiteBuild, RememberedTextWidthsKeepTheirFont) {
  TDesignFont small;
  small.SizePoints = 9;
  TDesignFont large = small;
  large.SizePoints = 12;
  // Under the fixture's metrics, "abc" is 18 wide at 9 points and 24 at 12 points. The third call
  // must give 18 again, not the 24 just stored for the same text at 12 points.
  EXPECT_EQ(Build.TextWidth("abc", small), 18);
  EXPECT_EQ(Build.TextWidth("abc", large), 24);
  EXPECT_EQ(Build.TextWidth("abc", small), 18);
  EXPECT_EQ(Build.TextWidth("abcd", small), 24);
  // A build state made while the project has no metrics gives every text the width 0.
  Project.Metrics = nullptr;
  TBuildState unmeasured(Project);
  EXPECT_EQ(unmeasured.TextWidth("abc", small), 0);
}

// Existing lines with breaks are split first: "a\nb" becomes a and b, and the empty line stays.
// The text is then added split at its breaks, with no empty line for the trailing CR LF. An empty
// text adds no line.
TEST_F(SiteBuild, MemoContentSplitsEarlierLinesWithLineBreaks) {
  TLineBuffer lines{"<div>", "a\nb", ""};
  AppendTextAsLines(lines, "x\r\ny\r\n");
  EXPECT_EQ(lines, (TLineBuffer{"<div>", "a", "b", "", "x", "y"}));
  AppendTextAsLines(lines, "");
  EXPECT_EQ(lines.Count(), 6u);
  AppendTextAsLines(lines, "z");
  EXPECT_EQ(lines.Last(), "z");
}

// The third argument is the first line searched for breaks. From 1 on, "a\nb" at index 0 stays
// whole while "d\re" is split.
TEST_F(SiteBuild, MemoContentSearchesOnlyTheLinesNotKnownToBeSplit) {
  TLineBuffer lines{"a\nb", "c", "d\re", "f"};
  AppendTextAsLines(lines, "g", 1);
  EXPECT_EQ(lines, (TLineBuffer{"a\nb", "c", "d", "e", "f", "g"}));
  // Even when no line is searched, the text itself is still split and appended.
  AppendTextAsLines(lines, "h\r\n", 99);  // past the end: nothing left to search
  EXPECT_EQ(lines.Last(), "h");
}

// Every memo of a page splits the lines emitted since the memo before it.
TEST_F(SiteBuild, EveryMemoSplitsTheLinesBeforeIt) {
  // The first check box comes after the first memo, so the second memo splits "x\ny". The first
  // memo splits its own "a\r\nb". The last check box follows the last memo and keeps its break.
  Place<TWMemo>("Erstes").WText = "a\r\nb";
  Place<TWCheckBox>("Haken").WText = "x\ny";
  Place<TWMemo>("Zweites").WText = "c";
  Place<TWCheckBox>("Letzter").WText = "p\nq";
  WritePageDocument(*Page, Build);
  const TLineBuffer& html = Build.HtmlLines;
  const auto at = [&html](const std::string& line) { return std::find(html.begin(), html.end(), line); };
  // The iterator is asserted valid before std::next steps past it.
  ASSERT_NE(at("x"), html.end());
  EXPECT_EQ(*std::next(at("x")), "y");
  EXPECT_EQ(*std::next(at("a")), "b");
  // After the last memo nothing splits the lines again.
  EXPECT_NE(at("p\nq"), html.end());
}

TEST_F(SiteBuild, NewTextAreaExportIsTurnedIntoTheAreasDiv) {
  const std::string html =
      "<HTML><BODY style=\"font-family:Arial; font-style:italic; font-weight:bold\">\r\n"
      "<P>a     b <IMG src=\"image1.png\"></P>\r\n</BODY></HTML>";
  // The body's tags become the area's div with its id. The body's style is kept, with italic and
  // bold set to normal. Five blanks become four &nbsp; and one blank. Picture sources get the
  // folder images/textbox/Start_Text/ in front.
  EXPECT_EQ(Text2HtmlForPage(html, "Start", "Text"),
            "<div id=\"Text\" style=\"font-family:Arial; font-style:normal; font-weight:normal\">\r\n"
            "<P>a&nbsp;&nbsp;&nbsp;&nbsp; b <IMG src=\"images/textbox/Start_Text/image1.png\"></P>\r\n</div>");
}

// A text area whose content holds no picture makes no images/textbox folder. Each paragraph of the
// side-file text becomes a P with margin 0.
TEST_F(SiteBuild, ANewTextAreaWithoutPicturesMakesNoPictureFolder) {
  Place<TWText2>("Text").RTFText = "ZindoraRichText 1\r\nparagraph\r\ntext \"a\"\r\n";
  Place<TWText2>("Kaputt").RTFText = "{\\rtf1 kein Dokument}";
  ASSERT_TRUE(GenerateWebsite(Project));
  EXPECT_FALSE(fs::exists(Dir / "website" / "images" / "textbox"));
  const auto lines = ReadTextFileLines((Dir / "website" / "Start.htm").string());
  ASSERT_TRUE(lines);
  EXPECT_NE(std::find(lines->begin(), lines->end(), "<P style=\"margin:0\">a</P>"), lines->end());
  // A side file that is no document still gives the area's div.
  EXPECT_NE(std::find(lines->begin(), lines->end(), "<div id=\"Kaputt\" style=\"font-family:Arial; font-size:12px\">"),
            lines->end());
}

// When fitted proportionally, the smaller of the two box-to-picture ratios scales both sides. For
// 200x200 and 400x300, the ratios are 0.5 and 0.67, giving 200x150. When stretched, 500x400 over
// 400x300 takes 1.25 and gives 500x375. A picture that fits unstretched keeps its own size.
TEST(ImageSize, ShownSizeByStretchProportionAndAutoSize) {
  TProgInfo progInfo{"/opt/zindora/"};
  TPrjInfo project{progInfo};
  TWHTMLPage page(project);
  const struct {
    int W, H, IW, IH;
    bool Stretch, Proportional, AutoSize;
    TShownSize Shown;
  } cases[] = {
      {200, 200, 400, 300, false, true, false, {200, 150}},  // fitted by width
      {500, 400, 400, 300, false, true, false, {400, 300}},  // fits: its own size
      {500, 400, 400, 300, true, true, false, {500, 375}},   // stretched, keeping the aspect
      {200, 200, 300, 400, false, true, false, {150, 200}},  // fitted by height
      {120, 90, 40, 30, false, false, false, {120, 90}},     // clipped to the box
      {120, 90, 40, 30, true, false, false, {120, 90}},      // stretched to the box
      {40, 30, 80, 60, false, true, true, {40, 30}},         // auto-sized: the box
      {300, 100, 0, 0, true, true, false, {300, 100}},       // no picture size: the box
      {300, 100, 400, 0, false, true, false, {300, 100}},
      {300, 0, 400, 300, true, true, false, {0, 0}},         // a box without height
  };
  for (const auto& c : cases) {
    TWImage image(page, 0, 0, c.W, c.H);
    image.WImageWidth = c.IW;
    image.WImageHeight = c.IH;
    image.WStretch = c.Stretch;
    image.WProportional = c.Proportional;
    image.WAutoSize = c.AutoSize;
    // The cases have no names, so a failure prints the box and picture sizes.
    EXPECT_EQ(ImageShownSize(image), c.Shown) << c.W << "x" << c.H << " " << c.IW << "x" << c.IH;
  }
}

class Preview : public GenerationTest {};

// The active object is a template, not a page, so with Kontakt and Home the choice is Home. Once
// INDEX is added, INDEX is chosen. An active page gives its own name. Without an active page,
// startseite is chosen over Kontakt, and Kontakt alone is chosen as the first page. With no pages
// nothing is opened.
TEST_F(Preview, TheActivePageOrTheFirstHomePage) {
  Project.PageInfoList.Clear();
  Project.PageInfoList.Add("Kontakt", "Kontakt.tpg");
  Project.PageInfoList.Add("Home", "Home.tpg");
  TWHTMLTemplate& tmpl = static_cast<TWHTMLTemplate&>(Project.TemplateList.Add(std::make_unique<TWHTMLTemplate>(Project)));
  Project.ActPageObject = &tmpl;
  EXPECT_EQ(PreviewPageName(Project), "Home");
  EXPECT_TRUE(PreviewInBrowser(Project));
  EXPECT_EQ(Ui.Opened, (std::vector<std::string>{"file://" + Dir.generic_string() + "/website/Home.htm"}));

  Project.PageInfoList.Add("INDEX", "index.tpg");
  EXPECT_EQ(PreviewPageName(Project), "INDEX");
  Project.ActPageObject = Page;
  EXPECT_EQ(PreviewPageName(Project), "Start");

  Project.ActPageObject = nullptr;
  Project.PageInfoList.Clear();
  Project.PageInfoList.Add("Kontakt", "Kontakt.tpg");
  Project.PageInfoList.Add("startseite", "s.tpg");
  EXPECT_EQ(PreviewPageName(Project), "startseite");
  Project.PageInfoList.Clear();
  Project.PageInfoList.Add("Kontakt", "Kontakt.tpg");
  EXPECT_EQ(PreviewPageName(Project), "Kontakt");
  Project.PageInfoList.Clear();
  Ui.Opened.clear();
  EXPECT_FALSE(PreviewInBrowser(Project));
  EXPECT_TRUE(Ui.Opened.empty());
}

TEST_F(Preview, AddressOfTheDocument) {
  Project.FileDir = "C:\\Web\\Verein";
  // A drive-letter folder gets forward slashes and a slash in front of it. A folder that already
  // starts with a slash gives the same three slashes.
  EXPECT_EQ(PreviewAddress(Project, "Home"), "file:///C:/Web/Verein/website/Home.htm");
  Project.FileDir = "/home/eva/Verein";
  EXPECT_EQ(PreviewAddress(Project, "Home"), "file:///home/eva/Verein/website/Home.htm");
}

TEST_F(Preview, AFailedShellCallIsReported) {
  // When opening fails, the build reports it with one message and returns false.
  Ui.OpenError = "not found";
  EXPECT_FALSE(PreviewInBrowser(Project));
  EXPECT_EQ(Ui.Messages, (std::vector<std::string>{"ShellExecute-Fehler"}));
}

}  // namespace
}  // namespace zindora::test
