#include "core/persistence/json_arena.h"

#include <algorithm>

namespace zindora {

namespace {

constexpr std::size_t kFirstBlock = 4 * 1024;
constexpr std::size_t kLargestGrowth = 1024 * 1024;

}  // namespace

namespace {

// The largest block of the documents this thread dropped, for the next document: a program
// reads page after page into a new document each, and memory used before costs far less than
// fresh memory.
struct TSpareBlock {
  std::unique_ptr<char[]> Bytes;
  std::size_t Size = 0;
};
thread_local TSpareBlock tSpare;

}  // namespace

TJSONArena::~TJSONArena() {
  for (TBlock& block : Chunks) {
    if (block.Size > tSpare.Size) {
      tSpare.Bytes = std::move(block.Bytes);
      tSpare.Size = block.Size;
    }
  }
}

void TJSONArena::AddBlock(std::size_t size) {
  // Blocks double up to a limit, so a document built text by text takes few of them.
  const std::size_t last = Chunks.empty() ? 0 : Chunks.back().Size;
  const std::size_t grown = last == 0 ? kFirstBlock : std::min(last * 2, kLargestGrowth);
  if (tSpare.Bytes && tSpare.Size >= size) {
    Chunks.push_back({std::move(tSpare.Bytes), tSpare.Size});
    tSpare.Size = 0;
  } else {
    const std::size_t blockSize = std::max(size, grown);
    Chunks.push_back({std::make_unique_for_overwrite<char[]>(blockSize), blockSize});
  }
  Next = Chunks.back().Bytes.get();
  End = Next + Chunks.back().Size;
}

void TJSONArena::Clear() {
  if (Chunks.empty()) return;
  const auto largest =
      std::max_element(Chunks.begin(), Chunks.end(), [](const TBlock& a, const TBlock& b) { return a.Size < b.Size; });
  if (largest != Chunks.end() - 1) std::iter_swap(largest, Chunks.end() - 1);
  Chunks.erase(Chunks.begin(), Chunks.end() - 1);
  Next = Chunks.back().Bytes.get();
  End = Next + Chunks.back().Size;
}

}  // namespace zindora
