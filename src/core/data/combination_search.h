#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/data/condition_check.h"
#include "core/data/where_part.h"

namespace zindora {

// Finds the combinations of records, one of each loaded table, that satisfy a WHERE tree, in
// the order of the nested loop over all combinations (the first table slowest, each table's
// records in their order) — without visiting every combination:
//
// - the tree is evaluated as soon as a table's record is fixed, with the conditions on later
//   tables unknown, and a branch whose tree is already false is dropped (one already true
//   is not tested again);
// - conditions that the whole tree depends on (joined by AND from the top) and that read one
//   table only are applied once to that table's records beforehand;
// - for each table, one such condition that compares it with an earlier table's field for
//   equality is answered through a lookup built once, so only the matching records are
//   visited, still in their order.
class TCombinationSearch {
public:
  // `records`: per loaded table, its record numbers in order. `parts` empty: no WHERE clause.
  TCombinationSearch(std::vector<std::vector<std::uint32_t>> records, const std::vector<TConditionCheck>& conditions,
                     const std::vector<TWherePart>& parts);
  ~TCombinationSearch();

  // Calls `found` for every combination, in order, with one record number per table.
  void Run(const std::function<void(const std::uint32_t* records)>& found);

private:
  struct TJoin;
  enum TTruth : std::uint8_t { tFalse, tTrue, tUnknown };

  std::vector<std::vector<std::uint32_t>> Records;  // candidates per table
  const std::vector<TConditionCheck>& Conditions;
  const std::vector<TWherePart>& Parts;
  std::vector<std::uint8_t> Required;     // per condition
  std::vector<std::uint8_t> LevelHasTest; // per table: some condition becomes known there
  std::vector<std::unique_ptr<TJoin>> Joins;  // per table, may be empty
  // When the tree is one AND of conditions: per table, the conditions that become known
  // there and are not already answered by the thinned records or the lookup.
  bool FlatAnd = false;
  std::vector<std::vector<const TConditionCheck*>> LevelTests;
  std::vector<std::uint32_t> Current;
  const std::function<void(const std::uint32_t*)>* Found = nullptr;
  std::size_t Depth = 0;  // tables whose record is fixed, minus one, while evaluating

  void MarkRequired(int part, int guard);
  TTruth EvaluatePart(int part, int guard) const;
  void Search(std::size_t table, TTruth before);
  void SearchFlat(std::size_t table);
};

}  // namespace zindora
