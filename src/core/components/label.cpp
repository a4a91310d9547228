/*
 * Sets up text fields and, through the protected constructor, data labels, with their vertical
 * alignment, word wrap and link rows; for data labels the link row is neither shown nor taken.
 */
#include "core/components/label.h"

#include "core/model/object_inspector.h"

namespace zindora {

// Delegates with the label kind so both constructors share the naming.
TWLabel::TWLabel(TWHTMLWindow& pg, int x, int y, int w, int h) : TWLabel(pg, wotLabel, x, y, w, h) {}

TWLabel::TWLabel(TWHTMLWindow& pg, TWebObjectType type, int x, int y, int w, int h)
    : TWPlaceableRectTextObject(pg, type, x, y, w, h) {
  WName = GetFreeWName();
}

void TWLabel::SetValueEditor(TObjectInspector& oi) {
  TWPlaceableRectTextObject::SetValueEditor(oi);
  AddPickListRow(oi, oiiVAlign, "Vertikale Ausrichtung", WVAlignList, static_cast<int>(WVAlign));
  AddBooleanRow(oi, oiiWordWrap, "Zeilenumbruch", WWordWrap).ReadOnly = false;
  if (WOType != wotDataLabel) oi.AddRow(oiiLinkURL, "Linkadresse", WLinkURL);
}

TSetResult TWLabel::SetValue(const std::string& sv, TObjectInspectorItem oi) {
  const TSetResult result = TWPlaceableRectTextObject::SetValue(sv, oi);
  switch (oi) {
    case oiiHeight:
    case oiiWidth:
      // Only a size the base took ends self-sizing; a refused one changes nothing.
      if (result == srApplied) WAutoSize = false;
      return result;
    case oiiVAlign:
      // The alignment is the index of the chosen caption in WVAlignList.
      WVAlign = static_cast<TTextLayout>(PickListIndex(WVAlignList, sv));
      return srApplied;
    case oiiWordWrap:
      WWordWrap = sv == "Ja";
      return srApplied;
    case oiiLinkURL:
      if (WOType == wotDataLabel) return result;
      WLinkURL = sv;
      return srApplied;
    default: return result;
  }
}

std::optional<TNaturalSizeRequest> TWLabel::NaturalSizeRequest() const {
  auto request = TWPlaceableRectTextObject::NaturalSizeRequest();
  // Only a request the base gives is changed, by passing on the wrap flag; without one nothing is
  // requested.
  if (request) request->WordWrap = WWordWrap;
  return request;
}

}  // namespace zindora
