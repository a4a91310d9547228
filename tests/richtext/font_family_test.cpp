// The font the old text area takes from the font box's text: the first installed entry, else the
// first generic family's fall-back, else Arial.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/richtext/font_family.h"

namespace zindora::test {
namespace {

TEST(FontFamily, FirstInstalledEntryElseFirstFallBackElseArial) {
  struct TCase {
    const char* Families;
    std::set<std::string> Installed;
    const char* Chosen;
  };
  const TCase cases[] = {
      {"Foo, serif, Verdana", {"Verdana"}, "Verdana"},
      {"Foo, serif, Verdana", {}, "Times New Roman"},
      {"monospace, sans-serif", {}, "Courier"},
      {" sans-serif ,serif", {}, "Arial"},
      {"Times New Roman", {"Times New Roman"}, "Times New Roman"},  // blanks inside an entry stay
      {"Foo;Bar", {}, "Arial"},                                       // only "," separates
      {"", {"Arial"}, "Arial"},
      {",, ,Gill Sans", {"Gill Sans"}, "Gill Sans"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Families);
    EXPECT_EQ(ChooseFontFamily(c.Families, [&](const std::string& name) { return c.Installed.count(name) > 0; }),
              c.Chosen);
  }
}

}  // namespace
}  // namespace zindora::test
