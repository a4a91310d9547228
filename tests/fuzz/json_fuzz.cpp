// libFuzzer target for the document parser. Besides not crashing, a document that reads must
// write back to a text that reads again to the same text, in the JSON form and in both
// JavaScript forms with the prefix it was read with.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/persistence/json.h"

namespace {

[[noreturn]] void Fault() { __builtin_trap(); }

// Reads text that must read, and writes it in the JSON form.
std::string ReadAndWrite(const std::string& text) {
  zindora::TJSON json;
  if (!json.SetJSONString(text)) Fault();
  return json.GetJSONString(false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  zindora::TJSON json;
  if (!json.SetJSONString(input)) {
    if (json.LastError().Message.empty() || json.LastError().Line == 0) Fault();
    return 0;
  }
  // Reader calls on whatever was read.
  std::string s;
  int32_t i = 0;
  std::vector<std::string> sl;
  std::vector<int32_t> ia;
  for (const auto& child : json.Content()->Data) {
    json.GetString(child.Key, s);
    json.GetInteger(child.Key, i);
    json.GetStringList(child.Key, sl);
    json.GetIntegerArray(child.Key, ia);
  }
  json.GetJSONString(true);

  json.FileFormat = zindora::jffJSON;
  const std::string jsonText = json.GetJSONString(false);
  if (ReadAndWrite(jsonText) != jsonText) Fault();

  for (const bool asObject : {true, false}) {
    json.FileFormat = zindora::jffJavascript;
    json.JavascriptAsObject = asObject;
    const std::string jsText = json.GetJSONString(false);
    zindora::TJSON back;
    if (!back.SetJSONString(jsText)) Fault();
    if (back.Content()->Key != json.Content()->Key) Fault();
    back.FileFormat = zindora::jffJSON;
    if (back.GetJSONString(false) != jsonText) Fault();
  }
  return 0;
}
