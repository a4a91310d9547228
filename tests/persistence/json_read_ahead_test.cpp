// Documents read ahead on a second thread are the documents TJSON::Load gives, taken in the
// list's order, with files passed over and files not in the list.
#include <gtest/gtest.h>

#include "core/persistence/json.h"
#include "core/persistence/json_read_ahead.h"
#include "json_test_util.h"

using namespace zindora;
using zindora::test::CrLf;

namespace {

struct TOutcome {
  bool Loaded;
  std::string Error;
  std::string Text;
  bool operator==(const TOutcome&) const = default;
};

TOutcome OutcomeOf(TJSON& json, bool loaded) {
  return {loaded, json.ErrorText(), json.GetJSONString(false)};
}

TOutcome LoadedDirectly(const std::string& path) {
  TJSON json;
  const bool loaded = json.Load(path);
  return OutcomeOf(json, loaded);
}

}  // namespace

TEST(JSONReadAhead, TakesWhatLoadGivesInTheListsOrder) {
  test::TTempDir dir;
  dir.Put("a.tpg", "\xEF\xBB\xBF" + CrLf({"{", "  \"name\": \"Seite1\"", "}"}));
  dir.Put("b.tpg", CrLf({"{", "  \"name\": \"Seite2\",", "  \"top\": }"}));  // a syntax error
  dir.Put("d.tpg", CrLf({"{", "  \"name\": \"Seite\\n4\",", "  \"items\": [ 1, 2 ]", "}"}));
  dir.Put("e.tpg", CrLf({"{", "  \"name\": \"Seite5\"", "}"}));
  const std::vector<std::string> paths = {dir.File("a.tpg"), dir.File("b.tpg"), dir.File("c.tpg"),
                                          dir.File("d.tpg"), dir.File("a.tpg"), dir.File("e.tpg")};
  TJSONReadAhead ahead(paths);

  // In order, then c.tpg (missing) after passing over d.tpg, a path not listed, the second
  // a.tpg, and one already passed over.
  for (const std::size_t index : {0u, 1u, 2u}) {
    bool loaded = false;
    std::unique_ptr<TJSON> json = ahead.Take(paths[index], loaded);
    ASSERT_TRUE(json) << paths[index];
    EXPECT_EQ(OutcomeOf(*json, loaded), LoadedDirectly(paths[index])) << paths[index];
    ahead.GiveBack(std::move(json));
  }
  bool loaded = true;
  EXPECT_EQ(ahead.Take(dir.File("x.tpg"), loaded), nullptr);
  std::unique_ptr<TJSON> json = ahead.Take(dir.File("a.tpg"), loaded);
  ASSERT_TRUE(json);
  EXPECT_EQ(OutcomeOf(*json, loaded), LoadedDirectly(dir.File("a.tpg")));
  EXPECT_EQ(ahead.Take(dir.File("d.tpg"), loaded), nullptr);  // passed over
  // The one still held is kept by the caller; the rest goes with the read-ahead.
}

TEST(JSONReadAhead, ManyFilesTakenWhileOthersAreRead) {
  test::TTempDir dir;
  std::vector<std::string> paths;
  for (int i = 0; i < 60; ++i) {
    const std::string name = "Seite" + std::to_string(i) + ".tpg";
    std::string text = "{\r\n  \"name\": \"" + name + "\",\r\n  \"components\": [ ";
    for (int k = 0; k < i * 10; ++k) text += std::string(k ? ", " : "") + "{ \"top\": " + std::to_string(k) + " }";
    dir.Put(name, text + (i % 7 == 3 ? " ]\r\n" : " ]\r\n}"));  // every seventh file is cut short
    paths.push_back(dir.File(name));
  }
  TJSONReadAhead ahead(paths);
  for (std::size_t i = 0; i < paths.size(); i += i % 5 == 4 ? 2 : 1) {  // now and then one passed over
    bool loaded = false;
    std::unique_ptr<TJSON> json = ahead.Take(paths[i], loaded);
    ASSERT_TRUE(json);
    EXPECT_EQ(OutcomeOf(*json, loaded), LoadedDirectly(paths[i])) << paths[i];
    ahead.GiveBack(std::move(json));
  }
}
