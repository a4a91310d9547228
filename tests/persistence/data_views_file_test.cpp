// Data views in page and template files: the keys of every data kind in their order, a page
// holding every kind written, read back and bound (sources, chains, saved selections) and written
// again byte for byte; template copies naming their source and predecessor; pasting without
// bindings.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "core/data/data_bar_chart.h"
#include "core/data/data_label.h"
#include "core/data/data_list_box.h"
#include "core/data/data_memo.h"
#include "core/data/data_menu_item.h"
#include "core/data/data_menu_structure.h"
#include "core/data/data_radio_group.h"
#include "core/data/data_source.h"
#include "core/data/data_table_view.h"
#include "core/data/database.h"
#include "core/model/object_inspector.h"
#include "core/persistence/clipboard.h"
#include "window_file_fixture.h"

using namespace zindora;
using namespace zindora::test;
using TList = std::vector<std::string>;

namespace {

// Fixture that builds on the window-file fixture. It adds a small table file under daten/ and
// helpers that find, place and set up components through the object inspector.
class DataViewFiles : public WindowFileTest {
protected:
  void SetUp() override {
    WindowFileTest::SetUp();
    // The folder is created before the table file is put into it. The database placed by Fill
    // points at this folder, and the source that Fill places reads leute.ptf from it.
    std::filesystem::create_directories(Dir.Path / "daten");
    Dir.Put("daten/leute.ptf",
            "var t = new Array('Name', 'Ort', 'Alter', 'b', 'Bonn', 30, 'a', 'Mainz', 40, 'c', 'Bonn', 50, 3);");
  }

  // Looks up a page component by name and kind. It throws instead of returning null, so a wrong
  // name or kind ends the test at once rather than dereferencing null in the caller.
  template <class T>
  static T& Get(TWHTMLWindow& window, const std::string& name) {
    auto* object = dynamic_cast<T*>(window.GetPageComponent(name));
    if (!object) throw std::runtime_error("no object " + name);
    return *object;
  }
  // Creates a T at the given position and hands it to the window. The cast back to T relies on
  // AddComponent returning the component that was just added.
  template <class T>
  T& PlaceAt(TWHTMLWindow& window, int x, int y) {
    return static_cast<T&>(window.AddComponent(std::make_unique<T>(window, x, y)));
  }
  // Sets one property the way a user would in the inspector: fill the rows for the object, select
  // the row, set the text and commit. It returns srIgnored without setting anything when the
  // object's kind has no such row.
  TSetResult Choose(TWObject& object, TObjectInspectorItem id, const std::string& value) {
    Inspector.Fill(object);
    if (!Inspector.SelectRow(id)) return srIgnored;
    Inspector.SetCurrentValue(value);
    return Inspector.Commit();
  }

  // Every data kind on one window: a list box of towns whose follower is a label, a menu entry
  // followed by a radio group, and a table, text area and chart bound to the source.
  void Fill(TWHTMLWindow& w) {
    // The database must exist before the source, because the source picks it by its name.
    auto& db = PlaceAt<TWDatabase>(w, 1, 2);
    // A path relative to the test folder, written with a backslash separator.
    db.WPath = "daten\\";
    auto& source = PlaceAt<TWDataSource>(w, 3, 4);
    ASSERT_EQ(Choose(source, oiiDatabase, db.WName), srApplied);
    ASSERT_EQ(Choose(source, oiiTable, "leute.ptf"), srApplied);
    auto& list = Place<TWDataListBox>(w);
    ASSERT_EQ(Choose(list, oiiDataSource, source.WName), srApplied);
    ASSERT_EQ(Choose(list, oiiDataField, "Ort"), srApplied);
    // The inspector takes the displayed yes text, so "Ja" and not a boolean.
    ASSERT_EQ(Choose(list, oiiSorted, "Ja"), srApplied);
    auto& label = Place<TWDataLabel>(w);
    // The label gets no source of its own. After reading, its source is the list's source, which
    // comes to it through the chain.
    ASSERT_EQ(Choose(label, oiiPrevDataObject, list.WName), srApplied);
    ASSERT_EQ(Choose(label, oiiTrueText, "wahr"), srApplied);
    auto& memo = Place<TWDataMemo>(w);
    ASSERT_EQ(Choose(memo, oiiDataSource, source.WName), srApplied);
    auto& table = Place<TWDataTableView>(w);
    ASSERT_EQ(Choose(table, oiiDataSource, source.WName), srApplied);
    // The menu entry is the predecessor of the radio group, and its parameter field is the Alter
    // column.
    auto& item = PlaceAt<TWDataMenuItem>(w, 5, 6);
    ASSERT_EQ(Choose(item, oiiDataSource, source.WName), srApplied);
    ASSERT_EQ(Choose(item, oiiParameterField, "Alter"), srApplied);
    auto& radio = Place<TWDataRadioGroup>(w);
    ASSERT_EQ(Choose(radio, oiiPrevDataObject, item.WName), srApplied);
    auto& chart = Place<TWDataBarChart>(w);
    ASSERT_EQ(Choose(chart, oiiDataSource, source.WName), srApplied);
    // The file holds these as "FF0000" and "563412", so 0x123456 is written low byte first: 56,
    // 34, 12.
    chart.WColors = {clRed, 0x123456};
    PlaceAt<TWDataMenuStructure>(w, 7, 8);
    // Set directly, not through the inspector; it is written as the page's dataMenuItem key.
    w.WDataMenuItem = &item;
  }

  // The keys of the component object named `name` in a window file, in order.
  static TList KeysOf(const std::string& file, const std::string& name) {
    // Component objects sit at an indent of six spaces with their closing brace at four, so the
    // search starts at this object's name line and ends at the first brace closing at four. An
    // unknown name gives an empty list, which shows up in the failing comparison.
    const std::size_t start = file.find("      \"name\": \"" + name + "\",\r\n");
    if (start == std::string::npos) return {};
    const std::size_t end = file.find("\r\n    }", start);
    TList keys;
    for (std::size_t at = start; at < end;) {
      const std::size_t line = file.find("\r\n", at);
      const std::string text = file.substr(at, line - at);
      // Only lines that start with exactly six spaces and a quote are keys of this object. Deeper
      // nested lines have more spaces before their quote and are skipped; the key runs from
      // character 7 to the next quote.
      if (text.rfind("      \"", 0) == 0) keys.push_back(text.substr(7, text.find('"', 7) - 7));
      at = line + 2;
    }
    return keys;
  }

  // One inspector, tied to the fixture's Ui, serves every Choose call of a test.
  TObjectInspector Inspector{&Ui};
};

// Concatenates the groups in the order given, since the expected keys are compared as ordered
// sequences.
TList Join(std::initializer_list<TList> parts) {
  TList all;
  for (const TList& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Key groups shared by several kinds, each in the order the file holds them.
const TList Box{"top", "left", "width", "height", "backgroundColor"};
const TList Font{"text", "fonts", "autoSize", "hAlign", "textColor", "fontSize", "fontSizeUnit", "bold",
                 "cursive", "underline", "strikeThrough", "maskHTML"};
const TList Data{"dataSource", "trueText", "falseText", "prevDataComponent"};
const TList Borders{"borderWidthLeft", "borderWidthRight", "borderWidthTop", "borderWidthBottom", "borderUnit"};
const TList Order{"unique", "sorted", "sortOrder", "selectFirst"};

TEST_F(DataViewFiles, EveryKindWrittenReadBoundAndWrittenAgain) {
  TWHTMLPage& page = NewPage("Daten");
  page.ID = 1;
  Fill(page);
  // An ASSERT inside Fill only returns from Fill, so the test stops here if any of its steps
  // failed.
  ASSERT_FALSE(HasFailure());
  ASSERT_TRUE(Files.SaveWindowFile(page));
  const std::string file = FileText("Daten.tpg");

  struct TCase {
    std::string name;
    TList keys;
  };
  // The label, text area and chart have no nextDataComponentList, while the list box, radio group
  // and menu entry have one. The table has neither prevDataComponent nor a data field, and the
  // menu structure holds only its position.
  const std::vector<TCase> cases{
      {"DatenTextfeld1",
       Join({{"name", "type"}, Box, Font, {"vAlign", "wordWrap"}, Borders, Data, {"dataField", "fieldValue"}})},
      {"DatenTextbereich1",
       Join({{"name", "type"}, Box, Font, {"rows", "cols", "maxLength", "editMode", "wrapMode"}, Data,
             {"dataField", "fieldValue"}})},
      {"DatenTabelle1",
       Join({{"name", "type"}, Box,
             {"autoSize", "textColor", "fonts", "fontSize", "fontSizeUnit", "bold", "cursive", "underline",
              "strikeThrough", "maskHTML", "hAlign", "vAlign", "wordWrap", "caption", "cellPadding", "cellSpacing",
              "border", "borderRules", "gridLineRules", "dataSource", "trueText", "falseText"}})},
      {"DatenAuswahlliste1",
       Join({{"name", "type"}, Box, Font, {"itemIndex", "size", "multiSelect"}, Data,
             {"nextDataComponentList", "dataField", "fieldValue"}, Order})},
      {"DatenOptionsschaltergruppe1",
       Join({{"name", "type"}, Box, Font, {"itemIndex", "group", "textPosition"}, Data,
             {"nextDataComponentList", "dataField", "fieldValue"}, Order})},
      {"DatenBalkendiagramm1",
       Join({{"name", "type"}, Box, Font,
             {"verticalBars", "axisVisible", "headerText", "footerText", "barLabels", "stepWidth", "stepLineColor",
              "stepLabels", "stepLabelUnitText", "valueToBar", "valueToBarVertical", "barDistance", "barWidth",
              "margin", "valueType", "legend", "legendAutoSize", "legendWidth", "legendHeight", "legendAlign",
              "legendBackgroundColor"},
             Data, {"nameDataField", "valueDataField", "colorDataField", "barColors"}})},
      {"DatenMenuestruktur1", {"name", "type", "top", "left", "items", "menuList"}},
      {"DatenmenueEintrag1",
       Join({{"name", "type", "top", "left", "backgroundColor"}, Data,
             {"nextDataComponentList", "menutextDataField", "parameterDataField", "parameterValue", "unique", "sorted",
              "sortOrder", "itemIndex", "menutextValue", "forbiddenChars", "allowedChars", "maxLength"}})},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(KeysOf(file, c.name), c.keys);
  }
  // Some values as written.
  EXPECT_NE(file.find("\"type\": \"dataListBox\",\r\n"), std::string::npos);
  EXPECT_NE(file.find("\"nextDataComponentList\": [ \"DatenTextfeld1\" ],\r\n"), std::string::npos);
  EXPECT_NE(file.find("\"prevDataComponent\": \"DatenAuswahlliste1\",\r\n"), std::string::npos);
  EXPECT_NE(file.find("\"barColors\": [ \"FF0000\", \"563412\" ]\r\n"), std::string::npos);
  EXPECT_NE(file.find("\"dataMenuItem\": \"DatenmenueEintrag1\",\r\n"), std::string::npos);

  // The user chose Mainz in the list box before the page was saved again.
  auto& list = Get<TWDataListBox>(page, "DatenAuswahlliste1");
  // Sorted, the town column gives Bonn then Mainz, so index 1 below is Mainz.
  ASSERT_EQ(list.Binding.WValues, (TList{"Bonn", "Mainz"}));
  ASSERT_TRUE(list.ListBoxClick(1));
  // This second save, with the selection in it, is the reference for the byte comparison at the
  // end.
  ASSERT_TRUE(Files.SaveWindowFile(page));
  const std::string saved = FileText("Daten.tpg");
  Close(page);

  TWHTMLWindow* read = OpenPage("Daten");
  ASSERT_NE(read, nullptr) << ::testing::PrintToString(Ui.Messages);
  auto& source = Get<TWDataSource>(*read, "Datenquelle1");
  auto& readList = Get<TWDataListBox>(*read, "DatenAuswahlliste1");
  auto& label = Get<TWDataLabel>(*read, "DatenTextfeld1");
  auto& item = Get<TWDataMenuItem>(*read, "DatenmenueEintrag1");
  auto& radio = Get<TWDataRadioGroup>(*read, "DatenOptionsschaltergruppe1");
  auto& table = Get<TWDataTableView>(*read, "DatenTabelle1");
  auto& chart = Get<TWDataBarChart>(*read, "DatenBalkendiagramm1");
  // Bound by name: sources, chains, the page's data menu entry and the lists of the page.
  EXPECT_EQ(readList.Binding.WDataSource, &source);
  EXPECT_EQ(label.Binding.WPrevDataObject, &readList);
  EXPECT_EQ(label.Binding.WDataSource, &source);
  ASSERT_EQ(readList.Binding.WNextDataObjectList.size(), 1u);
  EXPECT_EQ(readList.Binding.WNextDataObjectList.front().second, &label);
  EXPECT_EQ(radio.Binding.WPrevDataObject, &item);
  EXPECT_EQ(table.WDataSource, &source);
  EXPECT_EQ(read->WDataMenuItem, &item);
  // Seven views are counted: the list, memo, table, menu entry and chart bound directly, plus the
  // label and radio group reached through their chains.
  EXPECT_EQ(source.WDataObjects.size(), 7u);
  EXPECT_EQ(label.Binding.WTrueText, "wahr");
  EXPECT_EQ(chart.WColors, (std::vector<TColor>{clRed, 0x123456}));
  // The saved selection came back with the previews, and the follower shows its record.
  EXPECT_EQ(readList.WItemIndex, 1);
  EXPECT_EQ(readList.Binding.WFieldValue, "Mainz");
  // The after-load state is cleared once the saved selection has been applied.
  EXPECT_FALSE(readList.Binding.WAfterLoad);
  // "a" is the Name of the record whose Ort is Mainz, the one the list has selected.
  EXPECT_EQ(label.WText, "a");
  EXPECT_EQ(radio.Binding.WValues, TList{"b"});
  EXPECT_EQ(table.WRowCount, 4);
  EXPECT_EQ(chart.WValueCount, 3);

  ASSERT_TRUE(Files.SaveWindowFile(*read));
  // Reading and binding change nothing that is written, so the file matches the save before
  // closing.
  EXPECT_EQ(FileText("Daten.tpg"), saved);
}

TEST_F(DataViewFiles, ViewsNamingEachOtherInACircleStayApart) {
  TWHTMLPage& page = NewPage("Kreis");
  Fill(page);
  ASSERT_FALSE(HasFailure());
  ASSERT_TRUE(Files.SaveWindowFile(page));
  std::string text = FileText("Kreis.tpg");
  // The menu entry names its own follower, the radio group, as its predecessor.
  const std::size_t at = text.find("\"prevDataComponent\": \"\"", text.find("\"type\": \"dataMenuItem\""));
  ASSERT_NE(at, std::string::npos);
  // 23 is the length of "prevDataComponent": "": 17 letters, 2 quotes, a colon and a space, and 2
  // more quotes.
  text.replace(at, 23, "\"prevDataComponent\": \"DatenOptionsschaltergruppe1\"");
  Dir.Put("Kreis.tpg", text);
  Close(page);

  TWHTMLWindow* read = OpenPage("Kreis");
  ASSERT_NE(read, nullptr);
  auto& item = Get<TWDataMenuItem>(*read, "DatenmenueEintrag1");
  auto& radio = Get<TWDataRadioGroup>(*read, "DatenOptionsschaltergruppe1");
  // One of the two links is bound, the one closing the circle is not.
  EXPECT_EQ(item.Binding.WPrevDataObject, &radio);
  // The radio group's link to the menu entry would close the circle, so it stays unbound; the
  // entry still lists the radio group as its follower.
  EXPECT_EQ(radio.Binding.WPrevDataObject, nullptr);
  ASSERT_EQ(radio.Binding.WNextDataObjectList.size(), 1u);
  EXPECT_TRUE(item.Binding.WNextDataObjectList.empty());
  // A label can precede nothing.
  auto& label = Get<TWDataLabel>(*read, "DatenTextfeld1");
  EXPECT_FALSE(TWDataView::IsFollower(&radio, label));
}

TEST_F(DataViewFiles, TemplateCopiesBindToTheirCopiedSource) {
  TWHTMLTemplate& tmpl = NewTemplate("Vorlage");
  Fill(tmpl);
  ASSERT_FALSE(HasFailure());
  ASSERT_TRUE(Files.SaveWindowFile(tmpl));
  Close(tmpl);
  // A page made from the template gets copies of its components, named with the template's name
  // and an underscore in front.
  TWHTMLPage& page = NewPage("Seite", "Vorlage");
  ASSERT_TRUE(Files.SaveWindowFile(page));
  Close(page);
  TWHTMLWindow* read = OpenPage("Seite");
  ASSERT_NE(read, nullptr) << ::testing::PrintToString(Ui.Messages);
  auto& source = Get<TWDataSource>(*read, "Vorlage_Datenquelle1");
  auto& list = Get<TWDataListBox>(*read, "Vorlage_DatenAuswahlliste1");
  auto& label = Get<TWDataLabel>(*read, "Vorlage_DatenTextfeld1");
  // The copies bind to each other, not to the template's components, and the list still loads its
  // values from the data file.
  EXPECT_EQ(list.Binding.WDataSource, &source);
  EXPECT_EQ(label.Binding.WPrevDataObject, &list);
  EXPECT_EQ(list.Binding.WValues, (TList{"Bonn", "Mainz"}));
}

TEST_F(DataViewFiles, PastedViewsHaveNoBindings) {
  TWHTMLPage& page = NewPage("Quelle");
  Fill(page);
  ASSERT_FALSE(HasFailure());
  TWHTMLPage& target = NewPage("Ziel");
  // Each view is copied and pasted on its own, so every paste yields exactly one new component.
  for (const std::string name : {"DatenTextfeld1", "DatenTextbereich1", "DatenAuswahlliste1",
                                 "DatenOptionsschaltergruppe1", "DatenmenueEintrag1", "DatenTabelle1",
                                 "DatenBalkendiagramm1"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(CopyComponent(*page.GetPageComponent(name), Buffer));
    std::vector<std::string> pasted;
    ASSERT_TRUE(PasteFromClipboard(target, Buffer, &pasted));
    ASSERT_EQ(pasted.size(), 1u);
    auto* component = dynamic_cast<TWPosPageObject*>(target.GetPageComponent(pasted.front()));
    ASSERT_NE(component, nullptr);
    // The table holds its source on itself rather than in a data view, so it is checked on its own
    // and the common checks are skipped.
    if (auto* table = dynamic_cast<TWDataTableView*>(component)) {
      EXPECT_EQ(table->WDataSource, nullptr);
      EXPECT_EQ(table->WDataSourceTempName, "");
      continue;
    }
    const TWDataView& b = *component->WDataView;
    EXPECT_EQ(b.WDataSource, nullptr);
    EXPECT_EQ(b.WDataSourceTempName, "");
    EXPECT_EQ(b.WPrevDataObjectTempName, "");
    for (const std::string& field : b.WDataFields) EXPECT_EQ(field, "");
    EXPECT_EQ(b.WFieldValue, "");
    // Only kinds that have an item index return a field; where there is one, -1 means nothing is
    // selected.
    if (const int* index = b.Hooks().ItemIndexField()) {
      EXPECT_EQ(*index, -1);
    }
    if (auto* memo = dynamic_cast<TWDataMemo*>(component)) {
      EXPECT_EQ(memo->WText, "[keine Datenquelle!]");
    }
    if (auto* item = dynamic_cast<TWDataMenuItem*>(component)) {
      EXPECT_EQ(item->WMenuTextValue, "");
    }
  }
}

}  // namespace
