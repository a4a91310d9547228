#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/base/size_unit.h"
#include "core/components/rect_text_object.h"
#include "core/components/text_alignment.h"

namespace zindora {

// The text field: one block of text in a box, which becomes a link when it has an address.
class TWLabel : public TWPlaceableRectTextObject {
public:
  // A new label named with the page's next free "Textfeld" name.
  TWLabel(TWHTMLWindow& pg, int x, int y, int w, int h);

  TTextLayout WVAlign = tlTop;
  std::vector<std::string> WVAlignList{"Oben", "Mitte", "Unten"};
  bool WWordWrap = false;
  std::string WLinkURL;  // not empty: the text is a link
  // Inner spacing: kept in the files, shown nowhere and not emitted.
  int WBorderWidthLeft = 3;
  int WBorderWidthRight = 3;
  int WBorderWidthTop = 3;
  int WBorderWidthBottom = 3;
  TSizeUnit WBorderUnit = TSizeUnit::px;
  std::vector<std::string> WBorderUnitList = SizeUnitCaptions();

  // Rows "Vertikale Ausrichtung", "Zeilenumbruch" and, except for data labels, "Linkadresse".
  void SetValueEditor(TObjectInspector& oi) override;
  // A typed height or width ends self-sizing, so the typed size stays.
  TSetResult SetValue(const std::string& sv, TObjectInspectorItem oi) override;

protected:
  // For the data label, which shares everything but its kind.
  TWLabel(TWHTMLWindow& pg, TWebObjectType type, int x, int y, int w, int h);

  // A wrapping label keeps its width and grows in height.
  std::optional<TNaturalSizeRequest> NaturalSizeRequest() const override;
};

}  // namespace zindora
