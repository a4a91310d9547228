/*
 * Gives the form container its receiver address and send method rows in the object inspector and
 * writes edited values back.
 */
#include "core/components/form.h"

#include "core/model/object_inspector.h"

namespace zindora {

TWForm::TWForm(TWHTMLWindow& pg, int x, int y, int w, int h) : TWContainerRectObject(pg, wotForm, x, y, w, h) {
  WName = GetFreeWName();
}

void TWForm::SetValueEditor(TObjectInspector& oi) {
  TWContainerRectObject::SetValueEditor(oi);
  oi.AddRow(oiiReceiver, "Empfänger", WReceiver);
  AddPickListRow(oi, oiiSendMethod, "Übertragungsmethode", WMethodList, static_cast<int>(WMethod));
}

TSetResult TWForm::SetValue(const std::string& sv, TObjectInspectorItem oi) {
  const TSetResult result = TWContainerRectObject::SetValue(sv, oi);
  switch (oi) {
    case oiiReceiver: WReceiver = sv; return srApplied;
    // The method is stored as the index of the chosen caption in WMethodList, so that list's order
    // must match TFormMethods.
    case oiiSendMethod: WMethod = static_cast<TFormMethods>(PickListIndex(WMethodList, sv)); return srApplied;
    default: return result;
  }
}

}  // namespace zindora
