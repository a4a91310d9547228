#pragma once

namespace zindora {

// Horizontal alignment of a text; the ordinals are stored in files. A pick-list value that is
// not in the list is kept as -1.
enum TAlignment : int { taLeftJustify, taRightJustify, taCenter };

// Vertical position of a text in its box; the ordinals are stored in files.
enum TTextLayout : int { tlTop, tlCenter, tlBottom };

}  // namespace zindora
