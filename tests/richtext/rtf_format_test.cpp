// The old text area's RTF: documents written as a rich-edit control writes them, converted to
// the page's HTML as the site build does, read back without loss, and damaged files read
// without harm.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>

#include "core/generation/rtf_to_html.h"
#include "core/richtext/rte_format.h"
#include "core/richtext/rtf_format.h"

namespace zindora {
// Documents in failure messages: in the new text area's readable format.
void PrintTo(const TRichTextDocument& document, std::ostream* out) { *out << WriteRteDocument(document); }
}  // namespace zindora

namespace zindora::test {
namespace {

// A run in the default format of the old text area (Arial, 12 points, black), changed by `edit`.
TRichTextSpan TextRun(std::string text, const std::function<void(TRichTextFormat&)>& edit = {}) {
  // The defaults are set before `edit` runs, so a case only states what differs from Arial, 12
  // points, black.
  TRichTextFormat format;
  format.FontFamily = "Arial";
  format.FontSize = 12;
  format.Color = clBlack;
  if (edit) edit(format);
  return {std::move(text), format, std::nullopt};
}

TRichTextParagraph Paragraph(std::vector<TRichTextSpan> spans, TRichTextAlign align = TRichTextAlign::left,
                             bool bullet = false) {
  return {align, bullet, std::move(spans)};
}

// Format edits shared by several cases below.
const auto Bold = [](TRichTextFormat& f) { f.Bold = true; };
const auto Red = [](TRichTextFormat& f) { f.Color = clRed; };

// Writer output up to the colour table for the default format. The colour table starts with an
// empty entry and then black, so black is \cf1 and further colours start at \cf2. The table is
// left open for each case to add its colours and the closing brace.
const std::string Head = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Arial;}}{\\colortbl ;\\red0\\green0\\blue0;";
// The HTML the converter opens with for the id "T" and the default format.
const std::string Div = "<div id=\"T\" style=\"font-family:Arial; font-size:12pt; color:#000000;\"><p style=\"margin:0\">";

struct TWriteCase {
  const char* Name;
  TRichTextDocument Document;
  // The same defaults go to the writer and the reader, so runs in the default format are written
  // without extra words.
  TRtfDefaults Defaults;
  std::string Rtf;   // what the writer must give
  std::string Html;  // what the page then shows
};

std::vector<TWriteCase> WriteCases() {
  std::vector<TWriteCase> cases;
  // Only the red run gets a span in the HTML. The RTF switches to \cf2 and back to \cf1.
  cases.push_back({"ColourChange",
                   {{Paragraph({TextRun("A"), TextRun("B", Red), TextRun("C")})}},
                   {},
                   Head + "\\red255\\green0\\blue0;}\\pard\\cf1\\f0\\fs24 A\\cf2 B\\cf1 C\\par}",
                   Div + "A<span style=\"color:#FF0000;\">B</span>C<br></p></div>"});

  // 0x00336699 is written as \red153\green102\blue51: 0x99 is 153, 0x66 is 102 and 0x33 is 51.
  const auto courier = [](TRichTextFormat& f) {
    f.FontFamily = "Courier New";
    f.FontSize = 10;
    f.Color = 0x00336699;
  };
  // With defaults matching the runs, the tables hold Courier New and that colour. The size 10 is
  // written as \fs20, because \fs counts half points (12 points is \fs24).
  cases.push_back({"OtherDefaultsAndBold",
                   {{Paragraph({TextRun("Nur", courier),
                                TextRun(" Text",
                                    [&](TRichTextFormat& f) {
                                      courier(f);
                                      f.Bold = true;
                                    }),
                                TextRun(".", courier)})}},
                   {"Courier New", 10, 0x00336699},
                   "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Courier New;}}{\\colortbl ;\\red153\\green102\\blue51;}"
                   "\\pard\\cf1\\f0\\fs20 Nur\\b  Text\\b0 .\\par}",
                   "<div id=\"T\" style=\"font-family:Courier New; font-size:10pt; color:#996633;\">"
                   "<p style=\"margin:0\">Nur<b> Text</b>.<br></p></div>"});

  // A colour change while a size span is open on a colour span closes both and opens the size
  // again with the new colour; back to the base values, that span closes too.
  const auto big = [](TRichTextFormat& f) { f.FontSize = 16; };
  // \fs32 is 16 points. Going from red to blue at the same size writes only \cf3.
  cases.push_back({"NestedSpans",
                   {{Paragraph({TextRun("a"), TextRun("b", Red),
                                TextRun("c",
                                    [&](TRichTextFormat& f) {
                                      Red(f);
                                      big(f);
                                    }),
                                TextRun("d",
                                    [&](TRichTextFormat& f) {
                                      f.Color = clBlue;
                                      big(f);
                                    }),
                                TextRun("e")})}},
                   {},
                   Head + "\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
                          "\\pard\\cf1\\f0\\fs24 a\\cf2 b\\fs32 c\\cf3 d\\cf1\\fs24 e\\par}",
                   Div + "a<span style=\"color:#FF0000;\">b<span style=\"font-size:16pt;\">c</span></span>"
                         "<span style=\"color:#0000FF; font-size:16pt;\">d</span>e<br></p></div>"});

  // A font other than the default gets its own table entry \f1, and the writer switches back with
  // \f0 for the next run.
  cases.push_back({"SecondFont",
                   {{Paragraph({TextRun("Titel",
                                    [](TRichTextFormat& f) {
                                      f.FontFamily = "Times New Roman";
                                      f.Bold = true;
                                    }),
                                TextRun(" Text")})}},
                   {},
                   "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Arial;}{\\f1\\fnil Times New Roman;}}"
                   "{\\colortbl ;\\red0\\green0\\blue0;}\\pard\\cf1\\f0\\fs24\\f1\\b Titel\\f0\\b0  Text\\par}",
                   Div + "<b><span style=\"font-family:Times New Roman;\">Titel</b></span> Text<br></p></div>"});

  // Latin-1 letters as hexadecimal escapes, later characters as UTF-8, RTF's own characters
  // escaped; a tab is a control word the page does not show.
  cases.push_back({"Characters",
                   {{Paragraph({TextRun("K\xC3\xA4se {x} \\ 5\xE2\x82\xAC\tz\nb")})}},
                   {},
                   Head + "}\\pard\\cf1\\f0\\fs24 K\\'e4se \\{x\\} \\\\ 5\xE2\x82\xAC\\tab z\\line b\\par}",
                   Div + "K\xC3\xA4se {x} \\ 5\xE2\x82\xACz<br>b<br></p></div>"});

  // \qc centres. The first bullet paragraph writes both the \pntext bullet and the \*\pn list
  // group. The next one repeats only \pntext, and \pard ends the list before "Ende".
  cases.push_back({"AlignmentAndList",
                   {{Paragraph({TextRun("Kopf")}, TRichTextAlign::center), Paragraph({TextRun("eins")}, TRichTextAlign::left, true),
                     Paragraph({TextRun("zwei")}, TRichTextAlign::left, true), Paragraph({TextRun("Ende")})}},
                   {},
                   Head + "}\\pard\\cf1\\f0\\fs24\\qc Kopf\\par\\pard{\\pntext\\f0\\'b7\\tab}"
                          "{\\*\\pn\\pnlvlblt\\pnf0\\pnindent0{\\pntxtb\\'b7}}eins\\par{\\pntext\\f0\\'b7\\tab}zwei\\par"
                          "\\pard Ende\\par}",
                   Div + "</p><p style=\"margin:0; text-align: center\">Kopf<br></p><p style=\"margin:0\">"
                         "<ul style=\"margin:0; padding-left: 1em;\"><li>eins<br></li><li>zwei<br></li></ul>Ende<br></p></div>"});

  // Right alignment is \qr, and an empty paragraph is just \pard\par.
  cases.push_back({"RightThenEmptyParagraph",
                   {{Paragraph({TextRun("r")}, TRichTextAlign::right), Paragraph({})}},
                   {},
                   Head + "}\\pard\\cf1\\f0\\fs24\\qr r\\par\\pard\\par}",
                   Div + "</p><p style=\"margin:0; text-align: right\">r<br></p><p style=\"margin:0\"><br></p></div>"});

  // A link: protected link text in the link colour, underlined, followed by its hidden,
  // protected block, whose lines end in line breaks inside the paragraph. The page shows the
  // block as text.
  const auto link = [](TRichTextFormat& f) {
    f.Color = clRed;
    f.Underline = true;
    f.Protected = true;
  };
  cases.push_back({"LinkBlock",
                   {{Paragraph({TextRun("Siehe "), TextRun("Seite", link),
                                TextRun("size=45\ntype=link\nurl=seite2.htm\ntarget=self\n",
                                    [&](TRichTextFormat& f) {
                                      link(f);
                                      f.Hidden = true;
                                    }),
                                TextRun(" weiter")})}},
                   {},
                   Head + "\\red255\\green0\\blue0;}\\pard\\cf1\\f0\\fs24 Siehe \\cf2\\ul\\protect Seite\\v "
                          "size=45\\line type=link\\line url=seite2.htm\\line target=self\\line"
                          "\\cf1\\ulnone\\v0\\protect0  weiter\\par}",
                   Div + "Siehe <u><span style=\"color:#FF0000;\">Seitesize=45<br>type=link<br>url=seite2.htm<br>"
                         "target=self<br></u></span> weiter<br></p></div>"});

  // An empty document writes the default formatting but no \par, and reads back with no
  // paragraphs.
  cases.push_back({"Empty", {}, {}, Head + "}\\pard\\cf1\\f0\\fs24}", Div + "</p></div>"});
  return cases;
}

// Each case is checked three ways: the exact RTF, the exact HTML the converter makes of it, and
// the document the reader gets back.
TEST(RtfFormat, WritesAsTheControlDoesAndConvertsToThePagesHtml) {
  for (const TWriteCase& c : WriteCases()) {
    SCOPED_TRACE(c.Name);
    const std::string rtf = WriteRtfDocument(c.Document, c.Defaults);
    EXPECT_EQ(rtf, c.Rtf);
    EXPECT_EQ(RtfToHtml(rtf, "T"), c.Html);
    const std::optional<TRichTextDocument> read = ReadRtfDocument(rtf, c.Defaults);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, c.Document);
  }
}

// Runs with no size or colour at all are written like runs in the defaults, so the text equals the
// ColourChange case. This call passes no defaults.
TEST(RtfFormat, RunsWithoutFontSizeOrColourTakeTheDefaults) {
  TRichTextFormat red;
  red.Color = clRed;
  const TRichTextDocument sparse{{Paragraph({{"A", {}, std::nullopt}, {"B", red, std::nullopt}, {"C", {}, std::nullopt}})}};
  EXPECT_EQ(WriteRtfDocument(sparse), WriteCases().front().Rtf);
}

// Reads in binary, so line ends and non-ASCII bytes arrive unchanged. A file that cannot be opened
// yields an empty string, which the callers check for.
std::string SourceFile(const std::string& relative) {
  std::ifstream in(std::string(ZINDORA_SOURCE_DIR) + "/" + relative, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Files as rich-edit controls and older versions wrote them read to the expected document, and
// what is read, written and read again is the same document.
TEST(RtfFormat, ReadsControlWrittenFilesAndRoundTrips) {
  const std::string chronicle = SourceFile("examples/Verein/rtf/Chronik_Geschichte.rtf");
  // An empty text here means the example file was not found under ZINDORA_SOURCE_DIR.
  ASSERT_FALSE(chronicle.empty());
  const std::optional<TRichTextDocument> read = ReadRtfDocument(chronicle);
  ASSERT_TRUE(read);
  ASSERT_EQ(read->Paragraphs.size(), 7u);
  const TRichTextParagraph& title = read->Paragraphs[0];
  ASSERT_EQ(title.Spans.size(), 1u);
  EXPECT_EQ(title.Spans[0].Text, "Unsere Geschichte");
  EXPECT_TRUE(title.Spans[0].Format.Bold);
  EXPECT_EQ(title.Spans[0].Format.FontSize, 16);
  // 48 | (112 << 8) | (48 << 16): red 48, green 112 and blue 48, with red in the low byte.
  EXPECT_EQ(title.Spans[0].Format.Color, std::optional<TColor>(48 | (112 << 8) | (48 << 16)));
  // The empty second paragraph has no spans at all.
  EXPECT_TRUE(read->Paragraphs[1].Spans.empty());
  EXPECT_EQ(read->Paragraphs[2].Spans[0].Text, "Gegr\xC3\xBCndet wurde der Verein im Fr\xC3\xBChjahr ");
  // Streaming `p` adds the paragraph index to any failure message.
  for (std::size_t p = 3; p <= 5; ++p) EXPECT_TRUE(read->Paragraphs[p].Bullet) << p;
  EXPECT_EQ(read->Paragraphs[3].Spans[0].Text, "1952: Bau des Sportplatzes am See");
  EXPECT_FALSE(read->Paragraphs[6].Bullet);
  EXPECT_EQ(read->Paragraphs[6].Align, TRichTextAlign::center);
  EXPECT_TRUE(read->Paragraphs[6].Spans[0].Format.Underline);
  EXPECT_EQ(read->Paragraphs[6].Spans[0].Text, "Auf die n\xC3\xA4" "chsten hundert Jahre!");

  // These compare read, written and read again, not the file's bytes, since the writer's text can
  // differ from what the control wrote.
  for (const std::string& file :
       {std::string("examples/Verein/rtf/Chronik_Geschichte.rtf"), std::string("tests/golden/text_rtf/project/rtf/Start_Liste.rtf"),
        std::string("tests/golden/text_rtf/project/rtf/Start_Link.rtf"),
        std::string("tests/golden/text_rtf/project/rtf/Start_Ohne.rtf"),
        std::string("tests/golden/text_rtf/project/rtf/Start_Textbereich1.rtf")}) {
    SCOPED_TRACE(file);
    const std::optional<TRichTextDocument> first = ReadRtfDocument(SourceFile(file));
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->IsEmpty());
    EXPECT_EQ(ReadRtfDocument(WriteRtfDocument(*first)), first);
  }
}

struct TReadCase {
  const char* Name;
  std::string Rtf;
  std::string PlainText;  // the document's text, paragraphs joined by "\n"
  // Optional, run only when set, for cases where the plain text alone proves enough.
  std::function<void(const TRichTextDocument&)> Check;
};

// .at() throws on a missing paragraph or span instead of reading past the end, and the test then
// fails with the exception.
const TRichTextFormat& FormatOf(const TRichTextDocument& d, std::size_t paragraph, std::size_t span) {
  return d.Paragraphs.at(paragraph).Spans.at(span).Format;
}

// Besides the text and checks of each case, every read document must survive writing and reading
// again.
TEST(RtfFormat, ReadsTheWordsOfOtherWriters) {
  const std::vector<TReadCase> cases = {
      {"UnicodeWithFallbacks", "{\\rtf1 \\u8364?x\\uc2\\u8364ab c\\uc0\\u-4064 d}", "\xE2\x82\xACx\xE2\x82\xAC c\xEF\x80\xA0" "d", {}},
      {"GroupScopedFormat", "{\\rtf1 a{\\b b{\\i c}}d}", "abcd",
       [](const TRichTextDocument& d) {
         // A format word lasts only until its group closes, so "d" is plain again. Each change
         // starts a new span, giving four spans.
         EXPECT_FALSE(FormatOf(d, 0, 0).Bold);
         EXPECT_TRUE(FormatOf(d, 0, 1).Bold);
         EXPECT_TRUE(FormatOf(d, 0, 2).Italic && FormatOf(d, 0, 2).Bold);
         EXPECT_FALSE(FormatOf(d, 0, 3).Bold);
       }},
      {"PlainResets", "{\\rtf1{\\fonttbl{\\f0 Verdana;}{\\f1 Courier;}}\\deff0\\f1\\fs40\\b\\ul x\\plain y}", "xy",
       [](const TRichTextDocument& d) {
         // \fs40 is 20 points. \plain brings back the default font f0 (Verdana) and the reader's
         // own size of 12, and clears bold and underline.
         EXPECT_EQ(FormatOf(d, 0, 0).FontFamily, "Courier");
         EXPECT_EQ(FormatOf(d, 0, 0).FontSize, 20);
         EXPECT_EQ(FormatOf(d, 0, 1).FontFamily, "Verdana");
         EXPECT_EQ(FormatOf(d, 0, 1).FontSize, 12);
         EXPECT_FALSE(FormatOf(d, 0, 1).Bold || FormatOf(d, 0, 1).Underline);
       }},
      {"SkippedDestinations",
       "{\\rtf1{\\info{\\title Titel}}{\\*\\generator Riched20 10.0;}{\\stylesheet{\\s0 Normal;}}{\\*\\unbekannt x}a"
       "{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt b}}}",
       "ab", {}},
      {"AutomaticAndMissingColours", "{\\rtf1{\\colortbl ;\\red255\\green0\\blue0;}\\cf1 a\\cf0 b\\cf9 c}", "abc",
       [](const TRichTextDocument& d) {
         // \cf0 is the automatic colour, read as black. \cf9 lies past the table and is black too,
         // so "b" and "c" join in one span.
         EXPECT_EQ(FormatOf(d, 0, 0).Color, std::optional<TColor>(clRed));
         EXPECT_EQ(FormatOf(d, 0, 1).Color, std::optional<TColor>(clBlack));
         EXPECT_EQ(d.Paragraphs[0].Spans.size(), 2u);  // b and c both in the default colour
       }},
      {"HiddenParagraphMarksStayInTheParagraph", "{\\rtf1 Link{\\v size=30\\par type=link\\par}\\par weiter}",
       "Link" "size=30\ntype=link\n\nweiter",
       [](const TRichTextDocument& d) {
         // A \par inside the hidden \v group becomes a line break in the text, not a new
         // paragraph, so only the outer \par splits. Hence the "\n\n" in the plain text.
         ASSERT_EQ(d.Paragraphs.size(), 2u);
         EXPECT_TRUE(FormatOf(d, 0, 1).Hidden);
       }},
      {"LatinEscapesRawUtf8AndStrayBytes", "{\\rtf1 \\'fc\xC3\xBC\xFC\\'F6\\'4}", "\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xB6" "4", {}},
      {"SymbolsAndSpecialWords", "{\\rtf1 a\\~b\\-c\\_d\\emdash\\lquote\\rquote\\tab e}",
       "a\xC2\xA0" "bc\xE2\x80\x91" "d\xE2\x80\x94\xE2\x80\x98\xE2\x80\x99\te", {}},
      {"ParagraphPropertiesLastUntilPard", "{\\rtf1\\qc a\\par b\\par\\pard c\\par\\qj d}", "a\nb\nc\nd",
       [](const TRichTextDocument& d) {
         // \qc holds across \par until \pard brings back left alignment.
         EXPECT_EQ(d.Paragraphs[0].Align, TRichTextAlign::center);
         EXPECT_EQ(d.Paragraphs[1].Align, TRichTextAlign::center);
         EXPECT_EQ(d.Paragraphs[2].Align, TRichTextAlign::left);
         EXPECT_EQ(d.Paragraphs[3].Align, TRichTextAlign::justify);
       }},
      {"FontTableWithoutGroups", "{\\rtf1\\deff1{\\fonttbl\\f0\\fswiss Helvetica;\\f1\\froman Times;}x\\f0 y}", "xy",
       [](const TRichTextDocument& d) {
         // \deff1 makes Times the font before any \f. Table entries without groups are separated
         // by ';'.
         EXPECT_EQ(FormatOf(d, 0, 0).FontFamily, "Times");
         EXPECT_EQ(FormatOf(d, 0, 1).FontFamily, "Helvetica");
       }},
      // Damaged files: read as far as they go.
      {"Unclosed", "{\\rtf1 abc", "abc", {}},
      {"TooManyClosingBraces", "{\\rtf1 a}}}} b", "a", {}},
      {"CutOffEscapes", "{\\rtf1 a\\'g1x\\'", "ag1x", {}},
      {"CutOffWord", "{\\rtf1 a\\", "a", {}},
      {"HugeNumbers", "{\\rtf1 \\fs99999999999999999999 a\\u99999999999?\\cf-5 b\\f-3 c}", "a\xEF\xBF\xBD" "bc",
       [](const TRichTextDocument& d) { EXPECT_EQ(FormatOf(d, 0, 0).FontSize, RtfLargestFontSize); }},
      {"DeepNesting", "{\\rtf1 " + std::string(100000, '{') + "x", "x", {}},
      {"OnlyBlanks", " \r\n ", "", {}},
      {"Empty", "", "", {}},
  };
  for (const TReadCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::optional<TRichTextDocument> read = ReadRtfDocument(c.Rtf);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->PlainText(), c.PlainText);
    if (c.Check) c.Check(*read);
    // Optionals are compared, so a refused second read fails the check too.
    EXPECT_EQ(ReadRtfDocument(WriteRtfDocument(*read)), read);
  }
}

TEST(RtfFormat, TextThatIsNoRtfIsNotReadAsADocument) {
  // Text must open with "{\rtf". Neither a bare "\rtf1", nor "{\rtx1", nor the new text area's
  // header is read as RTF.
  for (const std::string& text : {std::string("Hallo"), std::string("{\\rtx1 a}"), std::string("\\rtf1"),
                                  std::string("ZindoraRichText 1\r\n")}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ReadRtfDocument(text));
  }
  // A UTF-8 byte order mark in front of the brace is skipped.
  EXPECT_TRUE(ReadRtfDocument("\xEF\xBB\xBF{\\rtf1 a}"));
}

// Random documents of every attribute, paragraph kind and awkward character come back the same.
TEST(RtfFormat, RandomDocumentsRoundTrip) {
  // The fixed seed repeats the same 200 documents each run. pick(n) gives 0 to n-1.
  std::mt19937 random(17);
  const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const std::vector<std::string> pieces = {"a", " ", "  ", "\\", "{", "}", ";", "\t", "\n", "\xC3\xA4", "\xE2\x82\xAC",
                                           "\xF0\x9F\x98\x80", "1", "-", "'", "?", "\x01", "\r"};
  const std::vector<std::string> fonts = {"Arial", "Times New Roman", "Courier New", "Gr\xC3\xBCn Sans"};
  const std::vector<TColor> colors = {clBlack, clRed, clBlue, 0x00123456};
  for (int round = 0; round < 200; ++round) {
    TRichTextDocument document;
    const int paragraphs = pick(5);
    for (int p = 0; p < paragraphs; ++p) {
      TRichTextParagraph paragraph;
      // Values 0 to 3 cover the four alignments the writer cases use.
      paragraph.Align = static_cast<TRichTextAlign>(pick(4));
      paragraph.Bullet = pick(3) == 0;
      const int spans = pick(5);
      for (int s = 0; s < spans; ++s) {
        TRichTextSpan span = TextRun("", [&](TRichTextFormat& f) {
          f.FontFamily = fonts[pick(4)];
          // pick(40) / 2.0 runs from 0 to 19.5, so sizes go from 6 to 25.5 in half-point steps,
          // all exactly expressible as \fs values.
          f.FontSize = 6 + pick(40) / 2.0;
          f.Color = colors[pick(4)];
          f.Bold = pick(2);
          f.Italic = pick(2);
          f.Underline = pick(2);
          f.StrikeOut = pick(2);
          f.Protected = pick(2);
          f.Hidden = pick(2);
        });
        const int length = 1 + pick(6);
        for (int i = 0; i < length; ++i) span.Text += pieces[pick(static_cast<int>(pieces.size()))];
        // Neighbouring runs of equal format are merged here because the reader merges them (see
        // the colour case above). Without this, the document read back would differ in its span
        // count.
        if (!paragraph.Spans.empty() && paragraph.Spans.back().Format == span.Format)
          paragraph.Spans.back().Text += span.Text;
        else
          paragraph.Spans.push_back(span);
      }
      document.Paragraphs.push_back(paragraph);
    }
    const std::string rtf = WriteRtfDocument(document);
    SCOPED_TRACE(rtf);
    EXPECT_EQ(ReadRtfDocument(rtf), std::optional<TRichTextDocument>(document));
    const std::string html = RtfToHtml(rtf, "T");
    // rfind(..., 0) == 0 only tests that the HTML starts with the default div. No defaults are
    // passed to the writer, so it is always Arial, 12 points, black.
    EXPECT_EQ(html.rfind("<div id=\"T\" style=\"font-family:Arial; font-size:12pt; color:#000000;\">", 0), 0u);
  }
}

}  // namespace
}  // namespace zindora::test
