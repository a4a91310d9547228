/*
 * Captures the part of a page or template window that a scope selects (head properties, inherited
 * texts, component keys and places, child order, selection) and puts it back. Capture turns each
 * held component into a TComponentState whose parent is an index into the same list and whose keys
 * are its codec's JSON text. Restore compares present and captured states. When places line up, it
 * reads keys over existing components; otherwise Rebuild deletes the held part and recreates it
 * behind its anchors. Child order follows, and for the own part the data menu item and selection
 * are found by name.
 */
#include "core/edits/window_state.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/components/list_box.h"
#include "core/components/menu.h"
#include "core/components/page_object.h"
#include "core/data/data_binding.h"
#include "core/data/data_view.h"
#include "core/model/html_window.h"
#include "core/model/project_info.h"
#include "core/model/template_chain.h"
#include "core/persistence/component_codec.h"
#include "core/persistence/json.h"
#include "core/persistence/text_area_content.h"

namespace zindora {

namespace {

// Kinds whose keys name no other object and whose reading makes no further objects: they can
// take their keys back where they stand, so their controls stay.
bool ReadsInPlace(TWebObjectType kind) {
  // Only kinds listed here may have their keys read again over the existing object; any other held
  // kind whose state differs makes SamePlaces fail and forces a rebuild.
  switch (kind) {
    case wotImage:
    case wotText:
    case wotText2:
    case wotLabel:
    case wotTable:
    case wotBarChart:
    case wotLineChart:
    case wotPieChart:
    case wotForm:
    case wotEdit:
    case wotMemo:
    case wotCheckBox:
    case wotRadioButton:
    case wotRadioGroup:
    case wotButton: return true;
    default: return false;
  }
}

// Climbs parents until the next parent is the page window or missing, so a component placed
// directly in the window is its own top. Scope is decided on this top, so a container's children
// share its scope.
TWObject* TopOf(TWObject& component) {
  TWObject* top = &component;
  while (top->Parent && !top->Parent->IsPageWindow()) top = top->Parent;
  return top;
}

std::string KeysOf(const TWPageObject& component) {
  const TComponentCodec* codec = CodecOfKind(component.WOType);
  // Kinds without a codec or writer give empty keys, which ReadKeys later treats as nothing to
  // read.
  if (!codec || !codec->Write) return {};
  TJSON js;
  codec->Write(js, component);
  return js.GetJSONString(false);
}

// Reads the keys over the component's fields. Entries a list box makes while reading are let go
// at once: its entries are components of their own in the state.
void ReadKeys(TWPageObject& component, const std::string& keys, TComponentReadExtras& extras) {
  const TComponentCodec* codec = CodecOfKind(component.WOType);
  // Empty keys, or text that does not parse, leave the component's fields as they are.
  if (!codec || !codec->Read || keys.empty()) return;
  TJSON js;
  if (!js.SetJSONString(keys)) return;
  codec->Read(js, component, extras);
}

TComponentState StateOf(TWObject& object, const std::vector<TWObject*>& members) {
  TComponentState state;
  state.Kind = object.WOType;
  state.Name = object.WName;
  // Parent becomes an index into `members`. With members [Form, Edit] and Edit inside Form, Edit
  // gets 0, while Form, whose parent is the window, gets -1.
  const auto parent = std::find(members.begin(), members.end(), object.Parent);
  state.Parent = parent == members.end() ? -1 : static_cast<int>(parent - members.begin());
  state.FromTemplate = object.IsFromTemplate;
  if (auto* component = dynamic_cast<TWPageObject*>(&object)) {
    state.FromTemplateName = component->FromTemplateName;
    state.Keys = KeysOf(*component);
    if (const std::string* text = RichTextOf(*component)) state.RichText = *text;
    if (const std::string* side = SideFileNameOf(*component)) state.SideFileName = *side;
  }
  return state;
}

void TakeRichText(TWPageObject& component, const TComponentState& state) {
  // The rich text is overwritten only when the state holds one. The side-file name is always
  // written back, so a state with an empty one clears it.
  if (std::string* text = RichTextOf(component); text && state.RichText) *text = *state.RichText;
  if (std::string* side = SideFileNameOf(component)) *side = state.SideFileName;
}

TOwnHeadState OwnHead(TWHTMLWindow& w) {
  TOwnHeadState h;
  h.Name = w.WName;
  h.TemplateName = w.WTemplateName;
  h.Title = w.WTitle;
  h.Description = w.WDescription;
  h.Author = w.WAuthor;
  h.Keywords = w.WKeywords;
  h.ExpireSeconds = w.WExpireSeconds;
  h.RobotsFollow = w.WRobotsFollow;
  h.RobotsIndex = w.WRobotsIndex;
  h.BGColor = w.WBGColor;
  h.TextColor = w.WTextColor;
  // The data menu item is stored by name, because Rebuild may delete and recreate the component it
  // points to.
  h.DataMenuItem = w.WDataMenuItem ? w.WDataMenuItem->WName : std::string();
  // Only templates fill PassModes, always with four entries; TakeOwnHead writes them back only
  // when there are exactly four.
  if (auto* t = dynamic_cast<TWHTMLTemplate*>(&w))
    h.PassModes = {t->WTitlePassMode, t->WDescriptionPassMode, t->WAuthorPassMode, t->WKeywordsPassMode};
  h.PasteCount = w.PasteCount;
  // Record fields are captured only when the window has a project record; HasRecord tells
  // TakeOwnHead whether there is anything to write back.
  if (const TPageInfo* record = w.ProjectRecord()) {
    h.HasRecord = true;
    h.RecordName = record->Name;
    h.RecordTemplateName = record->TemplateName;
    h.RecordDataMenuItemName = record->DataMenuItemName;
  }
  return h;
}

void TakeOwnHead(TWHTMLWindow& w, const TOwnHeadState& h) {
  TPageInfo* record = w.ProjectRecord();
  w.WName = h.Name;
  w.WTemplateName = h.TemplateName;
  w.WTitle = h.Title;
  w.WDescription = h.Description;
  w.WAuthor = h.Author;
  w.WKeywords = h.Keywords;
  w.WExpireSeconds = h.ExpireSeconds;
  w.WRobotsFollow = h.RobotsFollow;
  w.WRobotsIndex = h.RobotsIndex;
  w.WBGColor = h.BGColor;
  w.WTextColor = h.TextColor;
  if (auto* t = dynamic_cast<TWHTMLTemplate*>(&w); t && h.PassModes.size() == 4) {
    t->WTitlePassMode = h.PassModes[0];
    t->WDescriptionPassMode = h.PassModes[1];
    t->WAuthorPassMode = h.PassModes[2];
    t->WKeywordsPassMode = h.PassModes[3];
  }
  w.PasteCount = h.PasteCount;
  // Record fields are written only when the window has a record now and the state captured one.
  if (record && h.HasRecord) {
    record->Name = h.RecordName;
    record->TemplateName = h.RecordTemplateName;
    record->DataMenuItemName = h.RecordDataMenuItemName;
  }
}

TInheritedHeadState InheritedHead(const TWHTMLWindow& w) {
  return {w.WTitlePrevPassMode,  w.WDescriptionPrevPassMode, w.WAuthorPrevPassMode,
          w.WKeywordsPrevPassMode, w.WTitlePrevRealText,     w.WDescriptionPrevRealtext,
          w.WAuthorPrevRealText, w.WKeywordsPrevRealList};
}

void TakeInheritedHead(TWHTMLWindow& w, const TInheritedHeadState& h) {
  w.WTitlePrevPassMode = h.TitleMode;
  w.WDescriptionPrevPassMode = h.DescriptionMode;
  w.WAuthorPrevPassMode = h.AuthorMode;
  w.WKeywordsPrevPassMode = h.KeywordsMode;
  w.WTitlePrevRealText = h.Title;
  w.WDescriptionPrevRealtext = h.Description;
  w.WAuthorPrevRealText = h.Author;
  w.WKeywordsPrevRealList = h.Keywords;
}

// Keeps the window's list order, which StatesOf, the Parent indices and the anchors all depend on.
std::vector<TWObject*> Members(TWHTMLWindow& w, const TStateScope& scope) {
  std::vector<TWObject*> members;
  for (const auto& component : w.PageComponents)
    if (InScope(*component, scope)) members.push_back(component.get());
  return members;
}

std::vector<TComponentState> StatesOf(const std::vector<TWObject*>& members) {
  std::vector<TComponentState> states;
  states.reserve(members.size());
  for (TWObject* member : members) states.push_back(StateOf(*member, members));
  return states;
}

bool SamePlaces(const std::vector<TComponentState>& a, const std::vector<TComponentState>& b) {
  // True when both lists hold the same components, in the same order and places, so Restore can
  // update them where they stand. Keys, rich text or side file may differ only for kinds that read
  // in place.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].Kind != b[i].Kind || a[i].Name != b[i].Name || a[i].Parent != b[i].Parent ||
        a[i].FromTemplate != b[i].FromTemplate || a[i].FromTemplateName != b[i].FromTemplateName)
      return false;
    if (!(a[i] == b[i]) && !ReadsInPlace(a[i].Kind)) return false;
  }
  return true;
}

TWObject* FindComponent(TWHTMLWindow& w, const std::string& name, TWebObjectType kind) {
  for (const auto& component : w.PageComponents)
    if (component->WName == name && (kind == wotPage || component->WOType == kind)) return component.get();
  return nullptr;
}

// The window's component that the component at `index` of its list follows, among those the
// scope does not hold; empty when there is none.
std::string AnchorOf(TWHTMLWindow& w, const TStateScope& scope, std::size_t index) {
  // Walks back from `index`. In the list [A own, B copy, C copy] with only copies held, both B and
  // C get "A". A held component with nothing unheld before it gets an empty anchor.
  while (index-- > 0)
    if (!InScope(*w.PageComponents[index], scope)) return w.PageComponents[index]->WName;
  return {};
}

// Removes the part of the window the scope holds and builds it again from the states, each
// component behind the component it followed (copies ahead of the window's own components, own
// components at the end when that one is gone).
void Rebuild(TWHTMLWindow& w, const TStateScope& scope, const std::vector<TComponentState>& states,
             const std::vector<std::string>& anchors) {
  // Kept by name because deleting the held part may remove the component WDataMenuItem points to.
  const std::string dataMenuItem = w.WDataMenuItem ? w.WDataMenuItem->WName : std::string();
  for (;;) {
    const auto it = std::find_if(w.PageComponents.rbegin(), w.PageComponents.rend(),
                                 [&](const auto& c) { return InScope(*c, scope); });
    if (it == w.PageComponents.rend()) break;
    const std::size_t before = w.PageComponents.size();
    TWObject* last = it->get();
    // Deletes the topmost container of the last held component. If the list size is unchanged, the
    // component itself is deleted; only when neither shrinks the list does the loop stop.
    w.DeleteComponent(TopOf(*last));
    if (w.PageComponents.size() == before) w.DeleteComponent(last);
    if (w.PageComponents.size() == before) break;  // nothing the window owns
  }
  // A pointer to a data menu item no longer in the list is cleared now and bound again by name
  // after the rebuild.
  if (!dataMenuItem.empty() && !FindComponent(w, dataMenuItem, wotDataMenuItem)) w.WDataMenuItem = nullptr;

  // Entries made by reading a list box, by name, until their places come.
  struct TEntry {
    std::string Name;
    TWObject* ListBox;
    std::unique_ptr<TWPageObject> Entry;
  };
  std::vector<TEntry> entries;
  // made[i] is the component built for states[i], or null when it was skipped; later states find
  // their parent and place through it.
  std::vector<TWObject*> made(states.size(), nullptr);
  const auto indexOf = [&w](const TWObject* component) {
    for (std::size_t i = 0; i < w.PageComponents.size(); ++i)
      if (w.PageComponents[i].get() == component) return i;
    // The list size stands for "not in the list".
    return w.PageComponents.size();
  };
  // Trace with anchors ["Head", "Head", ""]: state 0 goes right behind the unheld "Head", state 1
  // shares that anchor and goes right behind made[0], and state 2 has an empty anchor and goes to
  // index 0.
  const auto placeOf = [&](std::size_t i) {
    const std::string anchor = i < anchors.size() ? anchors[i] : std::string();
    if (i > 0 && made[i - 1] && (i - 1 < anchors.size() ? anchors[i - 1] : std::string()) == anchor)
      return indexOf(made[i - 1]) + 1;
    if (anchor.empty()) return std::size_t{0};
    for (std::size_t p = 0; p < w.PageComponents.size(); ++p)
      if (w.PageComponents[p]->WName == anchor && !InScope(*w.PageComponents[p], scope)) return p + 1;
    // The component it followed is gone: copies go ahead of the own components, own ones last.
    if (scope.Own) return w.PageComponents.size();
    const auto firstOwn = std::find_if(w.PageComponents.begin(), w.PageComponents.end(),
                                       [](const auto& c) { return !c->IsFromTemplate; });
    return static_cast<std::size_t>(firstOwn - w.PageComponents.begin());
  };
  for (std::size_t i = 0; i < states.size(); ++i) {
    const TComponentState& state = states[i];
    // A parent index is used only when it points to an earlier state, so a container is built
    // before its children; otherwise the component goes straight into the window.
    TWObject* parent = state.Parent >= 0 && static_cast<std::size_t>(state.Parent) < i ? made[state.Parent] : nullptr;
    std::unique_ptr<TWPageObject> component;
    // List-box entries are not made by codec. They are taken from those their list box produced
    // while its keys were read, matched by name and list box, and each entry is taken once.
    if (state.Kind == wotListBoxItem) {
      const auto entry = std::find_if(entries.begin(), entries.end(), [&](const TEntry& e) {
        return e.Entry && e.Name == state.Name && e.ListBox == parent;
      });
      if (entry == entries.end()) continue;
      component = std::move(entry->Entry);
    } else {
      const TComponentCodec* codec = CodecOfKind(state.Kind);
      if (!codec || !codec->Create) continue;  // a kind that no file holds either
      component = codec->Create(w);
      component->Parent = parent;
      TComponentReadExtras extras;
      // Entries made while reading go to `entries`, with their names, until their own states come;
      // an entry without a name waits under the empty name.
      ReadKeys(*component, state.Keys, extras);
      for (std::size_t e = 0; e < extras.Entries.size(); ++e) {
        const std::string name = e < extras.EntryNames.size() && extras.EntryNames[e] ? *extras.EntryNames[e] : "";
        entries.push_back({name, component.get(), std::move(extras.Entries[e])});
      }
    }
    // Name and template origin come from the state rather than the keys, and override whatever
    // reading set.
    component->SetName(state.Name);
    component->IsFromTemplate = state.FromTemplate;
    component->FromTemplateName = state.FromTemplateName;
    TakeRichText(*component, state);
    made[i] = &w.AddComponent(std::move(component), parent, placeOf(i));
  }
  // Entries no state asked for leave their list box as they go.
  entries.clear();

  // Bound again by name now that its component may exist again.
  if (!dataMenuItem.empty() && !w.WDataMenuItem) w.WDataMenuItem = FindComponent(w, dataMenuItem, wotDataMenuItem);
  BindMenuStructures(w);
  // A view put back keeps the choice it had: starting on the first entry is what opening a page
  // does, not what taking an edit back does.
  std::vector<TWDataView*> startFirst;
  for (TWObject* component : made)
    if (TWDataView* binding = TWDataView::Of(component); binding && binding->WSelectFirst) {
      binding->WSelectFirst = false;
      startFirst.push_back(binding);
    }
  BindDataObjects(w);
  for (TWDataView* binding : startFirst) binding->WSelectFirst = true;
}

// Puts the window's direct children back into the captured order: the children the state holds
// in their captured order, the others in their present order, interleaved as captured.
void ReorderChildren(TWHTMLWindow& w, const TStateScope& scope,
                     const std::vector<std::pair<std::string, bool>>& captured) {
  // Splits the present children into held and others. Held ones are ordered by captured names,
  // each name taking the first unused child with that name, and unmatched held children come after
  // them.
  std::vector<TWObject*>& children = w.IncludedComponents;
  std::vector<TWObject*> held, others;
  for (TWObject* child : children) (InScope(*child, scope) ? held : others).push_back(child);
  std::vector<TWObject*> heldOrdered;
  std::vector<bool> taken(held.size(), false);
  for (const auto& [name, inScope] : captured) {
    if (!inScope) continue;
    for (std::size_t i = 0; i < held.size(); ++i) {
      if (!taken[i] && held[i]->WName == name) {
        heldOrdered.push_back(held[i]);
        taken[i] = true;
        break;
      }
    }
  }
  for (std::size_t i = 0; i < held.size(); ++i)
    if (!taken[i]) heldOrdered.push_back(held[i]);

  std::vector<TWObject*> ordered;
  ordered.reserve(children.size());
  std::size_t nextHeld = 0, nextOther = 0;
  // Fills captured slots in turn. With captured [(X, held), (Y, other), (Z, held)] and present [Y,
  // Z, X], the result is X, Y, Z; leftovers of either group go at the end.
  for (const auto& entry : captured) {
    if (entry.second && nextHeld < heldOrdered.size()) ordered.push_back(heldOrdered[nextHeld++]);
    if (!entry.second && nextOther < others.size()) ordered.push_back(others[nextOther++]);
  }
  while (nextHeld < heldOrdered.size()) ordered.push_back(heldOrdered[nextHeld++]);
  while (nextOther < others.size()) ordered.push_back(others[nextOther++]);
  // The list is replaced and the reorder announced only when the order actually changed.
  if (ordered != children) {
    children = std::move(ordered);
    w.PrjInfo.Notify({ckObjectsReordered, &w, {}});
  }
}

}  // namespace

std::string TemplateChainKey(const TWHTMLWindow& w) {
  std::string key;
  // Each name ends in a newline, so ["A", "BC"] and ["AB", "C"] give different keys.
  for (const std::string& name : TemplateChain(w.PrjInfo, w.WTemplateName)) key += name + "\n";
  return key;
}

bool InScope(TWObject& component, const TStateScope& scope) {
  const TWObject* top = TopOf(component);
  // A component whose top is one of the window's own is held only by a scope that holds the own
  // part.
  if (!top->IsFromTemplate) return scope.Own;
  const auto* copy = dynamic_cast<const TWPageObject*>(top);
  // A copy is held only when Copies is set and accepts the template it came from.
  return scope.Copies && copy && scope.Copies(copy->FromTemplateName);
}

TWindowState TWindowState::Capture(TWHTMLWindow& window, const TStateScope& scope) {
  TWindowState state;
  state.ChainKey = TemplateChainKey(window);
  if (scope.Own) state.Own = OwnHead(window);
  if (scope.Inherited) state.Inherited = InheritedHead(window);
  state.Components = StatesOf(Members(window, scope));
  // One anchor per held component, in the same order as Components; Rebuild pairs them by index.
  for (std::size_t i = 0; i < window.PageComponents.size(); ++i)
    if (InScope(*window.PageComponents[i], scope)) state.Anchors.push_back(AnchorOf(window, scope, i));
  // Every direct child is recorded, held or not, so ReorderChildren can put the held ones back
  // between the others.
  for (TWObject* child : window.IncludedComponents) state.Children.emplace_back(child->WName, InScope(*child, scope));
  if (scope.Own) {
    TWObject* current = window.ActPageComponent;
    // When the window itself is current, Selected stays empty, and Restore maps empty back to the
    // window.
    state.Selected = current && current != &window ? current->WName : std::string();
    state.Container = window.ActContainerComponent ? window.ActContainerComponent->WName : std::string();
  }
  return state;
}

bool TWindowState::SameContent(const TWindowState& other) const {
  // Anchors, Selected and Container are not compared, so two states that differ only in selection
  // count as the same content.
  return ChainKey == other.ChainKey && Own == other.Own && Inherited == other.Inherited &&
         Components == other.Components && Children == other.Children;
}

void TWindowState::Restore(TWHTMLWindow& window, const TStateScope& scope) const {
  TPrjInfo& prjInfo = window.PrjInfo;
  std::vector<TObjectInspectorItem> headItems;
  bool headChanged = false;
  if (Own) {
    // The present head is read first, so the head is written, and a change raised, only when it
    // really differs.
    const TOwnHeadState now = OwnHead(window);
    if (!(now == *Own)) {
      TakeOwnHead(window, *Own);
      headChanged = true;
      // Only a change of name is listed as a changed inspector item; other head changes are
      // announced without items.
      if (now.Name != Own->Name) headItems.push_back(oiiName);
    }
  }
  if (Inherited && !(InheritedHead(window) == *Inherited)) {
    TakeInheritedHead(window, *Inherited);
    headChanged = true;
  }

  const std::vector<TWObject*> members = Members(window, scope);
  const std::vector<TComponentState> now = StatesOf(members);
  if (now != Components) {
    // With the same places, only components that differ have their keys and rich text read again,
    // and each one is announced on its own.
    if (SamePlaces(now, Components)) {
      for (std::size_t i = 0; i < members.size(); ++i) {
        if (now[i] == Components[i]) continue;
        auto& component = static_cast<TWPageObject&>(*members[i]);
        TComponentReadExtras extras;
        ReadKeys(component, Components[i].Keys, extras);
        TakeRichText(component, Components[i]);
        prjInfo.Notify({ckObjectChanged, &component, {}});
      }
    } else {
      // Otherwise the held part is rebuilt from the states, behind the captured anchors.
      Rebuild(window, scope, Components, Anchors);
    }
  }
  // Runs even when the components matched, because child order is not part of the component
  // states.
  ReorderChildren(window, scope, Children);

  if (Own) {
    // Bound again by name, since a rebuild may have replaced the component.
    window.WDataMenuItem = Own->DataMenuItem.empty() ? nullptr : FindComponent(window, Own->DataMenuItem, wotDataMenuItem);
    TWObject* selected = Selected.empty() ? nullptr : FindComponent(window, Selected, wotPage);
    // A missing selection, or one that is a template copy, falls back to the window itself.
    if (!selected || selected->IsFromTemplate) selected = &window;
    window.ActContainerComponent = Container.empty() ? nullptr : FindComponent(window, Container, wotPage);
    // A selection notice is sent only when the current object actually changes.
    if (window.ActPageComponent != selected) {
      window.ActPageComponent = selected;
      prjInfo.Notify({ckSelection, selected, {}});
    }
  }
  // One notice covers the whole head, sent after the components and selection are in place.
  if (headChanged) prjInfo.Notify({ckObjectChanged, &window, headItems});
}

}  // namespace zindora
