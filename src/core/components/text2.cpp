/*
 * Gives the new text area its rows: the text-style rows, from which its kind hides "Text" and
 * "HTML maskieren", then the link rows. The base setter runs before the link setter.
 */
#include "core/components/text2.h"

#include "core/components/text_area_links.h"

namespace zindora {

TWText2::TWText2(TWHTMLWindow& pg, int x, int y, int w, int h)
    : TWPlaceableRectTextObject(pg, wotText2, x, y, w, h) {
  WBackgroundColor = clWhite;
  WName = GetFreeWName();
}

void TWText2::SetValueEditor(TObjectInspector& oi) {
  TWPlaceableRectTextObject::SetValueEditor(oi);
  AddLinkRows(*this, oi);
}

TSetResult TWText2::SetValue(const std::string& sv, TObjectInspectorItem oi) {
  return SetLinkValue(*this, sv, oi, TWPlaceableRectTextObject::SetValue(sv, oi));
}

}  // namespace zindora
