#pragma once
#include <string>
#include <vector>

#include "core/components/container_rect_object.h"
#include "core/model/value_enums.h"

namespace zindora {

// An HTML form: a container whose components are sent together to the receiver's address.
class TWForm : public TWContainerRectObject {
public:
  // A new, empty form named with the page's next free "Formular" name.
  TWForm(TWHTMLWindow& pg, int x, int y, int w, int h);

  std::string WReceiver;  // the address the form is sent to
  TFormMethods WMethod = TFormMethods::get;
  std::vector<std::string> WMethodList{"Adresszeile", "Hintergrund"};  // get, post

  // Rows "Empfänger" and "Übertragungsmethode".
  void SetValueEditor(TObjectInspector& oi) override;
  TSetResult SetValue(const std::string& sv, TObjectInspectorItem oi) override;
};

}  // namespace zindora
