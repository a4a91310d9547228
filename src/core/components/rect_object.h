#pragma once
#include "core/components/page_object.h"

namespace zindora {

// A positioned object with a size.
class TWRectObject : public TWPosPageObject {
public:
  TWRectObject(TWHTMLWindow& pg, TWebObjectType type, int x, int y, int w, int h);

  int WHeight;
  int WWidth;
  bool WVisible = false;  // kept for the files; nothing reads it

  // Rows "Höhe" and "Breite".
  void SetValueEditor(TObjectInspector& oi) override;
  // "Höhe" and "Breite" take a whole number; anything else is rejected.
  TSetResult SetValue(const std::string& sv, TObjectInspectorItem oi) override;
};

// A rectangle placed on the design surface: adds the background-colour row.
class TWPlaceableRectObject : public TWRectObject {
public:
  TWPlaceableRectObject(TWHTMLWindow& pg, TWebObjectType type, int x, int y, int w, int h);

  // Row "Hintergrundfarbe".
  void SetValueEditor(TObjectInspector& oi) override;
  // "Hintergrundfarbe": the row text trimmed, its first six characters read as "RRGGBB";
  // text that is no colour gives -1, which is stored (never rejected).
  TSetResult SetValue(const std::string& sv, TObjectInspectorItem oi) override;
};

}  // namespace zindora
