#pragma once
#include <string>
#include <vector>

namespace zindora {

class TJSON;
class TTextContentBuffer;
class TWHTMLTemplate;
class TWHTMLWindow;
class TWObject;

// The clipboard form of a component: its component object of the page file with "fromProject"
// (the project's file name) and "fromPage" (its window's name) in front, as one object of text.

// Puts the component (with its children) on the clipboard; a text area's rich text goes into
// the buffer. Every open page and the component's window start counting pastes again. False
// when the clipboard could not be set.
bool CopyComponent(TWObject& component, TTextContentBuffer& buffer);

// Pastes the component on the clipboard into the window: into the window's current component
// when that is a container, else into its active container. It keeps its name when that is a
// free object name of the window, else it takes a free name of its kind. It lies 5 pixels
// further right and down for each paste since the copy, and 5 more when it comes from this
// window of this project; data bindings are not pasted; a text area takes the buffer's text.
// Pasted into a template, it also goes as a copy into every open page and template that depends
// on the template. A clipboard without a readable component ("Fehler beim Einlesen der Daten
// aus der Zwischenablage!") pastes nothing. `pasted` receives the names the window's new
// components took, the pasted component first.
bool PasteFromClipboard(TWHTMLWindow& window, TTextContentBuffer& buffer, std::vector<std::string>* pasted = nullptr);

// Puts the component object that is the current object of `js` (read as a copied component is)
// as template copies into every open page and template that depends on `tmpl`: named with each
// window's template path in front of `names` (the names the component and its contents took in
// the template), inside the copy of `target` (the template itself, or a container of it), behind
// the copies the window has and ahead of its own components, `offset` pixels further right and
// down, a text area with the buffer's text.
void CopyIntoDependants(TWHTMLTemplate& tmpl, TJSON& js, TWObject* target, const std::vector<std::string>& names,
                        long long offset, const TTextContentBuffer& buffer);

}  // namespace zindora
