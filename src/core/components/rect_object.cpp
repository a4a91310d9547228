/*
 * Adds size rows and a background colour to positioned page objects, in two layers. Each layer's
 * SetValueEditor first lets its base add rows and then appends its own, so rows appear base-first.
 * SetValue likewise always runs the base first, then either applies its own row or passes on the
 * base result.
 */
#include "core/components/rect_object.h"

#include "core/model/object_inspector.h"

namespace zindora {

TWRectObject::TWRectObject(TWHTMLWindow& pg, TWebObjectType type, int x, int y, int w, int h)
    : TWPosPageObject(pg, type, x, y), WHeight(h), WWidth(w) {}

void TWRectObject::SetValueEditor(TObjectInspector& oi) {
  TWPosPageObject::SetValueEditor(oi);
  oi.AddRow(oiiHeight, "Höhe", std::to_string(WHeight));
  oi.AddRow(oiiWidth, "Breite", std::to_string(WWidth));
}

TSetResult TWRectObject::SetValue(const std::string& sv, TObjectInspectorItem oi) {
  const TSetResult result = TWPosPageObject::SetValue(sv, oi);
  // Rows this layer does not own return what the base decided, so a rejection from a lower layer
  // is kept.
  switch (oi) {
    case oiiHeight: return SetIntegerValue(sv, WHeight);
    case oiiWidth: return SetIntegerValue(sv, WWidth);
    default: return result;
  }
}

TWPlaceableRectObject::TWPlaceableRectObject(TWHTMLWindow& pg, TWebObjectType type, int x, int y, int w, int h)
    : TWRectObject(pg, type, x, y, w, h) {}

void TWPlaceableRectObject::SetValueEditor(TObjectInspector& oi) {
  TWRectObject::SetValueEditor(oi);
  AddColorRow(oi, oiiBGColor, "Hintergrundfarbe", WBackgroundColor);
}

TSetResult TWPlaceableRectObject::SetValue(const std::string& sv, TObjectInspectorItem oi) {
  const TSetResult result = TWRectObject::SetValue(sv, oi);
  // The colour row is always applied, whatever the base returned.
  if (oi != oiiBGColor) return result;
  WBackgroundColor = ColorFromRowText(sv);
  return srApplied;
}

}  // namespace zindora
