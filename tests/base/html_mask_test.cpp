/*
 * Checks that "&" is masked before "<" and ">", so the added entities are not masked again, and
 * that quotes and UTF-8 pass through unchanged.
 */
#include <gtest/gtest.h>

#include "core/base/html_mask.h"

using namespace zindora;

TEST(HtmlMask, AmpersandFirstThenAngleBrackets) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"a < b > c", "a &lt; b &gt; c"},
      {"&lt;", "&amp;lt;"},  // an entity in the text is shown as written
      {"<&>", "&lt;&amp;&gt;"},
      {"\"Zitat\" 'x'", "\"Zitat\" 'x'"},
      {"Gr\xC3\xB6\xC3\x9F" "e", "Gr\xC3\xB6\xC3\x9F" "e"},
  };
  for (const auto& [text, masked] : cases) EXPECT_EQ(MaskHTMLText(text), masked) << text;
}

TEST(HtmlMask, AmpersandsOnly) {
  EXPECT_EQ(MaskAmpersands("a&b<c>"), "a&amp;b<c>");
}
