#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/web_object_type.h"

namespace zindora {

class TJSON;
class TWHTMLWindow;
class TWObject;
class TWPageObject;

// What reading a component object makes besides the component itself: objects the page window
// owns that are not children of any container (the entries of a list box). They go into the
// window's component list right behind their owner, whose Parent they have.
struct TComponentReadExtras {
  std::vector<std::unique_ptr<TWPageObject>> Entries;
  // The names of the entries as read (nothing when an entry had none); they are checked and
  // given like component names.
  std::vector<std::optional<std::string>> EntryNames;
};

// A renaming of the names by which a template copy refers to other objects of its page (a
// menu's structure, a data view's data source): the copy's own template path goes in front.
using TReferenceRename = std::function<std::string(const std::string&)>;

// The one place per kind where its component object of the page and template files is written
// and read: its type name and its keys (the keys after "name" and "type"; a container's
// "components" are the writer's). Kinds without a type name are written with "name" alone and
// never read.
struct TComponentCodec {
  TWebObjectType Kind = wotPage;
  const char* TypeName = nullptr;
  // A new component of the kind on the window with the constructor's defaults (not yet taken
  // into the window).
  std::unique_ptr<TWPageObject> (*Create)(TWHTMLWindow& window) = nullptr;
  // Adds the kind's keys to the current object of the document.
  void (*Write)(TJSON& js, const TWPageObject& component) = nullptr;
  // Reads the kind's keys from the current object; a missing key or one of another kind leaves
  // the field as it is. Values that could not be held (a table of a billion cells) are left
  // too.
  void (*Read)(TJSON& js, TWPageObject& component, TComponentReadExtras& extras) = nullptr;
  // Gives the pending names of the objects the component refers to the copy's template path
  // (none: the kind refers to nothing by name).
  void (*RenameReferences)(TWPageObject& component, const TReferenceRename& rename) = nullptr;
  // A pasted component keeps no data binding (none: the kind has none).
  void (*ForgetDataBindings)(TWPageObject& component) = nullptr;
};

// The codec of a kind; null for kinds that are no components (pages, templates) and for kinds
// whose codec is not known yet.
const TComponentCodec* CodecOfKind(TWebObjectType kind);
// The codec of a stored type name; null for a type name that no kind has.
const TComponentCodec* CodecOfTypeName(std::string_view typeName);

}  // namespace zindora
