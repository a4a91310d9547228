/*
 * Checks writing a list of strings as one delimited line and reading it back. On writing, entries
 * holding the delimiter, the quote or a tab are quoted, and an inner quote is doubled.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/delimited_text.h"

using namespace zindora;
using TList = std::vector<std::string>;

TEST(DelimitedText, WritesQuotedEntriesWhereNeeded) {
  // A lone empty entry is quoted, so it differs from an empty list, whose text is "".
  const std::pair<TList, std::string> cases[] = {
      {{"Arial"}, "Arial"},
      {{"Times New Roman", "serif"}, "'Times New Roman',serif"},
      {{"a,b", "c"}, "'a,b',c"},
      {{"O'Neil"}, "'O''Neil'"},
      {{"Tab\there"}, "'Tab\there'"},
      {{}, ""},
      {{""}, "''"},
      {{"a", ""}, "a,"},
      {{"", "a"}, ",a"},
      {{"Gr\xC3\xB6\xC3\x9F" "e"}, "Gr\xC3\xB6\xC3\x9F" "e"},
  };
  for (const auto& [list, text] : cases) EXPECT_EQ(DelimitedText(list), text) << text;
}

TEST(DelimitedText, ReadsEntries) {
  // Blanks around entries are dropped, an unclosed quote runs to the end, text right after a
  // closing quote starts a new entry, and a quote inside an unquoted entry is kept.
  const std::pair<std::string, TList> cases[] = {
      {"Arial", {"Arial"}},
      {"'Times New Roman',serif", {"Times New Roman", "serif"}},
      {"a, b c", {"a", "b", "c"}},  // blanks separate entries too
      {"  a ,  b  ", {"a", "b"}},
      {"'O''Neil'", {"O'Neil"}},
      {"''", {""}},
      {"", {}},
      {"   ", {}},
      {"a,", {"a", ""}},
      {"a,,b", {"a", "", "b"}},
      {"'unclosed, text", {"unclosed, text"}},
      {"'ab'cd", {"ab", "cd"}},
      {"x'y", {"x'y"}},
  };
  for (const auto& [text, list] : cases) EXPECT_EQ(ParseDelimitedText(text), list) << text;
}

TEST(DelimitedText, RoundTrip) {
  const TList lists[] = {
      {"Times New Roman", "serif", "O'Neil", "a,b"},
      {"", "", "x"},
      {""},
      {"line\r\nbreak", " lead", "trail "},
  };
  for (const auto& list : lists) EXPECT_EQ(ParseDelimitedText(DelimitedText(list)), list) << DelimitedText(list);
}

TEST(DelimitedText, WithoutQuoteCharacterEntriesStayAsTheyAre) {
  // With '\0' as the quote character, entries are never quoted on writing or unquoted on reading.
  EXPECT_EQ(DelimitedText({"a b", "c'd"}, ',', '\0'), "a b,c'd");
  EXPECT_EQ(ParseDelimitedText("'a', b", ',', '\0'), (TList{"'a'", "b"}));
}
