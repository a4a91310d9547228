#include "core/persistence/json_arena.h"

#include <algorithm>

namespace zindora {

namespace {

constexpr std::size_t kFirstBlock = 4 * 1024;
constexpr std::size_t kLargestGrowth = 1024 * 1024;

}  // namespace

void TJSONArena::AddBlock(std::size_t size) {
  // Blocks double up to a limit, so a document built text by text takes few of them.
  const std::size_t last = FBlocks.empty() ? 0 : FBlocks.back().Size;
  const std::size_t grown = last == 0 ? kFirstBlock : std::min(last * 2, kLargestGrowth);
  const std::size_t blockSize = std::max(size, grown);
  FBlocks.push_back({std::make_unique_for_overwrite<char[]>(blockSize), blockSize});
  FNext = FBlocks.back().Bytes.get();
  FEnd = FNext + blockSize;
}

void TJSONArena::Clear() {
  if (FBlocks.empty()) return;
  const auto largest =
      std::max_element(FBlocks.begin(), FBlocks.end(), [](const TBlock& a, const TBlock& b) { return a.Size < b.Size; });
  if (largest != FBlocks.end() - 1) std::iter_swap(largest, FBlocks.end() - 1);
  FBlocks.erase(FBlocks.begin(), FBlocks.end() - 1);
  FNext = FBlocks.back().Bytes.get();
  FEnd = FNext + FBlocks.back().Size;
}

}  // namespace zindora
