#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/base/size_unit.h"

namespace zindora {

// The small value enumerations shared by several kinds. Their ordinals are stored in page
// and template files, so the order of the values is fixed.

// Outer frame of a table, emitted as the HTML frame value of the same name ("void" for
// void_, the word itself being reserved in C++).
enum class TBorderRules { box, above, below, hsides, vsides, lhs, rhs, void_ };

// Inner grid lines of a table, emitted as the HTML rules value ("none" for norules).
enum class TGridLineRules { norules, rows, cols, groups, all };

enum class TFormMethods { get, post };

// Edit mode and wrap mode of a text-entry area.
enum class TEditMode { enabled, readonly, disabled };
enum class TWrapMode { soft, hard, off };

enum class TSendButtonType { submit, reset };

// How a template hands a head text on to the windows that use it.
enum class TTextPropertyPassMode { before_text, after_text, default_text, replace_text };

// Captions of the pass modes in ordinal order: "davor", "danach", "Voreinstellung", "ersetzen".
inline constexpr std::array<const char*, 4> TextPropertyPassModeCaptions{"davor", "danach",
                                                                        "Voreinstellung", "ersetzen"};

inline std::vector<std::string> PassModeCaptionList() {
  return {TextPropertyPassModeCaptions.begin(), TextPropertyPassModeCaptions.end()};
}

// Input class of an inspector row.
enum TValueType { vundefinded, vtext, vinteger, vcardinal };

// State of the design surface's mouse handling.
enum TMouseMode { mmNone, mmCreate, mmMark, mmMove, mmResize };

// The value of an enumeration with `count` values at an ordinal read from a file or found
// in a pick list; `fallback` when the ordinal lies outside.
template <class E>
E EnumFromOrdinal(long long ordinal, int count, E fallback) {
  return ordinal >= 0 && ordinal < count ? static_cast<E>(ordinal) : fallback;
}

}  // namespace zindora
