#pragma once
#include <string>
#include <string_view>

#include "core/generation/build_state.h"

namespace zindora {

class TWObject;

// The text field: a div holding one span with the display text, a link when it has an
// address; its main rule, the span rule with the vertical alignment and, for a link without
// underline, the rule that takes the link's underline away.
void EmitLabel(TWObject& component, TBuildState& build);

// The old text area: its RTF converted into one div; a rule with the box only.
void EmitText(TWObject& component, TBuildState& build);

// The new text area: its document exported as HTML (its pictures written into the picture
// folder images\textbox\<page>_<component> of the website) and turned into one div; the box
// rule with its colours and the rules of its links.
void EmitText2(TWObject& component, TBuildState& build);

// The post-processing of a new text area's export: picture addresses into the picture folder,
// the HTML and BODY tags into the area's div, runs of blanks into "&nbsp;" and one blank, and
// italic and bold styles into normal ones.
std::string Text2HtmlForPage(std::string html, const std::string& pageName, const std::string& componentName);

}  // namespace zindora
