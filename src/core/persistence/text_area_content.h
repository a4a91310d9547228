#pragma once
#include <string>

#include "core/components/page_object.h"
#include "core/components/text.h"
#include "core/components/text2.h"

namespace zindora {

// The rich text of the two kinds of text area, as their design control saves it (RTF for the
// old kind, the editor's own format for the new one), is carried in RTFText; the files treat it
// as opaque bytes. OldFileName is the side file it was last read from or written to. Both are
// null for other kinds.
inline std::string* RichTextOf(TWPageObject& c) {
  if (auto* text = dynamic_cast<TWText*>(&c)) return &text->RTFText;
  if (auto* text2 = dynamic_cast<TWText2*>(&c)) return &text2->RTFText;
  return nullptr;
}

inline const std::string* RichTextOf(const TWPageObject& c) {
  if (const auto* text = dynamic_cast<const TWText*>(&c)) return &text->RTFText;
  if (const auto* text2 = dynamic_cast<const TWText2*>(&c)) return &text2->RTFText;
  return nullptr;
}

inline std::string* SideFileNameOf(TWPageObject& c) {
  if (auto* text = dynamic_cast<TWText*>(&c)) return &text->OldFileName;
  if (auto* text2 = dynamic_cast<TWText2*>(&c)) return &text2->OldFileName;
  return nullptr;
}

}  // namespace zindora
