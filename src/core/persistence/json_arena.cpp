#include "core/persistence/json_arena.h"

#include <algorithm>

// Under AddressSanitizer the blocks a thread keeps are marked unusable until they are taken again,
// so a node or text used after its document was dropped is reported.
#if defined(__SANITIZE_ADDRESS__)
#define ZINDORA_JSON_POISON_SPARE 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZINDORA_JSON_POISON_SPARE 1
#endif
#endif
#ifdef ZINDORA_JSON_POISON_SPARE
#include <sanitizer/asan_interface.h>
#endif

namespace zindora {

namespace {

void MarkUnusable([[maybe_unused]] const char* bytes, [[maybe_unused]] std::size_t size) {
#ifdef ZINDORA_JSON_POISON_SPARE
  ASAN_POISON_MEMORY_REGION(bytes, size);
#endif
}

void MarkUsable([[maybe_unused]] const char* bytes, [[maybe_unused]] std::size_t size) {
#ifdef ZINDORA_JSON_POISON_SPARE
  ASAN_UNPOISON_MEMORY_REGION(bytes, size);
#endif
}

constexpr std::size_t kFirstBlock = 4 * 1024;
constexpr std::size_t kLargestGrowth = 1024 * 1024;
// The most a thread keeps of the documents it dropped.
constexpr std::size_t kSpareLimit = 32 * 1024 * 1024;

// The blocks of the documents this thread dropped, for the next documents.
struct TSpareBlocks {
  struct TBlock {
    std::unique_ptr<char[]> Bytes;
    std::size_t Size;
  };
  std::vector<TBlock> Blocks;
  std::size_t Total = 0;

  void Keep(std::unique_ptr<char[]> bytes, std::size_t size) {
    if (Total + size > kSpareLimit) return;  // freed
    MarkUnusable(bytes.get(), size);
    Blocks.push_back({std::move(bytes), size});
    Total += size;
  }

  // The largest kept block of at least size bytes, or none.
  bool Take(std::size_t size, std::unique_ptr<char[]>& bytes, std::size_t& taken) {
    std::size_t best = Blocks.size();
    for (std::size_t i = 0; i < Blocks.size(); ++i) {
      if (Blocks[i].Size >= size && (best == Blocks.size() || Blocks[i].Size > Blocks[best].Size)) best = i;
    }
    if (best == Blocks.size()) return false;
    bytes = std::move(Blocks[best].Bytes);
    taken = Blocks[best].Size;
    MarkUsable(bytes.get(), taken);
    Total -= taken;
    Blocks[best] = std::move(Blocks.back());
    Blocks.pop_back();
    return true;
  }
};
thread_local TSpareBlocks tSpare;

}  // namespace

TJSONArena::~TJSONArena() {
  for (TBlock& block : Chunks) tSpare.Keep(std::move(block.Bytes), block.Size);
}

void TJSONArena::AddBlock(std::size_t size) {
  std::unique_ptr<char[]> bytes;
  std::size_t blockSize = 0;
  if (!tSpare.Take(size, bytes, blockSize)) {
    // Blocks double up to a limit, so a document built text by text takes few of them.
    const std::size_t last = Chunks.empty() ? 0 : Chunks.back().Size;
    const std::size_t grown = last == 0 ? kFirstBlock : std::min(last * 2, kLargestGrowth);
    blockSize = std::max(size, grown);
    bytes = std::make_unique_for_overwrite<char[]>(blockSize);
  }
  Chunks.push_back({std::move(bytes), blockSize});
  Next = Chunks.back().Bytes.get();
  End = Next + Chunks.back().Size;
}

void TJSONArena::Clear() {
  if (Chunks.empty()) return;
  const auto largest =
      std::max_element(Chunks.begin(), Chunks.end(), [](const TBlock& a, const TBlock& b) { return a.Size < b.Size; });
  if (largest != Chunks.end() - 1) std::iter_swap(largest, Chunks.end() - 1);
  for (auto block = Chunks.begin(); block != Chunks.end() - 1; ++block) tSpare.Keep(std::move(block->Bytes), block->Size);
  Chunks.erase(Chunks.begin(), Chunks.end() - 1);
  Next = Chunks.back().Bytes.get();
  End = Next + Chunks.back().Size;
}

}  // namespace zindora
