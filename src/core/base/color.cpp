/*
 * Converts colour values to and from text: the six hexadecimal digits of HTML and the stored
 * documents, the English names of the desktop toolkit's plain and system colours, and German names
 * for plain colours. TColorHtml holds the digits that ColorToHTML, ColorRowText and ColorWord use,
 * and HTMLToColor reads them back for ColorFromRowText. Both name tables are searched linearly, by
 * value or by name. A plain colour keeps red in its lowest byte, so the digit pairs come in the
 * reverse order of its bytes.
 */
#include "core/base/color.h"

#include <algorithm>
#include <array>

namespace zindora {

namespace {

struct TNamedColor {
  std::uint32_t Value;
  const char* Name;
};

// A system colour carries its index in the low byte and 0xFF in the high byte: SystemColor(15) is
// 0xFF00000F, a negative TColor.
constexpr std::uint32_t SystemColor(std::uint32_t index) { return 0xFF000000u | index; }

// The desktop toolkit's named colours, in its own order; the first entry with a value wins.
constexpr std::array<TNamedColor, 52> NamedColors{{
    {0x000000, "Black"},
    {0x000080, "Maroon"},
    {0x008000, "Green"},
    {0x008080, "Olive"},
    {0x800000, "Navy"},
    {0x800080, "Purple"},
    {0x808000, "Teal"},
    {0x808080, "Gray"},
    {0xC0C0C0, "Silver"},
    {0x0000FF, "Red"},
    {0x00FF00, "Lime"},
    {0x00FFFF, "Yellow"},
    {0xFF0000, "Blue"},
    {0xFF00FF, "Fuchsia"},
    {0xFFFF00, "Aqua"},
    {0xFFFFFF, "White"},
    {0xC0DCC0, "MoneyGreen"},
    {0xF0CAA6, "SkyBlue"},
    {0xF0FBFF, "Cream"},
    {0xA4A0A0, "MedGray"},
    {SystemColor(10), "ActiveBorder"},
    {SystemColor(2), "ActiveCaption"},
    {SystemColor(12), "AppWorkSpace"},
    {SystemColor(1), "Background"},
    {SystemColor(15), "BtnFace"},
    {SystemColor(20), "BtnHighlight"},
    {SystemColor(16), "BtnShadow"},
    {SystemColor(18), "BtnText"},
    {SystemColor(9), "CaptionText"},
    {0x20000000, "Default"},
    {SystemColor(27), "GradientActiveCaption"},
    {SystemColor(28), "GradientInactiveCaption"},
    {SystemColor(17), "GrayText"},
    {SystemColor(13), "Highlight"},
    {SystemColor(14), "HighlightText"},
    {SystemColor(26), "HotLight"},
    {SystemColor(11), "InactiveBorder"},
    {SystemColor(3), "InactiveCaption"},
    {SystemColor(19), "InactiveCaptionText"},
    {SystemColor(24), "InfoBk"},
    {SystemColor(23), "InfoText"},
    {SystemColor(4), "Menu"},
    {SystemColor(30), "MenuBar"},
    {SystemColor(29), "MenuHighlight"},
    {SystemColor(7), "MenuText"},
    {0x1FFFFFFF, "None"},
    {SystemColor(0), "ScrollBar"},
    {SystemColor(21), "3DDkShadow"},
    {SystemColor(22), "3DLight"},
    {SystemColor(5), "Window"},
    {SystemColor(6), "WindowFrame"},
    {SystemColor(8), "WindowText"},
}};

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::string ColorToHTML(TColor color) { return std::string(std::string_view(TColorHtml(color))); }

TColorHtml::TColorHtml(TColor color) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  auto value = static_cast<std::uint32_t>(color);
  // The value is read as unsigned, so negative system colours and the values of None and Default
  // take the second path.
  if (value <= 0xFFFFFF) {
    // Six digits: the bytes red, green and blue, from the lowest up.
    for (int i = 0; i < 3; ++i) {
      // Example: 0x0080FF (red FF, green 80, blue 00) gives FF for i=0, 80 for i=1 and 00 for i=2,
      // so "FF8000".
      Digits[2 * i] = kDigits[(value >> (8 * i + 4)) & 0xF];
      Digits[2 * i + 1] = kDigits[(value >> (8 * i)) & 0xF];
    }
    return;
  }
  // The hexadecimal digits of the value, at least six (a system colour has eight).
  char digits[8];
  int count = 0;
  // Digits fill the buffer from its end, lowest first, so d ends up pointing at the most
  // significant one.
  do {
    digits[7 - count++] = kDigits[value & 0xF];
    value >>= 4;
  } while (value != 0);
  while (count < 6) digits[7 - count++] = '0';
  const char* d = digits + 8 - count;
  // Last pair, then the third and fourth digit, then the first pair: BBGGRR -> RRGGBB.
  const char text[6] = {d[count - 2], d[count - 1], d[2], d[3], d[0], d[1]};
  // Example: 0x1FFFFFFF has the digits 1FFFFFFF and gives "FFFF1F".
  std::copy(text, text + 6, Digits);
}

TColor HTMLToColor(std::string_view text) {
  if (text.size() < 6) return -1;
  int bytes[3];
  for (int i = 0; i < 3; ++i) {
    const int high = HexValue(text[2 * i]);
    const int low = HexValue(text[2 * i + 1]);
    if (high < 0 || low < 0) return -1;
    bytes[i] = high * 16 + low;
  }
  // The first pair is red and goes to the lowest byte, so "FF8000" gives 0x0080FF, the inverse of
  // TColorHtml for plain colours.
  return bytes[2] * 65536 + bytes[1] * 256 + bytes[0];
}

std::string StandardColorName(TColor color) {
  const auto value = static_cast<std::uint32_t>(color);
  // The value is compared as unsigned, so negative system colours find their entries; the first
  // match in table order gives the name.
  for (const auto& named : NamedColors)
    if (named.Value == value) return named.Name;
  return {};
}

std::string ColorRowText(TColor color) {
  std::string text = "       " + ColorToHTML(color);
  const std::string name = StandardColorName(color);
  if (!name.empty()) text += " " + name;
  return text;
}

std::string ColorWord(TColor color) {
  std::string name = GermanColorName(color);
  return name.empty() ? "#" + ColorToHTML(color) : name;
}

TColor ColorFromRowText(std::string_view text) {
  // Trimmed like the inspector trims a cell: blanks and control characters at both ends.
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && static_cast<unsigned char>(text[first]) <= ' ') ++first;
  while (last > first && static_cast<unsigned char>(text[last - 1]) <= ' ') --last;
  // A text shorter than six characters after trimming gives -1, as from HTMLToColor.
  return HTMLToColor(text.substr(first, last - first).substr(0, 6));
}

namespace {

struct TGermanColorName {
  TColor Color;
  const char* Name;
};

// Both functions search this table in order; names are compared exactly, in letter case and in the
// bytes as written.
constexpr TGermanColorName GermanColorNames[] = {
    {0x000000, "Schwarz"},   {0x000080, "Braun"},      {0x0000FF, "Rot"},       {0x008000, "Grün"},
    {0x008080, "Olivgrün"},  {0x00FF00, "Limone"},     {0x00FFFF, "Gelb"},      {0x800000, "Dunkelblau"},
    {0x800080, "Purpur"},    {0x808000, "Grünblau"},   {0x808080, "Grau"},      {0xA4A0A0, "Mittelgrau"},
    {0xC0C0C0, "Silber"},    {0xC0DCC0, "Dollargrün"}, {0xF0CAA6, "Himmelblau"}, {0xF0FBFF, "Creme"},
    {0xFF0000, "Blau"},      {0xFF00FF, "Fuchsie"},    {0xFFFF00, "Aquamarin"}, {0xFFFFFF, "Weiß"},
};

}  // namespace

std::string GermanColorName(TColor color) {
  for (const TGermanColorName& entry : GermanColorNames)
    if (entry.Color == color) return entry.Name;
  return {};
}

TColor ColorOfGermanName(std::string_view name) {
  for (const TGermanColorName& entry : GermanColorNames)
    if (name == entry.Name) return entry.Color;
  return -1;
}

}  // namespace zindora
