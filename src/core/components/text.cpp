/*
 * Gives the old text area its inspector rows: the rectangle rows (size and background colour, but
 * no text-style rows), followed by the six link rows. The link setter falls back to the base
 * result.
 */
#include "core/components/text.h"

#include "core/components/text_area_links.h"

namespace zindora {

TWText::TWText(TWHTMLWindow& pg, int x, int y, int w, int h) : TWPlaceableRectObject(pg, wotText, x, y, w, h) {
  WName = GetFreeWName();
}

void TWText::SetValueEditor(TObjectInspector& oi) {
  TWPlaceableRectObject::SetValueEditor(oi);
  AddLinkRows(*this, oi);
}

TSetResult TWText::SetValue(const std::string& sv, TObjectInspectorItem oi) {
  return SetLinkValue(*this, sv, oi, TWPlaceableRectObject::SetValue(sv, oi));
}

}  // namespace zindora
