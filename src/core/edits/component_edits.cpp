#include "core/edits/component_edits.h"

#include <memory>
#include <utility>

#include "core/data/data_list_box.h"
#include "core/data/data_radio_group.h"
#include "core/model/html_window.h"
#include "core/model/web_object.h"
#include "core/persistence/clipboard.h"

namespace zindora {

namespace {

TWHTMLWindow& WindowOf(TWObject& object) { return *object.PageWindow(); }

}  // namespace

std::string PropertyEditName(const std::string& caption, const std::string& objectName) {
  return "Ändern von " + caption + " an " + objectName;
}

TPropertyEdit::TPropertyEdit(TWObject& object, TObjectInspectorItem oi, std::string value, const std::string& caption)
    : TEdit(WindowOf(object), PropertyEditName(caption, object.WName)),
      FObject(&object),
      FItem(oi),
      FValue(std::move(value)) {}

bool TPropertyEdit::Perform() {
  FResult = FObject->SetAllValues(FValue, FItem);
  if (FSink) *FSink = FResult;
  return FResult == srApplied;
}

TMoveEdit::TMoveEdit(TWObject& component, int left, int top)
    : TCompoundEdit(WindowOf(component), "Verschieben von " + component.WName) {
  Add(std::make_unique<TPropertyEdit>(component, oiiTop, std::to_string(top), "Oben"));
  Add(std::make_unique<TPropertyEdit>(component, oiiLeft, std::to_string(left), "Links"));
}

TResizeEdit::TResizeEdit(TWObject& component, const TComponentRect& rect)
    : TCompoundEdit(WindowOf(component), "Größe ändern von " + component.WName) {
  Add(std::make_unique<TPropertyEdit>(component, oiiWidth, std::to_string(rect.Width), "Breite"));
  Add(std::make_unique<TPropertyEdit>(component, oiiHeight, std::to_string(rect.Height), "Höhe"));
  Add(std::make_unique<TPropertyEdit>(component, oiiTop, std::to_string(rect.Top), "Oben"));
  Add(std::make_unique<TPropertyEdit>(component, oiiLeft, std::to_string(rect.Left), "Links"));
}

TCreateEdit::TCreateEdit(TWHTMLWindow& window, TWebObjectType kind, TWObject* container, const TComponentRect& rect)
    : TEdit(window, "Erstellen"), FKind(kind), FContainer(container), FRect(rect) {}

bool TCreateEdit::Perform() {
  FCreated = CreateComponent(Window(), FKind, FContainer, FRect);
  if (FCreated) SetName("Erstellen von " + FCreated->WName);
  return FCreated != nullptr;
}

TDeleteEdit::TDeleteEdit(TWObject& component, bool cut)
    : TEdit(WindowOf(component), (cut ? "Ausschneiden von " : "Löschen von ") + component.WName),
      FComponent(&component) {}

bool TDeleteEdit::Perform() { return DeleteComponentWithCopies(Window(), *FComponent); }

TPasteEdit::TPasteEdit(TWHTMLWindow& window, TTextContentBuffer& buffer)
    : TEdit(window, "Einfügen"), FBuffer(buffer) {}

bool TPasteEdit::Perform() {
  if (!PasteFromClipboard(Window(), FBuffer, &FPasted)) return false;
  if (!FPasted.empty()) SetName("Einfügen von " + FPasted.front());
  return true;
}

TRichTextEdit::TRichTextEdit(TWObject& area, std::string content)
    : TEdit(WindowOf(area), "Text bearbeiten"), FArea(&area), FContent(std::move(content)) {}

bool TRichTextEdit::Perform() { return SetRichTextWithCopies(*FArea, FContent); }

TDataChoiceEdit::TDataChoiceEdit(TWObject& view, int index)
    : TEdit(WindowOf(view), "Auswahl in " + view.WName), FView(&view), FIndex(index) {}

bool TDataChoiceEdit::Perform() {
  if (auto* list = dynamic_cast<TWDataListBox*>(FView)) return list->ListBoxClick(FIndex);
  if (auto* radio = dynamic_cast<TWDataRadioGroup*>(FView)) return radio->StringGridClick(FIndex);
  return false;
}

TDialogEdit::TDialogEdit(TWObject& object, const std::string& caption, std::function<bool()> hook)
    : TEdit(WindowOf(object), PropertyEditName(caption, object.WName)), FHook(std::move(hook)) {}

bool TDialogEdit::Perform() { return FHook && FHook(); }

}  // namespace zindora
