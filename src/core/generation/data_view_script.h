#pragma once
#include "core/generation/build_state.h"

namespace zindora {

// The test the page's fill functions make of record d[i] of the view v: ok is true when the
// record holds, in the field of every filter, the value its predecessor has chosen (a null
// read as the predecessor's type's empty value). Lines of a loop body over i.
const TLineBuffer& RecordMatchLines();

}  // namespace zindora
