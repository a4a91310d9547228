#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/components/page_object.h"
#include "core/components/rect_text_object.h"

namespace zindora {

class TWListBox;

// One entry of a list box. The page window owns it (it stands in PageComponents, with the list
// box as Parent, but in no list of children); the list box only lists it in WItems.
class TWListBoxItem : public TWPageObject {
public:
  // A new entry named with the page's next free "Eintrag" name; text and value empty.
  explicit TWListBoxItem(TWHTMLWindow& pg);
  // Leaves the entries of its list box.
  ~TWListBoxItem() override;

  std::string WText;
  std::string WValue;
  bool WSelected = false;
  bool WCaption = false;  // a heading (option group label), not selectable

  // The list box the entry belongs to; none once that is gone.
  TWListBox* ListBox() const;

  // "Name" and the rows "Text", "Wert", "ausgewählt" and "Überschrift".
  void SetValueEditor(TObjectInspector& oi) override;
  TSetResult SetValue(const std::string& sv, TObjectInspectorItem oi) override;
};

// A selection list of a form. Its entries are TWListBoxItem objects of the same page.
class TWListBox : public TWPlaceableRectTextObject {
public:
  // A new list box without entries, named with the page's next free "Auswahlliste" name.
  TWListBox(TWHTMLWindow& pg, int x, int y, int w, int h);
  // The entries that outlive it forget it.
  ~TWListBox() override;

  std::vector<TWListBoxItem*> WItems;  // in order; owned by the page window
  int WItemIndex = -1;                  // the entry being edited in the entry dialog
  int WSize = 1;                        // visible entries; 1 gives a drop-down list
  bool WMultiSelect = false;

  // Rows "Sichtbare Einträge", "Mehrfachauswahl" and, except for data list boxes whose entries
  // come from the data, "Einträge".
  void SetValueEditor(TObjectInspector& oi) override;
  // "Größe anpassen" = "Ja" fits the list to its entries; "Sichtbare Einträge" takes a whole
  // number, anything else is refused, and the height follows.
  TSetResult SetValue(const std::string& sv, TObjectInspectorItem oi) override;

  // The entry dialog's commands. Adding makes an entry named with a free name, whose text is
  // its name and whose value its text, puts it into the page and at the end of WItems and
  // makes it the one edited. Deleting takes the entry out of WItems and destroys it; the one
  // before it (or the first) becomes the one edited. Moving shifts an entry by `delta`
  // places, never past either end. None marks the page modified: the edit around them does.
  TWListBoxItem& AddItem();
  void DeleteItem(int index);
  void MoveItem(int index, int delta);

  // A copy of a template's list box takes over the original's entries when they changed
  // ("Einträge"): its own entries are made anew after the original's, named with the copy's
  // template path.
  void TakeOverFromOriginal(const TWObject& original, TObjectInspectorItem oi) override;

  // The "Einträge" value: the entry texts joined by ", ".
  std::string ItemsText() const;

  // The height the design list takes: item height times the lines it shows (its entries when
  // WAutoSize is on, else WSize; at least one line), plus 4 for its frame. Nothing without
  // measurements.
  std::optional<int> DesignHeight() const;
  // WHeight takes DesignHeight.
  void FitHeight();

protected:
  // For the data list box, which shares everything but its kind.
  TWListBox(TWHTMLWindow& pg, TWebObjectType type, int x, int y, int w, int h);

private:
  // The height of a design list showing `lines` lines (at least one).
  std::optional<int> HeightForLines(int lines) const;
  // The entries changed: the views are told, and on a template the copies on the open
  // dependants follow.
  void EntriesChanged();
};

}  // namespace zindora
