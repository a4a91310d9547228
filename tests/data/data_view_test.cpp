// The data views on a page: their defaults and page lists, their rows and value rules, choosing
// a source and a predecessor, the chains and their filters, the previews of every kind, the
// selection cascade and what clearing and deleting leave behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "components/kind_test_fixture.h"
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
#include "data/data_test_util.h"

using namespace zindora;
using TList = std::vector<std::string>;

namespace {

// People with their town and state, a number, a flag, a time text and a colour text; a
// chart table of names and values.
class DataViews : public test::KindTest {
protected:
  void SetUp() override {
    KindTest::SetUp();
    Project.FileDir = Dir.Path.string();
    std::filesystem::create_directories(Dir.Path / "db");
    Dir.Put("db/leute.ptf",
            "var t = new Array('Name', 'Ort', 'Land', 'Alter', 'Aktiv', 'Zeit', 'Farbe',"
            " 'b', 'Bonn', 'NRW', 30, true, '01:02:03.500', '00FF00',"
            " 'a', 'Mainz', 'RP', 40, false, '10:00', 'xyz',"
            " 'a', 'Bonn', 'NRW', 25, true, '99:30:00', '0000FF',"
            " 'c', 'Koeln', 'NRW', 50, false, '', '123456', 7);");
    Database = &Place<TWDatabase>(5, 5);
    Database->WPath = "db\\";
    Source = &NewSource("leute.ptf");
  }

  // Components with the (pg, x, y) constructor.
  template <class T>
  T& Place(int x, int y) {
    return static_cast<T&>(Page->AddComponent(std::make_unique<T>(*Page, x, y)));
  }
  template <class T>
  T& PlaceView() {
    return KindTest::Place<T>();
  }

  TWDataSource& NewSource(const std::string& table) {
    auto& source = Place<TWDataSource>(7, 8);
    Inspector.Fill(source);
    EXPECT_EQ(Enter(oiiDatabase, Database->WName), srApplied);
    EXPECT_EQ(Enter(oiiTable, table), srApplied);
    return source;
  }

  // Chooses through the inspector, as the user does.
  TSetResult Choose(TWObject& view, TObjectInspectorItem id, const std::string& value) {
    Inspector.Fill(view);
    return Enter(id, value);
  }
  template <class T>
  T& Bound(const std::string& field = {}) {
    T& view = PlaceView<T>();
    EXPECT_EQ(Choose(view, oiiDataSource, Source->WName), srApplied);
    if (!field.empty()) {
      EXPECT_EQ(Choose(view, oiiDataField, field), srApplied);
    }
    return view;
  }
  static TList Names(const TNamedObjectList& list) {
    TList names;
    for (const auto& entry : list) names.push_back(entry.first);
    return names;
  }
  static TList Names(const std::vector<std::pair<std::string, TWPosPageObject*>>& list) {
    TList names;
    for (const auto& entry : list) names.push_back(entry.first);
    return names;
  }
  TList SourceViews() const {
    TList names;
    for (const auto& entry : Source->WDataObjects) names.push_back(entry.first);
    return names;
  }

  test::TDataDir Dir;
  TWDatabase* Database = nullptr;
  TWDataSource* Source = nullptr;
};

TEST_F(DataViews, DefaultsAndPageLists) {
  auto& label = PlaceView<TWDataLabel>();
  auto& memo = PlaceView<TWDataMemo>();
  auto& table = PlaceView<TWDataTableView>();
  auto& list = PlaceView<TWDataListBox>();
  auto& radio = PlaceView<TWDataRadioGroup>();
  auto& chart = PlaceView<TWDataBarChart>();
  auto& item = Place<TWDataMenuItem>(1, 2);
  auto& structure = Place<TWDataMenuStructure>(3, 4);

  struct TCase {
    TWPosPageObject* view;
    std::string name;
    std::size_t fields;
    bool canBePrev, many;
  };
  for (const TCase& c : std::vector<TCase>{{&label, "DatenTextfeld1", 1, false, false},
                                           {&memo, "DatenTextbereich1", 1, false, false},
                                           {&list, "DatenAuswahlliste1", 1, true, true},
                                           {&radio, "DatenOptionsschaltergruppe1", 1, true, true},
                                           {&chart, "DatenBalkendiagramm1", 3, false, true},
                                           {&item, "DatenmenueEintrag1", 2, true, true}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.view->WName, c.name);
    ASSERT_NE(c.view->WDataView, nullptr);
    const TWDataView& b = *c.view->WDataView;
    EXPECT_EQ(b.WParent, c.view);
    EXPECT_EQ(b.WDataFields.size(), c.fields);
    EXPECT_EQ(b.WCanBePrev, c.canBePrev);
    EXPECT_EQ(b.WMultipleRecords, c.many);
    EXPECT_EQ(b.WTrueText, "Ja");
    EXPECT_EQ(b.WFalseText, "Nein");
    EXPECT_TRUE(b.WUnique);
    EXPECT_FALSE(b.WSorted);
    EXPECT_EQ(b.WSortOrder, soAsc);
    EXPECT_EQ(b.WSortOrderList, (TList{"aufsteigend", "absteigend"}));
    EXPECT_FALSE(b.WSelectFirst);
  }
  EXPECT_EQ(table.WName, "DatenTabelle1");
  EXPECT_EQ(table.WDataView, nullptr);
  EXPECT_EQ(table.WTrueText, "Ja");
  EXPECT_EQ(structure.WName, "DatenMenuestruktur1");
  EXPECT_EQ(chart.WColors, (std::vector<TColor>{0xFF0000, 0x0000FF, 0x008000, 0x800080, 0xF0CAA6, 0xFF00FF,
                                                0x00FFFF, 0x000080}));
  EXPECT_EQ(item.WForbiddenChars, ":/\\.,;");
  EXPECT_EQ(item.WAllowedChars, "");
  EXPECT_EQ(item.WMaxLength, 32);
  EXPECT_EQ(item.WItemIndex, -1);

  EXPECT_EQ(Names(Page->WPrevDataObjectList), (TList{"DatenAuswahlliste1", "DatenOptionsschaltergruppe1",
                                                     "DatenmenueEintrag1"}));
  EXPECT_EQ(Names(Page->WDataMenuItemList), (TList{"", "DatenmenueEintrag1"}));
  EXPECT_EQ(Names(Page->WMenuStructureList), (TList{"DatenMenuestruktur1"}));

  // Renaming renames every entry naming the view.
  ASSERT_EQ(Choose(list, oiiDataSource, Source->WName), srApplied);
  ASSERT_EQ(Choose(label, oiiPrevDataObject, list.WName), srApplied);
  ASSERT_EQ(Choose(list, oiiName, "Orte"), srApplied);
  ASSERT_EQ(Choose(item, oiiName, "Menue"), srApplied);
  ASSERT_EQ(Choose(label, oiiName, "Anzeige"), srApplied);
  EXPECT_EQ(Names(Page->WPrevDataObjectList), (TList{"Orte", "DatenOptionsschaltergruppe1", "Menue"}));
  EXPECT_EQ(Names(Page->WDataMenuItemList), (TList{"", "Menue"}));
  EXPECT_EQ(SourceViews(), (TList{"Orte", "Anzeige"}));
  EXPECT_EQ(Names(list.Binding.WNextDataObjectList), TList{"Anzeige"});
}

// The captions of the data rows a kind shows, in the inspector's order.
TList DataRowCaptions(const TObjectInspector& oi) {
  static const std::vector<TObjectInspectorItem> dataRows{
      oiiDataSource, oiiPrevDataObject, oiiDataField,   oiiNameDataField,  oiiValueDataField,
      oiiColorDataField, oiiMenuTextField, oiiParameterField, oiiMenuTextValue, oiiUnique,
      oiiSorted,     oiiSortOrder,      oiiSelectFirst, oiiTrueText,       oiiFalseText,
      oiiColors,     oiiForbiddenChars, oiiAllowedChars, oiiMaxLength,     oiiItems,
      oiiLinkURL,    oiiRowCount,       oiiDataValues};
  TList captions;
  for (int i = 0; i < oi.Count(); ++i)
    if (std::find(dataRows.begin(), dataRows.end(), oi.Row(i).ID) != dataRows.end())
      captions.push_back(oi.Row(i).Name);
  return captions;
}

TEST_F(DataViews, RowsOfEachKind) {
  struct TCase {
    std::function<TWObject&()> place;
    TList captions;
  };
  const std::vector<TCase> cases{
      {[&]() -> TWObject& { return PlaceView<TWDataLabel>(); },
       {"Datenfeld", "Datenquelle", "Text für Falsch", "Text für Wahr", "Vorgänger"}},
      // The text-entry area's own "Maximale Zeichenanzahl" shares its identifier with the
      // menu entry's "Maximale Parameter-Länge".
      {[&]() -> TWObject& { return PlaceView<TWDataMemo>(); },
       {"Datenfeld", "Datenquelle", "Maximale Zeichenanzahl", "Text für Falsch", "Text für Wahr", "Vorgänger"}},
      {[&]() -> TWObject& { return PlaceView<TWDataTableView>(); },
       {"Datenquelle", "Text für Falsch", "Text für Wahr"}},
      {[&]() -> TWObject& { return PlaceView<TWDataListBox>(); },
       {"Datenfeld", "Datenquelle", "Duplikate ignorieren", "Erster Eintrag vorausgewählt", "Sortieren",
        "Sortierrichtung", "Text für Falsch", "Text für Wahr", "Vorgänger"}},
      {[&]() -> TWObject& { return PlaceView<TWDataRadioGroup>(); },
       {"Datenfeld", "Datenquelle", "Duplikate ignorieren", "Erster Eintrag vorausgewählt", "Sortieren",
        "Sortierrichtung", "Text für Falsch", "Text für Wahr", "Vorgänger"}},
      {[&]() -> TWObject& { return PlaceView<TWDataBarChart>(); },
       {"Balkenfarben", "Datenquelle", "Feld für Farbe", "Feld für Name", "Feld für Wert", "Text für Falsch",
        "Text für Wahr", "Vorgänger"}},
      {[&]() -> TWObject& { return Place<TWDataMenuItem>(0, 0); },
       {"Datenquelle", "Duplikate ignorieren", "Erlaubte Zeichen", "Feld für Menütext", "Feld für Parameter",
        "Maximale Parameter-Länge", "Menütext", "Sortieren", "Sortierrichtung", "Text für Falsch", "Text für Wahr",
        "Verbotene Zeichen", "Vorgänger"}},
      {[&]() -> TWObject& { return Place<TWDataMenuStructure>(0, 0); }, {}},
  };
  for (const TCase& c : cases) {
    TWObject& view = c.place();
    SCOPED_TRACE(view.WName);
    Inspector.Fill(view);
    EXPECT_EQ(DataRowCaptions(Inspector), c.captions);
  }
  // The colours by their German names, others as colour text.
  auto& chart = PlaceView<TWDataBarChart>();
  chart.WColors = {clBlue, 0x123456};
  Inspector.Fill(chart);
  EXPECT_EQ(RowValue(oiiColors), "Blau, #563412");
  EXPECT_EQ(TWDataBarChart::ColorsDlgCaption(), "BalkenfarbenStandardfarben für Balken bearbeiten");
}

TEST_F(DataViews, ChoosingTheSourceGivesDefaultFields) {
  auto& label = Bound<TWDataLabel>();
  EXPECT_EQ(label.Binding.WDataSource, Source);
  EXPECT_EQ(label.Binding.WFieldList, (TList{"Name", "Ort", "Land", "Alter", "Aktiv", "Zeit", "Farbe"}));
  EXPECT_EQ(label.Binding.WDataFields, TList{"Name"});
  auto& item = Place<TWDataMenuItem>(0, 0);
  ASSERT_EQ(Choose(item, oiiDataSource, Source->WName), srApplied);
  EXPECT_EQ(item.Binding.WDataFields, (TList{"Name", "Ort"}));
  // The bar's value: the first number after the name field.
  auto& chart = Bound<TWDataBarChart>();
  EXPECT_EQ(chart.Binding.WDataFields, (TList{"Name", "Alter", ""}));
  EXPECT_EQ(SourceViews(), (TList{label.WName, item.WName, chart.WName}));
  EXPECT_TRUE(item.HasDataSource());

  // The row shows the source; the same source again changes nothing.
  Inspector.Fill(label);
  EXPECT_EQ(RowValue(oiiDataSource), Source->WName);
  EXPECT_EQ(Enter(oiiDataSource, Source->WName), srIgnored);

  // Another source: the view leaves the first one's list.
  TWDataSource& other = NewSource("leute.ptf");
  EXPECT_EQ(Choose(label, oiiDataSource, other.WName), srApplied);
  EXPECT_EQ(SourceViews(), (TList{item.WName, chart.WName}));
  ASSERT_EQ(other.WDataObjects.size(), 1u);
  EXPECT_EQ(other.WDataObjects.front().second, &label);
}

TEST_F(DataViews, ListValuesUniqueSortedAndReversed) {
  struct TCase {
    bool unique, sorted;
    TSortOrder order;
    TList values;
  };
  const std::vector<TCase> cases{
      {true, false, soAsc, {"b", "a", "c"}},        {true, true, soAsc, {"a", "b", "c"}},
      {true, true, soDesc, {"c", "b", "a"}},        {false, false, soAsc, {"b", "a", "a", "c"}},
      {false, true, soAsc, {"a", "a", "b", "c"}},
      // As the browser's fill function: descending reverses an unsorted list too.
      {true, false, soDesc, {"c", "a", "b"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.unique << c.sorted << c.order);
    auto& list = Bound<TWDataListBox>("Name");
    ASSERT_EQ(Choose(list, oiiUnique, c.unique ? "Ja" : "Nein"), srApplied);
    ASSERT_EQ(Choose(list, oiiSorted, c.sorted ? "Ja" : "Nein"), srApplied);
    ASSERT_EQ(Choose(list, oiiSortOrder, c.order == soAsc ? "aufsteigend" : "absteigend"), srApplied);
    EXPECT_EQ(list.Binding.WValues, c.values);
    EXPECT_EQ(list.WItemIndex, 0);
    EXPECT_EQ(list.Binding.WFieldValue, c.values.front());
  }
  // The browser sorts the values' own texts, so Booleans by "false" and "true".
  auto& flags = Bound<TWDataListBox>("Aktiv");
  Choose(flags, oiiSorted, "Ja");
  EXPECT_EQ(flags.Binding.WValues, (TList{"Nein", "Ja"}));
  // Numbers as texts: the browser's sort, character by character.
  auto& ages = Bound<TWDataRadioGroup>("Alter");
  Choose(ages, oiiSorted, "Ja");
  EXPECT_EQ(ages.Binding.WValues, (TList{"25", "30", "40", "50"}));
  EXPECT_EQ(ages.GridRows(), (TList{"\U0001F518 25", "\u25EF 30", "\u25EF 40", "\u25EF 50"}));
  ASSERT_EQ(ages.WItems.size(), 4u);
  EXPECT_TRUE(ages.WItems[0].WSelected);
}

TEST_F(DataViews, WithoutDataThePreviewSaysSo) {
  auto& label = PlaceView<TWDataLabel>();
  auto& list = PlaceView<TWDataListBox>();
  auto& chart = PlaceView<TWDataBarChart>();
  auto& table = PlaceView<TWDataTableView>();
  label.SetVisComp();
  list.SetVisComp();
  chart.SetVisComp();
  table.SetVisComp();
  EXPECT_EQ(label.WText, "[keine Datenquelle!]");
  EXPECT_EQ(list.Binding.WValues, TList{"[keine Datenquelle!]"});
  EXPECT_EQ(chart.WValueCount, 0);
  EXPECT_EQ(table.WRowCount, 0);
  EXPECT_EQ(table.WColCount, 0);
}

TEST_F(DataViews, SingleValueViewsShowTheFirstRecord) {
  auto& label = Bound<TWDataLabel>("Ort");
  EXPECT_EQ(label.WText, "Bonn");
  EXPECT_EQ(label.Binding.WFieldValue, "Bonn");
  // A Boolean shows the true or false text.
  auto& memo = Bound<TWDataMemo>("Aktiv");
  EXPECT_EQ(memo.WText, "Ja");
  ASSERT_EQ(Choose(memo, oiiTrueText, "wahr"), srApplied);
  EXPECT_EQ(memo.WText, "wahr");
  auto& number = Bound<TWDataLabel>("Alter");
  EXPECT_EQ(number.WText, "30");
}

TEST_F(DataViews, FollowersShowTheRecordsOfTheSelection) {
  auto& towns = Bound<TWDataListBox>("Ort");
  auto& label = PlaceView<TWDataLabel>();
  ASSERT_EQ(Choose(label, oiiPrevDataObject, towns.WName), srApplied);
  EXPECT_EQ(label.Binding.WPrevDataObject, &towns);
  EXPECT_EQ(label.Binding.WDataSource, Source);
  EXPECT_EQ(label.Binding.WDataFields, TList{"Name"});
  Inspector.Fill(label);
  EXPECT_EQ(RowValue(oiiDataSource), "\u2192 " + Source->WName);
  ASSERT_EQ(Choose(label, oiiDataField, "Alter"), srApplied);

  // "Bonn" is selected: the first record of Bonn.
  EXPECT_EQ(towns.Binding.WValues, (TList{"Bonn", "Mainz", "Koeln"}));
  EXPECT_EQ(label.WText, "30");
  ASSERT_EQ(label.Binding.WFilterList.size(), 1u);
  EXPECT_EQ(label.Binding.GetFilterString(), "[Ort] = 'Bonn'");

  // Choosing Mainz on the design surface refilters the follower.
  EXPECT_TRUE(towns.ListBoxClick(1));
  EXPECT_EQ(towns.Binding.WFieldValue, "Mainz");
  EXPECT_EQ(label.WText, "40");
  EXPECT_FALSE(towns.ListBoxClick(1));  // no change
  EXPECT_FALSE(towns.ListBoxClick(7));  // no such entry
}

TEST_F(DataViews, ChainFiltersAndCascade) {
  auto& states = Bound<TWDataRadioGroup>("Land");  // A
  auto& towns = PlaceView<TWDataListBox>();          // B
  auto& names = PlaceView<TWDataListBox>();          // C
  ASSERT_EQ(Choose(towns, oiiPrevDataObject, states.WName), srApplied);
  ASSERT_EQ(Choose(towns, oiiDataField, "Ort"), srApplied);
  ASSERT_EQ(Choose(names, oiiPrevDataObject, towns.WName), srApplied);
  EXPECT_EQ(states.Binding.WValues, (TList{"NRW", "RP"}));
  EXPECT_EQ(towns.Binding.WValues, (TList{"Bonn", "Koeln"}));
  EXPECT_EQ(names.Binding.WValues, (TList{"b", "a"}));
  // C's filters hold conditions for B and for A.
  EXPECT_EQ(names.Binding.GetFilterString(), "[Ort] = 'Bonn' and [Land] = 'NRW'");

  // C as predecessor of A is refused with a beep, and so is a view as its own predecessor.
  int beeps = Ui.Beeps;
  EXPECT_EQ(Choose(states, oiiPrevDataObject, names.WName), srRejected);
  EXPECT_EQ(Choose(towns, oiiPrevDataObject, towns.WName), srRejected);
  EXPECT_EQ(Ui.Beeps - beeps, 2);
  EXPECT_EQ(states.Binding.WPrevDataObject, nullptr);
  EXPECT_EQ(towns.Binding.WPrevDataObject, &states);

  // A click in A resets B to its first entry, and C follows B.
  ASSERT_TRUE(towns.ListBoxClick(1));
  EXPECT_EQ(names.Binding.WValues, TList{"c"});
  ASSERT_TRUE(states.StringGridClick(1));
  EXPECT_EQ(towns.Binding.WValues, TList{"Mainz"});
  EXPECT_EQ(towns.WItemIndex, 0);
  EXPECT_EQ(names.Binding.WValues, TList{"a"});
  EXPECT_EQ(states.GridRows(), (TList{"\u25EF NRW", "\U0001F518 RP"}));

  // B takes another predecessor: its own follower C is detached.
  auto& other = Bound<TWDataListBox>("Name");
  ASSERT_EQ(Choose(towns, oiiPrevDataObject, other.WName), srApplied);
  EXPECT_EQ(names.Binding.WPrevDataObject, nullptr);
  EXPECT_EQ(names.Binding.WDataSource, nullptr);
  EXPECT_EQ(names.Binding.WDataFields, TList{""});
  EXPECT_TRUE(names.Binding.WFieldList.empty());
  EXPECT_TRUE(towns.Binding.WNextDataObjectList.empty());
  EXPECT_TRUE(states.Binding.WNextDataObjectList.empty());
  EXPECT_EQ(Names(other.Binding.WNextDataObjectList), TList{towns.WName});
}

TEST_F(DataViews, SelectionAfterLoading) {
  struct TCase {
    int itemIndex;
    std::string fieldValue;
    bool selectFirst;
    int selected;
    std::string value;
  };
  // Values b, a, c.
  for (const TCase& c : std::vector<TCase>{{1, "a", false, 1, "a"},
                                           {0, "c", false, 2, "c"},
                                           {2, "x", false, 0, "b"},
                                           {2, "c", true, 0, "b"},
                                           {9, "a", false, 1, "a"}}) {
    SCOPED_TRACE(c.fieldValue);
    auto& list = Bound<TWDataListBox>("Name");
    list.WItemIndex = c.itemIndex;
    list.Binding.WFieldValue = c.fieldValue;
    list.Binding.WSelectFirst = c.selectFirst;
    list.Binding.WAfterLoad = true;
    list.SetVisComp();
    EXPECT_EQ(list.WItemIndex, c.selected);
    EXPECT_EQ(list.Binding.WFieldValue, c.value);
    EXPECT_FALSE(list.Binding.WAfterLoad);
  }
  // Not just loaded: the index is kept within the list.
  auto& list = Bound<TWDataListBox>("Name");
  list.WItemIndex = 9;
  list.SetVisComp();
  EXPECT_EQ(list.WItemIndex, 2);
  EXPECT_EQ(list.Binding.WFieldValue, "c");
}

TEST_F(DataViews, BarChartFromData) {
  Dir.Put("db/balken.ptf",
          "Array('Name', 'Wert', 'Flag', 'A', 1, true, 'B', 2, false, 'C', 3, true, 'D', 4, true, 'E', 5, true,"
          " 'F', 6, true, 'G', 7, true, 'H', 8, true, 'I', 9, true, 'J', 10, true, 3)");
  TWDataSource& bars = NewSource("balken.ptf");
  auto& chart = PlaceView<TWDataBarChart>();
  ASSERT_EQ(Choose(chart, oiiDataSource, bars.WName), srApplied);
  EXPECT_EQ(chart.Binding.WDataFields, (TList{"Name", "Wert", ""}));
  ASSERT_EQ(chart.WValueCount, 10);
  EXPECT_EQ(chart.WValueType, cvtNumber);
  EXPECT_EQ(chart.WDoubleValues[9], 10);
  // Without colour field the eight colours in turn: bars 9 and 10 take the first two again.
  const auto& standard = TWDataBarChart::StandardColors();
  for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(chart.WColorValues[i], standard[i % 8]) << i;

  // Value and colour fields must be numbers or texts.
  const int beeps = Ui.Beeps;
  EXPECT_EQ(Choose(chart, oiiValueDataField, "Flag"), srRejected);
  EXPECT_EQ(Choose(chart, oiiColorDataField, "Flag"), srRejected);
  EXPECT_EQ(Ui.Beeps - beeps, 2);
  EXPECT_EQ(chart.Binding.WDataFields, (TList{"Name", "Wert", ""}));

  // A text value is a time of day; a text colour is RRGGBB, black when it is none.
  auto& times = Bound<TWDataBarChart>();
  ASSERT_EQ(Choose(times, oiiValueDataField, "Zeit"), srApplied);
  ASSERT_EQ(Choose(times, oiiColorDataField, "Farbe"), srApplied);
  EXPECT_EQ(times.WValueType, cvtTime);
  ASSERT_EQ(times.WValueCount, 4);
  EXPECT_DOUBLE_EQ(times.WDoubleValues[0], (3600 + 120 + 3.5) / 86400.0);
  EXPECT_DOUBLE_EQ(times.WDoubleValues[1], 10 * 3600 / 86400.0);
  EXPECT_DOUBLE_EQ(times.WDoubleValues[2], 30 * 60 / 86400.0);  // hours beyond 23 count 0
  EXPECT_DOUBLE_EQ(times.WDoubleValues[3], 0);
  EXPECT_EQ(times.WColorValues, (std::vector<TColor>{0x00FF00, clBlack, 0xFF0000, 0x563412}));

  // Bar colours: from the dialog, committed through the row.
  Inspector.Fill(chart);
  EXPECT_TRUE(chart.CommitColors(Inspector, {clRed, 0x010203}));
  EXPECT_EQ(chart.WColors, (std::vector<TColor>{clRed, 0x010203}));
  EXPECT_EQ(RowValue(oiiColors), "Rot, #030201");
  EXPECT_EQ(chart.WColorValues[1], 0x010203);
  chart.SetStandardColors();
  EXPECT_EQ(chart.WColors, standard);
}

TEST_F(DataViews, MenuEntryValues) {
  Dir.Put("db/menue.ptf", "Array('Text', 'Param', 'x', 1, 'y', 2, 'z', 3, 'x', 4, 2)");
  TWDataSource& menu = NewSource("menue.ptf");
  auto& item = Place<TWDataMenuItem>(0, 0);
  ASSERT_EQ(Choose(item, oiiDataSource, menu.WName), srApplied);
  // Unique and not sorted: a repeated menu text is left out.
  EXPECT_EQ(item.WMenuTextValues, (TList{"x", "y", "z"}));
  EXPECT_EQ(item.WParameterValues, (TList{"1", "2", "3"}));
  EXPECT_EQ(item.WItemIndex, 0);
  EXPECT_EQ(item.WMenuTextValue, "x");
  EXPECT_EQ(item.Binding.WFieldValue, "1");

  // Sorting descending lists z, y, x, each with its own parameter.
  ASSERT_EQ(Choose(item, oiiSorted, "Ja"), srApplied);
  ASSERT_EQ(Choose(item, oiiSortOrder, "absteigend"), srApplied);
  EXPECT_EQ(item.WMenuTextValues, (TList{"x", "z", "y", "x"}));
  EXPECT_EQ(item.WParameterValues, (TList{"4", "3", "2", "1"}));
  // The selection stays on its parameter.
  EXPECT_EQ(item.WItemIndex, 3);

  ASSERT_EQ(Choose(item, oiiMenuTextValue, "z"), srApplied);
  EXPECT_EQ(item.WItemIndex, 1);
  EXPECT_EQ(item.Binding.WFieldValue, "3");
  EXPECT_EQ(item.WMenuTextValue, "z");

  // Forbidden and allowed characters exclude each other.
  ASSERT_EQ(Choose(item, oiiAllowedChars, "abc"), srApplied);
  EXPECT_EQ(item.WForbiddenChars, "");
  EXPECT_EQ(RowValue(oiiForbiddenChars), "");
  ASSERT_EQ(Choose(item, oiiForbiddenChars, ";"), srApplied);
  EXPECT_EQ(item.WAllowedChars, "");
  // The maximum length takes a whole number.
  EXPECT_EQ(Choose(item, oiiMaxLength, "zwölf"), srRejected);
  EXPECT_EQ(RowValue(oiiMaxLength), "32");
  EXPECT_EQ(Choose(item, oiiMaxLength, "12"), srApplied);
  EXPECT_EQ(item.WMaxLength, 12);

  // A menu entry refuses an unknown predecessor, other kinds ignore it.
  EXPECT_EQ(Choose(item, oiiPrevDataObject, "Niemand"), srRejected);
  // The page may be bound to it now that it has a source.
  Inspector.Fill(*Page);
  EXPECT_EQ(Enter(oiiDataMenuItem, item.WName), srApplied);
  EXPECT_EQ(Page->WDataMenuItem, &item);
}

TEST_F(DataViews, DataTablePreview) {
  auto& table = PlaceView<TWDataTableView>();
  ASSERT_EQ(Choose(table, oiiDataSource, Source->WName), srApplied);
  EXPECT_EQ(table.WRowCount, 5);
  EXPECT_EQ(table.WColCount, 7);
  EXPECT_EQ(table.WContent[0][0], "Name");
  EXPECT_EQ(table.WContent[1][4], "Ja");
  EXPECT_EQ(table.WContent[2][4], "Nein");
  // Only the assigned fields, in their order.
  Inspector.Fill(*Source);
  ASSERT_TRUE(Source->CommitAssignedFields(Inspector, {"Ort", "Name"}));
  EXPECT_EQ(table.WContent, (TCellMatrix{{"Ort", "Name"}, {"Bonn", "b"}, {"Mainz", "a"}, {"Bonn", "a"}, {"Koeln", "c"}}));
}

TEST_F(DataViews, DeletingLeavesNoLinksBehind) {
  auto& towns = Bound<TWDataListBox>("Ort");
  auto& names = PlaceView<TWDataRadioGroup>();
  auto& label = PlaceView<TWDataLabel>();
  auto& table = Bound<TWDataTableView>();
  auto& item = Place<TWDataMenuItem>(0, 0);
  ASSERT_EQ(Choose(item, oiiDataSource, Source->WName), srApplied);
  Page->WDataMenuItem = &item;
  ASSERT_EQ(Choose(names, oiiPrevDataObject, towns.WName), srApplied);
  ASSERT_EQ(Choose(label, oiiPrevDataObject, names.WName), srApplied);
  ASSERT_EQ(SourceViews(), (TList{towns.WName, table.WName, item.WName, names.WName, label.WName}));

  // Deleting the predecessor clears its followers and theirs.
  Page->DeleteComponent(&towns);
  EXPECT_EQ(names.Binding.WPrevDataObject, nullptr);
  EXPECT_EQ(names.Binding.WDataSource, nullptr);
  EXPECT_EQ(label.Binding.WDataSource, nullptr);
  EXPECT_TRUE(names.Binding.WNextDataObjectList.empty());
  // The cleared views stay on the page and can be chosen again.
  EXPECT_EQ(Names(Page->WPrevDataObjectList), (TList{names.WName, item.WName}));
  EXPECT_EQ(SourceViews(), (TList{table.WName, item.WName}));
  EXPECT_EQ(Choose(label, oiiPrevDataObject, names.WName), srApplied);
  EXPECT_EQ(label.Binding.WDataSource, nullptr);  // the chain has no source now

  // Deleting the menu entry unbinds the page.
  Page->DeleteComponent(&item);
  EXPECT_EQ(Page->WDataMenuItem, nullptr);
  EXPECT_EQ(Names(Page->WDataMenuItemList), TList{""});

  // Deleting the source clears the views that remain.
  ASSERT_EQ(Choose(label, oiiDataSource, Source->WName), srApplied);
  Page->DeleteComponent(Source);
  EXPECT_EQ(table.WDataSource, nullptr);
  EXPECT_EQ(label.Binding.WDataSource, nullptr);
  EXPECT_EQ(label.WText, "[keine Datenquelle!]");
}

TEST_F(DataViews, ClosingAPageInAnyOrderIsSafe) {
  // The page frees its components last first; a chain built the other way round makes each
  // predecessor go after its followers, and each source after its views.
  auto& label = PlaceView<TWDataLabel>();
  auto& list = PlaceView<TWDataListBox>();
  auto& first = Bound<TWDataRadioGroup>("Land");
  ASSERT_EQ(Choose(list, oiiPrevDataObject, first.WName), srApplied);
  ASSERT_EQ(Choose(label, oiiPrevDataObject, list.WName), srApplied);
  auto& source = NewSource("leute.ptf");
  auto& late = Bound<TWDataLabel>();
  ASSERT_EQ(Choose(late, oiiDataSource, source.WName), srApplied);
  Project.PageList.Take(Page);
  Page = nullptr;
}

}  // namespace
