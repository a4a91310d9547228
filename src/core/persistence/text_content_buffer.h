#pragma once
#include <string>

namespace zindora {

// The program's one buffer for the rich text of a copied text area, which the clipboard form
// does not carry: every copy of a text area overwrites it, and a pasted text area takes its
// content from it. It lives for the whole run.
class TTextContentBuffer {
public:
  std::string Content;
};

}  // namespace zindora
