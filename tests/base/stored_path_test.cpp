/*
 * Checks how file paths are stored in a project: with backslashes, relative when inside the
 * project directory, and turned back into native paths outside Windows.
 */
#include <gtest/gtest.h>

#include "core/base/stored_path.h"

using namespace zindora;

namespace {

// A drive letter or a leading backslash, including a UNC path, makes a path absolute; an empty
// path is not absolute.
TEST(StoredPath, AbsoluteWhenItHoldsADriveOrBeginsWithASeparator) {
  EXPECT_TRUE(IsAbsoluteStoredPath("C:\\x.png"));
  EXPECT_TRUE(IsAbsoluteStoredPath("\\\\server\\share\\x.png"));
  EXPECT_TRUE(IsAbsoluteStoredPath("\\home\\x.png"));
  EXPECT_FALSE(IsAbsoluteStoredPath("bilder\\x.png"));
  EXPECT_FALSE(IsAbsoluteStoredPath(""));
}

TEST(StoredPath, ChosenPathsBelowTheProjectDirectoryBecomeRelative) {
  struct TCase {
    std::string path, projectDir, stored;
  };
  // A path becomes relative only when the project directory is followed by a separator in it. So
  // "C:\Website" stays absolute, the directory itself is unchanged and case must match. Slashes
  // always become backslashes.
  const std::vector<TCase> cases{
      {"C:\\Web\\bilder\\a.png", "C:\\Web", "bilder\\a.png"},
      {"C:\\Web\\a.png", "C:\\Web\\", "a.png"},
      {"D:\\x.png", "C:\\Web", "D:\\x.png"},
      {"C:\\Website\\a.png", "C:\\Web", "C:\\Website\\a.png"},
      {"C:\\Web", "C:\\Web", "C:\\Web"},
      {"c:\\web\\a.png", "C:\\Web", "c:\\web\\a.png"},  // compared exactly
      {"/daten/web/seiten/a.tpg", "/daten/web", "seiten\\a.tpg"},
      {"/daten/a.tpg", "/daten/web", "\\daten\\a.tpg"},
      {"bilder/a.png", "", "bilder\\a.png"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.path + " in " + c.projectDir);
    EXPECT_EQ(ToStoredPath(c.path, c.projectDir), c.stored);
  }
}

#ifndef _WIN32
TEST(StoredPath, NativePathsTakeRelativeOnesFromTheProjectDirectory) {
  // Backslashes become "/", and a relative path is joined to the project directory, which may end
  // with either separator.
  EXPECT_EQ(ToNativePath("bilder\\a.png", "/daten/web"), "/daten/web/bilder/a.png");
  EXPECT_EQ(ToNativePath("bilder\\a.png", "/daten/web/"), "/daten/web/bilder/a.png");
  EXPECT_EQ(ToNativePath("\\srv\\a.png", "/daten/web"), "/srv/a.png");
  EXPECT_EQ(ToNativePath("a.png", ""), "a.png");
  EXPECT_EQ(ToNativePath("", "/daten/web"), "/daten/web/");
  EXPECT_EQ(ToNativePath("bilder/a.png", "\\daten\\web\\"), "/daten/web/bilder/a.png");
}
#endif

}  // namespace
