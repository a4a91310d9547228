#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace zindora::cli {

// Runs one command line (without the program name); returns the exit status: 0 done, 1 failed,
// 2 not understood (the usage is printed).
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The commands, each with its arguments after the command word.

// check FILE: reads a document; a page, template or project file is also read as what it is.
int Check(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// convert PROJECT.tpr --format json|javascript [--numeric-index] [--string]: writes the project
// with its pages and templates again in that form.
int Convert(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The usage text on err; returns 2.
int Usage(std::ostream& err);

}  // namespace zindora::cli
