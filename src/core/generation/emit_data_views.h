#pragma once
#include "core/generation/build_state.h"

namespace zindora {

class TWObject;

// The data views that fill themselves in the browser: their element and style rule, their entry
// in the page script's dataViewList with the filters of their chain, the page's filter and fill
// functions (once each) and their call after the last query answer. A view emits only when its
// source's database has a folder.
void EmitDataLabel(TWObject& component, TBuildState& build);
void EmitDataMemo(TWObject& component, TBuildState& build);
void EmitDataListBox(TWObject& component, TBuildState& build);
void EmitDataRadioGroup(TWObject& component, TBuildState& build);
void EmitDataBarChart(TWObject& component, TBuildState& build);
void EmitDataMenuItem(TWObject& component, TBuildState& build);

// The functions that pass a choice on to the followers: dataViewSetNextFilter and
// dataViewChange.
void EmitFilterScript(TBuildState& build);

}  // namespace zindora
