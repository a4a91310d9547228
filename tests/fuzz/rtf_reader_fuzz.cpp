// libFuzzer target for the reader of an old-kind text area's RTF side file. Besides not
// crashing, whatever document it reads comes back the same when written and read again, and the
// written RTF converts to the area's element.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/generation/rtf_to_html.h"
#include "core/richtext/rtf_format.h"

namespace {

[[noreturn]] void Fault() { __builtin_trap(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view rtf(reinterpret_cast<const char*>(data), size);
  const std::optional<zindora::TRichTextDocument> document = zindora::ReadRtfDocument(rtf);
  if (!document) return 0;
  const std::string written = zindora::WriteRtfDocument(*document);
  if (zindora::ReadRtfDocument(written) != document) Fault();
  const std::string html = zindora::RtfToHtml(written, "Text1");
  if (html.rfind("<div id=\"Text1\" style=\"font-family:Arial; font-size:12pt; color:#000000;\">", 0) != 0) Fault();
  return 0;
}
