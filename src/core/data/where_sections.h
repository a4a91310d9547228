#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace zindora {

// The normalisation of the WHERE entries of an SQL description (entries: sql_info.h) that
// precedes their evaluation: AND is made to bind before OR by brackets, NOT is pushed through
// brackets (De Morgan) and into the conditions, and redundant brackets are dropped. Each
// step works on a copy of the entries.

// The entries as one line: " NOT", " (", " )", " " + operand, " =" … " IS", " AND", " OR";
// a condition-type entry adds nothing. That is the trace's form; `statement` gives the form of
// the statement text instead, where the text, date and time values stand in double quotes
// (SQLStringValue, sql_text.h).
std::string WhereSectionsText(const std::vector<std::string>& sections, bool statement = false);

// Brackets nested deeper than this come from no statement of the builder; BracketsToAnd
// leaves such a list alone and the evaluation finds no record for it.
constexpr int MaxWhereNesting = 256;

// The deepest nesting of brackets in the entries.
int WhereNesting(const std::vector<std::string>& sections);

// Makes AND bind before OR: on every level that holds both, each run of items joined by AND
// is enclosed in brackets — "a AND b OR c" becomes "( a AND b ) OR c". An item is a
// condition or a bracketed group with the NOTs before it, so a NOT before a run stays inside
// the new bracket. Starts with the level at `start` and goes down into every bracketed group.
void BracketsToAnd(std::vector<std::string>& sections, std::size_t start = 0);

// Replaces "NOT ( … )" by the bracket with each of its items negated and AND and OR
// exchanged on its level; negated inner brackets are expanded in turn.
void RemoveNOTTermsBeforeBracket(std::vector<std::string>& sections);

// Replaces "NOT condition" by the condition with the complementary operator (= and <>,
// > and <=, >= and <); for IS the value true and false are exchanged instead.
void RemoveNOTTermsBeforeOperand(std::vector<std::string>& sections);

// A bracket that holds nothing but another bracketed group is dropped ("( ( X ) )" becomes
// "( X )"), and so is a bracket around the whole clause.
void RemoveUselessBrackets(std::vector<std::string>& sections);

// All steps in order, with the trace of each: "Startwert:", then "BracketsToAnd:",
// "RemoveNOTTermsBeforeBracket:", "RemoveNOTTermsBeforeOperand:", "RemoveUselessBrackets:"
// and "BracketsToAnd:" again, each followed by the text form and an empty line. Nothing
// happens to an empty list.
void NormaliseWhereSections(std::vector<std::string>& sections, std::vector<std::string>* trace);

}  // namespace zindora
