#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/color.h"
#include "core/persistence/json.h"

namespace zindora {

class TWLabel;
class TWPlaceableRectTextObject;
class TWRectObject;

// The values and key groups that the component objects of the page and template files share.
// Writers add to the current object of the document; readers look in it and leave a field as
// it is when its key is missing or holds a value of another kind.

// Colours are written as the colour text "RRGGBB"; read as colour text or, from older files,
// as an integer colour value.
void WriteColor(TJSON& js, std::string_view key, TColor color);
bool ReadColor(TJSON& js, std::string_view key, TColor& color);

// A colour list: a string array of colour texts, or an integer array of colour values.
void WriteColorArray(TJSON& js, std::string_view key, const std::vector<TColor>& colors);
bool ReadColorArray(TJSON& js, std::string_view key, std::vector<TColor>& colors);

// A string array. An empty array is written "[]", which reads back as an array without
// elements of no particular kind; it is read as the empty list.
void WriteStringArray(TJSON& js, std::string_view key, const std::vector<std::string>& list);
bool ReadStringArray(TJSON& js, std::string_view key, std::vector<std::string>& list);

bool ReadInteger(TJSON& js, std::string_view key, int& value);

// An enumeration as its ordinal. An ordinal outside lowest ... count - 1 leaves the field.
template <class E>
void WriteEnum(TJSON& js, std::string_view key, E value) {
  js.AddInteger(key, static_cast<std::int32_t>(value));
}
template <class E>
bool ReadEnum(TJSON& js, std::string_view key, E& field, int count, int lowest = 0) {
  std::int32_t ordinal = 0;
  if (!js.GetInteger(key, ordinal) || ordinal < lowest || ordinal >= count) return false;
  field = static_cast<E>(ordinal);
  return true;
}

// Steps into the object array of that key: the elements are then entered one by one with
// EnterElement and left with SetPrevContainer, and the array itself with SetPrevContainer. An
// empty array reads back as one of no particular kind, and so does a damaged one with other
// elements among the objects: both are entered, and only their objects are read. False
// (nothing entered) when the key is missing or holds something else.
bool EnterObjectArray(TJSON& js, std::string_view key);
// The number of elements of the array entered.
int ElementCount(const TJSON& js);
// Steps into element `index` of the array entered when it is an object; false otherwise.
bool EnterElement(TJSON& js, int index);

// Box: "top", "left", "width", "height", "backgroundColor".
void WriteBox(TJSON& js, const TWRectObject& c);
void ReadBox(TJSON& js, TWRectObject& c);

// Font: "text", "fonts", "autoSize", "hAlign", "textColor", "fontSize", "fontSizeUnit", "bold",
// "cursive", "underline", "strikeThrough", "maskHTML".
void WriteFont(TJSON& js, const TWPlaceableRectTextObject& c);
void ReadFont(TJSON& js, TWPlaceableRectTextObject& c);
// The part of Font that the tables write in their own order: "fontSize", "fontSizeUnit", "bold",
// "cursive", "underline", "strikeThrough", "maskHTML".
void WriteFontStyle(TJSON& js, const TWPlaceableRectTextObject& c);

// Borders of the text fields: "borderWidthLeft", "borderWidthRight", "borderWidthTop",
// "borderWidthBottom", "borderUnit".
void WriteBorders(TJSON& js, const TWLabel& c);
void ReadBorders(TJSON& js, TWLabel& c);

}  // namespace zindora
