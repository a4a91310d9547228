/*
 * Checks the colour helpers: conversion between a colour value and six-digit HTML hex text, the
 * row text of the colour list and reading it back, and German colour names. Each test pairs inputs
 * with expected results and compares them in a loop.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/base/color.h"

using namespace zindora;

TEST(Color, ColorToHTMLTurnsBlueGreenRedIntoRedGreenBlue) {
  // The value's low byte gives the first two digits, so 0x000000FF is "FF0000" and 0x00F0FBFF is
  // "FFFBF0".
  const std::pair<std::uint32_t, std::string> cases[] = {
      {0x000000FF, "FF0000"},  // red
      {0x0000FF00, "00FF00"},
      {0x00FF0000, "0000FF"},
      {0x00F0FBFF, "FFFBF0"},  // cream
      {0x00123456, "563412"},
      {0x00ABCDEF, "EFCDAB"},
      {0x00000000, "000000"},
      // Special values follow the same digit rule.
      {0x1FFFFFFF, "FFFF1F"},
      {0x20000000, "000020"},
      {0xFF00000F, "0F00FF"},
      {0x01234567, "673412"},
  };
  for (const auto& [value, text] : cases)
    EXPECT_EQ(ColorToHTML(static_cast<TColor>(value)), text) << std::hex << value;
}

// Six hex digits of either case must open the text; fewer digits, a non-hex character among the
// first six, a leading blank or a sign gives -1.
TEST(Color, HTMLToColorReadsSixHexDigits) {
  const std::pair<const char*, TColor> cases[] = {
      {"FF0000", 0x000000FF},
      {"00ff00xyz", 0x0000FF00},  // characters after the sixth are ignored
      {"FFFBF0", 0x00F0FBFF},
      {"abcdef", 0x00EFCDAB},
      {"12345", -1},
      {"", -1},
      {"  00ff00", -1},  // no trimming here
      {"GG0000", -1},
      {"00000G", -1},
      {"+1234F", -1},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(HTMLToColor(text), value) << text;
}

TEST(Color, RoundTripOfPlainColours) {
  // A plain value survives the round trip, e.g. 0x123456 → "563412" → 0x123456.
  for (TColor c : {0x000000, 0x0000FF, 0x123456, 0xFFFFFF, 0xA4A0A0}) EXPECT_EQ(HTMLToColor(ColorToHTML(c)), c);
}

TEST(Color, RowTextNamesStandardColours) {
  const std::pair<std::uint32_t, std::string> cases[] = {
      {0x00FFFFFF, "       FFFFFF White"},
      {0x00FF0000, "       0000FF Blue"},
      {0x00000000, "       000000 Black"},
      {0x00C0DCC0, "       C0DCC0 MoneyGreen"},
      {0x00F0FBFF, "       FFFBF0 Cream"},
      {0x00123456, "       563412"},
      {0xFF00000F, "       0F00FF BtnFace"},
      {0x1FFFFFFF, "       FFFF1F None"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(ColorRowText(static_cast<TColor>(value)), text);
}

TEST(Color, RowTextIsReadTrimmedAndCutToSixCharacters) {
  // Unlike HTMLToColor, leading blanks are skipped and only six characters are read, so a trailing
  // name is ignored.
  EXPECT_EQ(ColorFromRowText("  00ff00"), 0x0000FF00);
  EXPECT_EQ(ColorFromRowText("       FFFFFF White"), 0x00FFFFFF);
  EXPECT_EQ(ColorFromRowText(ColorRowText(0x00563412)), 0x00563412);
  EXPECT_EQ(ColorFromRowText("   "), -1);
  EXPECT_EQ(ColorFromRowText("rot"), -1);
}

namespace zindora {
namespace {

// The colour-name table for colours shown as words, written from the table of colour values.
TEST(Color, ColoursShownAsWordsHaveGermanNames) {
  // Outside the table the name is empty, and the word falls back to "#" plus the HTML hex text.
  const std::pair<TColor, const char*> table[] = {
      {0x00000000, "Schwarz"},  {0x00000080, "Braun"},  {0x000000FF, "Rot"},        {0x00008000, "Grün"},
      {0x00008080, "Olivgrün"}, {0x0000FF00, "Limone"}, {0x0000FFFF, "Gelb"},       {0x00800000, "Dunkelblau"},
      {0x00800080, "Purpur"},   {0x00808000, "Grünblau"}, {0x00808080, "Grau"},     {0x00A4A0A0, "Mittelgrau"},
      {0x00C0C0C0, "Silber"},   {0x00C0DCC0, "Dollargrün"}, {0x00F0CAA6, "Himmelblau"}, {0x00F0FBFF, "Creme"},
      {0x00FF0000, "Blau"},     {0x00FF00FF, "Fuchsie"}, {0x00FFFF00, "Aquamarin"}, {0x00FFFFFF, "Weiß"}};
  for (const auto& [colour, name] : table) {
    EXPECT_EQ(GermanColorName(colour), name) << ColorToHTML(colour);
    EXPECT_EQ(ColorWord(colour), name);
  }
  EXPECT_EQ(GermanColorName(0x00563412), "");
  EXPECT_EQ(ColorWord(0x00563412), "#123456");
}

}  // namespace
}  // namespace zindora
