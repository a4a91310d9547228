/*
 * Checks the text helpers byte by byte. Trim and TrimRight strip ASCII blanks and control
 * characters from the ends but keep every byte of a multi-byte UTF-8 sequence. LowerAscii and
 * SameTextAscii fold only A to Z. PathFromUtf8 with Utf8FromPath carries a non-ASCII file name to
 * the file system and back unchanged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/base/ascii_text.h"
#include "core/base/trim.h"
#include "core/base/utf8_path.h"
#include "support/temp_folder.h"

using namespace zindora;

namespace {

TEST(Trim, CutsBlanksAndControlCharactersButNoPartOfAUtf8Character) {
  struct TCase {
    std::string text, trimmed, trimmedRight;
  };
  const std::vector<TCase> cases{
      {"", "", ""},
      {"   ", "", ""},
      {" \t seite.tpg\r\n", "seite.tpg", " \t seite.tpg"},
      {"  Arial (serif) ", "Arial (serif)", "  Arial (serif)"},
      {"a  b", "a  b", "a  b"},
      {"\xC2\xA0x\xC2\xA0", "\xC2\xA0x\xC2\xA0", "\xC2\xA0x\xC2\xA0"},  // a no-break space is text
      {"\xC3\x84 ", "\xC3\x84", "\xC3\x84"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Trim(c.text), c.trimmed);
    EXPECT_EQ(TrimRight(c.text), c.trimmedRight);
    // IsBlank is checked against Trim: text is blank exactly when trimming leaves nothing, so the
    // empty string counts as blank.
    EXPECT_EQ(IsBlank(c.text), c.trimmed.empty());
  }
}

TEST(AsciiText, FoldsOnlyAsciiLetters) {
  EXPECT_EQ(LowerAscii(".PNG"), ".png");
  EXPECT_EQ(LowerAscii("\xC3\x84rger-Z"), "\xC3\x84rger-z");  // "Ä" stays
  EXPECT_TRUE(SameTextAscii("Verein.TPR", "verein.tpr"));
  // The two byte pairs differ only in a byte outside A to Z, so no folding makes them equal.
  EXPECT_FALSE(SameTextAscii("\xC3\x84", "\xC3\xA4"));
}

TEST(Utf8Path, NamesTheFileItsUtf8TextNames) {
  const test::TTempFolder folder;
  const std::string name = "\xC3\x9C" "bersicht \xE2\x82\xAC.tpg";  // "Übersicht €.tpg"
  const std::string path = Utf8FromPath(PathFromUtf8(folder.Text()) / PathFromUtf8(name));
  std::ofstream(PathFromUtf8(path)) << "x";
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path))
    names.push_back(Utf8FromPath(entry.path().filename()));
  EXPECT_EQ(names, std::vector<std::string>{name});
  EXPECT_EQ(Utf8FromPath(PathFromUtf8(path).filename()), name);
}

}  // namespace
