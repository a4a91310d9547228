#pragma once
#include <string>
#include <vector>

#include "core/components/rect_text_object.h"
#include "core/model/value_enums.h"

namespace zindora {

// The button of a form: sends or resets the form. WText is its caption.
class TWButton : public TWPlaceableRectTextObject {
public:
  // Named with the page's next free "Schaltflaeche" name, which is also caption and value.
  TWButton(TWHTMLWindow& pg, int x, int y, int w, int h);

  TSendButtonType WButtonType = TSendButtonType::submit;
  std::vector<std::string> WButtonTypeList{"abschicken", "zurücksetzen"};
  std::string WValue;
  bool WDisabled = false;

  // Rows "Aktion", "Wert" and "Gesperrt".
  void SetValueEditor(TObjectInspector& oi) override;
  TSetResult SetValue(const std::string& sv, TObjectInspectorItem oi) override;
};

}  // namespace zindora
