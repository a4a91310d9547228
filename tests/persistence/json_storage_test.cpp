// Where the texts of a document live: the document's storage for what it reads and builds, an
// own copy for what a caller sets on a node.
#include <gtest/gtest.h>

#include <thread>

#include "core/persistence/json.h"
#include "json_test_util.h"

using namespace zindora;
using zindora::test::CrLf;

// Texts a caller sets on nodes of a read document are the document's own: they are written, and
// kept when the caller's strings change.
TEST(JSONText, ValuesSetOnReadNodesAreWrittenAndKept) {
  TJSON json;
  ASSERT_TRUE(json.SetJSONString(CrLf({"{", "  \"name\": \"Textfeld1\",", "  \"top\": 10", "}"})));
  std::string name = "Textfeld mit neuem, längerem Namen";
  std::string key = "oben";
  json.SetItemString(json.Content()->Data[0], name);
  json.SetItemKey(json.Content()->Data[1], key);
  name.assign(name.size(), 'x');
  key.assign(key.size(), 'x');
  EXPECT_EQ(json.GetJSONString(false),
            CrLf({"{", "  \"name\": \"Textfeld mit neuem, längerem Namen\",", "  \"oben\": 10", "}"}));
  int32_t top = 0;
  EXPECT_TRUE(json.GetInteger("oben", top));
  EXPECT_EQ(top, 10);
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

// Whether a string holds an escape is known from reading or building it, and for a string set on
// a node afterwards, so every escape is decoded.
TEST(JSONText, EscapesAreDecodedHoweverTheStringCameThere) {
  TJSON json;
  ASSERT_TRUE(json.SetJSONString(CrLf({"{", R"(  "plain": "Seite1",)", R"(  "escaped": "C:\\Seiten\\a\"b\u00e4",)",
                                       R"(  "set": "ohne")", "}"})));
  json.AddString("built", "Zeile 1\nZeile \"2\"\\");
  json.AddString("builtPlain", "Zeile 3");
  json.SetItemString(json.Content()->Data[2], "mit\tTab und \\ Backslash");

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

// Documents may be built on one thread and dropped on another, whose next documents then use
// their storage.
TEST(JSONStorage, DocumentOutlivesTheThreadThatBuiltIt) {
  const auto build = [](int components) {
    auto json = std::make_unique<TJSON>();
    json->AddObjectArray("components");
    for (int i = 0; i < components; ++i) {
      json->AddObject("");
      json->AddString("name", "Textfeld" + std::to_string(i));
      json->AddInteger("top", i);
      json->AddFloat("fontSize", 10.5);
      json->SetPrevContainer();
    }
    json->SetPrevContainer();
    return json;
  };
  std::unique_ptr<TJSON> fromWorker;
  std::thread worker([&] { fromWorker = build(5000); });
  worker.join();
  const std::string text = fromWorker->GetJSONString(false);
  fromWorker.reset();  // its storage is kept by this thread

  std::unique_ptr<TJSON> a = build(3000);
  TJSON b;
  ASSERT_TRUE(b.SetJSONString(text));
  EXPECT_EQ(b.GetJSONString(false), text);
  ASSERT_TRUE(a->SetActContainer(jsObjectArray, "components"));
  ASSERT_TRUE(a->SetActContainerByIndex(jsObject, 2999));
  std::string name;
  EXPECT_TRUE(a->GetString("name", name));
  EXPECT_EQ(name, "Textfeld2999");
}
