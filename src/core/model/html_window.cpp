/*
 * Implements the windows of a project, pages and templates, which own their components, take edits
 * from the object inspector and pass a template's edits down to the windows that use it.
 * PageComponents owns every component, while IncludedComponents and each container's child list
 * hold plain pointers; AddComponent and DeleteComponent keep all of them in step and notify the
 * project. The three-argument SetValue is the central setter: it is called with the window itself
 * for a user edit, or with a template when HandOnEdit walks the dependent templates and pages
 * breadth first. ChangeTemplate removes a window's template copies, composes the window again and
 * repeats this for a template's direct dependants. Free helpers turn the cache time and the robot
 * flags into row text and back.
 */
#include "core/model/html_window.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

#include "core/base/delimited_text.h"
#include "core/base/number_text.h"
#include "core/ports/ui_port.h"
#include "core/model/head_texts.h"
#include "core/model/object_inspector.h"
#include "core/model/project_info.h"
#include "core/model/template_chain.h"

namespace zindora {

// Every window is a container, so a component added without a container becomes one of its direct
// children.
TWHTMLWindow::TWHTMLWindow(TPrjInfo& prjInfo, TWebObjectType type) : TWObject(type), PrjInfo(prjInfo) {
  IsContainer = true;
}

// The current-object pointers and the non-owning child list are cleared first, so nothing refers
// to components while they are freed.
TWHTMLWindow::~TWHTMLWindow() {
  ActPageComponent = nullptr;
  ActContainerComponent = nullptr;
  IncludedComponents.clear();
  // Freed last first, a child that stands after its container is freed while the container is
  // whole and leaves it in order (a list box entry leaves the box's entry list). A child that
  // stands before its container would outlive it, so it forgets that container beforehand.
  std::unordered_map<const TWObject*, std::size_t> place;
  // Maps each component to its index. For example, a child at index 2 whose container stands at
  // index 5 outlives it, because index 5 is freed first, so the child's Parent is cleared.
  for (std::size_t i = 0; i < PageComponents.size(); ++i) place.emplace(PageComponents[i].get(), i);
  for (std::size_t i = 0; i < PageComponents.size(); ++i) {
    TWObject*& parent = PageComponents[i]->Parent;
    if (parent == this) continue;
    const auto found = place.find(parent);
    // A parent that is not one of the window's components is also cleared; only the window itself
    // is kept as a parent.
    if (found == place.end() || found->second > i) parent = nullptr;
  }
  // Last first, while the window is still whole.
  while (!PageComponents.empty()) PageComponents.pop_back();
}

// Compares exactly with the window's name, then with every component's name through the linear
// search below.
bool TWHTMLWindow::IsFreeWName(const std::string& testname) const {
  return testname != WName && GetPageComponent(testname) == nullptr;
}

// Linear search in PageComponents order; when names repeat, the first match wins.
TWObject* TWHTMLWindow::GetPageComponent(const std::string& objName) const {
  for (const auto& component : PageComponents)
    if (component->WName == objName) return component.get();
  return nullptr;
}

// The reference is taken before the pointer is moved. The object itself stays where it is, so the
// returned reference remains valid.
TWObject& TWHTMLWindow::AddComponent(std::unique_ptr<TWObject> component, TWObject* container,
                                     std::size_t position) {
  TWObject& added = *component;
  TWObject* parent = container ? container : this;
  added.Parent = parent;
  // A parent without a child list still becomes Parent, but no list records the new component.
  if (std::vector<TWObject*>* children = parent->IncludedList()) children->push_back(&added);
  // The default position (the largest size_t) is clamped to the end. With 3 components, position
  // 10 becomes 3, which appends.
  position = std::min(position, PageComponents.size());
  PageComponents.insert(PageComponents.begin() + static_cast<std::ptrdiff_t>(position), std::move(component));
  // The notification is sent after the insert, so listeners already find the component in
  // PageComponents.
  PrjInfo.Notify({ckObjectAdded, &added, {}});
  return added;
}

// The component is found again each time because recursive deletions shift the vector; that is
// also why the reverse loop below re-checks i against the current size. Null, the window itself
// and objects the window does not own are ignored.
void TWHTMLWindow::DeleteComponent(TWObject* component) {
  const auto owned = [this](const TWObject* c) {
    return std::find_if(PageComponents.begin(), PageComponents.end(),
                        [c](const std::unique_ptr<TWObject>& p) { return p.get() == c; });
  };
  if (!component || component == this || owned(component) == PageComponents.end()) return;

  if (std::vector<TWObject*>* children = component->IncludedList()) {
    // The children are copied and the list is cleared before recursing, so each child's own
    // removal from its parent's list (below) finds nothing to erase in this list.
    const std::vector<TWObject*> contained = *children;
    children->clear();
    for (auto it = contained.rbegin(); it != contained.rend(); ++it) DeleteComponent(*it);
  }
  // Parts that stand in no list of children (the entries of a list box) go with their owner.
  for (std::size_t i = PageComponents.size(); i-- > 0;)
    if (i < PageComponents.size() && PageComponents[i]->Parent == component) DeleteComponent(PageComponents[i].get());
  // The component leaves its parent's child list, so the list keeps no pointer to an object about
  // to be destroyed.
  if (component->Parent) {
    if (std::vector<TWObject*>* siblings = component->Parent->IncludedList())
      siblings->erase(std::remove(siblings->begin(), siblings->end(), component), siblings->end());
  }
  // The current object falls back to the window, and the placement container falls back to none,
  // which means the window.
  if (ActPageComponent == component) ActPageComponent = this;
  if (ActContainerComponent == component) ActContainerComponent = nullptr;

  // Listeners are told while the object still exists. The erase then destroys it, at the position
  // found again after the recursive deletions.
  PrjInfo.Notify({ckObjectRemoved, component, {}});
  PageComponents.erase(owned(component));
}

// Passing the window itself as the parent page makes every generic edit count as a user edit.
TSetResult TWHTMLWindow::SetValue(const std::string& sv, TObjectInspectorItem oi) {
  return SetValue(sv, oi, *this);
}

namespace {

// A year is counted as 365 days of 86400 seconds.
constexpr std::uint32_t SecondsPerYear = 31536000;

// The separator goes between entries only: {"a","b"} with ", " gives "a, b", and an empty list
// gives an empty text.
std::string JoinText(const std::vector<std::string>& list, const std::string& separator) {
  std::string text;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i > 0) text += separator;
    text += list[i];
  }
  return text;
}

// Keywords are separated by commas and blanks and never quoted.
std::vector<std::string> KeywordsFromText(const std::string& text) { return ParseDelimitedText(text, ',', '\0'); }

}  // namespace

// Tries the units from smallest to largest and stops at the first one that does not divide
// exactly. For 172800: 172800 % 86400 is 0 but 172800 % 31536000 is not, so the result is "2
// Tage".
std::string CacheTimeText(std::uint32_t s) {
  if (s % 60 != 0) return std::to_string(s) + " Sekunden";
  if (s % 3600 != 0) return std::to_string(s / 60) + " Minuten";
  if (s % 86400 != 0) return std::to_string(s / 3600) + " Stunden";
  if (s % SecondsPerYear != 0) return std::to_string(s / 86400) + " Tage";
  return std::to_string(s / SecondsPerYear) + " Jahre";
}

// Splits the text at blanks into non-empty words. Only the first two words are read, and further
// words are ignored. Example: "3 Stunden" gives 3 × 3600 = 10800.
std::optional<std::uint32_t> ParseCacheTimeText(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t p = 0;
  while (p < text.size()) {
    while (p < text.size() && text[p] == ' ') ++p;
    const std::size_t start = p;
    while (p < text.size() && text[p] != ' ') ++p;
    if (p > start) parts.push_back(text.substr(start, p - start));
  }
  // A text with fewer than two words has no unit.
  if (parts.size() < 2 || parts[0].empty()) return std::nullopt;
  std::uint64_t n = 0;
  for (const char c : parts[0]) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + static_cast<std::uint64_t>(c - '0');
    // Checking after every digit keeps n below 2^32 before the next multiplication by 10, so the
    // 64-bit value never overflows.
    if (n > UINT32_MAX) return std::nullopt;
  }
  // The unit is matched by its first three letters, case-sensitively, so "Min" and "Minuten" both
  // give 60 seconds.
  const std::string unit = parts[1].substr(0, 3);
  std::uint64_t factor = 0;
  if (unit == "Sek") factor = 1;
  else if (unit == "Min") factor = 60;
  else if (unit == "Stu") factor = 3600;
  else if (unit == "Tag") factor = 86400;
  else if (unit == "Jah") factor = SecondsPerYear;
  else return std::nullopt;
  // Both factors fit in about 32 and 25 bits, so the 64-bit product is exact. "5000 Jahre" gives
  // 157680000000 and is refused.
  if (n * factor > UINT32_MAX) return std::nullopt;
  return static_cast<std::uint32_t>(n * factor);
}

// Together with the reading in SetValue, each of the four texts stands for exactly one combination
// of the two flags.
std::string RobotsText(bool follow, bool index) {
  if (follow && index) return "Ja";
  if (follow) return "Nur Folgeseiten";
  if (index) return "Nur aktuelle Seite";
  return "Nein";
}

void TWHTMLWindow::SetValueEditor(TObjectInspector& oi) {
  TWObject::SetValueEditor(oi);
  oi.AddRow(oiiTitel, "Titel", WTitle);
  oi.AddRow(oiiDescription, "Beschreibung", WDescription);
  // Cache time and keywords are read-only as text: they change through their own value editors,
  // the time-unit editor and an ellipsis dialog.
  TWObjectinspectorItem& cacheTime = oi.AddRow(oiiExpireSeconds, "Cache-Zeit", CacheTimeText(WExpireSeconds));
  cacheTime.ReadOnly = true;
  cacheTime.ValueEditor = vekTimeUnits;
  oi.AddRow(oiiAutor, "Autor", WAuthor);
  TWObjectinspectorItem& keywords = oi.AddRow(oiiKeywords, "Schlagwörter", JoinText(WKeywords, ", "));
  keywords.ReadOnly = true;
  keywords.EditStyle = esEllipsis;
  oi.AddRow(oiiRobots, "Indizierung", RobotsText(WRobotsFollow, WRobotsIndex)).SetPickList(WRobots);
  AddColorRow(oi, oiiBGColor, "Hintergrundfarbe", WBGColor);
  AddColorRow(oi, oiiTextColor, "Textfarbe", WTextColor);

  // Entry 0 is the empty choice and keeps its name. Later entries are renamed from their objects,
  // so the pick list, and the search in SetValue, use current names.
  std::vector<std::string> dataMenuItems;
  for (std::size_t i = 0; i < WDataMenuItemList.size(); ++i) {
    auto& [name, object] = WDataMenuItemList[i];
    if (i > 0 && object) name = object->WName;
    dataMenuItems.push_back(name);
  }
  oi.AddRow(oiiDataMenuItem, "Datenmenü", WDataMenuItem ? WDataMenuItem->WName : std::string())
      .SetPickList(std::move(dataMenuItems));
}

TSetResult TWHTMLWindow::SetValue(const std::string& sv, TObjectInspectorItem oi, TWHTMLWindow& parentPage) {
  // The generic result is computed first and returned for every row that this setter does not
  // handle.
  const TSetResult result = TWObject::SetValue(sv, oi);
  // The user edits the window itself; otherwise the value is an edit of `parentPage`, the
  // template this window depends on, being handed on.
  const bool active = &parentPage == this;
  // The edit that applies the value marks the window modified.
  const auto changed = [] { return srApplied; };

  // HeadTextFields also answers for the pass-mode rows, so the test is limited to the three text
  // rows. A user edit stores the own text, while a handed-on edit stores the template's effective
  // text as the inherited one.
  if (const THeadTextFields* f = HeadTextFields(oi); f && (oi == oiiTitel || oi == oiiDescription || oi == oiiAutor)) {
    if (active) {
      if (this->*f->Own == sv) return srIgnored;
      this->*f->Own = sv;
      return changed();
    }
    // The inherited text follows the template's effective text, whatever the own text is.
    const std::string inherited = oi == oiiTitel         ? EffectiveTitle(parentPage)
                                  : oi == oiiDescription ? EffectiveDescription(parentPage)
                                                         : EffectiveAuthor(parentPage);
    if (this->*f->Inherited == inherited) return srIgnored;
    this->*f->Inherited = inherited;
    return changed();
  }

  switch (oi) {
    case oiiTemplateName:
      // Only the user assigns a template, so a handed-on value is ignored. Choosing the same name
      // changes nothing.
      if (!active || sv == WTemplateName) return srIgnored;
      // Example: B uses A. Setting A's template to B finds B among A's successors and undoes the
      // edit, because the chain would otherwise close into a loop.
      if (WOType == wotTemplate && !sv.empty()) {
        // A template never uses itself or a template that depends on it (the pick list does
        // not offer them); such a chain would have no root.
        const auto successors = static_cast<TWHTMLTemplate*>(this)->GetSuccessorTemplates();
        if (sv == WName || std::find(successors.begin(), successors.end(), sv) != successors.end()) return srUndone;
      }
      // The change is performed by ChangeTemplate; see its comments for the steps.
      ChangeTemplate(sv);
      return changed();
    case oiiKeywords: {
      if (active) {
        // A text equal to the current list joined by line breaks counts as unchanged. Otherwise
        // the text is split into entries, and an equal list is ignored as well.
        if (JoinText(WKeywords, "\r\n") == sv) return srIgnored;
        std::vector<std::string> keywords = KeywordsFromText(sv);
        if (keywords == WKeywords) return srIgnored;
        WKeywords = std::move(keywords);
        return changed();
      }
      // A handed-on edit replaces only the inherited list, using the template's effective
      // keywords.
      std::vector<std::string> inherited = EffectiveKeywords(parentPage);
      if (inherited == WKeywordsPrevRealList) return srIgnored;
      WKeywordsPrevRealList = std::move(inherited);
      return changed();
    }
    // A dependant keeps its own page properties: they are taken from the direct template
    // only when the template is assigned.
    case oiiExpireSeconds: {
      if (!active) return srIgnored;
      // Text that cannot be read, such as a missing unit or a value beyond 32 bits, undoes the
      // edit.
      const auto seconds = ParseCacheTimeText(sv);
      if (!seconds) return srUndone;
      if (*seconds == WExpireSeconds) return srIgnored;
      WExpireSeconds = *seconds;
      return changed();
    }
    case oiiRobots: {
      if (!active) return srIgnored;
      // Any text other than the four captions sets both flags false, which RobotsText shows as
      // "Nein". For example, "Nur Folgeseiten" gives follow true and index false.
      const bool follow = sv == "Ja" || sv == "Nur Folgeseiten";
      const bool index = sv == "Ja" || sv == "Nur aktuelle Seite";
      if (follow == WRobotsFollow && index == WRobotsIndex) return srIgnored;
      WRobotsFollow = follow;
      WRobotsIndex = index;
      return changed();
    }
    case oiiBGColor:
    case oiiTextColor: {
      if (!active) return srIgnored;
      // One branch serves both colour rows by binding the field that the row edits.
      TColor& field = oi == oiiBGColor ? WBGColor : WTextColor;
      const TColor color = ColorFromRowText(sv);
      if (color == field) return srIgnored;
      field = color;
      return changed();
    }
    case oiiDataMenuItem: {
      // The binding is mirrored in the project record when the window has one. An empty value
      // clears both, and it is ignored only when both are already clear.
      TPageInfo* record = ProjectRecord();
      if (sv.empty()) {
        if (!WDataMenuItem && (!record || record->DataMenuItemName.empty())) return srIgnored;
        WDataMenuItem = nullptr;
        if (record) record->DataMenuItemName.clear();
        return changed();
      }
      // The search starts after the empty first entry and matches names. Handed-on values arrive
      // with the template path in front (see HandOnTo), so they match the dependant's copies.
      const auto entry = std::find_if(WDataMenuItemList.begin() + 1, WDataMenuItemList.end(),
                                      [&sv](const auto& e) { return e.first == sv; });
      if (entry == WDataMenuItemList.end() || !entry->second) return srIgnored;
      TWObject* item = entry->second;
      // Only an item that has a data source can be bound.
      if (item == WDataMenuItem || !item->HasDataSource()) return srIgnored;
      WDataMenuItem = item;
      if (record) record->DataMenuItemName = item->WName;
      return changed();
    }
    default: return result;
  }
}

// Looks the record up by the current name. Renames therefore fetch the record before SetName
// changes WName.
TPageInfo* TWHTMLWindow::ProjectRecord() const {
  if (WOType == wotTemplate) return PrjInfo.TemplateInfoList.Find(WName);
  if (WOType == wotPage) return PrjInfo.PageInfoList.Find(WName);
  return nullptr;
}

// Each name goes in front of the path built so far, stopping at upTo. For a chain listed as C, B,
// A, the path becomes C, then B_C, then A_B_C. If upTo is not in the chain, the whole chain is
// joined.
std::string TWHTMLWindow::GetPrevPath(const std::string& upTo) const {
  const std::vector<std::string> chain = TemplateChain(PrjInfo, WTemplateName);
  std::string path;
  for (const std::string& name : chain) {
    path = path.empty() ? name : name + "_" + path;
    if (name == upTo) break;
  }
  return path;
}

void TWHTMLWindow::ChangeTemplate(const std::string& newTemplateName) {
  if (!WTemplateName.empty()) {
    for (;;) {
      // The search starts over after each deletion, because a deletion shifts the vector and may
      // remove further copies along with a container.
      const auto copy = std::find_if(PageComponents.begin(), PageComponents.end(),
                                     [](const std::unique_ptr<TWObject>& c) { return c->IsFromTemplate; });
      if (copy == PageComponents.end()) break;
      DeleteComponent(copy->get());
    }
  }
  if (newTemplateName != WTemplateName) {
    WTemplateName = newTemplateName;
    if (TPageInfo* record = ProjectRecord()) record->TemplateName = newTemplateName;
  }
  if (!newTemplateName.empty()) {
    // Composition goes through the project's template source when one is set, and otherwise
    // through the chain directly.
    if (PrjInfo.TemplateSource) PrjInfo.TemplateSource->ComposeForNewTemplate(*this);
    else ComposeFromTemplateChain(*this, nullptr, true);
  }

  // Only templates have dependants. Only direct dependants are collected here; deeper ones are
  // reached when each dependant template repeats this step.
  if (WOType != wotTemplate) return;
  // Snapshots: composing may ask questions, but never opens or closes windows.
  std::vector<TWHTMLWindow*> dependants;
  for (const auto& page : PrjInfo.PageList)
    if (page.get() != this && page->WTemplateName == WName) dependants.push_back(page.get());
  for (const auto& tmpl : PrjInfo.TemplateList)
    if (tmpl.get() != this && tmpl->WTemplateName == WName) dependants.push_back(tmpl.get());
  for (TWHTMLWindow* dependant : dependants) dependant->ChangeTemplate(dependant->WTemplateName);
}

// With onlyTemplates nothing changes here. Otherwise the window itself becomes the current object
// and the paste counter restarts.
void TWHTMLWindow::Show(bool onlyTemplates) {
  if (onlyTemplates) return;
  WDesignModeVisible = true;
  ActPageComponent = this;
  PasteCount = 0;
  PrjInfo.Notify({ckObjectAdded, this, {}});
}

void TWHTMLWindow::Hide() {
  WDesignModeVisible = false;
  PrjInfo.Notify({ckObjectRemoved, this, {}});
}

// A page has no dependants, so the base version has nothing to hand on.
void TWHTMLWindow::HandOnEdit(TWObject& /*source*/, const std::string& /*sv*/, TObjectInspectorItem /*oi*/) {}

TWHTMLPage::TWHTMLPage(TPrjInfo& prjInfo) : TWHTMLWindow(prjInfo, wotPage) {
  WName = prjInfo.GetFreePageWName();
}

// The list is rebuilt every time: an empty entry, then each template record. A template name that
// is no longer listed is shown as empty.
void TWHTMLPage::SetValueEditor(TObjectInspector& oi) {
  TWHTMLWindow::SetValueEditor(oi);
  WTemplateNameList = {""};
  for (const auto& record : PrjInfo.TemplateInfoList) WTemplateNameList.push_back(record->Name);
  const bool listed =
      std::find(WTemplateNameList.begin(), WTemplateNameList.end(), WTemplateName) != WTemplateNameList.end();
  oi.AddRow(oiiTemplateName, "Vorlage", listed ? WTemplateName : std::string()).SetPickList(WTemplateNameList);
}

TSetResult TWHTMLPage::SetValue(const std::string& sv, TObjectInspectorItem oi, TWHTMLWindow& parentPage) {
  // Generic rows are handled by the window setter first; only a changed name is taken further
  // here.
  const TSetResult result = TWHTMLWindow::SetValue(sv, oi, parentPage);
  if (oi != oiiName || sv == WName) return result;
  // The name must be free among the project's pages and the window's own objects, and valid in
  // syntax.
  if (!PrjInfo.IsFreePageWName(sv) || !IsFreeWName(sv) || !IsValidWName(sv)) return srRejected;
  // The record is renamed before SetName, while ProjectRecord can still find it under the old
  // name.
  if (TPageInfo* record = ProjectRecord()) record->Name = sv;
  SetName(sv);
  return srApplied;
}

TWHTMLTemplate::TWHTMLTemplate(TPrjInfo& prjInfo) : TWHTMLWindow(prjInfo, wotTemplate) {
  WName = prjInfo.GetFreeTemplateWName();
}

namespace {

// True when any record, page or template, names this template.
bool UsedAsTemplate(const TPageInfoList& records, const std::string& name) {
  return std::any_of(records.begin(), records.end(), [&name](const auto& r) { return r->TemplateName == name; });
}

}  // namespace

void TWHTMLTemplate::SetValueEditor(TObjectInspector& oi) {
  TWHTMLWindow::SetValueEditor(oi);
  // Renaming is blocked in the editor while any record refers to the template by name.
  if (UsedAsTemplate(PrjInfo.PageInfoList, WName) || UsedAsTemplate(PrjInfo.TemplateInfoList, WName))
    if (TWObjectinspectorItem* name = oi.FindRow(oiiName)) name->ReadOnly = true;

  const std::vector<std::string> successors = GetSuccessorTemplates();
  // The pick list offers the same choices that SetValue accepts: not the template itself and none
  // of its successors.
  WTemplateNameList = {""};
  for (const auto& record : PrjInfo.TemplateInfoList)
    if (record->Name != WName && std::find(successors.begin(), successors.end(), record->Name) == successors.end())
      WTemplateNameList.push_back(record->Name);
  const bool listed =
      std::find(WTemplateNameList.begin(), WTemplateNameList.end(), WTemplateName) != WTemplateNameList.end();
  oi.AddRow(oiiTemplateName, "Vorlage", listed ? WTemplateName : std::string()).SetPickList(WTemplateNameList);

  AddPickListRow(oi, oiiTitlePassMode, "Titel-Weitergabemodus", WPassModeList, static_cast<int>(WTitlePassMode));
  AddPickListRow(oi, oiiDescriptionPassMode, "Beschreibung-Weitergabemodus", WPassModeList,
                 static_cast<int>(WDescriptionPassMode));
  AddPickListRow(oi, oiiAuthorPassMode, "Autor-Weitergabemodus", WPassModeList, static_cast<int>(WAuthorPassMode));
  AddPickListRow(oi, oiiKeywordsPassMode, "Schlagwörter-Weitergabemodus", WPassModeList,
                 static_cast<int>(WKeywordsPassMode));
}

TTextPropertyPassMode* TWHTMLTemplate::PassMode(TObjectInspectorItem oi) {
  switch (oi) {
    case oiiTitlePassMode: return &WTitlePassMode;
    case oiiDescriptionPassMode: return &WDescriptionPassMode;
    case oiiAuthorPassMode: return &WAuthorPassMode;
    case oiiKeywordsPassMode: return &WKeywordsPassMode;
    default: return nullptr;
  }
}

TSetResult TWHTMLTemplate::SetValue(const std::string& sv, TObjectInspectorItem oi, TWHTMLWindow& parentPage) {
  const TSetResult result = TWHTMLWindow::SetValue(sv, oi, parentPage);

  // A taken or invalid name is undone without a message. A template in use gets a warning when a
  // UI port is present, and is undone in any case.
  if (oi == oiiName) {
    if (sv == WName) return result;
    if (!PrjInfo.IsFreeTemplateWName(sv) || !IsFreeWName(sv) || !IsValidWName(sv)) return srUndone;
    const char* inUse = UsedAsTemplate(PrjInfo.PageInfoList, WName)       ? "Vorlage wird bereits für Seite verwendet!"
                        : UsedAsTemplate(PrjInfo.TemplateInfoList, WName) ? "Vorlage wird bereits für andere Vorlage verwendet!"
                                                                          : nullptr;
    if (inUse) {
      if (PrjInfo.UiPort) PrjInfo.UiPort->ShowMessage(inUse, TMsgIcon::Warning, "");
      return srUndone;
    }
    if (TPageInfo* record = ProjectRecord()) record->Name = sv;
    SetName(sv);
    return srApplied;
  }

  // From here on only the four pass-mode rows are handled; every other row keeps the generic
  // result.
  TTextPropertyPassMode* mode = PassMode(oi);
  if (!mode) return result;
  const bool keywords = oi == oiiKeywordsPassMode;
  const THeadTextFields* f = HeadTextFields(oi);
  if (&parentPage == this) {
    // The caption's index in WPassModeList is cast to the enum, so the list must follow the enum's
    // order.
    const int index = PickListIndex(WPassModeList, sv);
    if (index < 0) return srUndone;  // the row offers the four modes only
    *mode = static_cast<TTextPropertyPassMode>(index);
  } else if (auto* parent = dynamic_cast<TWHTMLTemplate*>(&parentPage)) {
    // This template depends on `parent`: it inherits the parent's mode and effective text.
    const TTextPropertyPassMode parentMode = *parent->PassMode(oi);
    // Keywords have their own inherited fields; the three texts use the member pointers from
    // HeadTextFields.
    if (keywords) {
      WKeywordsPrevPassMode = parentMode;
      WKeywordsPrevRealList = EffectiveKeywords(*parent);
    } else {
      this->*f->InheritedMode = parentMode;
      this->*f->Inherited = oi == oiiTitlePassMode         ? EffectiveTitle(*parent)
                            : oi == oiiDescriptionPassMode ? EffectiveDescription(*parent)
                                                           : EffectiveAuthor(*parent);
    }
  } else {
    return result;
  }

  // The open pages using this template follow at once.
  for (const auto& page : PrjInfo.PageList) {
    // Only pages whose direct template is this one are updated here. Each gets this template's
    // current mode and effective text, and is told which row changed.
    if (page->WTemplateName != WName) continue;
    if (keywords) {
      page->WKeywordsPrevPassMode = *mode;
      page->WKeywordsPrevRealList = EffectiveKeywords(*this);
    } else {
      page.get()->*f->InheritedMode = *mode;
      page.get()->*f->Inherited = oi == oiiTitlePassMode         ? EffectiveTitle(*this)
                                  : oi == oiiDescriptionPassMode ? EffectiveDescription(*this)
                                                                 : EffectiveAuthor(*this);
    }
    PrjInfo.Notify({ckObjectChanged, page.get(), {oi}});
  }
  return srApplied;
}

// Breadth first over the template records. Example: B uses A and C uses B, so from A the work list
// yields B, then C, and the result is {B, C}.
std::vector<std::string> TWHTMLTemplate::GetSuccessorTemplates() const {
  std::vector<std::string> successors;
  std::deque<std::string> work{WName};
  while (!work.empty()) {
    const std::string name = work.front();
    work.pop_front();
    for (const auto& record : PrjInfo.TemplateInfoList) {
      // A record that names itself as its template is skipped.
      if (record->Name == name || record->TemplateName != name) continue;
      // A damaged project may hold a cycle: every template is taken once.
      if (record->Name == WName ||
          std::find(successors.begin(), successors.end(), record->Name) != successors.end())
        continue;
      successors.push_back(record->Name);
      work.push_back(record->Name);
    }
  }
  return successors;
}

// Works like GetSuccessorTemplates, but over open templates. The index loop stays correct while
// names grows, because names starts with this template, so its own pages are included.
std::vector<TWHTMLWindow*> TWHTMLTemplate::GetOpenDependentTemplatesAndPages() const {
  std::vector<TWHTMLWindow*> templates;
  std::vector<std::string> names{WName};
  for (std::size_t i = 0; i < names.size(); ++i) {
    for (const auto& tmpl : PrjInfo.TemplateList) {
      if (tmpl.get() == this || tmpl->WTemplateName != names[i]) continue;
      // Each template is taken at most once, which also stops a chain that loops.
      if (std::find(templates.begin(), templates.end(), tmpl.get()) != templates.end()) continue;
      templates.push_back(tmpl.get());
      names.push_back(tmpl->WName);
    }
  }
  std::vector<TWHTMLWindow*> result = templates;
  for (const auto& page : PrjInfo.PageList)
    if (std::find(names.begin(), names.end(), page->WTemplateName) != names.end()) result.push_back(page.get());
  return result;
}

namespace {

// Hands an applied edit of `source` (a template or one of its components) on to `dependant`,
// whose direct template is `tmpl`; `path` is the template path of the dependant's copies of
// `tmpl`'s components, "_" included.
void HandOnTo(TWHTMLWindow& dependant, TWHTMLTemplate& tmpl, const std::string& path, TWObject& source,
              const std::string& sv, TObjectInspectorItem oi) {
  TPrjInfo& prjInfo = dependant.PrjInfo;
  if (source.IsPageWindow()) {
    // Window edits go to the dependant's setter with the template as parent page, so they count as
    // handed on. A data-menu name gets the path, because the dependant binds to its copy.
    const std::string value = oi == oiiDataMenuItem && !sv.empty() ? path + sv : sv;
    if (dependant.SetValue(value, oi, tmpl) == srApplied) prjInfo.Notify({ckObjectChanged, &dependant, {oi}});
    return;
  }
  // Example: T is used by template U, and U by page Q. Q receives path "T_U_", so the copy of T's
  // "Button1" there is "T_U_Button1".
  TWObject* copy = dependant.GetPageComponent(path + source.WName);
  // A missing copy, or one of another type, is skipped.
  if (!copy || copy->WOType != source.WOType) return;
  copy->TakeOverFromOriginal(source, oi);
  const std::string value = CopyValueNamesObject(source.WOType, oi) && !sv.empty() ? path + sv : sv;
  // The project is notified only when the copy really changed.
  if (copy->SetValue(value, oi) == srApplied) prjInfo.Notify({ckObjectChanged, copy, {oi}});
}

}  // namespace

void TWHTMLTemplate::HandOnEdit(TWObject& source, const std::string& sv, TObjectInspectorItem oi) {
  // Names are not handed on: a window's name is its own, and a component's copies carry the
  // component's name in their own (they are named again when their window is composed).
  // Copies change only through their template.
  if (oi == oiiName || source.IsFromTemplate) return;

  // Each template waits with the path of its own copies' names: two templates using the
  // same template each get theirs.
  std::deque<std::pair<TWHTMLTemplate*, std::string>> queue{{this, ""}};
  // Each template is queued at most once, so a chain that loops still ends.
  std::vector<const TWHTMLWindow*> seen{this};
  while (!queue.empty()) {
    auto [tmpl, prefix] = queue.front();
    queue.pop_front();
    // Each template's path extends its predecessor's path. Starting from this template with prefix
    // "", direct users receive "ThisName_".
    const std::string path = prefix + tmpl->WName + "_";
    for (const auto& page : PrjInfo.PageList)
      if (page->WTemplateName == tmpl->WName) HandOnTo(*page, *tmpl, path, source, sv, oi);
    for (const auto& other : PrjInfo.TemplateList) {
      if (other->WTemplateName != tmpl->WName) continue;
      if (std::find(seen.begin(), seen.end(), other.get()) != seen.end()) continue;  // a damaged chain
      seen.push_back(other.get());
      // The dependant template is queued with its own path, so windows using it receive the longer
      // prefix.
      queue.emplace_back(static_cast<TWHTMLTemplate*>(other.get()), path);
      HandOnTo(*other, *tmpl, path, source, sv, oi);
    }
  }
}

}  // namespace zindora
