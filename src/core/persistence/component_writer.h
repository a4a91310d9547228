#pragma once
#include <functional>

namespace zindora {

class TJSON;
class TWObject;
class TWPageObject;

// Called for every text area written, whose rich text goes elsewhere (its side file, or the text
// content buffer of the clipboard).
using TTextAreaHook = std::function<void(TWPageObject& textArea)>;

// Adds the component object of `component` to the current array of the document: an object
// without key holding its keys (WriteComponentKeys).
void WriteComponent(TJSON& js, TWObject& component, const TTextAreaHook& onTextArea);

// Adds the keys of `component` to the current object: "name", "type" and the kind's keys, then
// for a container "components" with the objects of all its children. A kind without type name
// is written with "name" alone.
void WriteComponentKeys(TJSON& js, TWObject& component, const TTextAreaHook& onTextArea);

}  // namespace zindora
