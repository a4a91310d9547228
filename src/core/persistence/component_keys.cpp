/*
 * Reads and writes the key groups shared by component objects: colours, string and colour arrays,
 * integers, enumerations, object arrays, and the box, font and border groups. WriteStringArray and
 * ReadStringArray balance each container they enter with SetPrevContainer. EnterObjectArray and
 * EnterElement leave the current container stepped in, so their callers must leave it again.
 */
#include "core/persistence/component_keys.h"

#include "core/base/size_unit.h"
#include "core/components/label.h"
#include "core/components/rect_text_object.h"

namespace zindora {

void WriteColor(TJSON& js, std::string_view key, TColor color) { js.AddString(key, ColorToHTML(color)); }

// The string form is tried first. An integer is taken as the colour value as it stands, so 255
// becomes TColor 255 with no conversion.
bool ReadColor(TJSON& js, std::string_view key, TColor& color) {
  std::string text;
  if (js.GetString(key, text)) {
    color = HTMLToColor(text);
    return true;
  }
  std::int32_t value = 0;
  if (!js.GetInteger(key, value)) return false;
  color = value;
  return true;
}

void WriteColorArray(TJSON& js, std::string_view key, const std::vector<TColor>& colors) {
  std::vector<std::string> texts;
  texts.reserve(colors.size());
  for (const TColor color : colors) texts.push_back(ColorToHTML(color));
  WriteStringArray(js, key, texts);
}

// The string form goes through ReadStringArray, so an element-less "[]" reads as an empty list.
// Otherwise an integer array is copied element by element.
bool ReadColorArray(TJSON& js, std::string_view key, std::vector<TColor>& colors) {
  std::vector<std::string> texts;
  if (ReadStringArray(js, key, texts)) {
    colors.clear();
    for (const std::string& text : texts) colors.push_back(HTMLToColor(text));
    return true;
  }
  std::vector<std::int32_t> values;
  if (!js.GetIntegerArray(key, values)) return false;
  colors.assign(values.begin(), values.end());
  return true;
}

void WriteStringArray(TJSON& js, std::string_view key, const std::vector<std::string>& list) {
  js.AddStringArray(key);
  // Each entry is added with an empty key inside the array. The array is then left, so the
  // caller's object is current again.
  for (const std::string& entry : list) js.AddString("", entry);
  js.SetPrevContainer();
}

namespace {

// Steps into an array of that key that has no elements (read from text, such an array has no
// kind of its own).
bool EnterEmptyArray(TJSON& js, std::string_view key) {
  // An element-less array read from text has the mixed kind. If the array found has elements, it
  // is left again, so a false return changes no position.
  if (!js.SetActContainer(jsMixedArray, key)) return false;
  if (js.ActContainer()->Data.empty()) return true;
  js.SetPrevContainer();
  return false;
}

}  // namespace

// A typed string array is read by GetStringList. Otherwise only an element-less mixed array
// counts; it is left right after being entered, and list is cleared. A mixed array with elements
// returns false and leaves list as it was.
bool ReadStringArray(TJSON& js, std::string_view key, std::vector<std::string>& list) {
  if (js.GetStringList(key, list)) return true;
  if (!EnterEmptyArray(js, key)) return false;
  js.SetPrevContainer();
  list.clear();
  return true;
}

bool ReadInteger(TJSON& js, std::string_view key, int& value) {
  std::int32_t read = 0;
  // value is written only when the key holds an integer.
  if (!js.GetInteger(key, read)) return false;
  value = read;
  return true;
}

bool EnterObjectArray(TJSON& js, std::string_view key) {
  // The object-array kind is tried first, then the mixed kind. On success the array is current
  // until the caller leaves it.
  return js.SetActContainer(jsObjectArray, key) || js.SetActContainer(jsMixedArray, key);
}

// Counts all elements of the current container, objects or not. Callers loop over every index and
// let EnterElement skip the rest.
int ElementCount(const TJSON& js) { return static_cast<int>(js.ActContainer()->Data.size()); }

bool EnterElement(TJSON& js, int index) { return js.SetActContainerByIndex(jsObject, index); }

void WriteBox(TJSON& js, const TWRectObject& c) {
  js.AddInteger("top", c.WTop);
  js.AddInteger("left", c.WLeft);
  js.AddInteger("width", c.WWidth);
  js.AddInteger("height", c.WHeight);
  WriteColor(js, "backgroundColor", c.WBackgroundColor);
}

void ReadBox(TJSON& js, TWRectObject& c) {
  ReadInteger(js, "top", c.WTop);
  ReadInteger(js, "left", c.WLeft);
  ReadInteger(js, "width", c.WWidth);
  ReadInteger(js, "height", c.WHeight);
  ReadColor(js, "backgroundColor", c.WBackgroundColor);
}

void WriteFont(TJSON& js, const TWPlaceableRectTextObject& c) {
  js.AddString("text", c.WText);
  WriteStringArray(js, "fonts", c.WFontList);
  js.AddBoolean("autoSize", c.WAutoSize);
  WriteEnum(js, "hAlign", c.WHAlign);
  // Text colour follows hAlign, and the style keys come last through WriteFontStyle, which the
  // tables call on their own.
  WriteColor(js, "textColor", c.WTextColor);
  WriteFontStyle(js, c);
}

void WriteFontStyle(TJSON& js, const TWPlaceableRectTextObject& c) {
  js.AddFloat("fontSize", c.WFontSize);
  WriteEnum(js, "fontSizeUnit", c.WFontUnit);
  js.AddBoolean("bold", c.WBold);
  js.AddBoolean("cursive", c.WCursive);
  js.AddBoolean("underline", c.WUnderline);
  js.AddBoolean("strikeThrough", c.WStrikeThrough);
  js.AddBoolean("maskHTML", c.WMaskHTML);
}

void ReadFont(TJSON& js, TWPlaceableRectTextObject& c) {
  js.GetString("text", c.WText);
  ReadStringArray(js, "fonts", c.WFontList);
  js.GetBoolean("autoSize", c.WAutoSize);
  // -1 is what the alignment row keeps for a value outside its list.
  ReadEnum(js, "hAlign", c.WHAlign, 3, -1);
  ReadColor(js, "textColor", c.WTextColor);
  js.GetFloat("fontSize", c.WFontSize);
  // A unit ordinal outside 0 to SizeUnitCount - 1 leaves WFontUnit as it was.
  ReadEnum(js, "fontSizeUnit", c.WFontUnit, SizeUnitCount);
  js.GetBoolean("bold", c.WBold);
  js.GetBoolean("cursive", c.WCursive);
  js.GetBoolean("underline", c.WUnderline);
  js.GetBoolean("strikeThrough", c.WStrikeThrough);
  js.GetBoolean("maskHTML", c.WMaskHTML);
}

void WriteBorders(TJSON& js, const TWLabel& c) {
  js.AddInteger("borderWidthLeft", c.WBorderWidthLeft);
  js.AddInteger("borderWidthRight", c.WBorderWidthRight);
  js.AddInteger("borderWidthTop", c.WBorderWidthTop);
  js.AddInteger("borderWidthBottom", c.WBorderWidthBottom);
  WriteEnum(js, "borderUnit", c.WBorderUnit);
}

void ReadBorders(TJSON& js, TWLabel& c) {
  ReadInteger(js, "borderWidthLeft", c.WBorderWidthLeft);
  ReadInteger(js, "borderWidthRight", c.WBorderWidthRight);
  ReadInteger(js, "borderWidthTop", c.WBorderWidthTop);
  ReadInteger(js, "borderWidthBottom", c.WBorderWidthBottom);
  ReadEnum(js, "borderUnit", c.WBorderUnit, SizeUnitCount);
}

}  // namespace zindora
