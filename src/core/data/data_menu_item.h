#pragma once
#include <string>
#include <vector>

#include "core/components/page_object.h"
#include "core/data/bound_view.h"

namespace zindora {

// The data menu entry ("DatenmenueEintrag"): an invisible component whose records become menu
// entries. A page bound to it (its "Datenmenü") stands in the menus once per menu text, each
// link passing the record's parameter. It may precede other data views.
//
// From creation until it is cleared the entry stands in its page's WDataMenuItemList.
class TWDataMenuItem : public TWBoundView<TWPosPageObject> {
public:
  TWDataMenuItem(TWHTMLWindow& pg, int x, int y);

  std::vector<std::string> WMenuTextValues;   // menu texts from the data
  std::vector<std::string> WParameterValues;  // the parameter of each menu text
  std::string WMenuTextValue;                 // the selected menu text
  int WItemIndex = -1;                        // the selected entry; -1: none
  std::string WForbiddenChars = ":/\\.,;";
  std::string WAllowedChars;
  int WMaxLength = 32;

  // Only an entry with a data source can feed a page.
  bool HasDataSource() const override { return Binding.WDataSource != nullptr; }

  // The preview: the menu values (SetDataValue).
  void SetVisComp() override;
  int* ItemIndexField() override { return &WItemIndex; }
  // Menu texts and parameters from the data, and the selection.
  void SetDataValue();

  // ClearSelf and the binding's clearing; the value lists and the selection are emptied too.
  void Clear() override;

  // The binding's rows, "Menütext", "Verbotene Zeichen", "Erlaubte Zeichen" and "Maximale
  // Parameter-Länge".
  void SetValueEditor(TObjectInspector& oi) override;
  TSetResult SetValue(const std::string& sv, TObjectInspectorItem oi) override;
};

}  // namespace zindora
