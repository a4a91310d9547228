#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/base/size_unit.h"
#include "core/components/menu_entry.h"
#include "core/components/rect_text_object.h"

namespace zindora {

class TWMenuStructure;

// Common base of the visible menus: a placed text object that shows the entries of a menu
// structure on the same page window.
class TWMenu : public TWPlaceableRectTextObject {
public:
  ~TWMenu() override;

  bool WWordWrap = false;
  TWMenuStructure* WMenuStructure = nullptr;  // the structure shown; not owned
  std::string WMenuStructureTempName;         // the structure's name read from a file, until bound

  // Shows `structure` (none: no structure): leaves the old structure's menu list and joins
  // the new one's.
  void SetMenuStructure(TWMenuStructure* structure);

  // The structure `fromObj` is going away: the menu forgets it when it is the one shown.
  void ClearFromPrev(TWObject* fromObj) override;
  // Leaves the menu list of the structure shown.
  void ClearSelf() override;
  // ClearSelf, no structure and no pending structure name, then the base clear.
  void Clear() override;

  // The text the design surface shows for the menu: one line per row of its text grid; no
  // lines without a structure.
  virtual std::vector<std::string> DrawMenuText() const = 0;

  // Rows "Menüstruktur" and "Zeilenumbruch".
  void SetValueEditor(TObjectInspector& oi) override;
  // "Menüstruktur" binds the structure of that name in the page's list (none when the page
  // has no structure of that name); "Zeilenumbruch" sets the word wrap.
  TSetResult SetValue(const std::string& sv, TObjectInspectorItem oi) override;

protected:
  TWMenu(TWHTMLWindow& pg, TWebObjectType type, int x, int y, int w, int h);

  // A menu sizes itself to the lines of its design text.
  std::optional<TNaturalSizeRequest> NaturalSizeRequest() const override;
  // The entries of the structure shown; none without one.
  const std::vector<TMenuEntry>* Entries() const;

private:
  // Drops the reference without telling the structure (it is going away or has let go).
  void ForgetMenuStructure();
  friend class TWMenuStructure;
};

// A vertical menu: the outline as a nested list that opens along the path to the current page.
class TWVerticalMenu : public TWMenu {
public:
  TWVerticalMenu(TWHTMLWindow& pg, int x, int y, int w, int h);

  double WIndent = 12;
  TSizeUnit WIndentUnit = TSizeUnit::px;
  std::vector<std::string> WIndentUnitList = SizeUnitCaptions();

  // Every entry on its own line, two blanks per level in front.
  std::vector<std::string> DrawMenuText() const override;

  // Rows "Untermenü-Einzug" and "Untermenü-Einzug-Einheit".
  void SetValueEditor(TObjectInspector& oi) override;
  // "Untermenü-Einzug" takes a real number in the user's format, anything else is rejected;
  // "Untermenü-Einzug-Einheit" takes the position of the caption in WIndentUnitList.
  TSetResult SetValue(const std::string& sv, TObjectInspectorItem oi) override;
};

// A horizontal menu: a bar of the top-level entries with drop-down sub-menus.
class TWHorizontalMenu : public TWMenu {
public:
  TWHorizontalMenu(TWHTMLWindow& pg, int x, int y, int w, int h);

  // One line: the top-level entries joined by " | ".
  std::vector<std::string> DrawMenuText() const override;
};

// A breadcrumb menu: the path from the top of the outline to the current page.
class TWBreadcrumbMenu : public TWMenu {
public:
  TWBreadcrumbMenu(TWHTMLWindow& pg, int x, int y, int w, int h);

  std::string WSeperator = " \xE2\x86\x92 ";  // blank, the arrow U+2192, blank

  // One line: the path to the first entry that links to the menu's own page, joined by the
  // separator; on a page no entry links to (a template), the path down the first entries.
  std::vector<std::string> DrawMenuText() const override;

  // Row "Trennzeichen".
  void SetValueEditor(TObjectInspector& oi) override;
  TSetResult SetValue(const std::string& sv, TObjectInspectorItem oi) override;
};

// After a window's components were read: every menu whose pending structure name is the
// name of a menu structure of the window shows that structure.
void BindMenuStructures(TWHTMLWindow& window);

}  // namespace zindora
