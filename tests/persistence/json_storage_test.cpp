// Where the texts of a document live: the document's storage for what it reads and builds, an
// own copy for what a caller sets on a node.
#include <gtest/gtest.h>

#include "core/persistence/json.h"
#include "json_test_util.h"

using namespace zindora;
using zindora::test::CrLf;

TEST(JSONText, AssignedTextIsAnOwnCopy) {
  TJSONText text;
  EXPECT_TRUE(text.Empty());
  EXPECT_EQ(text, "");
  {
    std::string source = "Startseite des Vereins, lang genug für den Heap";
    text = source;
    source.assign(source.size(), 'x');  // the source changes, the text does not
  }
  EXPECT_EQ(text, "Startseite des Vereins, lang genug für den Heap");
  text = text.View().substr(15, 7);  // from its own bytes
  EXPECT_EQ(text, "Vereins");
  text = "";
  EXPECT_TRUE(text.Empty());

  std::string held = "gehalten";
  text.Refer(held);
  EXPECT_EQ(text.Data(), held.data());  // referred to, not copied
  text = "eigen";
  held = "anders";
  EXPECT_EQ(text, "eigen");
}

// Texts a caller sets on nodes of a read document are written, and survive the document's
// storage being reused for the next text.
TEST(JSONText, ValuesSetOnReadNodesAreWrittenAndKept) {
  TJSON json;
  ASSERT_TRUE(json.SetJSONString(CrLf({"{", "  \"name\": \"Textfeld1\",", "  \"top\": 10", "}"})));
  auto& name = static_cast<TJSONStandardItem&>(*json.Content()->Data[0]);
  name.StringData = "Textfeld mit neuem, längerem Namen";
  json.Content()->Data[1]->Key = "oben";
  EXPECT_EQ(json.GetJSONString(false),
            CrLf({"{", "  \"name\": \"Textfeld mit neuem, längerem Namen\",", "  \"oben\": 10", "}"}));

  // A node taken out of the document keeps the texts set on it after the document reads another
  // text (those it read are the document's).
  std::unique_ptr<TJSONItem> taken = std::move(json.Content()->Data[0]);
  json.Content()->Data.erase(json.Content()->Data.begin());
  ASSERT_TRUE(json.SetJSONString(CrLf({"{", "  \"name\": \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\"", "}"})));
  EXPECT_EQ(static_cast<TJSONStandardItem&>(*taken).StringData, "Textfeld mit neuem, längerem Namen");
}

// One document object reading and building one document after another, each larger or smaller
// than the one before, and with more texts than a single block of storage holds.
TEST(JSONText, ReusedDocumentKeepsEveryText) {
  TJSON json;
  auto build = [&](int count) {
    json.Clear();
    json.SetKey("tslPages['Seite'] = JSON.parse(`");
    json.AddObjectArray("components");
    for (int i = 0; i < count; ++i) {
      json.AddObject("");
      json.AddString("name", "Textfeld" + std::to_string(i));
      json.AddString("linkURL", "Seiten\\Unterseite" + std::to_string(i) + ".htm");
      json.SetPrevContainer();
    }
    json.SetPrevContainer();
  };
  auto check = [&](int count) {
    EXPECT_EQ(json.Content()->Key, "tslPages['Seite'] = JSON.parse(`");
    ASSERT_TRUE(json.SetActContainer(jsObjectArray, "components"));
    ASSERT_EQ(json.ActContainer()->Data.size(), static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
      ASSERT_TRUE(json.SetActContainerByIndex(jsObject, i));
      std::string name, link;
      EXPECT_TRUE(json.GetString("name", name));
      EXPECT_TRUE(json.GetString("linkURL", link));
      EXPECT_EQ(name, "Textfeld" + std::to_string(i));
      EXPECT_EQ(link, "Seiten\\Unterseite" + std::to_string(i) + ".htm");
      json.SetPrevContainer();
    }
    json.SetPrevContainer();
  };
  for (const int count : {20000, 3, 500, 40000, 1}) {
    build(count);
    check(count);
    json.FileFormat = jffJavascript;
    const std::string text = json.GetJSONString(false);
    ASSERT_TRUE(json.SetJSONString(text)) << json.ErrorText();
    check(count);
    json.FileFormat = jffJavascript;
    EXPECT_EQ(json.GetJSONString(false), text);
  }
}

// Whether a string holds an escape is known from reading or building it; a text set on the node
// afterwards is searched again, so its escapes are decoded.
TEST(JSONText, EscapesAreDecodedHoweverTheStringCameThere) {
  TJSON json;
  ASSERT_TRUE(json.SetJSONString(CrLf({"{", R"(  "plain": "Seite1",)", R"(  "escaped": "C:\\Seiten\\a\"b\u00e4",)",
                                       R"(  "set": "ohne")", "}"})));
  json.AddString("built", "Zeile 1\nZeile \"2\"\\");
  json.AddString("builtPlain", "Zeile 3");
  auto& set = static_cast<TJSONStandardItem&>(*json.Content()->Data[2]);
  set.StringData = R"(mit\tTab und \\ Backslash)";  // the escaped form, as it stands in the text

  const std::pair<const char*, const char*> cases[] = {
      {"plain", "Seite1"},
      {"escaped", "C:\\Seiten\\a\"bä"},
      {"set", "mit\tTab und \\ Backslash"},
      {"built", "Zeile 1\nZeile \"2\"\\"},
      {"builtPlain", "Zeile 3"},
  };
  for (const auto& [key, expected] : cases) {
    std::string value = "vorher";
    EXPECT_TRUE(json.GetString(key, value)) << key;
    EXPECT_EQ(value, expected) << key;
  }
  std::vector<std::string> list;
  ASSERT_TRUE(json.SetJSONString(CrLf({"{", R"(  "list": ["a\/b", "c", 7])", "}"})));
  ASSERT_TRUE(json.GetStringList("list", list));
  EXPECT_EQ(list, (std::vector<std::string>{"a/b", "c", "7"}));
}
