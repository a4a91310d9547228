// The HTML and CSS of the three menus, worked out by hand from the outline A(0) -> Start,
// B(1) -> X, C(1) -> Y, D(0) -> Z and the menu defaults (Arial 12px, cream background
// "FFFBF0", black text, indent 12px).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/components/menu.h"
#include "core/components/menu_structure.h"
#include "core/generation/build_state.h"
#include "core/generation/emit_dispatch.h"
#include "core/generation/emit_menus.h"
#include "core/model/html_window.h"
#include "core/model/prog_info.h"
#include "core/model/project_info.h"
#include "support/fake_metrics.h"

namespace zindora::test {
namespace {

// The lines of a text; a text that ends with a line break ends with an empty line.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines{""};
  for (const char c : text) {
    if (c == '\n')
      lines.emplace_back();
    else
      lines.back() += c;
  }
  return lines;
}

// A menu structure whose entries may be expanded by data lists.
class TDataStructure : public TWMenuStructure {
public:
  TDataStructure(TWHTMLWindow& pg, int x, int y) : TWMenuStructure(pg, wotDataMenuStructure, x, y) {}
};

class MenusTest : public ::testing::Test {
protected:
  void SetUp() override {
    Project.Metrics = &Metrics;
    Page = &Project.PageList.Add(std::make_unique<TWHTMLPage>(Project));
    Page->WName = "Start";
    for (const char* name : {"Start", "X", "Y", "Z", "Land", "Stadt"}) Project.PageInfoList.Add(name);
  }

  TPageInfo* Record(const std::string& name) { return Project.PageInfoList.Find(name); }

  template <class T, class... Args>
  T& Place(Args&&... args) {
    return static_cast<T&>(Page->AddComponent(std::make_unique<T>(*Page, std::forward<Args>(args)...)));
  }

  template <class T>
  T& Menu(const std::string& name, const std::vector<TMenuEntry>& outline) {
    auto& structure = Place<TWMenuStructure>(5, 6);
    structure.WPages = outline;
    T& menu = Place<T>(10, 20, 150, 100);
    menu.WName = name;
    menu.SetMenuStructure(&structure);
    return menu;
  }

  std::vector<TMenuEntry> SampleOutline() {
    return {{"A", 0, Record("Start")}, {"B", 1, Record("X")}, {"C", 1, Record("Y")}, {"D", 0, Record("Z")}};
  }

  // Emits the menu as the page `pageName` is being written.
  void EmitFor(const std::string& pageName, TWObject& menu) {
    Page->WName = pageName;
    Build.StartPage(*Page);
    EmitComponent(menu, Build);
    ASSERT_FALSE(Build.HtmlLines.Empty());
    Build.HtmlLines.RemoveLast();  // the empty line every component is followed by
  }

  TProgInfo ProgInfo{"/opt/zindora/"};
  TPrjInfo Project{ProgInfo};
  TFakeMetrics Metrics;
  TWHTMLWindow* Page = nullptr;
  TBuildState Build{Project};
};

TEST_F(MenusTest, VerticalMenuOpensAlongThePathToTheCurrentPage) {
  auto& menu = Menu<TWVerticalMenu>("VMenu", SampleOutline());

  EmitFor("X", menu);
  EXPECT_EQ(Build.HtmlLines.ToVector(), SplitLines(R"(<div id="VMenu">
<ul>
<li><a href="Start.htm">A</a>
  <ul>
  <li><a class="m_selected" href="X.htm">B</a></li>
  <li><a href="Y.htm">C</a></li>
  </ul>
</li>
<li><a href="Z.htm">D</a></li>
</ul>
</div>)"));
  EXPECT_EQ(Build.ComponentCssLines.ToVector(), SplitLines(R"(#VMenu {
position:absolute;
top:20px;
left:10px;
width:150px;
height:100px;
font-family:Arial;
font-size:12px;
background-color:#FFFBF0;
white-space:nowrap;
font-weight:normal;
font-style:normal;
text-decoration:none;
}

#VMenu ul {
list-style: none;
margin: 0;
padding: 0;
}

#VMenu li {
}

#VMenu li a{
display: block;
text-decoration: none;
color:#000000;
}

#VMenu li a.m_selected{
background-color:#000000;
color:#FFFBF0;
}

#VMenu ul a:hover{
background-color:#000000;
color:#FFFBF0;
}

#VMenu ul ul{
position:relative;
left:12px;
width:138px;
}

#VMenu ul ul a:hover{
background-color:#000000;
color:#FFFBF0;
margin-left:-12px;
text-indent:12px;
}
)"));

  // On page Z the sub-list of A is away from the path: B and C are hidden.
  EmitFor("Z", menu);
  EXPECT_EQ(Build.HtmlLines.ToVector(), SplitLines(R"(<div id="VMenu">
<ul>
<li><a href="Start.htm">A</a>
  <ul>
  <li style="display:none;"><a href="X.htm">B</a></li>
  <li style="display:none;"><a href="Y.htm">C</a></li>
  </ul>
</li>
<li><a class="m_selected" href="Z.htm">D</a></li>
</ul>
</div>)"));
}

// Which entries a vertical menu shows, by current page, for the outline
// 0 A(0) Start, 1 B(1) X, 2 B1(2) P1, 3 B2(2) P2, 4 C(1) P3, 5 C1(2) P4, 6 D(0) P5, 7 D1(1) P6.
TEST_F(MenusTest, VerticalMenuVisibility) {
  for (const char* name : {"P1", "P2", "P3", "P4", "P5", "P6"}) Project.PageInfoList.Add(name);
  const std::vector<TMenuEntry> outline = {
      {"A", 0, Record("Start")}, {"B", 1, Record("X")},  {"B1", 2, Record("P1")}, {"B2", 2, Record("P2")},
      {"C", 1, Record("P3")},    {"C1", 2, Record("P4")}, {"D", 0, Record("P5")},  {"D1", 1, Record("P6")}};
  const struct {
    const char* Page;
    std::vector<bool> Visible;
  } cases[] = {
      // The current entry's children and siblings open, other sub-lists stay closed.
      {"X", {true, true, true, true, true, false, true, false}},
      // Deeper down: the path, the siblings; the parent's siblings close.
      {"P1", {true, true, true, true, false, false, true, false}},
      {"P5", {true, false, false, false, false, false, true, true}},
      // A page no entry links to: the first entry counts as the current one.
      {"Nirgends", {true, true, false, false, true, false, true, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Page);
    EXPECT_EQ(VisibleMenuEntries(outline, c.Page), c.Visible);
  }

  // The path is recorded up to the first entry that links to the page, the current entry is
  // the last one: levels deeper than the recorded path have no parent there and stay hidden.
  const std::vector<TMenuEntry> twice = {
      {"A", 0, Record("X")}, {"B", 0, Record("Y")}, {"C", 1, Record("Z")}, {"D", 2, Record("X")}};
  EXPECT_EQ(VisibleMenuEntries(twice, "X"), (std::vector<bool>{true, true, false, false}));
}

TEST_F(MenusTest, VerticalMenuIndentsEachDeeperLevelOnce) {
  auto& menu = Menu<TWVerticalMenu>("VMenu", {{"A", 0, Record("Start")},
                                              {"B", 1, Record("X")},
                                              {"C", 2, Record("Y")},
                                              {"D", 1, Record("Z")}});
  menu.WIndent = 1.5;
  menu.WIndentUnit = TSizeUnit::em;
  EmitFor("Start", menu);
  const auto& css = Build.ComponentCssLines;
  const auto first = std::find(css.begin(), css.end(), "#VMenu ul ul{");
  EXPECT_EQ(std::vector<std::string>(first, css.end()), SplitLines(R"(#VMenu ul ul{
position:relative;
left:1.5em;
width:148.5em;
}

#VMenu ul ul a:hover{
background-color:#000000;
color:#FFFBF0;
margin-left:-1.5em;
text-indent:1.5em;
}

#VMenu ul ul ul{
position:relative;
left:1.5em;
width:147em;
}

#VMenu ul ul ul a:hover{
background-color:#000000;
color:#FFFBF0;
margin-left:-3em;
text-indent:3em;
}
)"));
}

TEST_F(MenusTest, HorizontalMenuShowsEveryEntry) {
  auto& menu = Menu<TWHorizontalMenu>("HMenu", SampleOutline());
  menu.WUnderline = true;
  EmitFor("Z", menu);
  EXPECT_EQ(Build.HtmlLines.ToVector(), SplitLines(R"(<div id="HMenu">
<ul>
<li><a href="Start.htm">A</a>
  <ul>
  <li><a href="X.htm">B</a></li>
  <li><a href="Y.htm">C</a></li>
  </ul>
</li>
<li><a class="m_selected" href="Z.htm">D</a></li>
</ul>
</div>)"));
  EXPECT_EQ(Build.ComponentCssLines.ToVector(), SplitLines(R"(#HMenu {
position:absolute;
top:20px;
left:10px;
width:150px;
height:100px;
z-index:1000;
font-family:Arial;
font-size:12px;
background-color:#FFFBF0;
white-space:nowrap;
color:#000000;
font-weight:normal;
font-style:normal;
}

#HMenu ul {
list-style: none;
margin: 0;
padding: 0;
position: relative;
}

#HMenu ul li {
margin: 0px -7px 0 0;
display:inline-block;
}

#HMenu a {
display:block;
padding:0 10px;
border: 1px solid black;
text-decoration:underline;
color:#000000;
background-color:#FFFBF0;
}

#HMenu a:hover {
background-color:#000000;
color:#FFFBF0;
}

#HMenu ul ul {
display: none;
position: absolute;
top: 100%;
}

#HMenu ul li:hover > ul {
display:inherit;
}

#HMenu ul ul li {
display:list-item;
position: relative;
}

#HMenu ul ul ul {
position: absolute;
top:0;
left:100%;
}

#HMenu li > a:after {
content: ' +'
}

#HMenu li > a:only-child:after {
content: ''
}
)"));
}

TEST_F(MenusTest, BreadcrumbWritesThePathToTheCurrentEntry) {
  auto& menu = Menu<TWBreadcrumbMenu>("BMenu", SampleOutline());
  EmitFor("Y", menu);
  // B is skipped: its level is not smaller than C's.
  EXPECT_EQ(Build.HtmlLines.ToVector(), SplitLines(R"(<div id="BMenu">
<ul>
<li><a href="Start.htm">A</a></li> → 
<li>C</li>
</ul>
</div>)"));
  EXPECT_EQ(Build.ComponentCssLines.ToVector(), SplitLines(R"(#BMenu {
position:absolute;
top:20px;
left:10px;
width:150px;
height:100px;
font-family:Arial;
font-size:12px;
background-color:#FFFBF0;
white-space:nowrap;
color:#000000;
font-weight:normal;
font-style:normal;
text-decoration:none;
}

#BMenu ul {
list-style: none;
margin: 0;
padding: 0;
}

#BMenu li {
display: inline;
}

#BMenu li a{
text-decoration: none;
}

#BMenu li a:hover{
background-color:#000000;
color:#FFFBF0;
}
)"));

  // A separator with double blanks keeps them visible; a page no entry links to gets an empty list.
  menu.WSeperator = "  >  ";
  EmitFor("X", menu);
  EXPECT_EQ(Build.HtmlLines[2], "<li><a href=\"Start.htm\">A</a></li> &nbsp;> &nbsp;");
  EmitFor("Nirgends", menu);
  EXPECT_EQ(Build.HtmlLines.ToVector(), (std::vector<std::string>{"<div id=\"BMenu\">", "<ul>", "</ul>", "</div>"}));
  EXPECT_FALSE(Build.ComponentCssLines.Empty());
}

TEST_F(MenusTest, EntryTextsAreMaskedWhenTheMenuMasks) {
  auto& menu = Menu<TWHorizontalMenu>("HMenu", {{"Essen & <Trinken>", 0, Record("Start")}});
  EmitFor("X", menu);
  EXPECT_EQ(Build.HtmlLines[2], "<li><a href=\"Start.htm\">Essen &amp; &lt;Trinken&gt;</a></li>");
  menu.WMaskHTML = false;
  EmitFor("X", menu);
  EXPECT_EQ(Build.HtmlLines[2], "<li><a href=\"Start.htm\">Essen & <Trinken></a></li>");
}

// Without a structure, or with an empty one, a menu writes nothing but the empty line that
// follows every component.
TEST_F(MenusTest, MenusWithoutEntriesWriteNothing) {
  auto& vertical = Place<TWVerticalMenu>(0, 0, 100, 100);
  auto& horizontal = Menu<TWHorizontalMenu>("HMenu", {});
  auto& breadcrumb = Menu<TWBreadcrumbMenu>("BMenu", {});
  for (TWObject* menu : std::vector<TWObject*>{&vertical, &horizontal, &breadcrumb}) {
    Build.StartPage(*Page);
    EmitComponent(*menu, Build);
    EXPECT_EQ(Build.HtmlLines.ToVector(), (std::vector<std::string>{""}));
    EXPECT_TRUE(Build.ComponentCssLines.Empty());
  }
}

// Levels a damaged file holds are read as the menu-structure dialog reads them, so the lists
// always close: a jump from 0 to 3 is a child, a level below 0 the top level.
TEST_F(MenusTest, DamagedLevelsStillGiveBalancedLists) {
  auto& menu = Menu<TWHorizontalMenu>("HMenu", {{"A", 0, Record("Start")}, {"B", 3, Record("X")}, {"C", -2, Record("Y")}});
  EmitFor("Start", menu);
  EXPECT_EQ(Build.HtmlLines.ToVector(), SplitLines(R"(<div id="HMenu">
<ul>
<li><a class="m_selected" href="Start.htm">A</a>
  <ul>
  <li><a href="X.htm">B</a></li>
  </ul>
</li>
<li><a href="Y.htm">C</a></li>
</ul>
</div>)"));
}

// A data menu structure expands entries whose page has a data list: one link per record,
// passing the values chosen on the way down as field0, field1, …
TEST_F(MenusTest, DataMenuEntriesExpandIntoTheirRecords) {
  auto& structure = Place<TDataStructure>(0, 0);
  structure.WPages = {{"A", 0, Record("Start")}, {"L", 1, Record("Land")}, {"S", 2, Record("Stadt")}};
  auto& menu = Place<TWHorizontalMenu>(10, 20, 150, 100);
  menu.WName = "HMenu";
  menu.SetMenuStructure(&structure);

  TDataList& lands = Build.MenuDataLists.Add("Land=Name");
  for (const char* text : {"Deutschland", "DE", "\xC3\x96sterreich", "AT"}) lands.Add(text);
  TDataList& cities = Build.MenuDataLists.Add("Stadt=Ort");
  TDataList& german = cities.AddWithList("Deutschland");
  for (const char* text : {"Berlin", "B 1", "K\xC3\xB6ln", "K\xC3\xB6ln"}) german.Add(text);
  TDataList& austrian = cities.AddWithList("\xC3\x96sterreich");
  for (const char* text : {"Wien", "W&1"}) austrian.Add(text);

  Page->WName = "Start";
  Build.Page = Page;
  EmitComponent(menu, Build);
  Build.HtmlLines.RemoveLast();
  EXPECT_EQ(Build.HtmlLines.ToVector(), SplitLines(R"(<div id="HMenu">
<ul>
<li><a class="m_selected" href="Start.htm">A</a>
  <ul>
  <li><a href="Land.htm?field0=DE">Deutschland</a>
    <ul>
    <li><a href="Stadt.htm?field0=DE&field1=B%201">Berlin</a>
    </li>
    <li><a href="Stadt.htm?field0=DE&field1=K%C3%B6ln">Köln</a>
    </li>
    </ul>
  </li>
  <li><a href="Land.htm?field0=AT">Österreich</a>
    <ul>
    <li><a href="Stadt.htm?field0=AT&field1=W%261">Wien</a>
    </li>
    </ul>
  </li>
  </ul>
</li>
</ul>
</div>)"));

  // A vertical menu keeps the height line away for a structure that grows with its data.
  auto& vertical = Place<TWVerticalMenu>(0, 0, 100, 80);
  vertical.SetMenuStructure(&structure);
  Build.StartPage(*Page);
  EmitComponent(vertical, Build);
  EXPECT_EQ(std::count(Build.ComponentCssLines.begin(), Build.ComponentCssLines.end(), "height:80px;"), 0);
  EXPECT_EQ(std::count(Build.ComponentCssLines.begin(), Build.ComponentCssLines.end(), "width:100px;"), 1);
}

// The data list of an entry is reached through the menu texts chosen above it; where no
// records go with them the entry has no links, and a page without a data list is an
// ordinary entry.
TEST_F(MenusTest, DataEntriesWithoutRecordsOrListsFallBack) {
  auto& structure = Place<TDataStructure>(0, 0);
  structure.WPages = {{"L", 0, Record("Land")}, {"S", 1, Record("Stadt")}, {"Z", 0, Record("Z")}};
  auto& menu = Place<TWHorizontalMenu>(10, 20, 150, 100);
  menu.WName = "HMenu";
  menu.SetMenuStructure(&structure);
  TDataList& lands = Build.MenuDataLists.Add("Land=Name");
  for (const char* text : {"Schweiz", "CH"}) lands.Add(text);
  Build.MenuDataLists.Add("Stadt=Ort").AddWithList("Deutschland").Add("Berlin");

  Page->WName = "Start";
  Build.Page = Page;
  EmitComponent(menu, Build);
  Build.HtmlLines.RemoveLast();
  EXPECT_EQ(Build.HtmlLines.ToVector(), SplitLines(R"(<div id="HMenu">
<ul>
<li><a href="Land.htm?field0=CH">Schweiz</a>
  <ul>
  </ul>
</li>
<li><a href="Z.htm">Z</a></li>
</ul>
</div>)"));
}

TEST(MenuLinkParameter, FormEncodingWithBlanksAsPercent20) {
  EXPECT_EQ(MenuLinkParameter("abcXYZ019*-._"), "abcXYZ019*-._");
  EXPECT_EQ(MenuLinkParameter("a b+c&d=e/f?"), "a%20b%2Bc%26d%3De%2Ff%3F");
  EXPECT_EQ(MenuLinkParameter("\xC3\xA4\xE2\x82\xAC"), "%C3%A4%E2%82%AC");
  EXPECT_EQ(MenuLinkParameter(""), "");
}

}  // namespace
}  // namespace zindora::test
