#pragma once
#include "core/generation/build_state.h"
#include "core/model/value_enums.h"

namespace zindora {

class TWObject;
class TWTable;

// The table: the table element with its rules and frame, the caption, one row per table row
// with the cell texts, the main rule with border, caption side and spacing, and the cell rule.
void EmitTable(TWObject& component, TBuildState& build);

// The two CSS rules of a table: the main rule (with border width, caption side and spacing) and
// the cell rule (vertical alignment and padding). Shared with the data table.
void AppendTableRules(TLineBuffer& css, const TWTable& table);

// "none", "rows", "cols", "groups", "all".
const char* RulesWord(TGridLineRules rules);
// "box", "above", "below", "hsides", "vsides", "lhs", "rhs", "void".
const char* FrameWord(TBorderRules frame);

}  // namespace zindora
