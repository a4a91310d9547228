#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace zindora {

// A colour value: 0x00BBGGRR for plain colours (red in the lowest byte). Negative values
// are the desktop's system colours (0xFF0000nn); 0x1FFFFFFF and 0x20000000 are "None" and
// "Default".
using TColor = std::int32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clMoneyGreen = 0xC0DCC0;
inline constexpr TColor clSkyBlue = 0xF0CAA6;
inline constexpr TColor clCream = 0xF0FBFF;
inline constexpr TColor clMedGray = 0xA4A0A0;

// The colour as the six (or, for system colours, more) hexadecimal digits "RRGGBB" used by
// CSS and scripts after a "#" and by the stored documents without one.
std::string ColorToHTML(TColor color);

// The six digits of ColorToHTML, held in place: a part of a generated line without a string
// of its own.
class TColorHtml {
public:
  explicit TColorHtml(TColor color);
  operator std::string_view() const { return {Digits, sizeof Digits}; }

private:
  char Digits[6];
};

// Reads "RRGGBB" (characters after the sixth are ignored); -1 when the text is shorter than
// six characters or its first six are not hexadecimal digits. No blanks are trimmed.
TColor HTMLToColor(std::string_view text);

// The English standard name of a colour ("White", "MoneyGreen", "BtnFace"), empty for a
// colour without a name.
std::string StandardColorName(TColor color);

// The German name of a colour where a colour is shown as a word (the bar colours of a data bar
// chart, the colour lists of the dialogs): "Schwarz", "Dollargrün"; empty for a colour without one.
std::string GermanColorName(TColor color);
// The colour of a German colour name; -1 for a word that names none.
TColor ColorOfGermanName(std::string_view name);

// The value shown in a colour row of the inspector: seven blanks (room for the swatch), the
// colour text and, for a named colour, a blank and its name: "       FFFFFF White".
std::string ColorRowText(TColor color);

// A colour as a word: its German name, else "#" and its colour text ("#123456").
std::string ColorWord(TColor color);

// The colour of a colour row's text: trimmed at both ends, its first six characters read.
TColor ColorFromRowText(std::string_view text);

}  // namespace zindora
