#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace zindora::cli {

// build PROJECT.tpr [--all-pages]: opens the project as the editor does (the windows its desktop
// file lists), or with every page open, and writes the website. Messages go to the error
// stream; exit status 0 only when the website was written.
int Build(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace zindora::cli
