/*
 * Rewrites a list of WHERE entries in place for evaluation, and renders it as text. Each entry has
 * a section number read by SectionNumber and, for operands, operators and condition types, a
 * value. Brackets are entries of their own and steps address entries by position, so every
 * insertion or erasure shifts the later positions. NormaliseWhereSections runs BracketsToAnd,
 * pushes NOTs through brackets and into conditions, drops redundant brackets and runs
 * BracketsToAnd again; BracketsToAndLevel recurses once per bracket level.
 */
#include "core/data/where_sections.h"

#include <algorithm>

#include "core/data/sql_info.h"
#include "core/data/sql_text.h"

namespace zindora {

namespace {

using TSections = std::vector<std::string>;
using TPos = std::ptrdiff_t;

// Returns -1 past the end, so look-aheads such as Num(s, i + 3) need no bounds check.
int Num(const TSections& s, std::size_t i) { return i < s.size() ? SectionNumber(s[i]) : -1; }

void InsertAt(TSections& s, std::size_t i, const char* entry) {
  s.insert(s.begin() + static_cast<TPos>(i), entry);
}

void EraseAt(TSections& s, std::size_t i) { s.erase(s.begin() + static_cast<TPos>(i)); }

int OperatorNumber(const std::string& entry) { return SectionIntValue(entry); }

}  // namespace

std::string WhereSectionsText(const TSections& sections, bool statement) {
  std::string text;
  // Holds the latest condition-type entry, which decides how the following right operand is
  // written; ctField until one appears.
  int type = ctField;
  for (const std::string& entry : sections) {
    switch (SectionNumber(entry)) {
      case wsNot: text += " NOT"; break;
      case wsOpenBracket: text += " ("; break;
      case wsCloseBracket: text += " )"; break;
      case wsOperand1:
        text += ' ';
        text += SectionValue(entry);
        break;
      case wsOperand2:
        text += ' ';
        text += statement ? SQLRightOperand(static_cast<TConditionType>(type), SectionValue(entry))
                          : std::string(SectionValue(entry));
        break;
      case wsConditionType: type = SectionIntValue(entry); break;
      case wsOperator: {
        const int op = OperatorNumber(entry);
        // Operator numbers outside coEqual..coIs add nothing to the text.
        if (op >= coEqual && op <= coIs) {
          text += ' ';
          text += CompareOperatorWord(static_cast<TCompareOperator>(op));
        }
        break;
      }
      case wsAnd: text += " AND"; break;
      case wsOr: text += " OR"; break;
      default: break;
    }
  }
  return text;
}

namespace {

// Position of the bracket that closes the one opened at `open`; the list's size when none does.
std::size_t MatchingBracket(const TSections& s, std::size_t open) {
  // Depth counts the bracket at `open` itself, so it returns to 0 exactly at its partner.
  int depth = 0;
  for (std::size_t j = open; j < s.size(); ++j) {
    const int n = Num(s, j);
    if (n == wsOpenBracket) ++depth;
    else if (n == wsCloseBracket && --depth == 0) return j;
  }
  return s.size();
}

int Nesting(const TSections& s) {
  int depth = 0;
  int deepest = 0;
  for (std::size_t j = 0; j < s.size(); ++j) {
    const int n = Num(s, j);
    if (n == wsOpenBracket) deepest = std::max(deepest, ++depth);
    else if (n == wsCloseBracket && depth > 0) --depth;
  }
  return deepest;
}

// The level that starts at p: its items are the stretches between AND and OR on the level
// (a condition or a bracketed group, with the NOTs before it). Returns the position of the
// bracket that ends the level, or the list's size.
std::size_t BracketsToAndLevel(TSections& s, std::size_t p) {
  struct TItem {
    std::size_t First;
    std::size_t Last;
    bool Empty;
  };
  std::vector<TItem> items;
  std::vector<int> operators;
  // s.size() means that no item has started; an operator met at that point, at the level's start
  // or after another operator, records an Empty item.
  std::size_t itemStart = s.size();
  std::size_t i = p;
  while (i < s.size()) {
    const int n = Num(s, i);
    if (n == wsCloseBracket) break;
    if (n == wsAnd || n == wsOr) {
      items.push_back(TItem{itemStart, i == 0 ? 0 : i - 1, itemStart == s.size()});
      operators.push_back(n);
      itemStart = s.size();
      ++i;
      continue;
    }
    if (itemStart == s.size()) itemStart = i;
    // A bracketed group is skipped whole, so its AND and OR do not count for this level.
    i = n == wsOpenBracket ? std::min(MatchingBracket(s, i) + 1, s.size()) : i + 1;
  }
  items.push_back(TItem{itemStart, i == 0 ? 0 : i - 1, itemStart == s.size()});

  const bool hasAnd = std::find(operators.begin(), operators.end(), wsAnd) != operators.end();
  const bool hasOr = std::find(operators.begin(), operators.end(), wsOr) != operators.end();
  if (hasAnd && hasOr) {
    // Runs of items joined by AND, enclosed from the last to the first so that the
    // positions of the earlier ones stay valid.
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    std::size_t first = 0;
    // For "a AND b OR c" the operators are AND, OR: k 0 continues, k 1 closes run (0, 1), and k 2
    // adds nothing since first is 2. A lone item (k == first) forms no run.
    for (std::size_t k = 0; k <= operators.size(); ++k) {
      if (k < operators.size() && operators[k] == wsAnd) continue;
      if (k > first) runs.emplace_back(first, k);
      first = k + 1;
    }
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
      bool complete = true;
      for (std::size_t k = run->first; k <= run->second; ++k) complete = complete && !items[k].Empty;
      // A run containing an empty item gets no brackets.
      if (!complete) continue;
      // The close bracket goes in first, so the run's First, which lies before it, still points at
      // the run's start.
      InsertAt(s, std::min(items[run->second].Last + 1, s.size()), "2");
      InsertAt(s, items[run->first].First, "1");
    }
  }

  // Every bracketed group of the level, downwards.
  for (std::size_t j = p; j < s.size(); ++j) {
    const int n = Num(s, j);
    if (n == wsCloseBracket) return j;
    if (n == wsOpenBracket) j = BracketsToAndLevel(s, j + 1);
  }
  return s.size();
}

}  // namespace

int WhereNesting(const TSections& sections) { return Nesting(sections); }

void BracketsToAnd(TSections& s, std::size_t start) {
  // Recursion depth follows bracket nesting, so deeper lists are left unchanged.
  if (Nesting(s) > MaxWhereNesting) return;
  BracketsToAndLevel(s, start);
}

void RemoveNOTTermsBeforeBracket(TSections& s) {
  for (std::size_t i = 0; i + 1 < s.size(); ++i) {
    if (Num(s, i) != wsNot || Num(s, i + 1) != wsOpenBracket) continue;
    EraseAt(s, i);  // s[i] is now the bracket
    int depth = 0;
    // Only the items directly inside the negated bracket change; for example NOT ( a AND NOT b )
    // becomes ( NOT a OR b ). An inner group that receives a NOT is expanded when the outer loop
    // reaches its position.
    for (std::size_t j = i + 1; j < s.size(); ++j) {
      const int n = Num(s, j);
      if (n == wsCloseBracket) {
        if (depth == 0) break;
        --depth;
        continue;
      }
      if (depth == 0) {
        if (n == wsOperand1 || n == wsOpenBracket) {
          // Two NOTs cancel; otherwise a NOT entry is inserted and j steps past it.
          if (Num(s, j - 1) == wsNot) {
            EraseAt(s, j - 1);
            --j;
          } else {
            InsertAt(s, j, "0");
            ++j;
          }
        } else if (n == wsAnd) {
          // The AND and OR entries are exchanged on this level, as De Morgan requires.
          s[j] = "8";
        } else if (n == wsOr) {
          s[j] = "7";
        }
      }
      if (n == wsOpenBracket) ++depth;
    }
  }
}

void RemoveNOTTermsBeforeOperand(TSections& s) {
  // Indexed by operator number for every operator from coEqual up to, but not including, coIs.
  static const int complement[] = {coUnequal, coLessEqual, coLess, coGreaterEqual, coGreater, coEqual};
  for (std::size_t i = 0; i + 2 < s.size(); ++i) {
    if (Num(s, i) != wsNot || Num(s, i + 1) != wsOperand1 || Num(s, i + 2) != wsOperator) continue;
    EraseAt(s, i);  // the operator is now at i + 1
    const int op = OperatorNumber(s[i + 1]);
    // For IS only a literal true or false is swapped, written back as an operand2 entry of the
    // same form.
    if (op == coIs) {
      if (Num(s, i + 3) == wsOperand2) {
        const std::string_view value = SectionValue(s[i + 3]);
        if (value == "true") s[i + 3] = "6=false";
        else if (value == "false") s[i + 3] = "6=true";
      }
    } else if (op >= coEqual && op < coIs) {
      s[i + 1] = "4=" + std::to_string(complement[op]);
    }
  }
}

void RemoveUselessBrackets(TSections& s) {
  // A bracket that holds nothing but another bracketed group.
  std::size_t i = 0;
  // Without advancing, so that ( ( ( X ) ) ) is reduced again at the same position.
  while (i + 1 < s.size()) {
    if (Num(s, i) == wsOpenBracket && Num(s, i + 1) == wsOpenBracket) {
      const std::size_t inner = MatchingBracket(s, i + 1);
      if (inner + 1 < s.size() && Num(s, inner + 1) == wsCloseBracket) {
        EraseAt(s, inner + 1);
        EraseAt(s, i);
        continue;
      }
    }
    ++i;
  }
  // Brackets around the whole clause.
  if (s.size() >= 2 && Num(s, 0) == wsOpenBracket && MatchingBracket(s, 0) == s.size() - 1) {
    s.pop_back();
    EraseAt(s, 0);
  }
}

void NormaliseWhereSections(TSections& sections, std::vector<std::string>* trace) {
  if (sections.empty()) return;
  // Captures sections by reference, so each trace entry shows the list as the preceding step left
  // it; without a trace the lambda does nothing.
  auto log = [&](const char* title) {
    if (!trace) return;
    trace->push_back(title);
    trace->push_back(WhereSectionsText(sections));
    trace->push_back("");
  };
  log("Startwert:");
  BracketsToAnd(sections);
  log("BracketsToAnd:");
  RemoveNOTTermsBeforeBracket(sections);
  log("RemoveNOTTermsBeforeBracket:");
  RemoveNOTTermsBeforeOperand(sections);
  log("RemoveNOTTermsBeforeOperand:");
  RemoveUselessBrackets(sections);
  log("RemoveUselessBrackets:");
  // Runs once more on the list that the NOT and bracket steps rewrote.
  BracketsToAnd(sections);
  log("BracketsToAnd:");
}

}  // namespace zindora
