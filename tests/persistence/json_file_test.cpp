// Saving and loading documents, and the clipboard.
#include <gtest/gtest.h>

#include "core/ports/ui_port.h"
#include "core/persistence/json.h"
#include "json_test_util.h"
#include "support/scripted_ui_port.h"

using namespace zindora;
using zindora::test::CrLf;
using zindora::test::TTempDir;

// A save writes UTF-8 with a byte order mark, indents by two spaces and ends every line, the last
// included, with CR LF. In the JavaScript form the key comes before the opening brace and "`);"
// follows the closing one. Load reads that wrapped form back.
TEST(JSONFile, SaveWritesBomAndCrLfAfterEveryLine) {
  TTempDir dir;
  TJSON json;
  json.AddString("name", "Grüße");
  json.AddInteger("id", 1);
  ASSERT_TRUE(json.Save(dir.File("a.tpg")));
  // The literal is split after \x9F so that the following e is not read as part of the hex escape.
  EXPECT_EQ(dir.Bytes("a.tpg"), "\xEF\xBB\xBF{\r\n  \"name\": \"Gr\xC3\xBC\xC3\x9F" "e\",\r\n  \"id\": 1\r\n}\r\n");

  json.FileFormat = jffJavascript;
  json.SetKey("tslPages['a'] = JSON.parse(`");
  ASSERT_TRUE(json.Save(dir.File("a.tpg")));
  EXPECT_EQ(dir.Bytes("a.tpg"), "\xEF\xBB\xBFtslPages['a'] = JSON.parse(`{\r\n  \"name\": \"Gr\xC3\xBC\xC3\x9F" "e\",\r\n  \"id\": 1\r\n}`);\r\n");

  TJSON back;
  ASSERT_TRUE(back.Load(dir.File("a.tpg"))) << back.ErrorText();
  std::string name;
  EXPECT_TRUE(back.GetString("name", name));
  EXPECT_EQ(name, "Grüße");
}

TEST(JSONFile, SaveFailsWhereNothingCanBeWritten) {
  TTempDir dir;
  TJSON json;
  json.AddInteger("id", 1);
  // The folder does not exist, and Save reports failure instead of creating it.
  EXPECT_FALSE(json.Save(dir.File("missing/a.tpg")));
}

TEST(JSONFile, LoadTakesEncodingFromByteOrderMark) {
  TTempDir dir;
  // {"a": "ä"} in UTF-16 LE with its mark.
  dir.Put("utf16.tpr", std::string("\xFF\xFE{\0\"\0a\0\"\0:\0 \0\"\0\xE4\0\"\0}\0", 22));
  dir.Put("plain.tpr", "{\"a\": \"\xC3\xA4\"}");
  for (const char* name : {"utf16.tpr", "plain.tpr"}) {
    TJSON json;
    ASSERT_TRUE(json.Load(dir.File(name))) << name << ": " << json.ErrorText();
    std::string value;
    EXPECT_TRUE(json.GetString("a", value));
    // Both files, the UTF-16 one with its mark and the UTF-8 one without a mark, give the UTF-8
    // bytes of ä.
    EXPECT_EQ(value, "\xC3\xA4") << name;
  }
}

TEST(JSONFile, LoadFailures) {
  TTempDir dir;
  TJSON json;
  EXPECT_FALSE(json.Load(dir.File("missing.tpr")));
  EXPECT_EQ(json.LastError().Line, 0u);
  EXPECT_FALSE(json.ErrorText().empty());

  dir.Put("broken.tpr", "\xEF\xBB\xBF{\r\n  \"a\": 1,\r\n}\r\n");
  EXPECT_FALSE(json.Load(dir.File("broken.tpr")));
  EXPECT_EQ(json.LastError().Line, 3u);
  EXPECT_EQ(json.LastError().Column, 1u);
}

TEST(JSONClipboard, RoundTripThroughTheClipboard) {
  zindora::test::TScriptedUiPort port;
  TJSON json;
  json.AddObject("component");
  json.AddString("fromProject", "Verein.tpr");
  json.AddString("name", "Textfeld1");
  json.SetPrevContainer();
  ASSERT_TRUE(json.ToClipboard(port));
  ASSERT_TRUE(port.Clipboard);
  // Only the component object goes to the clipboard: unwrapped, with two-space indent and CR LF
  // lines.
  EXPECT_EQ(*port.Clipboard, CrLf({"{", "  \"fromProject\": \"Verein.tpr\",", "  \"name\": \"Textfeld1\"", "}"}));

  TJSON pasted;
  ASSERT_TRUE(pasted.FromClipboard(port));
  std::string name;
  EXPECT_TRUE(pasted.GetString("name", name));  // the object is the root of the pasted document
  EXPECT_EQ(name, "Textfeld1");
}

TEST(JSONClipboard, Failures) {
  zindora::test::TScriptedUiPort port;
  TJSON json;
  json.AddInteger("a", 1);
  port.RefuseClipboard = true;
  EXPECT_FALSE(json.ToClipboard(port));

  EXPECT_FALSE(json.FromClipboard(port));  // no text
  port.Clipboard = "no document";
  EXPECT_FALSE(json.FromClipboard(port));
  port.Clipboard = "";
  // Empty text fails just like text that is not a document.
  EXPECT_FALSE(json.FromClipboard(port));
}
