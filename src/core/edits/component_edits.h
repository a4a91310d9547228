#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/edits/component_commands.h"
#include "core/edits/edit.h"
#include "core/model/inspector_item_id.h"
#include "core/model/set_result.h"

namespace zindora {

class TTextContentBuffer;
class TWObject;

// A value committed to one property of an object through SetAllValues (an inspector row, or a
// dialog that commits its row): "Ändern von Text an Textfeld1". On a template the value reaches
// the open dependants as the commit route hands it on. A change of template ("Vorlage") replaces
// the window's copies, and a template's change replaces those of its dependants.
class TPropertyEdit : public TEdit {
public:
  // `caption`: the row's caption, which names the edit.
  TPropertyEdit(TWObject& object, TObjectInspectorItem oi, std::string value, const std::string& caption);
  bool Perform() override;
  bool ReplacesCopies() const override { return Item == oiiTemplateName; }
  // What SetAllValues made of the value the last time it was performed.
  TSetResult Result() const { return Outcome; }
  // Also writes the result there when performed (the edit may be gone by the time it is asked).
  void ReportResultTo(TSetResult* sink) { Sink = sink; }

private:
  TWObject* Object;
  TObjectInspectorItem Item;
  std::string Value;
  TSetResult Outcome = srIgnored;
  TSetResult* Sink = nullptr;
};

// A component moved on the design surface: "Oben" and "Links" as one edit ("Verschieben von
// Textfeld1").
class TMoveEdit : public TCompoundEdit {
public:
  TMoveEdit(TWObject& component, int left, int top);
};

// A component resized on the design surface: "Breite", "Höhe", "Oben" and "Links" as one edit
// ("Größe ändern von Textfeld1").
class TResizeEdit : public TCompoundEdit {
public:
  TResizeEdit(TWObject& component, const TComponentRect& rect);
};

// A component created on the window ("Erstellen von Textfeld1"), with its copies on the open
// dependants of a template.
class TCreateEdit : public TEdit {
public:
  TCreateEdit(TWHTMLWindow& window, TWebObjectType kind, TWObject* container, const TComponentRect& rect);
  bool Perform() override;
  // The component made by the first run; none before or when the kind cannot be placed.
  TWObject* Created() const { return CreatedObject; }

private:
  TWebObjectType Kind;
  TWObject* Container;
  TComponentRect Rect;
  TWObject* CreatedObject = nullptr;
};

// A component deleted with its contents and its copies ("Löschen von Textfeld1"); cutting is the
// same edit under its own name ("Ausschneiden von Textfeld1") once the component is copied.
class TDeleteEdit : public TEdit {
public:
  TDeleteEdit(TWObject& component, bool cut = false);
  bool Perform() override;

private:
  TWObject* Component;
};

// The clipboard's component pasted into the window ("Einfügen von Textfeld2"), with its contents
// and its copies on the open dependants of a template.
class TPasteEdit : public TEdit {
public:
  TPasteEdit(TWHTMLWindow& window, TTextContentBuffer& buffer);
  bool Perform() override;
  // The names the pasted components took, the pasted component first.
  const std::vector<std::string>& Pasted() const { return PastedNames; }

private:
  TTextContentBuffer& Buffer;
  std::vector<std::string> PastedNames;
};

// The OK of a property dialog whose values reach the object without a row being committed (the
// cells of a table, the bars of a chart, the entries of a list box, ...): the dialog's hook runs
// as the edit, named after the row the dialog belongs to.
class TDialogEdit : public TEdit {
public:
  TDialogEdit(TWObject& object, const std::string& caption, std::function<bool()> hook);
  bool Perform() override;

private:
  std::function<bool()> Hook;
};

// New rich text of a text area, committed when the user leaves the area after typing or
// formatting in it ("Text bearbeiten"), with its copies on the open pages and templates when the
// area lies on a template.
class TRichTextEdit : public TEdit {
public:
  // `content`: the rich text in the form the area's side file keeps (RTF for the old kind).
  TRichTextEdit(TWObject& area, std::string content);
  bool Perform() override;

private:
  TWObject* Area;
  std::string Content;
};

// An entry of a data list box or data radio group chosen on the design surface ("Auswahl in
// DatenAuswahlliste1"): the view selects it and its followers show the records it chooses.
class TDataChoiceEdit : public TEdit {
public:
  TDataChoiceEdit(TWObject& view, int index);
  bool Perform() override;

private:
  TWObject* View;
  int Index;
};

// The names of the edits.
std::string PropertyEditName(const std::string& caption, const std::string& objectName);

}  // namespace zindora
