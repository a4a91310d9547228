#pragma once
#include <optional>
#include <string>

#include "core/components/rect_text_object.h"

namespace zindora {

// The input field of a form; WText is its initial value.
class TWEdit : public TWPlaceableRectTextObject {
public:
  // A new, empty input field named with the page's next free "Eingabefeld" name.
  TWEdit(TWHTMLWindow& pg, int x, int y, int w, int h);

  int WLength = 12;     // visible width in characters
  int WMaxLength = 24;  // the most characters that can be typed
  bool WPassword = false;

  // Rows "Zeichenanzahl", "Maximale Zeichenanzahl" and "Passwortfeld".
  void SetValueEditor(TObjectInspector& oi) override;
  // The two counts take a whole number; anything else is refused.
  TSetResult SetValue(const std::string& sv, TObjectInspectorItem oi) override;

  // The inner width the design field takes after a new "Zeichenanzahl": WLength letters "X" in
  // the field's font. Nothing without measurements. WWidth keeps its value.
  std::optional<int> DesignClientWidth() const;
};

}  // namespace zindora
