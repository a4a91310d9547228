// The JavaScript form: its layout, files of earlier versions, and what a script engine makes
// of it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "core/persistence/json.h"
#include "json_test_util.h"

using namespace zindora;
using zindora::test::CrLf;
using zindora::test::TTempDir;

// Without backslashes in the text, only backquotes and "${" get a backslash so they cannot end or
// break into the template literal; "$ {" is left as it is.
TEST(JSONJavascript, LayoutWithoutBackslashes) {
  TJSON json;
  json.FileFormat = jffJavascript;
  json.SetKey("tslPages['Startseite'] = JSON.parse(`");
  json.AddString("name", "Startseite");
  json.AddString("title", "`Preis` ${x} $ {y}");
  json.AddStringArray("keywords");
  // An empty key adds an element to the open array, and SetPrevContainer closes the array.
  json.AddString("", "a");
  json.AddString("", "b");
  json.SetPrevContainer();
  EXPECT_EQ(json.GetJSONString(false), CrLf({
                                           "tslPages['Startseite'] = JSON.parse(`{",
                                           "  \"name\": \"Startseite\",",
                                           "  \"title\": \"\\`Preis\\` \\${x} $ {y}\",",
                                           "  \"keywords\": [ \"a\", \"b\" ]",
                                           "}`);",
                                       }));
  // The string form drops JSON.parse, so the entry holds the text itself and ends in "`;".
  json.JavascriptAsObject = false;
  json.SetKey("tslPages[tslPages.length] = `");
  const std::string text = json.GetJSONString(false);
  EXPECT_TRUE(text.starts_with("tslPages[tslPages.length] = `{\r\n  \"name\""));
  EXPECT_TRUE(text.ends_with("\r\n}`;"));
  // The clipboard form is never wrapped.
  EXPECT_TRUE(json.GetJSONString(true).starts_with("\"name\": \"Startseite\",\r\n\"title\": \"`Preis` ${x}"));
}

// With backslashes in the JSON text every backslash is doubled inside the template literal,
// and the first line ends in a line continuation that marks this.
TEST(JSONJavascript, LayoutWithBackslashes) {
  TJSON json;
  json.FileFormat = jffJavascript;
  json.JavascriptAsObject = false;
  json.SetKey("tslTemplates[tslTemplates.length] = `");
  // One backslash in a value becomes two in JSON, and the template literal doubles that to four.
  // Newline, quote and slash escapes are doubled the same way, while backquote and "${" still get
  // a single backslash.
  json.AddString("fileName", "bilder\\neu.png");
  json.AddString("text", "Zeile1\nZeile2 \"zitiert\" a/b `x` ${y}");
  EXPECT_EQ(json.GetJSONString(false),
            CrLf({
                "tslTemplates[tslTemplates.length] = `{\\",
                "  \"fileName\": \"bilder\\\\\\\\neu.png\",",
                "  \"text\": \"Zeile1\\\\nZeile2 \\\\\"zitiert\\\\\" a\\\\/b \\`x\\` \\${y}\"",
                "}`;",
            }));
}

// Files written by earlier versions escaped only backquotes and "${"; they still read.
TEST(JSONJavascript, EarlierLayoutStillLoads) {
  // With no continuation mark on the first line, each backslash is read as a single JSON escape.
  // So "\\`" in a value is a backslash followed by a backquote.
  TJSON json;
  ASSERT_TRUE(json.SetJSONString(std::vector<std::string>{
      "tslPages['Startseite'] = JSON.parse(`{",
      "  \"fileName\": \"bilder\\\\neu.png\",",
      "  \"title\": \"\\`Preis\\` \\${x} $ {y}\",",
      "  \"text\": \"Zeile1\\nZeile2\\t\\\"zitiert\\\" a\\/b \\\\\\`\",",
      "  \"keywords\": [ \"a\\\\b\", \"\\${c}\" ]",
      "}`);",
  })) << json.ErrorText();
  // The wrapper text before the brace is kept as the key of the content.
  EXPECT_EQ(json.Content()->Key, "tslPages['Startseite'] = JSON.parse(`");
  std::string value;
  EXPECT_TRUE(json.GetString("fileName", value));
  EXPECT_EQ(value, "bilder\\neu.png");
  EXPECT_TRUE(json.GetString("title", value));
  EXPECT_EQ(value, "`Preis` ${x} $ {y}");
  EXPECT_TRUE(json.GetString("text", value));
  EXPECT_EQ(value, "Zeile1\nZeile2\t\"zitiert\" a/b \\`");
  std::vector<std::string> keywords;
  EXPECT_TRUE(json.GetStringList("keywords", keywords));
  EXPECT_EQ(keywords, (std::vector<std::string>{"a\\b", "${c}"}));
}

// The JSON form was never escaped for a template literal, so a backslash before a backquote or
// "${" in a value is kept.
TEST(JSONJavascript, JSONFormKeepsBackslashBeforeBackquote) {
  TJSON json;
  json.AddString("a", "x\\`y \\${z}");
  TJSON back;
  ASSERT_TRUE(back.SetJSONString(json.GetJSONString(false))) << back.ErrorText();
  std::string value;
  EXPECT_TRUE(back.GetString("a", value));
  EXPECT_EQ(value, "x\\`y \\${z}");
}

// In the marked form every backslash is doubled, so a single backslash before x, u or a digit
// cannot occur and is refused. Column 9 is that backslash: the eight characters of `  "a": "` come
// before it.
TEST(JSONJavascript, EscapesTheMarkedFormNeverHoldsAreRefused) {
  for (const char* escape : {"\\x41", "\\u0041", "\\1"}) {
    const std::string text =
        CrLf({"tslPages['P'] = JSON.parse(`{\\", std::string("  \"a\": \"") + escape + "\"", "}`);"});
    TJSON json;
    EXPECT_FALSE(json.SetJSONString(text)) << text;
    EXPECT_EQ(json.LastError().Line, 2u) << text;
    EXPECT_EQ(json.LastError().Column, 9u) << text;
  }
  // Doubled, the same text is a JSON escape.
  TJSON json;
  ASSERT_TRUE(json.SetJSONString(CrLf({"tslPages['P'] = JSON.parse(`{\\", "  \"a\": \"\\\\u0041\"", "}`);"})));
  std::string value;
  EXPECT_TRUE(json.GetString("a", value));
  EXPECT_EQ(value, "A");
}

// A script engine evaluating the JavaScript form gets exactly the object that the JSON form
// holds, for every form of the wrapper.
TEST(JSONJavascript, NodeEvaluatesToTheJSONFormsObject) {
  if (std::system("node --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "node is not installed";

  // The values cover backslashes, line breaks, quotes, template-literal specials, control
  // characters, non-ASCII text up to four UTF-8 bytes, and the empty string.
  const std::vector<std::string> values = {
      "C:\\Daten\\Bild.png",
      "\\\\server\\share\\",
      "Zeile1\nZeile2\r\nZeile3",
      "Tab\tTab",
      "\"zitiert\" 'einfach'",
      "a/b </script>",
      "`Backquote`",
      "${x} $ {y} $",
      "\\` \\${z} \\\\`",
      "\\n is not a line break",
      "\b\f",
      "Grüße € \xF0\x9F\x98\x80",
      "",
  };
  struct TVariant {
    const char* Prefix;
    bool AsObject;
    const char* Entry;
  };
  // The variants cover object and string forms, each with a named entry and with a length-indexed
  // one. The length-indexed entry is read back as [0] because the script starts every array empty.
  const TVariant variants[] = {
      {"tslPages['Startseite'] = JSON.parse(`", true, "tslPages['Startseite']"},
      {"tslPages[tslPages.length] = JSON.parse(`", true, "tslPages[0]"},
      {"tslTemplates['Vorlage1'] = `", false, "tslTemplates['Vorlage1']"},
      {"tslProjects[tslProjects.length] = `", false, "tslProjects[0]"},
  };

  TTempDir dir;
  // The values are passed through the environment, so the script compares against the originals
  // and not against anything the program escaped.
  for (size_t i = 0; i < values.size(); ++i) setenv(("ZINDORA_VALUE" + std::to_string(i)).c_str(), values[i].c_str(), 1);
  const std::string script = dir.File("check.js");
  {
    std::ofstream out(script);
    // The script strips the byte order mark and parses the JSON form as the expected object. It
    // then runs the JavaScript form, checks that the entry is an object or a string as the variant
    // says, and compares the whole object and then each value.
    out << R"(const fs = require('fs'), vm = require('vm'), assert = require('assert');
const [jsonFile, jsFile, entry, asObject, count] = process.argv.slice(2);
const read = f => fs.readFileSync(f, 'utf8').replace(/^\uFEFF/, '');
globalThis.tslPages = []; globalThis.tslTemplates = []; globalThis.tslProjects = [];
const expected = JSON.parse(read(jsonFile));
vm.runInThisContext(read(jsFile));
let got = vm.runInThisContext(entry);
assert.strictEqual(typeof got, asObject === '1' ? 'object' : 'string');
if (typeof got === 'string') got = JSON.parse(got);
assert.deepStrictEqual(got, expected);
for (let i = 0; i < Number(count); i++) {
  assert.strictEqual(got.values[i], process.env['ZINDORA_VALUE' + i], 'value ' + i);
  assert.strictEqual(got['v' + i], process.env['ZINDORA_VALUE' + i], 'v' + i);
}
assert.deepStrictEqual(got.nested.list, got.values);
)";
  }
  for (const TVariant& variant : variants) {
    TJSON json;
    json.SetKey(variant.Prefix);
    json.JavascriptAsObject = variant.AsObject;
    json.AddString("name", "Startseite");
    // Each value is stored three times: as a field of its own, in a top-level array, and in an
    // array nested in an object. The two closing calls end the nested array and then its object.
    for (size_t i = 0; i < values.size(); ++i) json.AddString("v" + std::to_string(i), values[i]);
    json.AddStringArray("values");
    for (const std::string& value : values) json.AddString("", value);
    json.SetPrevContainer();
    json.AddObject("nested");
    json.AddStringArray("list");
    for (const std::string& value : values) json.AddString("", value);
    json.SetPrevContainer();
    json.SetPrevContainer();

    // Both files are saved from the same document, one in each form.
    json.FileFormat = jffJSON;
    ASSERT_TRUE(json.Save(dir.File("page.json")));
    json.FileFormat = jffJavascript;
    ASSERT_TRUE(json.Save(dir.File("page.js")));

    const std::string command = "node '" + script + "' '" + dir.File("page.json") + "' '" + dir.File("page.js") + "' \"" +
                                variant.Entry + "\" " + (variant.AsObject ? "1" : "0") + " " +
                                std::to_string(values.size());
    // A zero exit means every assertion in the script held.
    EXPECT_EQ(std::system(command.c_str()), 0) << variant.Prefix;

    // And the program reads its own JavaScript form back to the same values.
    TJSON back;
    ASSERT_TRUE(back.Load(dir.File("page.js"))) << back.ErrorText();
    EXPECT_EQ(back.Content()->Key, variant.Prefix);
    std::vector<std::string> list;
    EXPECT_TRUE(back.GetStringList("values", list));
    EXPECT_EQ(list, values);
  }
  // The variables are removed so they do not leak into later tests in the same process.
  for (size_t i = 0; i < values.size(); ++i) unsetenv(("ZINDORA_VALUE" + std::to_string(i)).c_str());
}
