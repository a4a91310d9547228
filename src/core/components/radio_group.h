#pragma once
#include <string>
#include <vector>

#include "core/components/left_right.h"
#include "core/components/rect_text_object.h"

namespace zindora {

// One option of a radio group.
class TWRadioGroupItem {
public:
  std::string WText;
  std::string WValue;
  bool WDisabled = false;
  bool WSelected = false;

  bool operator==(const TWRadioGroupItem&) const = default;
};

// A group of options of which one can be chosen, all sent under the form name WGroup.
class TWRadioGroup : public TWPlaceableRectTextObject {
public:
  // Named with the page's next free "Optionsschaltergruppe" name, which is also its group name;
  // one option "Option 1" with the value "Wert 1", selected.
  TWRadioGroup(TWHTMLWindow& pg, int x, int y, int w, int h);

  std::vector<TWRadioGroupItem> WItems{{"Option 1", "Wert 1", false, true}};
  int WItemIndex = 0;                             // the selected option, -1 for none
  std::vector<std::string> WItemList{"Option 1"};  // the option texts in order
  std::string WGroup;
  TLeftRight WTextPosition = TLeftRight::right;
  std::vector<std::string> WTextPositionList{"davor", "dahinter"};

  // Rows "Textposition", "Gruppe" and, except for data radio groups whose options come from
  // the data, "Einträge" and "Ausgewählt".
  void SetValueEditor(TObjectInspector& oi) override;
  TSetResult SetValue(const std::string& sv, TObjectInspectorItem oi) override;

  // Replaces the options: WItemList takes their texts and WItemIndex the last option marked
  // selected, -1 when none is.
  void SetItems(std::vector<TWRadioGroupItem> items);

  // The options dialog ended with OK: the options are replaced, the page is modified, and the
  // rows "Einträge" and "Ausgewählt" show the new texts (a single blank when none is selected).
  void EditItemDlgOk(TObjectInspector& oi, std::vector<TWRadioGroupItem> items);
  // A template copy takes the options of the group it copies when an options edit is handed on.
  void TakeOverFromOriginal(const TWObject& original, TObjectInspectorItem oi) override;

  // The "Einträge" value: the option texts joined by ", ".
  std::string ItemsText() const;
  // The text of the option at WItemIndex, empty when there is none.
  std::string SelectedText() const;

protected:
  // For the data radio group, which shares everything but its kind.
  TWRadioGroup(TWHTMLWindow& pg, TWebObjectType type, int x, int y, int w, int h);
};

}  // namespace zindora
