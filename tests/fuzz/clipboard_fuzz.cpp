// libFuzzer target for pasting clipboard texts: a text either pastes a component with an object
// name (and its template copies with copy names) or pastes nothing.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/persistence/clipboard.h"
#include "core/persistence/text_content_buffer.h"
#include "fuzz/fuzz_project.h"

using namespace zindora;
using namespace zindora::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TFuzzProject p;
  auto target = p.Page("P.tpg");
  TTextContentBuffer buffer;
  p.Ui.Clipboard = std::string(reinterpret_cast<const char*>(data), size);
  const bool pasted = PasteFromClipboard(*target, buffer);
  if (pasted == target->PageComponents.empty()) Fault();
  CheckNames(*target);
  return 0;
}
