// Documents may be built on one thread and dropped on another.
#include <gtest/gtest.h>

#include <thread>

#include "core/persistence/json.h"

using namespace zindora;

namespace {

std::unique_ptr<TJSON> BuildDocument(int components) {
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
}

}  // namespace

TEST(JSONNodePool, DocumentOutlivesTheThreadThatBuiltIt) {
  std::unique_ptr<TJSON> fromWorker;
  std::thread worker([&] { fromWorker = BuildDocument(5000); });
  worker.join();
  const std::string text = fromWorker->GetJSONString(false);
  fromWorker.reset();  // nodes of the worker's blocks freed here

  // The freed nodes are reused on this thread; documents stay intact.
  std::unique_ptr<TJSON> a = BuildDocument(3000);
  TJSON b;
  ASSERT_TRUE(b.SetJSONString(text));
  EXPECT_EQ(b.GetJSONString(false), text);
  ASSERT_TRUE(a->SetActContainer(jsObjectArray, "components"));
  ASSERT_TRUE(a->SetActContainerByIndex(jsObject, 2999));
  std::string name;
  EXPECT_TRUE(a->GetString("name", name));
  EXPECT_EQ(name, "Textfeld2999");
}
