/*
 * Defines the kinds of web objects and two tables, indexed by a kind's ordinal, that hold each
 * kind's class name and the stem of its default name. The enumerators, both tables and
 * WebObjectTypeCount must stay in step: a kind's ordinal is its position in each table. The two
 * lookup functions check the range before indexing, so any out-of-range ordinal gives an empty
 * string instead of reading past a table.
 */
#pragma once
#include <array>

namespace zindora {

// The kind of every web object; the ordinal is used for every dispatch by kind.
enum TWebObjectType : int {
  // The ordinals index both tables below, so inserting a kind here shifts every later kind and
  // needs an entry at the same position in each table.
  wotPage,  // 0
  // wotPage and wotTemplate are the two page-window kinds that IsPageWindow tests for.
  wotTemplate,  // 1
  wotImage,  // 2
  wotText,  // 3
  wotText2,  // 4
  wotLabel,  // 5
  wotTable,  // 6
  wotBarChart,  // 7
  wotLineChart,  // 8
  wotPieChart,  // 9
  wotForm,  // 10
  wotEdit,  // 11
  wotMemo,  // 12
  wotCheckBox,  // 13
  wotRadioButton,  // 14
  wotRadioGroup,  // 15
  // SetAllValues ignores every edit of this kind.
  wotComboBox,  // 16
  wotListBox,  // 17
  wotButton,  // 18
  wotMenuStructure,  // 19
  wotVerticalMenu,  // 20
  wotHorizontalMenu,  // 21
  wotBreadcrumbMenu,  // 22
  wotDatabase,  // 23
  wotDataSource,  // 24
  wotDataLabel,  // 25
  wotDataMemo,  // 26
  wotDataTableView,  // 27
  wotDataListBox,  // 28
  wotDataRadioGroup,  // 29
  wotDataBarChart,  // 30
  wotDataMenuStructure,  // 31
  wotDataMenuItem,  // 32
  // The last enumerator, 33, is why the count below is 34.
  wotListBoxItem,  // 33
};

// The size of both std::arrays. A table with fewer initializers still compiles, and its missing
// trailing entries are null pointers; a table with more does not compile.
inline constexpr int WebObjectTypeCount = 34;

// The class of each kind, by ordinal.
inline constexpr std::array<const char*, WebObjectTypeCount> WebObjectClassNames{
    "TWHTMLPage",
    "TWHTMLTemplate",
    "TWImage",
    "TWText",
    "TWText2",
    "TWLabel",
    "TWTable",
    "TWBarChart",
    "TWLineChart",
    "TWPieChart",
    "TWForm",
    "TWEdit",
    "TWMemo",
    "TWCheckBox",
    "TWRadioButton",
    "TWRadioGroup",
    "TWComboBox",
    "TWListBox",
    "TWButton",
    "TWMenuStructure",
    "TWVerticalMenu",
    "TWHorizontalMenu",
    "TWBreadcrumbMenu",
    "TWDatabase",
    "TWDataSource",
    "TWDataLabel",
    "TWDataMemo",
    "TWDataTableView",
    "TWDataListBox",
    "TWDataRadioGroup",
    "TWDataBarChart",
    "TWDataMenuStructure",
    "TWDataMenuItem",
    "TWListBoxItem",
};

// The German stem of the free names of each kind, by ordinal; empty for the kinds that are
// never placed by the user.
inline constexpr std::array<const char*, WebObjectTypeCount> WebObjectDefaultNames{
    "Seite",
    "Vorlage",
    "Bild",
    "Textbereich",
    "Textbereich",
    "Textfeld",
    "Tabelle",
    "Balkendiagramm",
    "",
    "",
    "Formular",
    "Eingabefeld",
    "Eingabebereich",
    "Kontrollkaestchen",
    "Optionsschalter",
    "Optionsschaltergruppe",
    "",
    "Auswahlliste",
    "Schaltflaeche",
    "Menuestruktur",
    "VertikalMenue",
    "HorizontalMenue",
    "BreadcrumbMenue",
    "Datenbank",
    "Datenquelle",
    "DatenTextfeld",
    "DatenTextbereich",
    "DatenTabelle",
    "DatenAuswahlliste",
    "DatenOptionsschaltergruppe",
    "DatenBalkendiagramm",
    "DatenMenuestruktur",
    "DatenmenueEintrag",
    "Eintrag",
};

// An ordinal outside 0..33, such as -1 or 40 cast from a stored value, gives "" instead of
// indexing past the table.
inline const char* WebObjectClassName(TWebObjectType type) {
  return type >= 0 && type < WebObjectTypeCount ? WebObjectClassNames[type] : "";
}

// The result is also "" for kinds with an empty stem (ordinals 8, 9 and 16), so an empty result
// does not show whether the ordinal was out of range.
inline const char* WebObjectDefaultName(TWebObjectType type) {
  return type >= 0 && type < WebObjectTypeCount ? WebObjectDefaultNames[type] : "";
}

}  // namespace zindora
