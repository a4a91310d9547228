#pragma once
#include <string>
#include <vector>

#include "core/components/left_right.h"
#include "core/components/rect_text_object.h"

namespace zindora {

// What check boxes and radio buttons share: a box with a caption (WText) that sends WValue
// under the form name WGroup when checked.
class TWCheckableObject : public TWPlaceableRectTextObject {
public:
  std::string WGroup = "Gruppe 1";
  std::string WValue;  // the new object's name
  TLeftRight WTextPosition = TLeftRight::right;
  std::vector<std::string> WTextPositionList{"davor", "dahinter"};
  bool WChecked = false;
  bool WDisabled = false;

  // Rows "Gruppe", "Wert", "Textposition", "Ausgewählt" and "Gesperrt".
  void SetValueEditor(TObjectInspector& oi) override;
  TSetResult SetValue(const std::string& sv, TObjectInspectorItem oi) override;

protected:
  // Named with the page's next free name of the kind, which is also caption and value.
  TWCheckableObject(TWHTMLWindow& pg, TWebObjectType type, int x, int y, int w, int h);
};

// The check box of a form.
class TWCheckBox : public TWCheckableObject {
public:
  TWCheckBox(TWHTMLWindow& pg, int x, int y, int w, int h);
};

// The radio button of a form: radio buttons of the same group exclude each other.
class TWRadioButton : public TWCheckableObject {
public:
  TWRadioButton(TWHTMLWindow& pg, int x, int y, int w, int h);
};

}  // namespace zindora
