// The values shared by the component objects: colours and colour lists in the current and the
// older form, empty arrays, enumerations out of range.
#include <gtest/gtest.h>

#include "core/base/size_unit.h"
#include "core/persistence/component_keys.h"
#include "core/persistence/json.h"

using namespace zindora;

namespace {

// An ASSERT in a void helper ends only this helper, not the calling test. On failure the parser's
// error text is printed.
void Parse(TJSON& js, const std::string& text) {
  ASSERT_TRUE(js.SetJSONString(std::string_view(text))) << js.ErrorText();
}

// "FF8000" is read as RRGGBB text and stored with red in the low byte, giving 0x0080FF. Integers
// are taken unchanged. A non-hex text still succeeds, with -1. A boolean or a missing key returns
// false and leaves the earlier 7 in place.
TEST(ComponentKeys, ColoursAreReadAsTextOrAsOlderIntegerValues) {
  TJSON js;
  Parse(js, R"({ "a": "FF8000", "b": 32767, "c": "kaputt", "d": true })");
  TColor color = 1;
  ASSERT_TRUE(ReadColor(js, "a", color));
  EXPECT_EQ(color, 0x0080FF);
  ASSERT_TRUE(ReadColor(js, "b", color));
  EXPECT_EQ(color, 32767);
  ASSERT_TRUE(ReadColor(js, "c", color));
  EXPECT_EQ(color, -1);
  color = 7;
  EXPECT_FALSE(ReadColor(js, "d", color));
  EXPECT_FALSE(ReadColor(js, "e", color));
  EXPECT_EQ(color, 7);
}

// A mixed array fails and leaves the previous three colours. An empty array succeeds and clears
// the list.
TEST(ComponentKeys, ColourListsAreReadAsColourTextsOrAsOlderIntegerArrays) {
  TJSON js;
  Parse(js, R"({ "texts": [ "FF0000", "00FF00" ], "values": [ 255, 65280, 16711680 ],
                         "mixed": [ 1, "FF0000" ], "empty": [] })");
  std::vector<TColor> colors;
  ASSERT_TRUE(ReadColorArray(js, "texts", colors));
  EXPECT_EQ(colors, (std::vector<TColor>{clRed, clLime}));
  ASSERT_TRUE(ReadColorArray(js, "values", colors));
  EXPECT_EQ(colors, (std::vector<TColor>{clRed, clLime, clBlue}));
  EXPECT_FALSE(ReadColorArray(js, "mixed", colors));
  EXPECT_EQ(colors.size(), 3u);
  ASSERT_TRUE(ReadColorArray(js, "empty", colors));
  EXPECT_TRUE(colors.empty());

  TJSON written;
  // Written colours become hex text with red first: 0x123456 gives "563412".
  WriteColorArray(written, "barColors", {clRed, 0x123456});
  EXPECT_EQ(written.GetJSONString(true), "\"barColors\": [ \"FF0000\", \"563412\" ]");
}

// Only arrays of strings are accepted. A plain string or an array of objects fails and keeps
// "kept".
TEST(ComponentKeys, EmptyArraysReadAsEmptyListsAndOtherKindsAsNothing) {
  TJSON js;
  Parse(js, R"({ "empty": [], "text": "a", "objects": [ { "x": 1 } ] })");
  std::vector<std::string> list{"kept"};
  ASSERT_TRUE(ReadStringArray(js, "empty", list));
  EXPECT_TRUE(list.empty());
  list = {"kept"};
  EXPECT_FALSE(ReadStringArray(js, "text", list));
  EXPECT_FALSE(ReadStringArray(js, "objects", list));
  EXPECT_EQ(list, std::vector<std::string>{"kept"});
}

// Here the accepted ordinals run from 0 to 6. -1, 7 and the text "3" fail without touching unit; 6
// sets inch.
TEST(ComponentKeys, OrdinalsOutsideTheEnumerationLeaveTheField) {
  TJSON js;
  Parse(js, R"({ "low": -1, "high": 7, "last": 6, "text": "3" })");
  TSizeUnit unit = TSizeUnit::px;
  EXPECT_FALSE(ReadEnum(js, "low", unit, SizeUnitCount));
  EXPECT_FALSE(ReadEnum(js, "high", unit, SizeUnitCount));
  EXPECT_FALSE(ReadEnum(js, "text", unit, SizeUnitCount));
  EXPECT_EQ(unit, TSizeUnit::px);
  EXPECT_TRUE(ReadEnum(js, "last", unit, SizeUnitCount));
  EXPECT_EQ(unit, TSizeUnit::inch);
}

}  // namespace
