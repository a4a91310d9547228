#pragma once
#include "core/generation/build_state.h"
#include "core/model/web_object_type.h"

namespace zindora {

class TWHTMLWindow;
class TWObject;

// An emitter: appends one component's contribution (HTML, CSS, script, files to copy) to the
// page being built. It is chosen by the component's kind and may rely on the component being
// of that kind's class.
using TEmitter = void (*)(TWObject& component, TBuildState& build);

// The emitter of a kind; none for the kinds that emit nothing. The table lives in
// emitter_table.cpp: each kind's emitter is registered there with one line.
TEmitter EmitterFor(TWebObjectType kind);

// The data-menu pass: fills the build's MenuDataLists for one page bound to a data menu entry.
using TDataMenuPass = void (*)(TWHTMLWindow& page, TBuildState& build);

// The registered data-menu pass (in emitter_table.cpp beside the emitters); none while there
// is none.
TDataMenuPass DataMenuPassFunction();

// Emits every component of a page window (its IncludedComponents, template copies included)
// or of a form, in list order.
void EmitComponents(TWObject& container, TBuildState& build);

// Emits one component through its kind's emitter and then appends one empty line to
// HtmlLines, also for kinds that emit nothing. A form emits its opening, one empty line, its
// own components and its closing.
void EmitComponent(TWObject& component, TBuildState& build);

}  // namespace zindora
