#pragma once

namespace zindora {

// What a setter made of an edited value. After every commit the inspector reads its rows
// from the object again, so a refused value simply shows the previous one.
enum TSetResult {
  srIgnored,   // not a property of this object, or nothing to change
  srApplied,   // the value was stored
  srRejected,  // refused: the previous value comes back and the system beeps
  srUndone,    // refused silently: the previous value comes back without a beep
};

}  // namespace zindora
