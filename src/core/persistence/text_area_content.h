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
// The kind is looked at first: a cast that fails walks the whole class chain, and most
// components of a page are no text areas.
inline std::string* RichTextOf(TWPageObject& c) {
  if (c.WOType == wotText)
    if (auto* text = dynamic_cast<TWText*>(&c)) return &text->RTFText;
  if (c.WOType == wotText2)
    if (auto* text2 = dynamic_cast<TWText2*>(&c)) return &text2->RTFText;
  return nullptr;
}

inline const std::string* RichTextOf(const TWPageObject& c) {
  return RichTextOf(const_cast<TWPageObject&>(c));
}

inline std::string* SideFileNameOf(TWPageObject& c) {
  if (c.WOType == wotText)
    if (auto* text = dynamic_cast<TWText*>(&c)) return &text->OldFileName;
  if (c.WOType == wotText2)
    if (auto* text2 = dynamic_cast<TWText2*>(&c)) return &text2->OldFileName;
  return nullptr;
}

}  // namespace zindora
