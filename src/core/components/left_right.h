#pragma once

namespace zindora {

// The side of a check box or option on which its caption stands; the ordinals are stored in
// files.
enum class TLeftRight { left, right };

}  // namespace zindora
