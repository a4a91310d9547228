#pragma once

namespace zindora {

// Form of the project, page and template files; the ordinal is stored in the project file.
enum TJSONFileFormat { jffJSON, jffJavascript };

}  // namespace zindora
