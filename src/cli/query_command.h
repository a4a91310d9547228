#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace zindora::cli {

// query PROJECT.tpr PAGE SOURCE: opens the project as the editor does, opens the page PAGE with
// its templates unless it is open already, and prints the table of its data source SOURCE as
// the page holds it after reading: a line of the field names separated by tabs, then the
// records as the table command prints them. Exit status 1 with a one-line message when the
// project, the page or the data source cannot be found or opened.
int Query(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace zindora::cli
