// The side-file format of the new text area: reading back what was written, reading by hand-made
// texts, and damaged or foreign files.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/richtext/rte_format.h"

namespace zindora::test {
namespace {

// A text-only span, with no picture.
TRichTextSpan TextRun(std::string text, TRichTextFormat format = {}) { return {std::move(text), std::move(format), std::nullopt}; }

// Covers every format attribute, escapes in quoted text (newline, backslash, quote, tab, a control
// byte), binary picture data with a NUL and 0xFF, UTF-8 text, a bullet paragraph and an empty last
// paragraph.
TRichTextDocument Sample() {
  TRichTextDocument document;
  TRichTextFormat bold;
  bold.Bold = true;
  TRichTextFormat fancy;
  fancy.FontFamily = "Times New Roman";
  fancy.FontSize = 10.5;
  fancy.Italic = true;
  fancy.Underline = true;
  fancy.StrikeOut = true;
  fancy.Protected = true;
  fancy.Hidden = true;
  fancy.Color = 0x00336699;
  fancy.LinkURL = "seite2.htm?a=1&b=\"2\"";
  document.Paragraphs.push_back({TRichTextAlign::left, false, {TextRun("Hallo  "), TextRun("Welt", bold)}});
  document.Paragraphs.push_back({TRichTextAlign::center, false, {TextRun("Zeile\neins \\ \"zwei\"\t\x01", fancy)}});
  TRichTextSpan picture;
  // The explicit length 10 keeps the embedded '\0'. Built from the literal alone, the string would
  // stop before it.
  picture.Picture = TRichTextPicture{"foto.png", std::string("\x89PNG\r\n\x1A\n\0\xFF", 10), 16, 12};
  picture.Format.LinkURL = "gross.htm";
  document.Paragraphs.push_back({TRichTextAlign::right, false, {picture}});
  // The literal is split because 'e' is a hexadecimal digit and would otherwise continue the \x9F
  // escape.
  document.Paragraphs.push_back({TRichTextAlign::justify, true, {TextRun("Gr\xC3\xBC\xC3\x9F" "e")}});
  document.Paragraphs.push_back({});
  return document;
}

// Reading back gives the same document, and writing that again gives the identical text, so the
// writer's output depends only on the document.
TEST(RteFormat, WhatIsWrittenReadsBackTheSame) {
  const TRichTextDocument document = Sample();
  const std::string text = WriteRteDocument(document);
  const auto read = ReadRteDocument(text);
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, document);
  EXPECT_EQ(WriteRteDocument(*read), text);
}

TEST(RteFormat, TheWrittenText) {
  TRichTextDocument document;
  TRichTextFormat red;
  red.Color = clRed;
  red.FontSize = 14;
  document.Paragraphs.push_back({TRichTextAlign::center, true, {TextRun("a \"b\"", red)}});
  // One header line, then CRLF line ends. The colour clRed is written as FF0000, the size as 14,
  // and quotes inside the text are escaped with a backslash.
  EXPECT_EQ(WriteRteDocument(document),
            "ZindoraRichText 1\r\nparagraph align=center bullet\r\ntext size=14 color=FF0000 \"a \\\"b\\\"\"\r\n");
  // An empty document is only the header line.
  EXPECT_EQ(WriteRteDocument({}), "ZindoraRichText 1\r\n");
}

// Expects that the UTF-8 byte order mark is skipped and version 2 is accepted. Text before the
// first paragraph line forms a paragraph of its own. Unknown words (shadow, blink) and lines
// (table) are ignored. A quote left open drops its line, and a picture with unreadable data is
// dropped.
TEST(RteFormat, ReadsHandWrittenTextAndSkipsWhatItDoesNotKnow) {
  const auto document = ReadRteDocument(
      "\xEF\xBB\xBFZindoraRichText 2\n"
      "text \"vor dem ersten Absatz\"\n"
      "paragraph align=center shadow=3 bullet\n"
      "text bold blink size=abc color=XYZ \"a\\u{263A}b\"\n"
      "table rows=3\n"
      "text \"offen\n"
      "picture name=\"x.png\" data=!!!\n"
      "picture name=\"y.gif\" width=-4 data=R0lGOA==\n");
  ASSERT_TRUE(document);
  ASSERT_EQ(document->Paragraphs.size(), 2u);
  EXPECT_EQ(document->Paragraphs[0].Spans, std::vector<TRichTextSpan>{TextRun("vor dem ersten Absatz")});
  const TRichTextParagraph& p = document->Paragraphs[1];
  EXPECT_EQ(p.Align, TRichTextAlign::center);
  EXPECT_TRUE(p.Bullet);
  ASSERT_EQ(p.Spans.size(), 2u);
  EXPECT_EQ(p.Spans[0].Text, "a\xE2\x98\xBA" "b");
  EXPECT_TRUE(p.Spans[0].Format.Bold);
  // size=abc and color=XYZ leave the attributes unset: size 0 and no colour.
  EXPECT_EQ(p.Spans[0].Format.FontSize, 0);
  EXPECT_FALSE(p.Spans[0].Format.Color);
  ASSERT_TRUE(p.Spans[1].Picture);
  EXPECT_EQ(p.Spans[1].Picture->Data, "GIF8");
  // A negative width is read as 0.
  EXPECT_EQ(p.Spans[1].Picture->Width, 0);
}

TEST(RteFormat, ForeignTextIsNoDocument) {
  // RTF text and a misspelled header word are not documents.
  EXPECT_FALSE(ReadRteDocument("{\\rtf1\\ansi Hallo}"));
  EXPECT_FALSE(ReadRteDocument("ZindoraRichTextX 1\r\n"));
  // Unlike foreign text, an empty text reads as an empty document.
  const auto empty = ReadRteDocument("");
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->IsEmpty());
}

TEST(RteFormat, RandomDamageNeverBreaksReading) {
  const std::string text = WriteRteDocument(Sample());
  // The fixed seed repeats the same 2000 damaged texts on every run.
  std::mt19937 random(7);
  for (int round = 0; round < 2000; ++round) {
    std::string damaged = text;
    const int edits = 1 + static_cast<int>(random() % 4);
    for (int e = 0; e < edits; ++e) {
      const std::size_t at = random() % damaged.size();
      switch (random() % 3) {
        case 0: damaged[at] = static_cast<char>(random() % 256); break;
        case 1: damaged.erase(at, 1 + random() % 8); break;
        // One of the format's own special characters is inserted, so quoting, escaping, key=value
        // and line structure get damaged.
        default: damaged.insert(at, 1, "\"\\= \n{"[random() % 6]);
      }
      // Keeps the text non-empty, so that `random() % damaged.size()` never divides by zero in the
      // next edit.
      if (damaged.empty()) damaged = "x";
    }
    const auto document = ReadRteDocument(damaged);
    // Refusing a damaged text is allowed. The test only asks that reading returns, and that
    // whatever it accepted is stable.
    if (!document) continue;
    // Whatever was read is written and read again unchanged.
    const auto again = ReadRteDocument(WriteRteDocument(*document));
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, *document);
  }
}

TEST(Base64, EncodesAndDecodes) {
  const struct {
    const char* Bytes;
    const char* Text;
  } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}};
  for (const auto& c : cases) {
    EXPECT_EQ(EncodeBase64(c.Bytes), c.Text);
    EXPECT_EQ(DecodeBase64(c.Text), std::optional<std::string>(c.Bytes));
  }
  // A character outside the alphabet, and a text too short to hold one byte, are both refused.
  EXPECT_FALSE(DecodeBase64("Zm9v!"));
  EXPECT_FALSE(DecodeBase64("Z"));
}

TEST(PlainText, ParagraphsFromLinesAndBack) {
  // CRLF ends a line, each line becomes a paragraph, and the empty line becomes an empty
  // paragraph, giving 3.
  const TRichTextDocument document = TRichTextDocument::FromPlainText("eins\r\n\r\nzwei");
  EXPECT_EQ(document.Paragraphs.size(), 3u);
  // PlainText joins paragraphs with a bare "\n".
  EXPECT_EQ(document.PlainText(), "eins\n\nzwei");
  EXPECT_FALSE(document.IsEmpty());
  // A document of only empty paragraphs counts as empty.
  EXPECT_TRUE(TRichTextDocument::FromPlainText("\n").IsEmpty());
}

}  // namespace
}  // namespace zindora::test
