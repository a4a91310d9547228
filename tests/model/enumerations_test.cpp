/*
 * Pins the numeric values of the model's enumerations, the class name and default name tied to
 * each web object kind, and the bounded conversion from a stored ordinal back to an enumeration
 * value. A reordering or insertion among the checked values makes these tests fail before saved
 * projects could be misread. Each table row is checked on its own, so one failing row does not
 * hide the others.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/model/inspector_item_id.h"
#include "core/model/value_enums.h"
#include "core/model/web_object_type.h"

using namespace zindora;

// Ordinals are stored in files, so they must not move.
TEST(Enumerations, WebObjectTypeOrdinalsClassesAndStems) {
  struct Case {
    TWebObjectType Type;
    int Ordinal;
    std::string ClassName;
    std::string DefaultName;
  };
  const Case cases[] = {
      {wotPage, 0, "TWHTMLPage", "Seite"},
      {wotTemplate, 1, "TWHTMLTemplate", "Vorlage"},
      {wotText2, 4, "TWText2", "Textbereich"},
      {wotLabel, 5, "TWLabel", "Textfeld"},
      {wotLineChart, 8, "TWLineChart", ""},
      {wotCheckBox, 13, "TWCheckBox", "Kontrollkaestchen"},
      {wotComboBox, 16, "TWComboBox", ""},
      {wotButton, 18, "TWButton", "Schaltflaeche"},
      {wotBreadcrumbMenu, 22, "TWBreadcrumbMenu", "BreadcrumbMenue"},
      {wotDataRadioGroup, 29, "TWDataRadioGroup", "DatenOptionsschaltergruppe"},
      {wotDataMenuItem, 32, "TWDataMenuItem", "DatenmenueEintrag"},
      {wotListBoxItem, 33, "TWListBoxItem", "Eintrag"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ClassName);
    EXPECT_EQ(static_cast<int>(c.Type), c.Ordinal);
    EXPECT_EQ(WebObjectClassName(c.Type), c.ClassName);
    EXPECT_EQ(WebObjectDefaultName(c.Type), c.DefaultName);
  }
  // With a count of 34, ordinal 34 is the first value past the end, and the class name lookup
  // answers it with an empty string.
  EXPECT_EQ(WebObjectTypeCount, 34);
  EXPECT_STREQ(WebObjectClassName(static_cast<TWebObjectType>(34)), "");
}

TEST(Enumerations, InspectorItemOrdinals) {
  const std::pair<TObjectInspectorItem, int> cases[] = {
      {oiiName, 0},          {oiiTitel, 2},         {oiiKeywordsPassMode, 14}, {oiiHeight, 15},
      {oiiMaskHTML, 29},     {oiiBorderRules, 52},  {oiiSeperator, 80},        {oiiNextDataObjectArray, 90},
      {oiiValueType, 110},   {oiiColors, 117},      {oiiMenuTextField, 124},   {oiiParameterField, 125},
  };
  for (const auto& [item, ordinal] : cases) EXPECT_EQ(static_cast<int>(item), ordinal);
  // oiiParameterField must stay the last item, because the count is expected to be exactly one
  // past it.
  EXPECT_EQ(ObjectInspectorItemCount, oiiParameterField + 1);
}

TEST(Enumerations, ValueEnumerationOrdinals) {
  EXPECT_EQ(static_cast<int>(TSizeUnit::inch), 6);
  EXPECT_EQ(static_cast<int>(TBorderRules::void_), 7);
  EXPECT_EQ(static_cast<int>(TGridLineRules::all), 4);
  EXPECT_EQ(static_cast<int>(TFormMethods::post), 1);
  EXPECT_EQ(static_cast<int>(TEditMode::disabled), 2);
  EXPECT_EQ(static_cast<int>(TWrapMode::off), 2);
  EXPECT_EQ(static_cast<int>(TSendButtonType::reset), 1);
  EXPECT_EQ(static_cast<int>(TTextPropertyPassMode::replace_text), 3);
  EXPECT_EQ(static_cast<int>(vcardinal), 3);
  EXPECT_EQ(static_cast<int>(mmResize), 4);
  // The captions come in ordinal order, so index i names pass mode i: "ersetzen" sits at index 3,
  // matching replace_text = 3.
  EXPECT_EQ(PassModeCaptionList(), (std::vector<std::string>{"davor", "danach", "Voreinstellung", "ersetzen"}));
}

// EnumFromOrdinal(value, count, fallback) converts only 0 to count-1. Here 2 gives the third
// value, cols, while 5 (equal to the count) and -1 both give the fallback.
TEST(Enumerations, OrdinalOutsideTheRangeGivesTheFallback) {
  EXPECT_EQ(EnumFromOrdinal(2, 5, TGridLineRules::norules), TGridLineRules::cols);
  EXPECT_EQ(EnumFromOrdinal(5, 5, TGridLineRules::norules), TGridLineRules::norules);
  EXPECT_EQ(EnumFromOrdinal(-1, 5, TGridLineRules::all), TGridLineRules::all);
}
