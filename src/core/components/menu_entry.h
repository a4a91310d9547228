#pragma once
#include <string>

namespace zindora {

class TPageInfo;

// One entry of a menu structure's outline: the menu text, the outline level (0 = top) and the
// record of the page the entry links to.
struct TMenuEntry {
  std::string Text;
  int Level = 0;
  TPageInfo* PageInfo = nullptr;  // not owned; none only while the project has no page

  // The entry as the structure's list shows it: text + "=" + level.
  std::string ListText() const { return Text + "=" + std::to_string(Level); }

  bool operator==(const TMenuEntry&) const = default;
};

}  // namespace zindora
