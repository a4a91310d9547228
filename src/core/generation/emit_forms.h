#pragma once
#include "core/generation/build_state.h"

namespace zindora {

class TWObject;

// The form: its opening (div and form element), one empty line, its own components, its
// closing; the form's rule holds its box and background.
void EmitForm(TWObject& component, TBuildState& build);
void EmitFormOpen(TWObject& component, TBuildState& build);
void EmitFormClose(TWObject& component, TBuildState& build);

// The form controls; each gets the main rule without the word-wrap line.
void EmitEdit(TWObject& component, TBuildState& build);
void EmitMemo(TWObject& component, TBuildState& build);
void EmitCheckBox(TWObject& component, TBuildState& build);
void EmitRadioButton(TWObject& component, TBuildState& build);
void EmitRadioGroup(TWObject& component, TBuildState& build);
void EmitListBox(TWObject& component, TBuildState& build);
void EmitButton(TWObject& component, TBuildState& build);

// Appends text to the document as further lines: the lines so far and the text are taken as
// one text and split into lines again (so a final line break adds no empty line). The lines
// before `firstUnchecked` are known to hold no line break and are not searched again; afterwards
// no line holds one.
// Returns where the line at `follow` stands afterwards.
std::size_t AppendTextAsLines(TLineBuffer& lines, const std::string& text, std::size_t firstUnchecked = 0,
                              std::size_t follow = 0);

}  // namespace zindora
