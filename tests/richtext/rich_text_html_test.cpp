// The HTML export of the new text area's document: the shapes the site build relies on and the
// pictures written as files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "core/richtext/rich_text_html.h"
#include "support/temp_folder.h"

namespace zindora::test {
namespace {

namespace fs = std::filesystem;

// Builds a span that holds only text: the third member, the picture, is left empty, and an omitted
// format means a default-constructed one.
TRichTextSpan TextRun(std::string text, TRichTextFormat format = {}) { return {std::move(text), std::move(format), std::nullopt}; }

// A span whose only content is a picture. Width and height default to 0, and the expected HTML
// below writes no width or height attributes for such pictures.
TRichTextSpan Picture(std::string name, std::string data, int w = 0, int h = 0) {
  TRichTextSpan span;
  span.Picture = TRichTextPicture{std::move(name), std::move(data), w, h};
  return span;
}

// Expects several things at once: HTML-special characters in text and in the link are escaped, a
// "\n" inside a run becomes <BR>, and consecutive bullet paragraphs share one UL. An empty
// paragraph still gets a <BR> so that it keeps its height.
TEST(RichTextHtml, FormatsParagraphsAndLists) {
  TRichTextDocument document;
  TRichTextFormat all;
  all.Bold = all.Italic = all.Underline = all.StrikeOut = true;
  all.FontFamily = "Times New Roman";
  all.FontSize = 10.25;
  // The low byte is red, so 0x00336699 gives red 0x99, green 0x66 and blue 0x33, and is written as
  // #996633.
  all.Color = 0x00336699;
  all.LinkURL = "a.htm?x=1&y=\"2\"";
  document.Paragraphs.push_back({TRichTextAlign::left, false, {TextRun("a  <b> & c\nd"), TextRun("e", all)}});
  document.Paragraphs.push_back({TRichTextAlign::right, true, {TextRun("eins")}});
  document.Paragraphs.push_back({TRichTextAlign::left, true, {TextRun("zwei")}});
  document.Paragraphs.push_back({TRichTextAlign::justify, false, {}});
  // The first option is the BODY style and the second the picture folder. An empty folder writes
  // no picture files.
  EXPECT_EQ(ExportRichTextHtml(document, {"font-family:Arial; font-size:12px", ""}),
            "<HTML><BODY style=\"font-family:Arial; font-size:12px\">\r\n"
            "<P style=\"margin:0\">a  &lt;b&gt; &amp; c<BR>d"
            "<A href=\"a.htm?x=1&amp;y=&quot;2&quot;\"><SPAN style=\"font-family:'Times New Roman'; font-size:10.25pt; "
            "color:#996633\"><B><I><U><S>e</S></U></I></B></SPAN></A></P>\r\n"
            "<UL style=\"margin:0; padding-left:1em\">\r\n"
            "<LI style=\"text-align:right\">eins</LI>\r\n"
            "<LI>zwei</LI>\r\n"
            "</UL>\r\n"
            "<P style=\"margin:0; text-align:justify\"><BR></P>\r\n"
            "</BODY></HTML>");
  // With an empty style, BODY gets no style attribute at all.
  EXPECT_EQ(ExportRichTextHtml({}, {}), "<HTML><BODY>\r\n</BODY></HTML>");
}

// Pictures are named image1, image2 and image3 by their order, not by the names they carry, so a
// name such as "../../böse" does not decide where a file lands. "Foto.JPG" gives a lower-case
// .jpg, while the PNG bytes and the nameless "xx" both get .png.
TEST(RichTextHtml, PicturesAreNumberedAndWrittenOnlyWithAFolder) {
  TRichTextDocument document;
  // The length 12 is given explicitly, so the string is built from exactly these bytes.
  const std::string png("\x89PNG\r\n\x1A\nrest", 12);
  document.Paragraphs.push_back({TRichTextAlign::left, false,
                                 {Picture("Foto.JPG", "jpeg", 20, 10), Picture("../../böse", png), Picture("", "xx")}});
  const std::string expected =
      "<HTML><BODY>\r\n<P style=\"margin:0\"><IMG src=\"image1.jpg\" width=\"20\" height=\"10\">"
      "<IMG src=\"image2.png\"><IMG src=\"image3.png\"></P>\r\n</BODY></HTML>";
  EXPECT_EQ(ExportRichTextHtml(document, {}), expected);

  const TTempFolder dir("zindora-rte");
  // With a folder, the same HTML comes back, and each picture's bytes are written unchanged under
  // its numbered name.
  EXPECT_EQ(ExportRichTextHtml(document, {"", dir.Text()}), expected);
  EXPECT_EQ(dir.Bytes("image1.jpg"), "jpeg");
  EXPECT_EQ(dir.Bytes("image2.png"), png);
  EXPECT_EQ(dir.Bytes("image3.png"), "xx");
  // Exactly three entries in the folder, so nothing else is written beside the numbered pictures.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path), fs::directory_iterator()), 3);
}

}  // namespace
}  // namespace zindora::test
