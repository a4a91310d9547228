#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/components/link_block.h"

using namespace zindora;

namespace {

int Characters(const std::string& text) {
  int count = 0;
  for (const char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  return count;
}

TEST(LinkBlock, LinesOfALinkWithTheFirstTarget) {
  // 7 + 9 + 14 + 11 characters and 4 line breaks: 45 in all, the two digits included.
  EXPECT_EQ(LinkBlockLines("seite2.htm", TLinkTarget::self),
            (std::vector<std::string>{"size=45", "type=link", "url=seite2.htm", "target=self"}));
  EXPECT_EQ(LinkBlockText("seite2.htm", TLinkTarget::self), "size=45\ntype=link\nurl=seite2.htm\ntarget=self\n");
  EXPECT_EQ(LinkBlockText("seite2.htm", TLinkTarget::blank, "\r"),
            "size=46\rtype=link\rurl=seite2.htm\rtarget=blank\r");
  EXPECT_EQ(LinkBlockLines("seite2.htm", TLinkTarget::none),
            (std::vector<std::string>{"size=33", "type=link", "url=seite2.htm"}));
}

TEST(LinkBlock, SizesAcrossEveryPowerOfTen) {
  struct TCase {
    std::size_t urlLength;
    TLinkTarget target;
    int expected;
  };
  // Without target the block has 21 characters besides the address and the digits.
  const std::vector<TCase> cases{
      {0, TLinkTarget::none, 23},
      {0, TLinkTarget::blank, 36},
      {76, TLinkTarget::none, 99},
      {77, TLinkTarget::none, 101},  // 100 cannot be: 98 + 3 digits is 101
      {78, TLinkTarget::none, 102},
      {975, TLinkTarget::none, 999},
      {976, TLinkTarget::none, 1001},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.urlLength);
    EXPECT_EQ(LinkBlockSize(std::string(c.urlLength, 'x'), c.target), c.expected);
  }
}

TEST(LinkBlock, SizeCountsCharactersNotBytes) {
  const std::string url = "seite-\xC3\xA4.htm";  // 11 characters, 12 bytes
  EXPECT_EQ(LinkBlockSize(url, TLinkTarget::self), 46);
  EXPECT_EQ(Characters(LinkBlockText(url, TLinkTarget::self)), 46);
}

// The size line must be read back right for every length: short blocks (a short address
// without target) and long ones (addresses of some hundred characters) too.
TEST(LinkBlock, EverySizeReadsBack) {
  for (std::size_t length = 0; length <= 1100; ++length) {
    for (TLinkTarget target : {TLinkTarget::none, TLinkTarget::self, TLinkTarget::blank}) {
      const std::string url(length, 'a');
      const std::string block = LinkBlockText(url, target);
      const int size = LinkBlockSize(url, target);
      ASSERT_EQ(Characters(block), size) << length;

      const std::string text = "Linktext" + block + "weiter";
      ASSERT_EQ(ReadLinkBlockSize(std::string_view(block).substr(5)), size) << length;
      ASSERT_EQ(FindLinkBlockSize(text), size) << length;
      ASSERT_EQ(FindLinkBlockSize(text, 7), size) << length;
      // A selection of the link text and the block up to and into the type line.
      ASSERT_EQ(LinkBlockSizeBeforeTypeLine(text.substr(0, text.find("type=") + 7)), size) << length;
    }
  }
}

TEST(LinkBlock, SizesOutsideThirtyToTwoHundredNinetyNine) {
  // Three-digit reading of a size starting with 2 took the line break along; sizes from 300 on
  // lost their last digit.
  struct TCase {
    std::string afterSize;
    int expected;
  };
  const std::vector<TCase> cases{
      {"23\ntype=link", 23}, {"28\rtype=link", 28},       {"45\n", 45},
      {"299\n", 299},        {"300\n", 300},              {"312\r\n", 312},
      {"1001\n", 1001},      {"123\xE2\x80\xA9type", 123}, {"77\xE2\x80\xA8", 77},
  };
  for (const TCase& c : cases) EXPECT_EQ(ReadLinkBlockSize(c.afterSize), c.expected) << c.afterSize;

  EXPECT_EQ(LinkBlockSizeBeforeTypeLine("Link\nsize=23\ntype=li"), 23);
  EXPECT_EQ(LinkBlockSizeBeforeTypeLine("Link\rsize=312\rtype="), 312);
  // Only a "type=" that begins a line counts, not one inside the address.
  EXPECT_EQ(LinkBlockSizeBeforeTypeLine("size=1001\ntype=link\nurl=a?type=b\n"), 1001);
}

TEST(LinkBlock, UnreadableSizes) {
  for (const std::string text : {"", "\n", "x45\n", "45", "4 5\n", "45x\n", "99999999999\n"})
    EXPECT_EQ(ReadLinkBlockSize(text), std::nullopt) << text;
  EXPECT_EQ(FindLinkBlockSize("kein Link"), std::nullopt);
  EXPECT_EQ(FindLinkBlockSize("size=45\n", 1), std::nullopt);  // the marker begins before `from`
  EXPECT_EQ(FindLinkBlockSize("size=45\n", 100), std::nullopt);
  EXPECT_EQ(LinkBlockSizeBeforeTypeLine("size=45 type=link"), std::nullopt);  // no line break
  EXPECT_EQ(LinkBlockSizeBeforeTypeLine("Link\ntype=link"), std::nullopt);    // no digits
  EXPECT_EQ(LinkBlockSizeBeforeTypeLine("Link45\ntype=link"), std::nullopt);  // no "="
  EXPECT_EQ(LinkBlockSizeBeforeTypeLine("type=link"), std::nullopt);
}

}  // namespace
