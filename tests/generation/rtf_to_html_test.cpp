// The RTF converter of old-kind text areas, case by case. Expected texts follow the conversion
// rules by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/generation/rtf_to_html.h"

namespace zindora::test {
namespace {

// An RTF text with Arial and Courier New as fonts 0 and 1 and the colours black, red and green
// as 1, 2 and 3, followed by `body`.
std::string Rtf(const std::string& body) {
  // The colour table starts with an empty entry, so black, red and green get the indexes 1, 2 and
  // 3. Index 0 names no colour.
  return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Arial;}{\\f1\\fmodern Courier New;}}"
         "{\\colortbl ;\\red0\\green0\\blue0;\\red255\\green0\\blue0;\\red0\\green128\\blue0;}" +
         body + "}";
}

// The div of a text whose base is Arial, 12 points, black.
std::string Div(const std::string& inner) {
  // The RTF size is given in half points, so \fs24 appears here as 12pt.
  return "<div id=\"T\" style=\"font-family:Arial; font-size:12pt; color:#000000;\"><p style=\"margin:0\">" + inner +
         "</p></div>";
}

struct TRtfCase {
  const char* What;
  std::string Rtf;
  std::string Html;
};

// The check tells the byte count from the lead byte's high bits: 0xxxxxxx is 1 byte, 110xxxxx is
// 2, 1110xxxx is 3 and 11110xxx is 4. Each following byte must start with the bits 10. Any other
// lead byte, or a sequence cut off by the end, fails.
bool IsValidUtf8(const std::string& text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    // For example, the lead byte 0xC3 shifted right by 5 gives 6, so it starts a two-byte
    // sequence.
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > text.size()) return false;
    for (std::size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2) return false;
    i += n;
  }
  return true;
}

TEST(RtfToHtml, ConvertsCaseByCase) {
  // These first colour, font and size values become the base. They go into the div's style and
  // open no span.
  const std::string base = "\\pard\\cf1\\f0\\fs24 ";
  // In the colour-over-size case, cf2 opens a red span and fs32 opens a 16pt span inside it. cf3
  // then closes both and opens one green 16pt span. fs24 returns to the base size, so that span
  // closes and green alone is reopened, until cf1 closes it.
  const std::vector<TRtfCase> cases{
      {"a colour span opened and closed",
       "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Arial;}}{\\colortbl ;\\red0\\green0\\blue0;\\red255\\green0\\blue0;}"
       "\\pard\\cf1\\f0\\fs24 A\\cf2 B\\cf1 C\\par}",
       Div("A<span style=\"color:#FF0000;\">B</span>C<br>")},
      {"an odd half-point size is rounded down", "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Arial;}}"
       "{\\colortbl ;\\red0\\green0\\blue0;}\\pard\\cf1\\f0\\fs25 x}",
       "<div id=\"T\" style=\"font-family:Arial; font-size:12pt; color:#000000;\"><p style=\"margin:0\">x</p></div>"},
      {"a colour change over a size span reopens the size, which then closes by itself",
       Rtf(base + "a\\cf2 b\\fs32 c\\cf3 d\\fs24 e\\cf1 f\\par"),
       Div("a<span style=\"color:#FF0000;\">b<span style=\"font-size:16pt;\">c</span></span>"
           "<span style=\"color:#008000; font-size:16pt;\">d</span><span style=\"color:#008000;\">e</span>f<br>")},
      {"a font span", Rtf(base + "a\\f1 b\\f0 c"),
       Div("a<span style=\"font-family:Courier New;\">b</span>c")},
      {"several changes in one span", Rtf(base + "a\\cf2\\f1\\fs20 b\\cf1\\f0\\fs24 c"),
       Div("a<span style=\"color:#FF0000; font-family:Courier New; font-size:10pt;\">b</span>c")},
      {"hexadecimal and escaped characters", Rtf(base + "K\\'e4se \\\\ \\{x\\}"), Div("K\xC3\xA4se \\ {x}")},
      {"an escaped character right after a control word", Rtf(base + "\\b\\{x\\b0\\}"), Div("<b>{x</b>}")},
      {"bold, italic and underline", Rtf(base + "\\b a\\b0 \\i b\\i0 \\ul c\\ulnone d\\ul e\\ul0 f"),
       Div("<b>a</b><i>b</i><u>c</u>d<u>e</u>f")},
      {"alignment of paragraphs", Rtf(base + "\\qc a\\par\\pard\\qr b\\par\\pard\\ql c\\par"),
       Div("</p><p style=\"margin:0; text-align: center\">a<br></p><p style=\"margin:0\">"
           "</p><p style=\"margin:0; text-align: right\">b<br></p><p style=\"margin:0\"></p><p style=\"margin:0;\">c<br>")},
      {"a bullet list",
       Rtf(base + "{\\pntext\\f0\\'B7\\tab}eins\\par{\\pntext\\f0\\'B7\\tab}zwei\\par\\pard nach"),
       Div("<ul style=\"margin:0; padding-left: 1em;\"><li>eins<br></li><li>zwei<br></li></ul>nach")},
      {"hidden text is shown", Rtf(base + "Seite\\v size=45\\par type=link\\par\\v0  weiter"),
       Div("Seitesize=45<br>type=link<br> weiter")},
      {"an ignorable group after the colour table is skipped",
       "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Arial;}}{\\colortbl ;\\red0\\green0\\blue0;}"
       "{\\*\\generator Riched20 10.0.19041;}\\viewkind4\\uc1\\pard\\cf1\\f0\\fs24 x}",
       Div("x")},
      {"a nested ignorable group is skipped as a whole",
       Rtf(base + "a{\\*\\pn\\pnlvlblt{\\pntxtb\\'B7}{\\pntxta .}}b{\\*\\bkmkstart m}c"), Div("abc")},
      {"an escaped brace inside a skipped group does not end it", Rtf(base + "a{\\*\\x \\} y}b"), Div("ab")},
      {"without colour table the text starts after the font table",
       "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Courier New;}}\\pard\\f0\\fs20 Nur\\b  Text\\b0 .\\par}",
       "<div id=\"T\" style=\"font-family:Courier New; font-size:10pt;\"><p style=\"margin:0\">Nur<b> Text</b>.<br></p></div>"},
      {"without any table nothing but the text is shown", "{\\rtf1\\ansi Hallo\\par}",
       "<div id=\"T\" style=\"\"><p style=\"margin:0\">Hallo<br></p></div>"},
      {"colour 0 and colours and fonts beyond the tables are ignored", Rtf(base + "a\\cf0 b\\cf9 c\\f7 d"), Div("abcd")},
      {"unknown words and their parameters are ignored", Rtf(base + "\\fi-360\\li360\\lang1031 a\\sa200 b"),
       Div("ab")},
      {"text that is UTF-8 already passes", Rtf(base + "Gr\xC3\xBC\xC3\x9F" "e"), Div("Gr\xC3\xBC\xC3\x9F" "e")},
      {"an empty text", "", "<div id=\"T\" style=\"\"><p style=\"margin:0\"></p></div>"},
  };
  // Every case is converted with the id T. SCOPED_TRACE names the case in any failure.
  for (const TRtfCase& c : cases) {
    SCOPED_TRACE(c.What);
    EXPECT_EQ(RtfToHtml(c.Rtf, "T"), c.Html);
  }
}

// Every damaged text must still give the whole frame of the output and valid UTF-8. This covers
// unclosed tables and groups, bad hexadecimal escapes, oversized numbers and a trailing backslash.
TEST(RtfToHtml, DamagedTextNeverBreaksTheOutput) {
  const std::vector<std::string> damaged{
      "{\\rtf1{\\fonttbl{\\f0 Arial;",       // font table without end
      "{\\rtf1{\\colortbl ;\\red300\\green",  // colour table without end
      Rtf("\\pard\\'e"),                      // half a hexadecimal character
      Rtf("\\pard\\'zz x"),                   // no hexadecimal digits
      Rtf("\\pard{\\*\\generator x"),         // a skipped group without end
      Rtf("\\pard\\fs99999999999999999999 x"),  // a size beyond every range
      Rtf("\\pard\\b\xC3\xA4 x"),             // a word ended by a character of two bytes
      Rtf("\\"),                               // a lone backslash
  };
  for (const std::string& rtf : damaged) {
    SCOPED_TRACE(rtf);
    const std::string html = RtfToHtml(rtf, "T");
    // rfind with position 0 matches only at the start, so this is a prefix test.
    EXPECT_EQ(html.rfind("<div id=\"T\"", 0), 0u);
    // "</p></div>" is exactly 10 characters, so this compares the tail of the output.
    EXPECT_EQ(html.substr(html.size() - 10), "</p></div>");
    EXPECT_TRUE(IsValidUtf8(html));
  }
}

// RtfSpanFor takes the control words of one change as "name=value" strings, or as a bare name. It
// returns the closing and opening tags the change needs.
TEST(RtfToHtml, SpanForTracksBaseValuesAndOpenSpans) {
  TRtfToHtml converter;
  converter.Fonts = {"Arial", "Verdana"};
  converter.Colors = {{0, 0, 0}, {255, 0, 0}};
  // The first values met become the base and need no span.
  EXPECT_EQ(converter.RtfSpanFor({"cf=1", "f=0", "fs=24"}), "");
  EXPECT_EQ(converter.BaseColor, "#000000");
  EXPECT_EQ(converter.BaseFont, "Arial");
  // The base size is half of fs=24.
  EXPECT_EQ(converter.BaseSize, "12");
  // fs=30 gives 15pt.
  EXPECT_EQ(converter.RtfSpanFor({"fs=30"}), "<span style=\"font-size:15pt;\">");
  EXPECT_EQ(converter.RtfSpanFor({"f=1"}), "<span style=\"font-family:Verdana;\">");
  // The size changes back: both spans close, the font is opened again.
  EXPECT_EQ(converter.RtfSpanFor({"fs=24"}), "</span></span><span style=\"font-family:Verdana;\">");
  // Going back to font 0, the base, closes the font span. The words b and lang=1031 add nothing
  // here.
  EXPECT_EQ(converter.RtfSpanFor({"f=0", "b", "lang=1031"}), "</span>");
  // Colour 2 is the second entry of Colors.
  EXPECT_EQ(converter.RtfSpanFor({"cf=2"}), "<span style=\"color:#FF0000;\">");
}

}  // namespace
}  // namespace zindora::test
