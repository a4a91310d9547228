#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zindora {

class TJSON;
class TWHTMLWindow;
class TWObject;
class TWPageObject;

// A component read from a document and not yet taken into its window. Read components come in
// document order: a container before its children, a list box before its entries.
struct TReadComponent {
  std::unique_ptr<TWPageObject> Component;  // with the constructor's name
  TWObject* Container = nullptr;            // the earlier component holding it; none at the top
  std::optional<std::string> Name;          // the name the object held, nothing when none
};
using TReadComponentList = std::vector<TReadComponent>;

// The names a document may give its components: the names of the page and template files
// (valid object names), or also the names of template copies (valid object names joined by
// "_"), which a copied component on the clipboard may carry.
enum class TReadNames { Own, OwnOrCopy };

// Whether a name read for a component may be taken: own names always, copy names only with
// OwnOrCopy. An object with another name makes the whole document unreadable: such names would
// end up in the names of side files and built pages.
bool IsReadableName(std::string_view name, TReadNames names);

// Reads the current object of the document as a component of the window: its "type" picks the
// kind (an unknown or missing type skips the object), the kind reads its keys, a container its
// "components". The components are constructed on the window and appended to `list`, inside
// `container`. False when a name cannot be taken; the list then holds what was read so far.
bool ReadComponentObject(TJSON& js, TWHTMLWindow& window, TReadNames names, TReadComponentList& list,
                         TWObject* container = nullptr);

// Reads the "components" array of the current object (an array of objects, or an empty one)
// with ReadComponentObject for each element that is an object. A missing array reads nothing.
bool ReadComponents(TJSON& js, TWHTMLWindow& window, TReadNames names, TReadComponentList& list,
                    TWObject* container = nullptr);

// Destroys read components that are not taken into a window, last first.
void DiscardComponents(TReadComponentList& list);

// Takes read components into the window as its own: in document order into PageComponents from
// `position` on, each into its container or, at the top, into `parent` (none: the window). A
// component takes the name it was read with; one without gets a free name of its kind.
void PlaceComponents(TWHTMLWindow& window, TReadComponentList& list, TWObject* parent, std::size_t position);

}  // namespace zindora
