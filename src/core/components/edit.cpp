/*
 * Sets up the form's input field and its inspector rows, and derives the field's design width from
 * its character count.
 */
#include "core/components/edit.h"

#include <algorithm>

#include "core/ports/metrics_port.h"
#include "core/model/object_inspector.h"

namespace zindora {

TWEdit::TWEdit(TWHTMLWindow& pg, int x, int y, int w, int h) : TWPlaceableRectTextObject(pg, wotEdit, x, y, w, h) {
  // WText is cleared so a new field starts with an empty initial value.
  WText.clear();
  WName = GetFreeWName();
}

void TWEdit::SetValueEditor(TObjectInspector& oi) {
  TWPlaceableRectTextObject::SetValueEditor(oi);
  oi.AddRow(oiiLength, "Zeichenanzahl", std::to_string(WLength));
  oi.AddRow(oiiMaxLength, "Maximale Zeichenanzahl", std::to_string(WMaxLength));
  AddBooleanRow(oi, oiiPassword, "Passwortfeld", WPassword).ReadOnly = false;
}

TSetResult TWEdit::SetValue(const std::string& sv, TObjectInspectorItem oi) {
  const TSetResult result = TWPlaceableRectTextObject::SetValue(sv, oi);
  switch (oi) {
    case oiiLength: return SetIntegerValue(sv, WLength);
    case oiiMaxLength: return SetIntegerValue(sv, WMaxLength);
    case oiiPassword: WPassword = sv == "Ja"; return srApplied;
    default: return result;
  }
}

std::optional<int> TWEdit::DesignClientWidth() const {
  TMetrics* metrics = Metrics();
  if (!metrics) return std::nullopt;
  // One "X" width times WLength, a negative count clamped to 0: 12 characters of an "X" 8 pixels
  // wide give 96.
  return metrics->TextWidth("X", DesignFont()) * std::max(0, WLength);
}

}  // namespace zindora
