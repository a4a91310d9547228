#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "core/base/text_file.h"
#include "support/temp_folder.h"

using namespace zindora;
namespace fs = std::filesystem;

namespace {

// A fresh folder per test, removed afterwards.
class TextFileTest : public ::testing::Test {
protected:
  std::string PathOf(const std::string& name) const { return Folder.File(name); }
  std::string Bytes(const std::string& name) const { return Folder.Bytes(name); }
  void PutBytes(const std::string& name, const std::string& bytes) const { Folder.Put(name, bytes); }
  size_t EntryCount() const {
    return static_cast<size_t>(std::distance(fs::directory_iterator(Dir), fs::directory_iterator()));
  }
  const test::TTempFolder Folder;
  const fs::path& Dir = Folder.Path;
};

}  // namespace

TEST_F(TextFileTest, WritesBomAndCrLfAfterEveryLine) {
  ASSERT_TRUE(WriteTextFileAtomic(PathOf("a.txt"), {"{", "  \"name\": \"Grüße\"", "}"}));
  EXPECT_EQ(Bytes("a.txt"), "\xEF\xBB\xBF{\r\n  \"name\": \"Gr\xC3\xBC\xC3\x9F" "e\"\r\n}\r\n");

  ASSERT_TRUE(WriteTextAtomic(PathOf("b.txt"), "eins\r\nzwei"));
  EXPECT_EQ(Bytes("b.txt"), "\xEF\xBB\xBF" "eins\r\nzwei\r\n");

  ASSERT_TRUE(WriteTextFileAtomic(PathOf("c.txt"), {}));
  EXPECT_EQ(Bytes("c.txt"), "\xEF\xBB\xBF");
  ASSERT_TRUE(WriteTextAtomic(PathOf("d.txt"), ""));
  EXPECT_EQ(Bytes("d.txt"), "\xEF\xBB\xBF");

  ASSERT_TRUE(WriteFileAtomic(PathOf("e.bin"), std::string("x\0y\n", 4)));
  EXPECT_EQ(Bytes("e.bin"), std::string("x\0y\n", 4));
}

TEST_F(TextFileTest, ReplacesTargetAndLeavesNoTemporaryFile) {
  PutBytes("a.txt", "old content that is longer than the new one");
  ASSERT_TRUE(WriteTextFileAtomic(PathOf("a.txt"), {"neu"}));
  EXPECT_EQ(Bytes("a.txt"), "\xEF\xBB\xBFneu\r\n");
  EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(TextFileTest, FailedWriteLeavesTargetAndFolderAsTheyWere) {
  // The folder does not exist.
  EXPECT_FALSE(WriteTextFileAtomic(PathOf("missing/a.txt"), {"x"}));
  EXPECT_FALSE(fs::exists(Dir / "missing"));
  // The target is a folder: the rename fails, the folder and its content stay.
  fs::create_directories(Dir / "target");
  PutBytes("target/inner.txt", "keep");
  EXPECT_FALSE(WriteTextFileAtomic(PathOf("target"), {"x"}));
  EXPECT_TRUE(fs::is_directory(Dir / "target"));
  EXPECT_EQ(Bytes("target/inner.txt"), "keep");
  EXPECT_EQ(EntryCount(), 1u);  // no temporary file left behind
}

// Website files are written over in place: whatever the old file held, the new bytes and
// nothing else remain.
TEST_F(TextFileTest, WritingInPlaceLeavesExactlyTheNewBytes) {
  struct Case { const char* old; std::string bytes; };
  const Case cases[] = {
      {nullptr, "neu"},                      // no file yet
      {"", "neu"},                           // an empty file
      {"viel längerer alter Inhalt", "neu"},  // shrinks
      {"alt", "deutlich länger als vorher"},  // grows
      {"alt", ""},                           // nothing left
      {"abc", std::string("x\0y", 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    if (c.old) PutBytes("p.htm", c.old);
    ASSERT_TRUE(WriteFileInPlace(PathOf("p.htm"), c.bytes));
    EXPECT_EQ(Bytes("p.htm"), c.bytes);
    fs::remove(Dir / "p.htm");
  }
  // A folder in the way or a missing folder is a failure, and the folder stays.
  fs::create_directories(Dir / "target");
  EXPECT_FALSE(WriteFileInPlace(PathOf("target"), "x"));
  EXPECT_TRUE(fs::is_directory(Dir / "target"));
  EXPECT_FALSE(WriteFileInPlace(PathOf("missing/a.htm"), "x"));
}

TEST_F(TextFileTest, WritingThroughALinkReplacesTheLinkedFile) {
  PutBytes("real.txt", "old");
  fs::create_symlink(Dir / "real.txt", Dir / "link.txt");
  ASSERT_TRUE(WriteTextFileAtomic(PathOf("link.txt"), {"neu"}));
  EXPECT_TRUE(fs::is_symlink(Dir / "link.txt"));
  EXPECT_EQ(Bytes("real.txt"), "\xEF\xBB\xBFneu\r\n");
}

TEST_F(TextFileTest, ReadsEncodingFromByteOrderMark) {
  struct TCase {
    const char* Name;
    std::string Bytes;
  };
  // "Aä€😀" in each encoding.
  const std::string expected = "A\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80";
  const TCase cases[] = {
      {"utf8bom", "\xEF\xBB\xBF" + expected},
      {"utf8", expected},
      {"utf16le", std::string("\xFF\xFE" "A\0\xE4\0\xAC\x20\x3D\xD8\x00\xDE", 12)},
      {"utf16be", std::string("\xFE\xFF\0A\0\xE4\x20\xAC\xD8\x3D\xDE\x00", 12)},
  };
  for (const TCase& c : cases) {
    PutBytes(c.Name, c.Bytes);
    const std::optional<std::string> text = ReadTextFile(PathOf(c.Name));
    ASSERT_TRUE(text) << c.Name;
    EXPECT_EQ(*text, expected) << c.Name;
  }

  // Into one string used again, after a longer text: exactly each file's text, nothing left over.
  PutBytes("long", "\xEF\xBB\xBF" + std::string(5000, 'x'));
  std::string reused;
  ASSERT_TRUE(ReadTextFileInto(PathOf("long"), reused));
  EXPECT_EQ(reused, std::string(5000, 'x'));
  for (const TCase& c : cases) {
    ASSERT_TRUE(ReadTextFileInto(PathOf(c.Name), reused)) << c.Name;
    EXPECT_EQ(reused, expected) << c.Name;
  }
  EXPECT_FALSE(ReadTextFileInto(PathOf("nope.txt"), reused));
}

TEST_F(TextFileTest, BrokenInputIsKeptOrReplacedNeverLost) {
  // Invalid UTF-8 without a mark passes through byte for byte.
  const std::string invalid = "a\xFF\xC3(b";
  PutBytes("bad", invalid);
  EXPECT_EQ(ReadTextFile(PathOf("bad")), invalid);
  // An unpaired surrogate and a torn last unit in UTF-16 become U+FFFD.
  PutBytes("torn", std::string("\xFF\xFE" "\x00\xD8" "B\0" "C", 7));
  EXPECT_EQ(ReadTextFile(PathOf("torn")), "\xEF\xBF\xBD" "B" "\xEF\xBF\xBD");
}

TEST_F(TextFileTest, UnreadableFilesGiveNothing) {
  EXPECT_FALSE(ReadTextFile(PathOf("nope.txt")));
  EXPECT_FALSE(ReadTextFile(Dir.string()));
  EXPECT_FALSE(ReadTextFileLines(PathOf("nope.txt")));
  EXPECT_FALSE(ReadFileBytes(PathOf("nope.txt")));
  PutBytes("leer.txt", "");
  EXPECT_EQ(ReadFileBytes(PathOf("leer.txt")), "");
}

// Opening a pipe for reading waits for a writer; a pipe (or any file that is not a regular
// file) named as an input is refused at once instead. A link to a regular file still reads.
TEST_F(TextFileTest, OnlyRegularFilesAreRead) {
  ASSERT_EQ(mkfifo(PathOf("pipe.ptf").c_str(), 0600), 0);
  EXPECT_FALSE(ReadFileBytes(PathOf("pipe.ptf")));
  EXPECT_FALSE(ReadTextFile(PathOf("pipe.ptf")));
  EXPECT_FALSE(ReadTextFileLines(PathOf("pipe.ptf")));
  EXPECT_FALSE(ReadFileBytes("/dev/null"));

  PutBytes("echt.txt", "inhalt");
  fs::create_symlink(Dir / "echt.txt", Dir / "verweis.txt");
  EXPECT_EQ(ReadFileBytes(PathOf("verweis.txt")), "inhalt");
}

TEST_F(TextFileTest, LinesSplitAtEveryKindOfLineEnd) {
  PutBytes("mixed", "\xEF\xBB\xBF" "a\r\nb\nc\rd\r\n");
  const auto lines = ReadTextFileLines(PathOf("mixed"));
  ASSERT_TRUE(lines);
  EXPECT_EQ(*lines, (std::vector<std::string>{"a", "b", "c", "d"}));

  EXPECT_TRUE(SplitTextLines("").empty());
  EXPECT_EQ(SplitTextLines("x"), (std::vector<std::string>{"x"}));
  EXPECT_EQ(SplitTextLines("x\r\n\r\ny"), (std::vector<std::string>{"x", "", "y"}));
  EXPECT_EQ(SplitTextLines("\n"), (std::vector<std::string>{""}));
}

TEST_F(TextFileTest, WrittenTextReadsBackAsItsLines) {
  const std::vector<std::string> lines = {"tslPages['Startseite'] = JSON.parse(`{", "  \"a\": 1", "}`);"};
  ASSERT_TRUE(WriteTextFileAtomic(PathOf("p.tpg"), lines));
  EXPECT_EQ(ReadTextFileLines(PathOf("p.tpg")), lines);
}
