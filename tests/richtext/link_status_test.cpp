// Classifying a selection of the old text area for the link button: the answers for plain text,
// text near a link, parts of a link, a whole link with or without its block, and blocks of any
// length.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/richtext/link_status.h"

namespace zindora::test {
namespace {

void Append(TLinkText& text, const std::string& ascii, bool isProtected, bool hidden) {
  for (const char c : ascii) text.push_back({static_cast<char32_t>(c), isProtected, hidden});
}

// "Siehe " (0-5), the link text "Seite" (6-10), its block of 45 (11-55), " weiter" (56-62).
TLinkText Sample(const std::string& url = "seite2.htm", TLinkTarget target = TLinkTarget::self) {
  TLinkText text;
  Append(text, "Siehe ", false, false);
  Append(text, "Seite", true, false);
  Append(text, LinkBlockText(url, target), true, true);
  Append(text, " weiter", false, false);
  return text;
}

TEST(LinkStatus, AnswersForEachKindOfSelection) {
  struct TCase {
    const char* Name;
    int Start, Length;
    TLinkStatus Status;
    int InfoSize, AfterStart, AfterLength;
  };
  const TCase cases[] = {
      {"PlainText", 0, 5, IsNotLink, 0, 0, 5},
      {"EndsRightBeforeTheLink", 0, 6, IsNotLinkNearLink, 0, 0, 6},
      {"BeginsRightAfterTheBlock", 56, 7, IsNotLinkNearLink, 0, 56, 7},
      {"PlainAfterTheLink", 57, 6, IsNotLink, 0, 57, 6},
      {"TheLinkText", 6, 5, IsLink, 45, 6, 50},
      {"TheLinkTextWithItsBlock", 6, 50, IsLink, 45, 6, 50},
      {"TheStartOfTheLinkText", 6, 3, IsLinkPart, 0, 6, 3},
      {"InsideTheLinkText", 7, 4, IsLinkPart, 0, 7, 4},
      {"TextAndLink", 0, 11, IsLinkAndNotLink, 0, 0, 11},
      {"BlockAndTextAfter", 11, 52, IsNotLinkNearLink, 0, 11, 52},
      {"BeyondTheText", 60, 10, IsLinkError, 0, 60, 10},
  };
  const TLinkText text = Sample();
  ASSERT_EQ(text.size(), 63u);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TLinkStatusResult result = GetLinkStatus(text, c.Start, c.Length);
    EXPECT_EQ(result.Status, c.Status);
    EXPECT_EQ(result.LinkInfoSize, c.InfoSize);
    EXPECT_EQ(result.Start, c.AfterStart);
    EXPECT_EQ(result.Length, c.AfterLength);
  }
}

// Blocks shorter than 30 or longer than 299 characters are read back whole.
TEST(LinkStatus, BlocksOfAnyLengthAreReadBack) {
  std::vector<std::pair<std::string, TLinkTarget>> links;
  links.emplace_back("a", TLinkTarget::none);
  std::string longUrl;
  for (int i = 0; i < 40; ++i) longUrl += "seite/neu/";
  links.emplace_back(longUrl, TLinkTarget::blank);
  for (const auto& [url, target] : links) {
    SCOPED_TRACE(url.size());
    const TLinkText text = Sample(url, target);
    const int size = LinkBlockSize(url, target);
    ASSERT_EQ(static_cast<int>(text.size()), 6 + 5 + size + 7);
    const TLinkStatusResult link = GetLinkStatus(text, 6, 5);
    EXPECT_EQ(link.Status, IsLink);
    EXPECT_EQ(link.LinkInfoSize, size);
    EXPECT_EQ(GetLinkStatus(text, 6, 5 + size).LinkInfoSize, size);
    EXPECT_EQ(GetLinkStatus(text, 11, size + 7).Status, IsNotLinkNearLink);
  }
}

}  // namespace
}  // namespace zindora::test
