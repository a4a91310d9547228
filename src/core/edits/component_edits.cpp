/*
 * Wraps single model operations as named, undoable edits whose Perform reports whether the model
 * accepted the change. Moves and resizes are compound edits built from property edits. Create,
 * delete, paste and rich text delegate to the component commands and the clipboard. A data choice
 * goes to the view's click handler, and a dialog edit runs the dialog's hook.
 */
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

// Dereferences the object's window without a check, so every edit's object must already lie on a
// window.
TWHTMLWindow& WindowOf(TWObject& object) { return *object.PageWindow(); }

}  // namespace

std::string PropertyEditName(const std::string& caption, const std::string& objectName) {
  return "Ändern von " + caption + " an " + objectName;
}

TPropertyEdit::TPropertyEdit(TWObject& object, TObjectInspectorItem oi, std::string value, const std::string& caption)
    : TEdit(WindowOf(object), PropertyEditName(caption, object.WName)),
      Object(&object),
      Item(oi),
      Value(std::move(value)) {}

bool TPropertyEdit::Perform() {
  // The outcome is kept in the edit and copied to the sink. Only srApplied counts as performed, so
  // other outcomes report the model as refusing the change.
  Outcome = Object->SetAllValues(Value, Item);
  if (Sink) *Sink = Outcome;
  return Outcome == srApplied;
}

TMoveEdit::TMoveEdit(TWObject& component, int left, int top)
    : TCompoundEdit(WindowOf(component), "Verschieben von " + component.WName) {
  // Each coordinate becomes text for the inspector route; for example, top 40 is committed as
  // "40".
  Add(std::make_unique<TPropertyEdit>(component, oiiTop, std::to_string(top), "Oben"));
  Add(std::make_unique<TPropertyEdit>(component, oiiLeft, std::to_string(left), "Links"));
}

TResizeEdit::TResizeEdit(TWObject& component, const TComponentRect& rect)
    : TCompoundEdit(WindowOf(component), "Größe ändern von " + component.WName) {
  // All four values go through SetAllValues as separate property edits, and the compound edit
  // counts as performed if any of them applied.
  Add(std::make_unique<TPropertyEdit>(component, oiiWidth, std::to_string(rect.Width), "Breite"));
  Add(std::make_unique<TPropertyEdit>(component, oiiHeight, std::to_string(rect.Height), "Höhe"));
  Add(std::make_unique<TPropertyEdit>(component, oiiTop, std::to_string(rect.Top), "Oben"));
  Add(std::make_unique<TPropertyEdit>(component, oiiLeft, std::to_string(rect.Left), "Links"));
}

TCreateEdit::TCreateEdit(TWHTMLWindow& window, TWebObjectType kind, TWObject* container, const TComponentRect& rect)
    : TEdit(window, "Erstellen"), Kind(kind), Container(container), Rect(rect) {}

bool TCreateEdit::Perform() {
  CreatedObject = CreateComponent(Window(), Kind, Container, Rect);
  // The name changes only when a component was made, so a failed creation keeps the plain
  // "Erstellen".
  if (CreatedObject) SetName("Erstellen von " + CreatedObject->WName);
  return CreatedObject != nullptr;
}

TDeleteEdit::TDeleteEdit(TWObject& component, bool cut)
    : TEdit(WindowOf(component), (cut ? "Ausschneiden von " : "Löschen von ") + component.WName),
      Component(&component) {}

bool TDeleteEdit::Perform() { return DeleteComponentWithCopies(Window(), *Component); }

TPasteEdit::TPasteEdit(TWHTMLWindow& window, TTextContentBuffer& buffer)
    : TEdit(window, "Einfügen"), Buffer(buffer) {}

bool TPasteEdit::Perform() {
  // PasteFromClipboard fills PastedNames. The first name, if any, names the edit.
  if (!PasteFromClipboard(Window(), Buffer, &PastedNames)) return false;
  if (!PastedNames.empty()) SetName("Einfügen von " + PastedNames.front());
  return true;
}

TRichTextEdit::TRichTextEdit(TWObject& area, std::string content)
    : TEdit(WindowOf(area), "Text bearbeiten"), Area(&area), Content(std::move(content)) {}

bool TRichTextEdit::Perform() { return SetRichTextWithCopies(*Area, Content); }

TDataChoiceEdit::TDataChoiceEdit(TWObject& view, int index)
    : TEdit(WindowOf(view), "Auswahl in " + view.WName), View(&view), Index(index) {}

bool TDataChoiceEdit::Perform() {
  // Any view other than a data list box or data radio group is refused.
  if (auto* list = dynamic_cast<TWDataListBox*>(View)) return list->ListBoxClick(Index);
  if (auto* radio = dynamic_cast<TWDataRadioGroup*>(View)) return radio->StringGridClick(Index);
  return false;
}

TDialogEdit::TDialogEdit(TWObject& object, const std::string& caption, std::function<bool()> hook)
    : TEdit(WindowOf(object), PropertyEditName(caption, object.WName)), Hook(std::move(hook)) {}

// An empty hook counts as refused.
bool TDialogEdit::Perform() { return Hook && Hook(); }

}  // namespace zindora
