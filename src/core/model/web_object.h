#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/base/color.h"
#include "core/model/inspector_item_id.h"
#include "core/model/set_result.h"
#include "core/model/web_object_type.h"

namespace zindora {

class TObjectInspector;
class TPrjInfo;
class TWHTMLWindow;
class TWObjectinspectorItem;

// The design control that shows an object on the design surface. The view creates and owns
// it; the model only carries the handle so the view can find its control again.
class TVisComp {
public:
  virtual ~TVisComp() = default;
};

// Base of page windows and components.
//
// Edited values reach an object by one route: the inspector's current row is committed
// (GetValueEditorItem), SetAllValues dispatches by kind to the virtual SetValue, and every
// class's SetValue calls its base first and then handles the identifiers it owns.
class TWObject {
public:
  // Sets WOType and the kind's DefaultName.
  explicit TWObject(TWebObjectType type);
  virtual ~TWObject();
  TWObject(const TWObject&) = delete;
  TWObject& operator=(const TWObject&) = delete;

  TVisComp* VisComp = nullptr;  // not owned
  TWebObjectType WOType;
  std::vector<std::string> WBooleanList{"Ja", "Nein"};  // pick list of every yes/no row
  std::string WName;
  std::string DefaultName;
  bool IsContainer = false;
  bool IsFromTemplate = false;  // a copy received from the template chain
  TWObject* Parent = nullptr;   // the page window or the container; none for page windows

  // Stores the name; kinds with dependants override it to keep them in step.
  virtual void SetName(const std::string& n);

  // An ASCII letter followed by ASCII letters and digits; no underscore, which joins the
  // name parts of template copies.
  static bool IsValidWName(std::string_view wn);

  bool IsPageWindow() const { return WOType == wotPage || WOType == wotTemplate; }
  const char* ClassName() const { return WebObjectClassName(WOType); }

  // The page window the object belongs to: itself for a page window, else the window at
  // the top of the Parent chain (components override it with their page).
  virtual TWHTMLWindow* PageWindow();
  // The project the object's page window belongs to; none while it has no window.
  TPrjInfo* GetPrjInfo();
  // The list of direct children of a container, none for other objects.
  virtual std::vector<TWObject*>* IncludedList() { return nullptr; }

  // Fills the inspector with this object's rows: the base makes the object current in its
  // page window, clears the inspector and adds "Name"; every kind calls its base first.
  virtual void SetValueEditor(TObjectInspector& oi);

  // Commits the inspector's current row to this object, reads the rows back and beeps when
  // the value was rejected; the edit history, not this call, marks the page modified.
  // Nothing happens when the current line carries no row.
  TSetResult GetValueEditorItem(TObjectInspector& oi);

  // Applies a value by kind, then lets the page window hand an applied change on to the
  // pages and templates that depend on it.
  TSetResult SetAllValues(const std::string& sv, TObjectInspectorItem oi);

  // A template copy is about to receive an edit of `original`, the component it copies
  // (propagation of template edits). Kinds whose value names other objects of the page take
  // over first what the copy needs; the base does nothing.
  virtual void TakeOverFromOriginal(const TWObject& /*original*/, TObjectInspectorItem /*oi*/) {}
  // Whether the object can feed pages with data (a data menu item with a data source); only
  // such objects can be chosen as a page's "Datenmenü".
  virtual bool HasDataSource() const { return false; }

  // The setter. The base handles the renaming of components (oiiName): a name that is
  // invalid or already used on the page is undone silently.
  virtual TSetResult SetValue(const std::string& sv, TObjectInspectorItem oi);

  // Row helpers for the kinds.
  static const char* BooleanText(bool value) { return value ? "Ja" : "Nein"; }
  TWObjectinspectorItem& AddBooleanRow(TObjectInspector& oi, TObjectInspectorItem id,
                                       const std::string& caption, bool value);
  // A read-only colour row: ColorRowText and the colour box.
  static TWObjectinspectorItem& AddColorRow(TObjectInspector& oi, TObjectInspectorItem id,
                                            const std::string& caption, TColor value);
  // A read-only pick-list row showing the entry at `index` (empty when outside the list).
  static TWObjectinspectorItem& AddPickListRow(TObjectInspector& oi, TObjectInspectorItem id,
                                               const std::string& caption,
                                               const std::vector<std::string>& list, int index);
  // The position of `text` in a pick list, -1 when it is not there.
  static int PickListIndex(const std::vector<std::string>& list, const std::string& text);
};

}  // namespace zindora
