/*
 * Implements the shared base of page components: naming a new component after its kind, forwarding
 * template-edit propagation to the page-object overload, and reaching the project's metrics and
 * number format through the owning page window. The positioned subclass adds the "Oben" and
 * "Links" rows and no-op clearing hooks for data-view chaining.
 */
#include "core/components/page_object.h"

#include "core/base/format_settings.h"
#include "core/base/number_text.h"
#include "core/model/html_window.h"
#include "core/model/object_inspector.h"
#include "core/model/project_info.h"

namespace zindora {

TWPageObject::TWPageObject(TWHTMLWindow& pg, TWebObjectType type) : TWObject(type), WPage(&pg) {}

TWPageObject::~TWPageObject() = default;

std::string TWPageObject::GetFreeWName() const {
  // The kind stands for the exact class: every class has its own WOType.
  int i = 0;
  // Starting from the count means fewer probes on a busy page; on a page with no other component
  // of this kind the first candidate is DefaultName followed by 1.
  for (const auto& component : WPage->PageComponents)
    if (component.get() != this && component->WOType == WOType) ++i;
  std::string candidate;
  do {
    ++i;
    candidate = DefaultName + std::to_string(i);
  } while (!WPage->IsFreeWName(candidate));
  return candidate;
}

void TWPageObject::TakeOverFromOriginal(const TWPageObject& /*original*/, TObjectInspectorItem /*oi*/) {}

void TWPageObject::TakeOverFromOriginal(const TWObject& original, TObjectInspectorItem oi) {
  // Originals that are not page components are ignored.
  if (const auto* component = dynamic_cast<const TWPageObject*>(&original)) TakeOverFromOriginal(*component, oi);
}

TMetrics* TWPageObject::Metrics() const { return WPage->PrjInfo.Metrics; }

const TFormatSettings& TWPageObject::FormatSettings() const { return WPage->PrjInfo.FormatSettings; }

TWPosPageObject::TWPosPageObject(TWHTMLWindow& pg, TWebObjectType type, int x, int y)
    : TWPageObject(pg, type), WTop(y), WLeft(x) {}

void TWPosPageObject::ClearNext() { Clear(); }

void TWPosPageObject::ClearFromPrev(TWObject* /*fromObj*/) {}

void TWPosPageObject::ClearSelf() {}

void TWPosPageObject::Clear() {}

void TWPosPageObject::SetValueEditor(TObjectInspector& oi) {
  TWPageObject::SetValueEditor(oi);
  oi.AddRow(oiiTop, "Oben", std::to_string(WTop));
  oi.AddRow(oiiLeft, "Links", std::to_string(WLeft));
}

TSetResult TWPosPageObject::SetValue(const std::string& sv, TObjectInspectorItem oi) {
  // The base handles its own rows first; for the two position rows its result is replaced by the
  // integer parse.
  const TSetResult result = TWPageObject::SetValue(sv, oi);
  switch (oi) {
    case oiiTop: return SetIntegerValue(sv, WTop);
    case oiiLeft: return SetIntegerValue(sv, WLeft);
    default: return result;
  }
}

TSetResult TWPosPageObject::SetIntegerValue(const std::string& sv, int& field) {
  const auto value = TryStrToInt(sv);
  // A text that does not parse leaves the field unchanged.
  if (!value) return srRejected;
  field = *value;
  return srApplied;
}

}  // namespace zindora
