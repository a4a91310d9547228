#pragma once
#include <sstream>
#include <string>
#include <vector>

#include "core/data/sql_info.h"

namespace zindora::test {

// WHERE entries written as a readable clause: "NOT", "(", ")", "AND", "OR" and conditions of
// three words "t.a = 'x'". The right operand's kind: 'text' a string, d'…' a date, t'…' a
// time, s'…' a short time, dt'…' a date and time, #… a number, true/false a Boolean (for
// IS), anything else table.field.
inline std::vector<std::string> WhereEntries(const std::string& clause) {
  static const char* const operators[] = {"=", ">", ">=", "<", "<=", "<>", "IS"};
  std::istringstream in(clause);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  std::vector<std::string> entries;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& w = words[i];
    if (w == "NOT") entries.push_back("0");
    else if (w == "(") entries.push_back("1");
    else if (w == ")") entries.push_back("2");
    else if (w == "AND") entries.push_back("7");
    else if (w == "OR") entries.push_back("8");
    else {
      entries.push_back("3=" + w);
      const std::string& op = words.at(i + 1);
      for (int o = 0; o < 7; ++o)
        if (op == operators[o]) entries.push_back("4=" + std::to_string(o));
      const std::string& right = words.at(i + 2);
      auto quoted = [&](std::size_t prefix) { return right.substr(prefix + 1, right.size() - prefix - 2); };
      if (right.front() == '\'') entries.insert(entries.end(), {"5=1", "6=" + quoted(0)});
      else if (right.rfind("dt'", 0) == 0) entries.insert(entries.end(), {"5=6", "6=" + quoted(2)});
      else if (right.rfind("d'", 0) == 0) entries.insert(entries.end(), {"5=3", "6=" + quoted(1)});
      else if (right.rfind("t'", 0) == 0) entries.insert(entries.end(), {"5=4", "6=" + quoted(1)});
      else if (right.rfind("s'", 0) == 0) entries.insert(entries.end(), {"5=5", "6=" + quoted(1)});
      else if (right.front() == '#') entries.insert(entries.end(), {"5=2", "6=" + right.substr(1)});
      else if (right == "true" || right == "false") entries.insert(entries.end(), {"5=7", "6=" + right});
      else entries.insert(entries.end(), {"5=0", "6=" + right});
      i += 2;
    }
  }
  return entries;
}

}  // namespace zindora::test
