#pragma once
#include <string>
#include <vector>

#include "core/components/link_block.h"

namespace zindora {

// The text of an old text area as the link operations see it: one entry per position of the
// control (a line or paragraph break is one), with the two attributes that matter.
struct TLinkTextChar {
  char32_t Char = 0;
  bool Protected = false;
  bool Hidden = false;
};
using TLinkText = std::vector<TLinkTextChar>;

struct TLinkStatusResult {
  TLinkStatus Status = IsLinkError;
  int LinkInfoSize = 0;  // with IsLink: the length of the link block
  // The selection afterwards: with IsLink the link text and its block, else the user's.
  int Start = 0;
  int Length = 0;
};

// Classifies the selection (Start, Length) for making or removing a link (GetLinkStatus). A
// position can be selected when it lies in the text and is not hidden; a range is accepted when
// it lies in the text and does not begin in hidden text. Block lengths are read with all their
// digits up to the line break, so blocks of any length are read back.
TLinkStatusResult GetLinkStatus(const TLinkText& text, int start, int length);

}  // namespace zindora
