// libFuzzer target for the converter from an old-kind text area's RTF to HTML. Besides not
// crashing, every text gives the area's element (its div with the one paragraph), and a
// converter used a second time starts from empty state: the same text converts to the same HTML.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/generation/rtf_to_html.h"

namespace {

[[noreturn]] void Fault() { __builtin_trap(); }

bool StartsWith(std::string_view text, std::string_view head) { return text.substr(0, head.size()) == head; }
bool EndsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view rtf(reinterpret_cast<const char*>(data), size);
  zindora::TRtfToHtml converter;
  const std::string html = converter.RtfToHtml(rtf, "Text1");
  if (!StartsWith(html, "<div id=\"Text1\" style=\"") || !EndsWith(html, "</p></div>")) Fault();
  if (converter.RtfToHtml(rtf, "Text1") != html) Fault();
  if (zindora::RtfToHtml(rtf, "Text1") != html) Fault();
  return 0;
}
