// What the parser accepts, the kinds it gives, and the reader calls on the tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "core/persistence/json.h"
#include "json_test_util.h"

using namespace zindora;
using zindora::test::CrLf;

namespace {

// Looks only at the root's direct children and returns the first one whose key matches, or nullptr
// if none does, so a test can check an item's Kind without going through a typed getter.
const TJSONItem* Child(const TJSON& json, const std::string& key) {
  for (const TJSONItem& child : json.Content()->Data) {
    if (child.Key == key) return &child;
  }
  return nullptr;
}

}  // namespace

// Each value is wrapped as the only member of a root object, because the parser refuses any text
// that lacks an enclosing brace.
TEST(JSONParser, KindOfEachValueAndArray) {
  struct TCase {
    const char* Value;
    TJSONTokenKind Kind;
  };
  // The table fixes the array kind rules: integers followed by a float give a float array, but a
  // float followed by an integer gives a mixed array; strings followed by numbers stay a string
  // array; strings followed by booleans or null give a mixed array; an empty array is mixed.
  const TCase cases[] = {
      {"1", jsInteger},
      {"-0", jsInteger},
      {"1.5", jsFloat},
      {"1E5", jsFloat},
      {"1e-5", jsFloat},
      {"-0.5E+2", jsFloat},
      {"\"x\"", jsString},
      {"true", jsBoolean},
      {"false", jsBoolean},
      {"null", jsNull},
      {"{\"b\": 1}", jsObject},
      {"[1, 2]", jsIntegerArray},
      {"[1, 2.5]", jsFloatArray},  // an integer array that receives a float
      {"[1.5, 2]", jsMixedArray},  // a float array that receives an integer
      {"[1, \"a\"]", jsMixedArray},
      {"[true, false]", jsBooleanArray},
      {"[\"a\", 1, 2.5]", jsStringArray},  // numbers after strings
      {"[\"a\", true]", jsMixedArray},
      {"[\"a\", null]", jsMixedArray},
      {"[{\"b\": 1}, {\"c\": 2}]", jsObjectArray},
      {"[{\"b\": 1}, 1]", jsMixedArray},
      {"[\"a\", {\"b\": 1}]", jsMixedArray},
      {"[[1], [\"a\"], []]", jsArrayArray},
      {"[[1], 2]", jsMixedArray},
      {"[]", jsMixedArray},
      {"[null]", jsMixedArray},
      {"[1,]", jsIntegerArray},  // a trailing comma is accepted
      {"[ ]", jsMixedArray},
  };
  // A fresh TJSON for every case, so nothing from an earlier parse can carry over into the next
  // one.
  for (const TCase& c : cases) {
    TJSON json;
    // On failure the value and the parser's error text are printed, so the failing case can be
    // found in the test log.
    ASSERT_TRUE(json.SetJSONString(std::string("{\"a\": ") + c.Value + "}")) << c.Value << ": " << json.ErrorText();
    const TJSONItem* item = Child(json, "a");
    ASSERT_NE(item, nullptr) << c.Value;
    EXPECT_EQ(item->Kind, c.Kind) << c.Value;
  }
}

// Every text here must fail, and it must also leave a non-empty message and a line number of at
// least one. Writers must therefore never produce an empty object, an empty key or an integer
// outside the 32-bit range.
TEST(JSONParser, RefusedTexts) {
  const char* cases[] = {
      "",
      "no brace at all",
      "{}",                      // an empty object
      "{\"a\": {}}",             // also inside
      "{\"\": 1}",               // an empty key
      "{\"a\": 2147483648}",     // does not fit in 32 bits
      "{\"a\": -2147483649}",
      "{\"a\": 99999999999999999999}",
      "{\"a\": 01}",
      "{\"a\": -01}",
      "{\"a\": 00}",
      "{\"a\": 1.}",
      "{\"a\": .5}",
      "{\"a\": 1.5.5}",
      "{\"a\": 1e}",
      "{\"a\": 1E+}",
      "{\"a\": 1E5.5}",
      "{\"a\": +1}",
      "{\"a\": -}",
      "{\"a\": 1x}",
      "{\"a\": 1E999}",          // too large for a float
      "{\"a\": tru}",
      "{\"a\": True}",
      "{\"a\": nul}",
      "{\"a\": truex}",
      "{\"a\": \"x\\q\"}",        // unknown escape
      "{\"a\": \"\\u12G4\"}",
      "{\"a\": \"\\u12\"}",
      "{\"a\": \"open",
      "{\"a\": 1,}",             // a trailing comma in an object
      "{\"a\" 1}",
      "{\"a\": 1 \"b\": 2}",
      "{\"a\": [1}",
      "{\"a\": {\"b\": 1]}",
      "{\"a\": [,]}",
      "{\"a\": [1,,2]}",
      "{\"a\": ]}",
      "{\"a\": 1",
      "{'a': 1}",
      "{\"a\": 1\v}",            // a vertical tab is not white space
      "{\"a\"\v: 1}",
  };
  for (const char* text : cases) {
    TJSON json;
    // Both the std::string overload and a fresh object are used, so each failure comes from that
    // text alone.
    EXPECT_FALSE(json.SetJSONString(std::string(text))) << text;
    EXPECT_FALSE(json.LastError().Message.empty()) << text;
    EXPECT_GE(json.LastError().Line, 1u) << text;
  }
}

// Each edge case has a neighbour in the refused list: 2147483647 is accepted where 2147483648 is
// refused, and 1E-999 is accepted where 1E999 is refused. Raw tab and control bytes inside a
// string are accepted and kept.
TEST(JSONParser, AcceptedEdges) {
  TJSON json;
  ASSERT_TRUE(json.SetJSONString(std::string(
      "\t\f\r\n{\t\"max\":2147483647,\"min\" : -2147483648 ,\f\"tiny\": 1E-999, \"zero\": -0.0,"
      "\"raw\": \"a\tb\x01\", \"key \\\" with escape\": 1}")));
  int32_t i = 0;
  EXPECT_TRUE(json.GetInteger("max", i));
  EXPECT_EQ(i, 2147483647);
  EXPECT_TRUE(json.GetInteger("min", i));
  // The minimum is written as -2147483647 - 1 because 2147483648 on its own does not fit in an
  // int.
  EXPECT_EQ(i, -2147483647 - 1);
  // The value starts at 1, so the later check proves that GetFloat wrote the underflowed 0.0 and
  // did not simply leave the variable alone.
  double d = 1;
  EXPECT_TRUE(json.GetFloat("tiny", d));
  EXPECT_EQ(d, 0.0);
  std::string s;
  EXPECT_TRUE(json.GetString("raw", s));
  EXPECT_EQ(s, "a\tb\x01");
  // Keys are kept as written, escapes and all.
  EXPECT_TRUE(json.GetInteger("key \\\" with escape", i));
  EXPECT_EQ(i, 1);
  // The prefix is white space only: the JSON form, with an empty-looking key.
  EXPECT_EQ(json.Content()->Key, "\t\f\r\n");
}

// Text before the first brace becomes the root key. Anything after the root object's closing brace
// is not parsed, even when its brackets are unbalanced.
TEST(JSONParser, PrefixBecomesRootKeyAndTrailingTextIsIgnored) {
  TJSON json;
  // The vector overload takes the text line by line. The prefix ends where the brace starts,
  // partway through the first line.
  ASSERT_TRUE(json.SetJSONString(std::vector<std::string>{
      "tslPages['Startseite'] = JSON.parse(`{",
      "  \"name\": \"Startseite\"",
      "}`);",
      "anything } ] { at all",
  }));
  EXPECT_EQ(json.Content()->Key, "tslPages['Startseite'] = JSON.parse(`");
  std::string name;
  EXPECT_TRUE(json.GetString("name", name));
  EXPECT_EQ(name, "Startseite");

  // Parsing again into the same object drops the earlier prefix: the root key becomes empty, and
  // only the new child remains.
  ASSERT_TRUE(json.SetJSONString(std::string("{\"a\": 1} trailing [ \"x")));
  EXPECT_EQ(json.Content()->Key, "");
  EXPECT_EQ(json.Content()->Data.size(), 1u);
}

TEST(JSONParser, UnicodeEscapesGiveUtf8) {
  struct TCase {
    const char* Escaped;
    const char* Value;
  };
  const TCase cases[] = {
      {"\\u0041\\u0062", "Ab"},
      {"\\u00e4\\u00DF", "\xC3\xA4\xC3\x9F"},
      {"\\u20AC", "\xE2\x82\xAC"},
      {"\\uD83D\\uDE00", "\xF0\x9F\x98\x80"},       // a surrogate pair: one character
      {"x\\uD83Dy", "x\xEF\xBF\xBDy"},              // an unpaired high surrogate
      {"\\uDE00", "\xEF\xBF\xBD"},                  // a low surrogate alone
      {"\\uD83D\\u0041", "\xEF\xBF\xBD" "A"},
      {"\\/\\\\\\\"", "/\\\""},
  };
  for (const TCase& c : cases) {
    TJSON json;
    ASSERT_TRUE(json.SetJSONString(std::string("{\"a\": \"") + c.Escaped + "\"}")) << c.Escaped;
    std::string value;
    EXPECT_TRUE(json.GetString("a", value));
    EXPECT_EQ(value, c.Value) << c.Escaped;
  }
  TJSON nul;
  ASSERT_TRUE(nul.SetJSONString(std::string("{\"a\": \"x\\u0000y\"}")));
  std::string value;
  EXPECT_TRUE(nul.GetString("a", value));
  EXPECT_EQ(value, std::string("x\0y", 3));
}

// Invalid UTF-8 bytes are accepted in both the key and the value and are kept unchanged. The key
// still finds its value by a byte-for-byte match.
TEST(JSONParser, InvalidUtf8IsKeptByteForByte) {
  const std::string bytes = "\xFF\xC3(\xED\xA0\x80\xF8";
  TJSON json;
  ASSERT_TRUE(json.SetJSONString("{\"" + bytes + "\": \"" + bytes + "\"}"));
  std::string value;
  EXPECT_TRUE(json.GetString(bytes, value));
  EXPECT_EQ(value, bytes);
  TJSON again;
  // Writing, reading back and writing again must give identical text, so the bytes are not
  // rewritten on output either.
  ASSERT_TRUE(again.SetJSONString(json.GetJSONString(false)));
  EXPECT_EQ(again.GetJSONString(false), json.GetJSONString(false));
}

// 200000 levels of arrays or objects must make SetJSONString return false with a message
// containing "deeper".
TEST(JSONParser, DeepNestingFailsCleanly) {
  for (const char open : {'[', '{'}) {
    std::string text = "{\"a\": ";
    for (int i = 0; i < 200000; ++i) text += open == '[' ? "[" : "{\"a\": ";
    TJSON json;
    EXPECT_FALSE(json.SetJSONString(text));
    EXPECT_NE(json.LastError().Message.find("deeper"), std::string::npos) << json.ErrorText();
  }
  // Nesting within the limit reads and writes back.
  const size_t depth = TJSON::MaxDepth - 1;  // the root is the first level
  // With depth = MaxDepth - 1 arrays inside the root object, the nesting reaches exactly MaxDepth
  // levels, the largest count that is accepted.
  std::string text = "{\"a\": " + std::string(depth, '[') + "1" + std::string(depth, ']') + "}";
  TJSON json;
  ASSERT_TRUE(json.SetJSONString(text)) << json.ErrorText();
  TJSON again;
  // The written form of the deepest allowed tree must also parse, so writing adds no extra level.
  EXPECT_TRUE(again.SetJSONString(json.GetJSONString(false))) << again.ErrorText();
  // One more bracket on each side goes past MaxDepth. The same object that has just parsed
  // successfully must now refuse it.
  std::string tooDeep = "{\"a\": " + std::string(depth + 1, '[') + "1" + std::string(depth + 1, ']') + "}";
  EXPECT_FALSE(json.SetJSONString(tooDeep));
}

TEST(JSONParser, ErrorTellsLineColumnAndWhatWasExpected) {
  struct TCase {
    std::string Text;
    size_t Line;
    size_t Column;
    const char* Expected;
  };
  // Lines and columns count from 1, and a column counts characters, not bytes. In the third case
  // the x is column 18 even though ä and ö take two bytes each. A lone \r ends a line. In the last
  // case the two backslashes are counted as written in the file, so the 2 lands on column 24.
  const TCase cases[] = {
      {CrLf({"{", "  \"a\": 1,", "  \"b\" 2", "}"}), 3, 7, "':' after the key"},
      {CrLf({"{", "  \"a\": 1,", "}"}), 3, 1, "a key"},
      {CrLf({"{", "  \"ä\": \"ö\", \"b\": x", "}"}), 2, 18, "a value"},
      {"{\n\"a\": 2147483648\n}", 2, 6, "32 bits"},
      {"{\r\"a\": \"\\q\"}", 2, 7, "invalid escape"},
      {"{\"a\": [1, 2", 1, 12, "unexpected end"},
      // In the JavaScript form of earlier versions a removed backslash does not shift the column.
      {CrLf({"tslPages['P'] = JSON.parse(`{", "  \"t\": \"\\`x\\${y}\",", "  \"b\" 2", "}`);"}), 3, 7, "':'"},
      {CrLf({"tslPages['P'] = JSON.parse(`{", "  \"t\": \"\\`x\\${y}\", \"b\" 2", "}`);"}), 2, 24, "':'"},
  };
  // Each case checks the line, the column and a fragment of the error text that says what the
  // parser expected at that place.
  for (const TCase& c : cases) {
    TJSON json;
    EXPECT_FALSE(json.SetJSONString(c.Text)) << c.Text;
    EXPECT_EQ(json.LastError().Line, c.Line) << c.Text;
    EXPECT_EQ(json.LastError().Column, c.Column) << c.Text;
    EXPECT_NE(json.ErrorText().find(c.Expected), std::string::npos) << json.ErrorText();
  }
  TJSON json;
  EXPECT_FALSE(json.SetJSONString(std::string("{\"a\": 1")));
  // rfind with position 0 is a starts-with test: ErrorText must begin with the position. The text
  // has seven characters, so the unexpected end is reported at column 8, one past the last
  // character.
  EXPECT_EQ(json.ErrorText().rfind("line 1, column 8: ", 0), 0u) << json.ErrorText();
}

// Each gap between tokens is a line feed, then 0 to 40 spaces, then optionally a tab, a CRLF plus
// a space, or a form feed.
TEST(JSONParser, IndentationOfEveryLengthAfterALineFeed) {
  // Lines indented by none to many spaces, some followed by other white space, with the text
  // ending inside the indentation or right after it.
  for (size_t spaces = 0; spaces <= 40; ++spaces) {
    for (const char* after : {"", "\t", "\r\n ", "\f"}) {
      const std::string indent = "\n" + std::string(spaces, ' ') + after;
      TJSON json;
      ASSERT_TRUE(json.SetJSONString("{" + indent + "\"a\":" + indent + "[" + indent + "1," + indent + "2" + indent +
                                     "]," + indent + "\"b\": \"x\"" + indent + "}"))
          << spaces << " " << json.ErrorText();
      std::vector<int32_t> values;
      std::string b;
      EXPECT_TRUE(json.GetIntegerArray("a", values));
      EXPECT_EQ(values, (std::vector<int32_t>{1, 2}));
      EXPECT_TRUE(json.GetString("b", b));
      EXPECT_EQ(b, "x");

      TJSON cut;
      // A text that ends inside the indentation must report an unexpected end, not another error.
      EXPECT_FALSE(cut.SetJSONString("{\"a\": 1," + indent));
      EXPECT_NE(cut.ErrorText().find("unexpected end"), std::string::npos) << cut.ErrorText();
      TJSON wrong;
      EXPECT_FALSE(wrong.SetJSONString("{\"a\": 1," + indent + "x}"));
      const size_t lines = 2 + (std::string(after).find('\n') != std::string::npos ? 1 : 0);
      EXPECT_EQ(wrong.LastError().Line, lines) << spaces << " " << wrong.ErrorText();
      EXPECT_EQ(wrong.LastError().Column, lines == 2 ? spaces + std::string(after).size() + 1 : 2u)
          << spaces << " " << wrong.ErrorText();
    }
  }
}

// SetJSONString replaces the old prefix and children, and it moves the current container back to
// the root even though AddObject had moved it into "inner".
TEST(JSONParser, ParsingStartsFromAnEmptyTree) {
  TJSON json;
  json.SetKey("old prefix");
  json.AddString("old", "x");
  json.AddObject("inner");
  ASSERT_TRUE(json.SetJSONString(std::string("{\"new\": 1}")));
  EXPECT_EQ(json.Content()->Key, "");
  EXPECT_EQ(json.Content()->Data.size(), 1u);
  EXPECT_EQ(json.ActContainer(), json.Content());
  // A failed parse leaves what was read, and the reader at the root.
  EXPECT_FALSE(json.SetJSONString(std::string("{\"a\": 1, \"b\": {\"c\": 2, \"d\": ?}")));
  EXPECT_EQ(json.ActContainer(), json.Content());
  ASSERT_EQ(json.Content()->Data.size(), 2u);
  EXPECT_EQ(json.Content()->Data[1].Data.size(), 1u);
}

// Reader calls ------------------------------------------------------------------------------

class JSONReader : public ::testing::Test {
protected:
  // The document holds repeated keys, keys that differ only in case, null, an empty array and
  // nested containers, so the reader tests can check which child each call picks.
  void SetUp() override {
    ASSERT_TRUE(Json.SetJSONString(CrLf({
        "{",
        "  \"name\": \"Textfeld1\",",
        "  \"name\": \"second\",",
        "  \"top\": 10,",
        "  \"top\": \"ignored\",",
        "  \"size\": 12.5,",
        "  \"count\": 7,",
        "  \"bold\": true,",
        "  \"Bold\": false,",
        "  \"fonts\": [ \"Arial\", \"Times New Roman\" ],",
        "  \"numbers\": [ \"a\", 1, 2.5 ],",
        "  \"empty\": [],",
        "  \"ids\": [ 3, 1, 2 ],",
        "  \"n\": null,",
        "  \"items\": [ ",
        "    { ",
        "      \"text\": \"Ja\"",
        "    },",
        "    { ",
        "      \"text\": \"Nein\"",
        "    }",
        "  ],",
        "  \"font\": {",
        "    \"size\": 3",
        "  }",
        "}",
    })));
  }
  // gtest builds a new fixture for every TEST_F, so each test starts with the reader at the root.
  TJSON Json;
};

// Lookups use the first child with the key. The later "name" and the string "top" are never
// reached.
TEST_F(JSONReader, FirstKeyOnlyAndKindChecked) {
  std::string s = "unchanged";
  EXPECT_TRUE(Json.GetString("name", s));
  EXPECT_EQ(s, "Textfeld1");

  int32_t i = -1;
  EXPECT_TRUE(Json.GetInteger("top", i));
  EXPECT_EQ(i, 10);

  // Wrong kind, missing key, other case: false and the output untouched.
  s = "unchanged";
  // GetString fails even though a later "top" holds a string. The lookup stops at the first "top",
  // an integer, and does not search on for the right kind.
  EXPECT_FALSE(Json.GetString("top", s));
  EXPECT_FALSE(Json.GetString("missing", s));
  EXPECT_FALSE(Json.GetString("NAME", s));
  EXPECT_FALSE(Json.GetString("n", s));
  EXPECT_EQ(s, "unchanged");
  i = -1;
  // A float is not narrowed to an integer; the reverse widening is tested below.
  EXPECT_FALSE(Json.GetInteger("size", i));
  EXPECT_FALSE(Json.GetInteger("name", i));
  EXPECT_EQ(i, -1);
  bool b = false;
  EXPECT_TRUE(Json.GetBoolean("bold", b));
  EXPECT_TRUE(b);
  EXPECT_TRUE(Json.GetBoolean("Bold", b));
  EXPECT_FALSE(b);
  b = true;
  EXPECT_FALSE(Json.GetBoolean("count", b));
  EXPECT_TRUE(b);
}

TEST_F(JSONReader, FloatsAcceptIntegers) {
  double d = -1;
  EXPECT_TRUE(Json.GetFloat("size", d));
  EXPECT_EQ(d, 12.5);
  // The integer 7 is widened and read as 7.0.
  EXPECT_TRUE(Json.GetFloat("count", d));
  EXPECT_EQ(d, 7.0);
  d = -1;
  EXPECT_FALSE(Json.GetFloat("name", d));
  EXPECT_EQ(d, -1);
}

TEST_F(JSONReader, Lists) {
  std::vector<std::string> sl = {"old"};
  EXPECT_TRUE(Json.GetStringList("fonts", sl));
  EXPECT_EQ(sl, (std::vector<std::string>{"Arial", "Times New Roman"}));
  // "numbers" parses as a string array, so its numbers come back as their text, and the call
  // replaces the list's old contents.
  EXPECT_TRUE(Json.GetStringList("numbers", sl));
  EXPECT_EQ(sl, (std::vector<std::string>{"a", "1", "2.5"}));
  // An empty array reads as a mixed array: not a string list.
  sl = {"old"};
  EXPECT_FALSE(Json.GetStringList("empty", sl));
  EXPECT_FALSE(Json.GetStringList("ids", sl));
  EXPECT_EQ(sl, (std::vector<std::string>{"old"}));

  // The five nines are replaced entirely, not overwritten in place, so the result has three
  // elements.
  std::vector<int32_t> ia = {9, 9, 9, 9, 9};
  EXPECT_TRUE(Json.GetIntegerArray("ids", ia));
  EXPECT_EQ(ia, (std::vector<int32_t>{3, 1, 2}));
  ia = {9};
  EXPECT_FALSE(Json.GetIntegerArray("fonts", ia));
  EXPECT_FALSE(Json.GetIntegerArray("empty", ia));
  EXPECT_EQ(ia, (std::vector<int32_t>{9}));
}

TEST_F(JSONReader, SteppingThroughContainers) {
  TJSONContainer* root = Json.ActContainer();
  // "items" is an object array, so asking for it as an object fails. Every failed step leaves the
  // current container where it was.
  EXPECT_FALSE(Json.SetActContainer(jsObject, "items"));  // wrong kind
  EXPECT_FALSE(Json.SetActContainer(jsInteger, "top"));   // not a container
  EXPECT_FALSE(Json.SetActContainer(jsObjectArray, "missing"));
  EXPECT_EQ(Json.ActContainer(), root);

  ASSERT_TRUE(Json.SetActContainer(jsObjectArray, "items"));
  // "items" holds two objects, so index 2 is past the end, and a negative index is refused.
  EXPECT_FALSE(Json.SetActContainerByIndex(jsObject, 2));
  EXPECT_FALSE(Json.SetActContainerByIndex(jsObject, -1));
  EXPECT_FALSE(Json.SetActContainerByIndex(jsObjectArray, 0));
  std::vector<std::string> texts;
  // Indexes are taken in the current container, so each pass goes back up to "items" before asking
  // for the next index. The loop ends at the first index that fails.
  for (int idx = 0; Json.SetActContainerByIndex(jsObject, idx); ++idx) {
    std::string text;
    EXPECT_TRUE(Json.GetString("text", text));
    texts.push_back(text);
    Json.SetPrevContainer();
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"Ja", "Nein"}));
  Json.SetPrevContainer();
  EXPECT_EQ(Json.ActContainer(), root);
  Json.SetPrevContainer();  // at the root it stays there
  EXPECT_EQ(Json.ActContainer(), root);

  ASSERT_TRUE(Json.SetActContainer(jsObject, "font"));
  int32_t size = 0;
  EXPECT_TRUE(Json.GetInteger("size", size));
  EXPECT_EQ(size, 3);
  // "top" exists only in the root; inside "font" it is not found.
  EXPECT_FALSE(Json.GetInteger("top", size));  // only direct children count
}

// Look-ups continue from the child found last; whatever the order of the keys asked, with keys
// written twice and keys missing, each finds what a search from the first child finds.
TEST(JSONReaderOrder, EveryOrderFindsTheFirstChildWithTheKey) {
  // Keys from a small set, so many are written twice or more; the value is the child's index.
  const std::vector<std::string> keys = {"name", "top", "a", "name", "left", "b", "top", "width",
                                         "a", "c", "height", "name", "d", "left", "e", "f"};
  const std::vector<std::string> asked = {"name", "top", "a", "left", "b", "width", "c", "missing", "height", "d",
                                          "e", "f", "g", "", "NAME", "nam", "names"};
  // The reference answer is a plain search from the first child. Each child's value is its own
  // index, so the value shows which of several children with the same key was returned.
  const auto first = [&](const std::string& key) {
    for (size_t i = 0; i < keys.size(); ++i) {
      if (keys[i] == key) return static_cast<int32_t>(i);
    }
    return int32_t{-1};
  };
  TJSON json;
  // Clear and then rebuild, so every order starts from a lookup state that no earlier order has
  // moved.
  const auto build = [&] {
    json.Clear();
    for (size_t i = 0; i < keys.size(); ++i) json.AddInteger(keys[i], static_cast<int32_t>(i));
  };
  // A missing key must leave the output at -1, which is also what first returns for it, so one
  // comparison covers both found and missing keys.
  const auto check = [&](const std::string& key) {
    int32_t value = -1;
    const bool found = json.GetInteger(key, value);
    EXPECT_EQ(found, first(key) >= 0) << key;
    EXPECT_EQ(value, first(key)) << key;
  };

  // Each order from a fresh document: as written, backwards, jumping ahead and then asking for a
  // key written before and after that place, and shuffled.
  std::vector<std::vector<std::string>> orders = {
      asked, {asked.rbegin(), asked.rend()}, {"a", "name", "left", "top", "missing", "name", "e", "top", "a"}};
  // A fixed seed makes the shuffles the same on every run.
  std::mt19937 random(7);
  for (int round = 0; round < 10; ++round) {
    std::vector<std::string> shuffled = asked;
    std::shuffle(shuffled.begin(), shuffled.end(), random);
    orders.push_back(shuffled);
  }
  for (const auto& order : orders) {
    build();
    // The second pass starts from wherever the first pass left the lookups.
    for (int pass = 0; pass < 2; ++pass) {
      for (const std::string& key : order) check(key);
    }
  }

  // A child added between look-ups is found, and an earlier one with its key still comes first.
  build();
  // "f" is the last child, so the lookups go on from the end of the container when "late" is
  // added.
  check("f");
  json.AddInteger("late", 99);
  int32_t value = 0;
  EXPECT_TRUE(json.GetInteger("late", value));
  EXPECT_EQ(value, 99);
  // A second "top" is added after the first; check still expects index 1, the first child with
  // that key.
  json.AddInteger("top", 100);
  check("top");

  // After reading a child container and going back, look-ups go on as before.
  check("b");
  // AddObject makes "inner" the current container, so the next AddInteger goes inside it until
  // SetPrevContainer returns to the root.
  json.AddObject("inner");
  json.AddInteger("top", 5);
  json.SetPrevContainer();
  ASSERT_TRUE(json.SetActContainer(jsObject, "inner"));
  EXPECT_TRUE(json.GetInteger("top", value));
  EXPECT_EQ(value, 5);
  json.SetPrevContainer();
  // After going into "inner" and back, every key in the root still resolves to its first child,
  // including "top" with the value 100 added later.
  for (const std::string& key : asked) check(key);
}

TEST(JSONBuilder, ContainersNestAndSetPrevContainerReturns) {
  TJSON json;
  // Each Add call returns a pointer to the new item inside its parent. AddObjectArray and
  // AddObject also make the new container the current one, while AddString does not.
  TJSONContainer* pages = json.AddObjectArray("pages");
  TJSONContainer* page = json.AddObject("");
  TJSONStandardItem* name = json.AddString("name", "a/b");
  EXPECT_EQ(json.ActContainer(), page);
  EXPECT_EQ(&json.Content()->Data[0], pages);
  EXPECT_EQ(&pages->Data[0], page);
  EXPECT_EQ(&page->Data[0], name);
  // The builder stores the value escaped, so "/" is kept as "\/". ValueText and the readers give
  // back the unescaped text.
  EXPECT_EQ(name->StringData, "a\\/b");  // stored escaped
  EXPECT_EQ(name->ValueText(), "a/b");
  json.SetPrevContainer();
  EXPECT_EQ(json.ActContainer(), pages);
  // More pages after the first and more members after the array: the containers built before
  // keep their children.
  for (int i = 1; i < 40; ++i) {
    json.AddObject("");
    json.AddInteger("id", i);
    json.SetPrevContainer();
  }
  json.SetPrevContainer();
  EXPECT_EQ(json.ActContainer(), json.Content());
  for (int i = 0; i < 40; ++i) json.AddInteger("n" + std::to_string(i), i);
  json.SetPrevContainer();  // at the root it stays there
  EXPECT_EQ(json.ActContainer(), json.Content());

  // Readers see built values unescaped.
  ASSERT_TRUE(json.SetActContainer(jsObjectArray, "pages"));
  ASSERT_EQ(json.ActContainer()->Data.size(), 40u);
  ASSERT_TRUE(json.SetActContainerByIndex(jsObject, 0));
  std::string value;
  EXPECT_TRUE(json.GetString("name", value));
  EXPECT_EQ(value, "a/b");
  json.SetPrevContainer();
  for (int i = 1; i < 40; ++i) {
    ASSERT_TRUE(json.SetActContainerByIndex(jsObject, i));
    int32_t id = 0;
    EXPECT_TRUE(json.GetInteger("id", id));
    EXPECT_EQ(id, i);
    json.SetPrevContainer();
  }
  json.SetPrevContainer();
  int32_t n = 0;
  EXPECT_TRUE(json.GetInteger("n39", n));
  EXPECT_EQ(n, 39);

  // Clear empties a container; more children can be added to it.
  ASSERT_TRUE(json.SetActContainer(jsObjectArray, "pages"));
  // Clear empties the current container in place. The reader stays there, so new objects can be
  // added to it right away.
  json.ActContainer()->Clear();
  EXPECT_FALSE(json.SetActContainerByIndex(jsObject, 0));
  json.AddObject("");
  json.AddInteger("id", 99);
  json.SetPrevContainer();
  ASSERT_TRUE(json.SetActContainerByIndex(jsObject, 0));
  EXPECT_TRUE(json.GetInteger("id", n));
  EXPECT_EQ(n, 99);
}

// Everything the builder makes reads back as the same tree, in both file forms.
TEST(JSONRoundTrip, BothFormsGiveTheSameTree) {
  // Every combination of file form and JavascriptAsObject must write text that the parser reads
  // back into the same tree.
  for (const TJSONFileFormat form : {jffJSON, jffJavascript}) {
    for (const bool asObject : {true, false}) {
      TJSON json;
      json.FileFormat = form;
      json.JavascriptAsObject = asObject;
      // In the JavaScript form the prefix is set as the root key, and the parser later returns it
      // as the key.
      if (form == jffJavascript) json.SetKey(asObject ? "tslPages['Seite1'] = JSON.parse(`" : "tslPages[tslPages.length] = `");
      json.AddString("name", "Seite1");
      json.AddString("path", "bilder\\neu.png");
      // The value mixes backticks, ${ with and without a backslash in front, quotes, a slash,
      // control characters and a non-ASCII letter, so each must survive being written in each
      // form.
      json.AddString("tricky", "`${a}` \\${b} \\` \"q\" / \t\n\r\b\f ä");
      json.AddInteger("id", -5);
      json.AddFloat("fontSize", 12.0);
      json.AddFloat("indent", 0.00005);
      json.AddBoolean("bold", false);
      json.AddStringArray("keywords");
      for (int i = 0; i < 12; ++i) json.AddString("", "Wort\\" + std::to_string(i));
      json.SetPrevContainer();
      json.AddObjectArray("components");
      json.AddObject("");
      json.AddString("name", "Textfeld1");
      json.AddIntegerArray("widths");
      json.AddInteger("", 1);
      json.SetPrevContainer();
      json.SetPrevContainer();
      json.SetPrevContainer();

      const std::string text = json.GetJSONString(false);
      TJSON back;
      // The reader is not told the form; it must work out the tree, and the prefix, from the text
      // alone.
      ASSERT_TRUE(back.SetJSONString(text)) << back.ErrorText() << "\n" << text;
      EXPECT_EQ(back.Content()->Key, json.Content()->Key);
      // The form and flag are copied before writing, because the test compares the written text,
      // not just the values.
      back.FileFormat = form;
      back.JavascriptAsObject = asObject;
      EXPECT_EQ(back.GetJSONString(false), text);
      std::string tricky;
      EXPECT_TRUE(back.GetString("tricky", tricky));
      EXPECT_EQ(tricky, "`${a}` \\${b} \\` \"q\" / \t\n\r\b\f ä");
      double fontSize = 0;
      EXPECT_TRUE(back.GetFloat("fontSize", fontSize));
      EXPECT_EQ(fontSize, 12.0);
      std::vector<std::string> keywords;
      EXPECT_TRUE(back.GetStringList("keywords", keywords));
      EXPECT_EQ(keywords.size(), 12u);
      // The backslash in each keyword must come back as a single backslash after the round trip.
      EXPECT_EQ(keywords[11], "Wort\\11");
    }
  }
}
