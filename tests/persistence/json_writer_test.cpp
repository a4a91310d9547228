// The writer's layout, checked against texts written by hand.
#include <gtest/gtest.h>

#include "core/persistence/json.h"
#include "json_test_util.h"

using namespace zindora;
using zindora::test::CrLf;

namespace {

// Adds one keyless object to the current container, which must be an object array, with the five
// record keys. The writer keeps the keys in the order they were added. SetPrevContainer makes the
// array current again, so the next record is its sibling and the caller's own SetPrevContainer
// closes the array.
void AddRecord(TJSON& json, const char* name, const char* fileName, const char* templateName, const char* lastSave) {
  json.AddObject("");
  json.AddString("name", name);
  json.AddString("fileName", fileName);
  json.AddString("templateName", templateName);
  json.AddString("dataMenuItemName", "");
  json.AddString("lastSave", lastSave);
  json.SetPrevContainer();
}

// A project file with one template and one page.
void BuildProject(TJSON& json) {
  // The keys go in the same order as the expected text below, because the writer puts them out in
  // the order they were added.
  json.AddString("name", "Verein");
  json.AddInteger("lastPageID", 2);
  json.AddInteger("fileFormat", 0);
  json.AddBoolean("javascriptAsAssociativeArray", true);
  json.AddBoolean("javascriptAsObject", true);
  json.AddString("dataStandard", "Tessaline");
  json.AddString("dataVersion", "0.7");
  json.AddString("progName", "Zindora");
  json.AddString("progVersion", "0.9.3");
  json.AddString("progType", "BetaTest");
  json.AddString("lastSave", "2024-05-01T13:45:00+01:00");
  json.AddString("lastWebsiteUpdate", "1899-12-30T00:00:00+01:00");
  json.AddObjectArray("templates");
  AddRecord(json, "Vorlage1", "Vorlage1.ttp", "", "2024-05-01T13:44:10+01:00");
  // This returns from "templates" to the top object, so "pages" becomes a second member of the top
  // object and is not nested inside "templates".
  json.SetPrevContainer();
  json.AddObjectArray("pages");
  AddRecord(json, "Startseite", "Startseite.tpg", "Vorlage1", "2024-05-01T13:44:52+01:00");
  json.SetPrevContainer();
}

}  // namespace

// The file form has these rules. Every line ends with CR LF, except that the whole text has no
// line break at the end. An array that holds objects opens with "[ ", and each object opens with
// "{ ", both with a trailing blank. Each level adds two blanks of indentation. The last member of
// a container has no comma.
TEST(JSONWriter, ProjectFileInJSONForm) {
  TJSON json;
  BuildProject(json);
  EXPECT_EQ(json.GetJSONString(false), CrLf({
                                           "{",
                                           "  \"name\": \"Verein\",",
                                           "  \"lastPageID\": 2,",
                                           "  \"fileFormat\": 0,",
                                           "  \"javascriptAsAssociativeArray\": true,",
                                           "  \"javascriptAsObject\": true,",
                                           "  \"dataStandard\": \"Tessaline\",",
                                           "  \"dataVersion\": \"0.7\",",
                                           "  \"progName\": \"Zindora\",",
                                           "  \"progVersion\": \"0.9.3\",",
                                           "  \"progType\": \"BetaTest\",",
                                           "  \"lastSave\": \"2024-05-01T13:45:00+01:00\",",
                                           "  \"lastWebsiteUpdate\": \"1899-12-30T00:00:00+01:00\",",
                                           "  \"templates\": [ ",
                                           "    { ",
                                           "      \"name\": \"Vorlage1\",",
                                           "      \"fileName\": \"Vorlage1.ttp\",",
                                           "      \"templateName\": \"\",",
                                           "      \"dataMenuItemName\": \"\",",
                                           "      \"lastSave\": \"2024-05-01T13:44:10+01:00\"",
                                           "    }",
                                           "  ],",
                                           "  \"pages\": [ ",
                                           "    { ",
                                           "      \"name\": \"Startseite\",",
                                           "      \"fileName\": \"Startseite.tpg\",",
                                           "      \"templateName\": \"Vorlage1\",",
                                           "      \"dataMenuItemName\": \"\",",
                                           "      \"lastSave\": \"2024-05-01T13:44:52+01:00\"",
                                           "    }",
                                           "  ]",
                                           "}",
                                       }));
}

// An empty document is "{" CR LF "}" in the file form and the empty string in the keyless form. An
// empty object array keeps its "[ " line and its "]" line. Empty string and integer arrays shrink
// to "[]".
TEST(JSONWriter, EmptyArraysAndEmptyDocument) {
  TJSON json;
  EXPECT_EQ(json.GetJSONString(false), "{\r\n}");
  EXPECT_EQ(json.GetJSONString(true), "");
  json.AddObjectArray("templates");
  json.SetPrevContainer();
  json.AddStringArray("keywords");
  json.SetPrevContainer();
  json.AddIntegerArray("ids");
  json.SetPrevContainer();
  EXPECT_EQ(json.GetJSONString(false), CrLf({
                                           "{",
                                           "  \"templates\": [ ",
                                           "  ],",
                                           "  \"keywords\": [],",
                                           "  \"ids\": []",
                                           "}",
                                       }));
  // Read back, an empty array is a mixed array: no string list, and the list stays as it was.
  TJSON back;
  // This reads the file form back. The reader cannot tell the kind of an element from "[]", so the
  // array is made a mixed array. That is why GetStringList fails and leaves the vector alone,
  // while SetActContainer finds the array only under jsMixedArray.
  ASSERT_TRUE(back.SetJSONString(json.GetJSONString(false)));
  std::vector<std::string> keywords = {"unchanged"};
  EXPECT_FALSE(back.GetStringList("keywords", keywords));
  EXPECT_EQ(keywords, std::vector<std::string>{"unchanged"});
  ASSERT_TRUE(back.SetActContainer(jsMixedArray, "keywords"));
}

// The true form drops the one top member "component", with its key and its level. Its members
// start at two blanks, where the false form puts them at four, as the last check shows.
// Backslashes in the path are doubled, and the string array stays on one line between "[ " and "
// ]".
TEST(JSONWriter, ClipboardFormIsOneObjectWithoutIndentation) {
  TJSON json;
  json.AddObject("component");
  json.AddString("fromProject", "C:\\Projekte\\Verein.tpr");
  json.AddString("fromPage", "Startseite");
  json.AddString("name", "Auswahl1");
  json.AddStringArray("fonts");
  json.AddString("", "Arial");
  json.AddString("", "Helvetica");
  json.SetPrevContainer();
  json.AddObjectArray("items");
  json.AddObject("");
  json.AddString("text", "Ja");
  json.AddBoolean("selected", true);
  // The three calls close, in turn, the object in "items", the "items" array and "component". The
  // document then stands at its top again before it is written.
  json.SetPrevContainer();
  json.SetPrevContainer();
  json.SetPrevContainer();
  EXPECT_EQ(json.GetJSONString(true), CrLf({
                                          "{",
                                          "  \"fromProject\": \"C:\\\\Projekte\\\\Verein.tpr\",",
                                          "  \"fromPage\": \"Startseite\",",
                                          "  \"name\": \"Auswahl1\",",
                                          "  \"fonts\": [ \"Arial\", \"Helvetica\" ],",
                                          "  \"items\": [ ",
                                          "    { ",
                                          "      \"text\": \"Ja\",",
                                          "      \"selected\": true",
                                          "    }",
                                          "  ]",
                                          "}",
                                      }));
  // The same document as a file keeps the keys and the base indentation.
  EXPECT_TRUE(json.GetJSONString(false).starts_with("{\r\n  \"component\": {\r\n    \"fromProject\""));
}

// The quote, the slash and the backslash are escaped. So are backspace, form feed, line feed,
// carriage return and tab, each with its short form. All other bytes, including the non-ASCII
// texts and the three low bytes, are written unchanged. The backtick and "${" need nothing in the
// JSON form. Every value must also read back to the same bytes.
TEST(JSONWriter, StringEscaping) {
  struct TCase {
    std::string Value;
    std::string Written;
  };
  const TCase cases[] = {
      {"a\"b", "a\\\"b"},
      {"a/b", "a\\/b"},
      {"C:\\Daten\\Bild.png", "C:\\\\Daten\\\\Bild.png"},
      {"\b\f\n\r\t", "\\b\\f\\n\\r\\t"},
      {"\\n", "\\\\n"},  // a backslash and the letter n
      {"Zitat \"/\\\t\n", "Zitat \\\"\\/\\\\\\t\\n"},
      {"Grüße € \xF0\x9F\x98\x80", "Grüße € \xF0\x9F\x98\x80"},  // written as they are
      {std::string("\x01\x0B\x1F", 3), std::string("\x01\x0B\x1F", 3)},
      {"`${x}`", "`${x}`"},  // nothing to escape in the JSON form
      {"", ""},
  };
  for (const TCase& c : cases) {
    TJSON json;
    json.AddString("k", c.Value);
    // When the true form has a single scalar member, it is one line with no braces and no line
    // break.
    EXPECT_EQ(json.GetJSONString(true), "\"k\": \"" + c.Written + "\"") << c.Value;
    // …and it reads back unchanged.
    TJSON back;
    // The value is read back from the false form, because that text has the enclosing braces.
    ASSERT_TRUE(back.SetJSONString(json.GetJSONString(false))) << c.Value;
    std::string value;
    EXPECT_TRUE(back.GetString("k", value));
    EXPECT_EQ(value, c.Value);
  }
}

// The integer limits are written exactly. A float with a fraction gets its shortest text, for
// example 1234.5. A whole float inside the 32-bit range loses ".0", so 12.0 is written as 12. A
// value below 0.0001 is written with an exponent, so 0.00001 becomes 1E-5 and 0.00005 becomes
// 5E-5. 1E15 stays in exponent form, while 999999999999999.0 keeps its digits and ".0".
TEST(JSONWriter, ScalarValueTexts) {
  TJSON json;
  // The literal 2147483648 does not fit in an int, so "-2147483648" would have a wider type.
  // Subtracting 1 keeps the minimum as an int value.
  json.AddInteger("i", -2147483647 - 1);
  json.AddInteger("j", 2147483647);
  json.AddFloat("a", 1234.5);
  json.AddFloat("b", 0.0001);
  json.AddFloat("c", 0.00001);
  json.AddFloat("d", 999999999999999.0);
  json.AddFloat("e", 1E15);
  json.AddFloat("f", 12.0);
  json.AddFloat("g", 0.00005);
  json.AddBoolean("t", true);
  json.AddBoolean("u", false);
  EXPECT_EQ(json.GetJSONString(true), CrLf({
                                          "\"i\": -2147483648,",
                                          "\"j\": 2147483647,",
                                          "\"a\": 1234.5,",
                                          "\"b\": 0.0001,",
                                          "\"c\": 1E-5,",
                                          "\"d\": 999999999999999.0,",
                                          "\"e\": 1E15,",
                                          "\"f\": 12,",
                                          "\"g\": 5E-5,",
                                          "\"t\": true,",
                                          "\"u\": false",
                                      }));
}

// Inline arrays wrap before an element that would make the line longer than 80 characters;
// continuation lines start at the column after "[ ".
// Whole floats beyond the 32-bit range would read back as integers that do not fit, making the
// document unreadable; they keep a ".0".
TEST(JSONWriter, LargeWholeFloatsStayReadable) {
  // In each case the float is written and then read back as exactly the same double. 3000000000.0
  // and -2147483649.0 lie outside the 32-bit range, so they keep ".0". 2147483647.0 and
  // -2147483648.0 fit that range, so they are written bare. 2147483647.5 has a fraction, and 1E15
  // stays in its exponent form.
  struct TCase {
    double Value;
    const char* Written;
  };
  const TCase cases[] = {
      {3000000000.0, "3000000000.0"},
      {-2147483649.0, "-2147483649.0"},
      {999999999999999.0, "999999999999999.0"},
      {2147483647.0, "2147483647"},
      {-2147483648.0, "-2147483648"},
      {2147483647.5, "2147483647.5"},
      {1E15, "1E15"},
  };
  for (const TCase& c : cases) {
    TJSON json;
    json.AddFloat("value", c.Value);
    EXPECT_EQ(json.GetJSONString(true), std::string("\"value\": ") + c.Written);
    TJSON back;
    ASSERT_TRUE(back.SetJSONString(json.GetJSONString(false))) << c.Written << ": " << back.ErrorText();
    double value = 0;
    EXPECT_TRUE(back.GetFloat("value", value));
    EXPECT_EQ(value, c.Value);
  }
}

TEST(JSONWriter, InlineArraysWrapAt80Characters) {
  struct TCase {
    const char* Name;
    std::vector<std::string> Elements;
    bool LastMember;
    std::vector<std::string> Lines;
  };
  const std::string e10 = "a123456789";
  // The header line is two blanks, "\"keywords\"" (10 characters), ":" and a blank, then "[" and a
  // blank: 2 + 10 + 2 + 2 = 16. Each continuation line starts with this many blanks.
  const std::string blanks(16, ' ');  // as long as `  "keywords": [ `
  // Each element of ten letters costs 14 characters: 12 with its quotes, plus ", ". After the
  // header and four such elements the line has 16 + 4 × 14 = 72 characters. "\"abcd\"" brings it
  // to 78, and " ]" to 80, which fits. If a comma has to follow, the line would be 81, so "abcd"
  // moves to the next line. Each umlaut counts as one character although it takes two bytes. A
  // first element of 72 characters already overflows after the header, so the header stands on a
  // line of its own.
  const TCase cases[] = {
      {"six elements, two lines",
       {"a123456789", "b123456789", "c123456789", "d123456789", "e123456789", "f123456789"},
       false,
       {"  \"keywords\": [ \"a123456789\", \"b123456789\", \"c123456789\", \"d123456789\", ",
        blanks + "\"e123456789\", \"f123456789\" ],"}},
      {"exactly 80 characters stay on the line",
       {e10, e10, e10, e10, "abcd"},
       true,
       {"  \"keywords\": [ \"a123456789\", \"a123456789\", \"a123456789\", \"a123456789\", \"abcd\" ]"}},
      {"the comma makes it 81",
       {e10, e10, e10, e10, "abcd"},
       false,
       {"  \"keywords\": [ \"a123456789\", \"a123456789\", \"a123456789\", \"a123456789\", ",
        blanks + "\"abcd\" ],"}},
      {"characters, not bytes, are counted",
       {"ääääääääää", "öööööööööö", "üüüüüüüüüü", "ßßßßßßßßßß", "abcd"},
       true,
       {"  \"keywords\": [ \"ääääääääää\", \"öööööööööö\", \"üüüüüüüüüü\", \"ßßßßßßßßßß\", \"abcd\" ]"}},
      {"a first element that does not fit leaves the header alone",
       {std::string(70, 'x'), "y"},
       true,
       {"  \"keywords\": [ ", blanks + "\"" + std::string(70, 'x') + "\", ", blanks + "\"y\" ]"}},
  };
  for (const TCase& c : cases) {
    TJSON json;
    json.AddStringArray("keywords");
    for (const std::string& element : c.Elements) json.AddString("", element);
    json.SetPrevContainer();
    // A member after the array means the array's closing line must end with a comma. That comma
    // decides the two 80/81 cases.
    if (!c.LastMember) json.AddInteger("next", 1);
    std::vector<std::string> lines = {"{"};
    lines.insert(lines.end(), c.Lines.begin(), c.Lines.end());
    if (!c.LastMember) lines.push_back("  \"next\": 1");
    lines.push_back("}");
    EXPECT_EQ(json.GetJSONString(false), CrLf(lines)) << c.Name;
  }
}

// Integer arrays go inline like string arrays. Negative numbers keep their sign, with no padding.
TEST(JSONWriter, IntegerArrayInline) {
  TJSON json;
  json.AddIntegerArray("widths");
  for (int v : {10, -20, 300}) json.AddInteger("", v);
  json.SetPrevContainer();
  EXPECT_EQ(json.GetJSONString(true), "\"widths\": [ 10, -20, 300 ]");
}

// Arrays read from text keep their kinds; arrays of arrays and arrays with objects are written
// one element per line, scalar arrays inline, elements without keys.
TEST(JSONWriter, ArraysReadFromText) {
  // The input has no line breaks, so the whole layout below comes from the writer. An inner "[]"
  // stays empty. The "floats" array keeps 1 as "1", and null and true keep their own texts inside
  // the mixed array.
  TJSON json;
  ASSERT_TRUE(json.SetJSONString(
      "{\"matrix\": [[1, 2], [], [\"a\"]], \"mixed\": [1, \"x\", true, null, 2.5], "
      "\"objects\": [1, {\"a\": 1}], \"floats\": [1, 2.5], \"flags\": [true, false]}"));
  EXPECT_EQ(json.GetJSONString(false), CrLf({
                                           "{",
                                           "  \"matrix\": [ ",
                                           "    [ 1, 2 ],",
                                           "    [],",
                                           "    [ \"a\" ]",
                                           "  ],",
                                           "  \"mixed\": [ 1, \"x\", true, null, 2.5 ],",
                                           "  \"objects\": [ ",
                                           "    1,",
                                           "    { ",
                                           "      \"a\": 1",
                                           "    }",
                                           "  ],",
                                           "  \"floats\": [ 1, 2.5 ],",
                                           "  \"flags\": [ true, false ]",
                                           "}",
                                       }));
}
