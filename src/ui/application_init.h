#pragma once

namespace zindora {

// Initialises the running application before its first window: the title
// "Zindora". Call after the QApplication is constructed.
void InitializeApplication();

}  // namespace zindora
