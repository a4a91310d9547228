#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/base/color.h"
#include "core/model/value_enums.h"
#include "core/model/web_object_type.h"

namespace zindora {

class TWHTMLWindow;
class TWObject;

// One component as an edit may need it back: its place in the window and the keys its kind
// writes into the page file, with the rich text that goes into its side file.
struct TComponentState {
  TWebObjectType Kind = wotPage;
  std::string Name;
  int Parent = -1;  // index of its container in the same state; -1: the window
  bool FromTemplate = false;
  std::string FromTemplateName;
  std::string Keys;  // the kind's keys as document text; empty for kinds without keys
  std::optional<std::string> RichText;
  std::string SideFileName;

  bool operator==(const TComponentState&) const = default;
};

// The window's own head properties and its project record's fields that edits change.
struct TOwnHeadState {
  std::string Name;
  std::string TemplateName;
  std::string Title;
  std::string Description;
  std::string Author;
  std::vector<std::string> Keywords;
  std::uint32_t ExpireSeconds = 0;
  bool RobotsFollow = true;
  bool RobotsIndex = true;
  TColor BGColor = clWhite;
  TColor TextColor = clBlack;
  std::string DataMenuItem;  // the name of the bound data menu item
  std::vector<TTextPropertyPassMode> PassModes;  // a template's four modes
  std::int32_t PasteCount = 0;
  bool HasRecord = false;
  std::string RecordName;
  std::string RecordTemplateName;
  std::string RecordDataMenuItemName;

  bool operator==(const TOwnHeadState&) const = default;
};

// What a window inherits from its template chain, apart from the copies.
struct TInheritedHeadState {
  TTextPropertyPassMode TitleMode{}, DescriptionMode{}, AuthorMode{}, KeywordsMode{};
  std::string Title, Description, Author;
  std::vector<std::string> Keywords;

  bool operator==(const TInheritedHeadState&) const = default;
};

// Which part of a window a state holds. An edit of a window holds its own part; an edit of a
// template holds, in each open dependant, the copies it made there and the inherited texts. A
// change of template holds the copies the change replaces.
struct TStateScope {
  bool Own = true;
  bool Inherited = false;
  // The copies held: those received from a template this accepts; none without it.
  std::function<bool(const std::string& fromTemplate)> Copies;
};

// The part of one window an edit may change, captured so that it can be put back exactly.
// Components come in the window's list order; the order of the window's direct children is
// kept by name.
class TWindowState {
public:
  static TWindowState Capture(TWHTMLWindow& window, const TStateScope& scope);

  // Puts the window back into this state. Components that differ only in their keys are
  // read again where they stand when their kind refers to no other object; otherwise the part
  // is built again from the state and the window's references are bound again by name. Views
  // learn of every change through the project's change events.
  void Restore(TWHTMLWindow& window, const TStateScope& scope) const;

  // Whether the two states hold the same content; the current object does not count.
  bool SameContent(const TWindowState& other) const;

  std::string ChainKey;  // the window's template chain when captured
  std::optional<TOwnHeadState> Own;
  std::optional<TInheritedHeadState> Inherited;
  std::vector<TComponentState> Components;
  // For each component, the window's component (not held by the state) it followed in the
  // window's list; empty: none. Where a part is built again, it goes back behind these.
  std::vector<std::string> Anchors;
  // The window's direct children in order: each one's name and whether the state holds it.
  std::vector<std::pair<std::string, bool>> Children;
  std::string Selected;               // the current object's name; empty: the window
  std::string Container;              // the active container's name; empty: none
};

// The window's template chain as one text, to tell whether it has changed.
std::string TemplateChainKey(const TWHTMLWindow& window);

// Whether `component` belongs to the part of its window that `scope` holds (by its topmost
// container).
bool InScope(TWObject& component, const TStateScope& scope);

}  // namespace zindora
