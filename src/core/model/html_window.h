#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/base/color.h"
#include "core/model/value_enums.h"
#include "core/model/web_object.h"

namespace zindora {

class TPageInfo;
class TPrjInfo;

// A name-keyed list of objects that refers without owning: (name, object) in order.
using TNamedObjectList = std::vector<std::pair<std::string, TWObject*>>;

// Common base of pages and templates: head properties, the window's components and the
// state of its design surface.
//
// Ownership: the window owns every one of its components through PageComponents (template
// copies first, then its own, at every nesting depth). IncludedComponents and the
// containers' own lists refer without owning. Components are added with AddComponent and
// removed with DeleteComponent, which keeps all lists in step; a component's destructor
// touches no list.
class TWHTMLWindow : public TWObject {
public:
  TWHTMLWindow(TPrjInfo& prjInfo, TWebObjectType type);
  ~TWHTMLWindow() override;

  TPrjInfo& PrjInfo;  // the project the window belongs to

  bool WDesignModeVisible = false;  // open in an editor tab
  std::string WFileName;            // relative to the project directory, or absolute
  std::string WTemplateName;        // empty for none
  std::vector<std::string> WTemplateNameList;
  bool Modified = true;  // changed only through the project's SetModified

  std::string WTitle = "Meine Homepage";
  TTextPropertyPassMode WTitlePrevPassMode = TTextPropertyPassMode::before_text;
  std::string WTitlePrevRealText;
  std::string WDocType;  // reserved
  std::vector<std::string> WDocTypeNames;
  std::vector<std::string> WDocTypeValues;
  std::uint32_t WExpireSeconds = 86400;
  std::string WRefreshURL;           // reserved
  std::uint32_t WRefreshSeconds = 0;  // reserved
  std::string WAuthor;
  TTextPropertyPassMode WAuthorPrevPassMode = TTextPropertyPassMode::before_text;
  std::string WAuthorPrevRealText;
  std::string WDescription;
  TTextPropertyPassMode WDescriptionPrevPassMode = TTextPropertyPassMode::before_text;
  std::string WDescriptionPrevRealtext;
  std::vector<std::string> WKeywords;
  TTextPropertyPassMode WKeywordsPrevPassMode = TTextPropertyPassMode::before_text;
  std::vector<std::string> WKeywordsPrevRealList;
  double WDate = 0;  // reserved
  std::vector<std::string> WRobots{"Ja", "Nein", "Nur aktuelle Seite", "Nur Folgeseiten"};
  bool WRobotsFollow = true;
  bool WRobotsIndex = true;
  std::string WContentType;  // reserved
  std::string WHRef;         // reserved
  std::string WTarget;       // reserved
  TColor WBGColor = clWhite;
  TColor WTextColor = clBlack;
  std::int32_t ID = 0;  // unique in the project
  TNamedObjectList WMenuStructureList;   // the window's menu structures
  TWObject* WDataMenuItem = nullptr;     // the data menu item the page is bound to ("Datenmenü")
  std::string WDataMenuItemTempName;     // its name as read from the file, until resolved
  TNamedObjectList WDataMenuItemList{{"", nullptr}};  // pick list of "Datenmenü": an empty entry first
  TNamedObjectList WDatabaseList;        // the window's databases
  TNamedObjectList WDataSourceList;      // the window's data sources
  TNamedObjectList WPrevDataObjectList;  // data objects that may precede others

  std::int32_t PasteCount = 0;
  std::vector<std::unique_ptr<TWObject>> PageComponents;  // owning
  std::vector<TWObject*> IncludedComponents;              // direct children, not owning
  TWObject* ActPageComponent = nullptr;       // the current object: a component or the window
  TWObject* ActContainerComponent = nullptr;  // where new components are placed; none: the window
  TMouseMode MouseMode = mmNone;

  TWHTMLWindow* PageWindow() override { return this; }
  std::vector<TWObject*>* IncludedList() override { return &IncludedComponents; }

  // The page-window rows: "Name", "Titel", "Beschreibung", "Cache-Zeit", "Autor",
  // "Schlagwörter", "Indizierung", "Hintergrundfarbe", "Textfarbe" and "Datenmenü"; pages
  // and templates add theirs.
  void SetValueEditor(TObjectInspector& oi) override;

  // True when `testname` is neither the window's name nor that of any of its components
  // (case-sensitive).
  bool IsFreeWName(const std::string& testname) const;
  // The first component of that name, or none.
  TWObject* GetPageComponent(const std::string& objName) const;

  // Takes `component` into the window: its Parent becomes `container` (none: the window),
  // it is appended to the container's children and put into PageComponents at `position`
  // (at the end by default).
  TWObject& AddComponent(std::unique_ptr<TWObject> component, TWObject* container = nullptr,
                         std::size_t position = static_cast<std::size_t>(-1));
  // Removes a component with everything it contains (last first) from all lists and
  // destroys it; the window is marked modified unless the component is a template copy.
  void DeleteComponent(TWObject* component);

  using TWObject::SetValue;
  // Page windows take values through their window setter, with themselves as parent page.
  TSetResult SetValue(const std::string& sv, TObjectInspectorItem oi) override;
  // The window setter. `parentPage` is the window the value comes from: the window itself
  // when the user edits it, or the template whose edit is being handed on.
  virtual TSetResult SetValue(const std::string& sv, TObjectInspectorItem oi, TWHTMLWindow& parentPage);

  // The window's record in the project (page or template record); none when it has none.
  TPageInfo* ProjectRecord() const;

  // The template path from the template `upTo` of the window's chain down to its direct
  // template, joined with "_"; empty without a template. The copy of a component X of `upTo`
  // is named GetPrevPath(upTo) + "_" + X.
  std::string GetPrevPath(const std::string& upTo) const;

  // Assigns another template: the copies of the old chain are removed, the name is stored in
  // the window and its record, the window is composed from the new chain (taking over the
  // direct template's page properties), and a template's open dependants are composed again.
  void ChangeTemplate(const std::string& newTemplateName);

  // Opens the window on the design surface (the views are told through ckObjectAdded of the
  // window); with `onlyTemplates` the copies alone are brought up again, which the views do
  // on their own.
  void Show(bool onlyTemplates);
  // Closes the window on the design surface (ckObjectRemoved of the window); it stays open in
  // the project.
  void Hide();

  // Called after a value was applied to `source` (this window or one of its components);
  // a template hands the change on to the open pages and templates that depend on it.
  virtual void HandOnEdit(TWObject& source, const std::string& sv, TObjectInspectorItem oi);
};

// A page: one HTML document of the website.
class TWHTMLPage : public TWHTMLWindow {
public:
  // Named with the project's next free page name.
  explicit TWHTMLPage(TPrjInfo& prjInfo);

  // Adds "Vorlage": an empty entry and every template of the project.
  void SetValueEditor(TObjectInspector& oi) override;
  using TWHTMLWindow::SetValue;
  // Renames the page when no page record, no object of the page and the name syntax stand
  // against it; otherwise the old name comes back with a beep.
  TSetResult SetValue(const std::string& sv, TObjectInspectorItem oi, TWHTMLWindow& parentPage) override;
};

// A template: a page-like document whose components and head texts other windows inherit.
class TWHTMLTemplate : public TWHTMLWindow {
public:
  // Named with the project's next free template name.
  explicit TWHTMLTemplate(TPrjInfo& prjInfo);

  // How this template hands each head text on to the windows that use it.
  TTextPropertyPassMode WTitlePassMode = TTextPropertyPassMode::before_text;
  TTextPropertyPassMode WDescriptionPassMode = TTextPropertyPassMode::before_text;
  TTextPropertyPassMode WAuthorPassMode = TTextPropertyPassMode::before_text;
  TTextPropertyPassMode WKeywordsPassMode = TTextPropertyPassMode::before_text;
  std::vector<std::string> WPassModeList = PassModeCaptionList();

  // Adds "Vorlage" (every other template that does not depend on this one) and the four
  // pass-mode rows; "Name" is read-only while a page or template uses the template.
  void SetValueEditor(TObjectInspector& oi) override;
  using TWHTMLWindow::SetValue;
  // Renaming (refused silently for a taken or invalid name, with a message while the template
  // is in use) and the pass modes, which reach the open pages using the template at once.
  TSetResult SetValue(const std::string& sv, TObjectInspectorItem oi, TWHTMLWindow& parentPage) override;

  // The names of every template of the project that depends on this one, directly or not,
  // nearest first.
  std::vector<std::string> GetSuccessorTemplates() const;
  // Every open template that depends on this one (breadth first), then every open page whose
  // template is this one or one of those.
  std::vector<TWHTMLWindow*> GetOpenDependentTemplatesAndPages() const;

  // The pass mode with which this template hands on the text of a pass-mode row
  // (oiiTitlePassMode ... oiiKeywordsPassMode); none for other rows.
  TTextPropertyPassMode* PassMode(TObjectInspectorItem oi);

  // Hands an applied edit of the template or one of its own components on to the open pages
  // and templates that depend on it, at every depth.
  void HandOnEdit(TWObject& source, const std::string& sv, TObjectInspectorItem oi) override;
};

// The "Cache-Zeit" text: the number and the largest unit that divides the seconds exactly
// ("90 Sekunden", "2 Stunden", "1 Jahre"; 0 seconds are "0 Jahre").
std::string CacheTimeText(std::uint32_t seconds);
// Reads "n unit": n a decimal number, the unit chosen by its first three letters ("Sek", "Min",
// "Stu", "Tag", "Jah"). Nothing for other text or a time beyond the 32-bit range.
std::optional<std::uint32_t> ParseCacheTimeText(const std::string& text);

// The "Indizierung" text of the two robot flags: "Ja", "Nur Folgeseiten", "Nur aktuelle Seite"
// or "Nein".
std::string RobotsText(bool follow, bool index);

}  // namespace zindora
