#pragma once
#include <string>

#include "core/model/web_object_type.h"

namespace zindora {

class TWHTMLWindow;
class TWObject;

// A component's rectangle on its container.
struct TComponentRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
};

// Creates a component of the kind with the kind's defaults on the window, at the rectangle (the
// position only for kinds without a size, which are placed by position alone), inside `container` (none: the window itself),
// named with the kind's next free name. On a template, every open page and template that
// depends on it receives the new component as a copy. The new component becomes the window's
// current object. None for a kind that cannot be placed on a page.
TWObject* CreateComponent(TWHTMLWindow& window, TWebObjectType kind, TWObject* container, const TComponentRect& rect);

// Deletes a component of the window with everything it contains. On a template, its copies go
// first: in every open page and template that depends on the template, the copy named with the
// window's template path to this template ("Basis_Unterseite_Logo" on a page whose template
// Unterseite uses Basis). Only that name is taken: a copy of another template's component of
// the same name ("Unterseite_Logo") stays. The window itself becomes the current object when
// the component was. False for the window itself, a template copy or a stranger.
bool DeleteComponentWithCopies(TWHTMLWindow& window, TWObject& component);

// Gives a text area (of either kind) new rich text, in the form its side file keeps. On a
// template the text reaches its copies at once: in every open template and then every open
// page, the first component of the same kind whose name, split at "_", has at least two parts,
// the first being the template's name and the last the area's name. Every area changed is
// reported as changed. False when the object is no text area of its window's own (a template
// copy is changed only through its template) or the text is the one it has.
bool SetRichTextWithCopies(TWObject& area, const std::string& content);

}  // namespace zindora
