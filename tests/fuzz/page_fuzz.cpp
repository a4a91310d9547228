// libFuzzer target for reading page files. A page file either opens or is reported once and
// leaves the window and the project as they were; an opened page has only names of objects
// (copy names for the copies of its template), saves, opens again and saves to the same bytes.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "fuzz/fuzz_project.h"

using namespace zindora;
using namespace zindora::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::ofstream(Folder() + "/P.tpg", std::ios::binary) << input;

  TFuzzProject p;
  auto page = p.Page("P.tpg");
  if (!p.Files.LoadWindowFile(*page, false, false)) {
    if (p.Ui.Messages.size() != 1 || !page->PageComponents.empty() || page->WName != "P" || p.Project.LastPageID != 7)
      Fault();
    return 0;
  }
  CheckNames(*page);
  page->WFileName = "Q.tpg";
  if (!p.Files.SaveWindowFile(*page)) Fault();
  const std::string saved = Bytes(Folder() + "/Q.tpg");
  TFuzzProject back;
  auto again = back.Page("Q.tpg");
  if (!back.Files.LoadWindowFile(*again, false, false)) Fault();
  again->WFileName = "R.tpg";
  if (!back.Files.SaveWindowFile(*again)) Fault();
  if (Bytes(Folder() + "/R.tpg") != saved) Fault();
  return 0;
}
