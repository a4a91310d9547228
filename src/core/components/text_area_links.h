#pragma once
#include <string>

#include "core/base/color.h"
#include "core/model/object_inspector.h"
#include "core/model/web_object.h"

namespace zindora {

// The six link rows that both kinds of text area show; `Area` is TWText or TWText2, whose
// link fields have the same names.
template <class Area>
void AddLinkRows(Area& area, TObjectInspector& oi) {
  TWObject::AddColorRow(oi, oiiLinkColor, "Linkfarbe", area.WLinkColor);
  TWObject::AddColorRow(oi, oiiVLinkColor, "Farbe besuchte Links", area.WVLinkColor);
  TWObject::AddColorRow(oi, oiiALinkColor, "Farbe aktive Links", area.WALinkColor);
  TWObject::AddColorRow(oi, oiiFLinkColor, "Farbe Link mit Fokus", area.WFLinkColor);
  TWObject::AddColorRow(oi, oiiHLinkColor, "Farbe Link bei Mouseover", area.WHLinkColor);
  area.AddBooleanRow(oi, oiiLinkUnderline, "Links unterstreichen", area.WLinkUnderline).ReadOnly = false;
}

// Applies a link row: colours are read like every colour row (never refused), the underline
// flag is "Ja" or not. `baseResult` is returned for the other rows.
template <class Area>
TSetResult SetLinkValue(Area& area, const std::string& sv, TObjectInspectorItem oi, TSetResult baseResult) {
  TColor* color = nullptr;
  switch (oi) {
    case oiiLinkColor: color = &area.WLinkColor; break;
    case oiiVLinkColor: color = &area.WVLinkColor; break;
    case oiiALinkColor: color = &area.WALinkColor; break;
    case oiiFLinkColor: color = &area.WFLinkColor; break;
    case oiiHLinkColor: color = &area.WHLinkColor; break;
    case oiiLinkUnderline: area.WLinkUnderline = sv == "Ja"; return srApplied;
    default: return baseResult;
  }
  *color = ColorFromRowText(sv);
  return srApplied;
}

}  // namespace zindora
