// The buffer every emitter writes into: its text is the file text, its lines stay addressable
// after lines are inserted, replaced and split.
#include <gtest/gtest.h>

#include "core/generation/line_buffer.h"

namespace zindora {
namespace {

using TList = std::vector<std::string>;

TEST(LineBuffer, TheTextIsEveryLineFollowedByCrLf) {
  TLineBuffer lines;
  lines.Add("<div id=\"", "A", "\">");
  lines.Add();
  std::string& piece = lines.StartLine();
  piece += "x";
  piece += "y";
  lines.EndLine();
  lines.AddLines({"a", ""});
  EXPECT_EQ(lines.Text(), "<div id=\"A\">\r\n\r\nxy\r\na\r\n\r\n");
  EXPECT_EQ(lines.ToVector(), (TList{"<div id=\"A\">", "", "xy", "a", ""}));
  lines.Clear();
  EXPECT_TRUE(lines.Empty());
  EXPECT_EQ(lines.Text(), "");
}

// Each case starts from the lines a, bb and c, which have different lengths. Both ToVector and
// Text are checked afterwards, so the text must follow every insert, replace and removal.
TEST(LineBuffer, InsertedAndReplacedLinesKeepTheLinesAfterThemAddressable) {
  struct TCase {
    const char* Name;
    void (*Change)(TLineBuffer&);
    TList Expected;
  };
  // Insert past the count appends, and inserting an empty buffer changes nothing. Replace past the
  // end changes nothing. A buffer appended to itself is doubled exactly once: the copy stops at
  // the three lines it started with.
  const TCase cases[] = {
      {"one line in front", [](TLineBuffer& b) { b.Insert(0, "x"); }, {"x", "a", "bb", "c"}},
      {"one line in the middle", [](TLineBuffer& b) { b.Insert(1, "x"); }, {"a", "x", "bb", "c"}},
      {"past the end appends", [](TLineBuffer& b) { b.Insert(9, "x"); }, {"a", "bb", "c", "x"}},
      {"lines in the middle", [](TLineBuffer& b) { b.Insert(2, TLineBuffer{"x", "", "y"}); }, {"a", "bb", "x", "", "y", "c"}},
      {"no lines", [](TLineBuffer& b) { b.Insert(1, TLineBuffer{}); }, {"a", "bb", "c"}},
      {"a longer line", [](TLineBuffer& b) { b.Replace(1, "longer"); }, {"a", "longer", "c"}},
      {"a shorter line", [](TLineBuffer& b) { b.Replace(1, ""); }, {"a", "", "c"}},
      {"replacing past the end", [](TLineBuffer& b) { b.Replace(3, "x"); }, {"a", "bb", "c"}},
      {"the last removed", [](TLineBuffer& b) { b.RemoveLast(); }, {"a", "bb"}},
      {"itself appended", [](TLineBuffer& b) { b.AddLines(b); }, {"a", "bb", "c", "a", "bb", "c"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Every case gets a fresh buffer, so no case sees what an earlier one changed.
    TLineBuffer lines{"a", "bb", "c"};
    c.Change(lines);
    EXPECT_EQ(lines.ToVector(), c.Expected);
    std::string text;
    // The expected text is every expected line followed by CR LF, the last line included.
    for (const std::string& line : c.Expected) text += line + "\r\n";
    EXPECT_EQ(lines.Text(), text);
  }
}

// AddText splits at CR LF, a lone CR and a lone LF alike. A break at the end gives no empty line
// after it, and an empty text adds no line.
TEST(LineBuffer, TextsAndLinesWithBreaksSplitAtEveryKindOfBreak) {
  TLineBuffer lines;
  lines.AddText("a\r\nb\rc\nd");
  lines.AddText("e\r\n");
  lines.AddText("");
  EXPECT_EQ(lines.ToVector(), (TList{"a", "b", "c", "d", "e"}));

  TLineBuffer broken{"x", "a\r", "\nb\r\nc", "d"};
  broken.SplitLineBreaks(1);
  EXPECT_EQ(broken.ToVector(), (TList{"x", "a", "", "", "b", "c", "d"}));
  EXPECT_EQ(broken.Text(), "x\r\na\r\n\r\n\r\nb\r\nc\r\nd\r\n");
  // Contains compares whole lines, so after the split "a\r" is gone and "b" is found.
  EXPECT_TRUE(broken.Contains("b"));
  EXPECT_FALSE(broken.Contains("a\r"));
}

// Lines are searched for breaks many bytes at a time: a break is found wherever it stands in
// a line of any length, and lines without one stay as they are.
TEST(LineBuffer, ABreakIsFoundAtEveryPlaceOfLongLines) {
  // The lengths lie on both sides of 16 and 32, plus a few longer ones. This puts breaks at the
  // start, middle, end and edges of every chunk the search reads.
  for (const std::size_t length : {1u, 15u, 16u, 17u, 31u, 33u, 100u, 4081u, 5000u}) {
    for (const std::size_t at : {std::size_t{0}, length / 2, length - 1, std::size_t{15}, std::size_t{4080}}) {
      // Places that fall outside a short line are skipped, e.g. 15 and 4080 for length 1.
      if (at >= length) continue;
      for (const char breakChar : {'\r', '\n'}) {
        std::string line(length, 'x');
        line[at] = breakChar;
        // The neighbouring lines have no break and the same length; they must come out whole on
        // both sides of the split one.
        TLineBuffer lines{std::string(length, 'y'), line, std::string(length, 'z')};
        lines.SplitLineBreaks();
        // For length 17 and a break at 15, the line becomes 15 x's and 1 x, with the break
        // character itself dropped.
        EXPECT_EQ(lines.ToVector(), (TList{std::string(length, 'y'), std::string(at, 'x'),
                                           std::string(length - at - 1, 'x'), std::string(length, 'z')}))
            << length << " " << at;
      }
    }
    TLineBuffer unbroken{std::string(length, 'a'), std::string(length, 'b')};
    unbroken.SplitLineBreaks();
    EXPECT_EQ(unbroken.Count(), 2u) << length;
  }
}

}  // namespace
}  // namespace zindora
