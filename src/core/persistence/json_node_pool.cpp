#include "core/persistence/json_node_pool.h"

#include <mutex>
#include <new>
#include <vector>

// Under AddressSanitizer every node comes from the general heap, so misuse stays visible.
#if defined(__SANITIZE_ADDRESS__)
#define ZINDORA_JSON_PLAIN_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZINDORA_JSON_PLAIN_HEAP 1
#endif
#endif

namespace zindora {

#ifdef ZINDORA_JSON_PLAIN_HEAP

void* TJSONNodePool::Allocate(std::size_t size) { return ::operator new(size); }

void TJSONNodePool::Free(void* node, std::size_t) noexcept { ::operator delete(node); }

#else

namespace {

constexpr std::size_t kGranule = 16;
constexpr std::size_t kClasses = 32;  // nodes and children lists up to 512 bytes
constexpr std::size_t kBlockSize = 64 * 1024;

struct TFreeNode {
  TFreeNode* Next;
};

// Every block ever taken, so they stay reachable for the whole run.
std::mutex gBlocksMutex;
std::vector<void*>& Blocks() {
  static auto* blocks = new std::vector<void*>();
  return *blocks;
}

struct TThreadPool {
  TFreeNode* Free[kClasses] = {};
  char* Next = nullptr;  // unused rest of the current block
  char* End = nullptr;
};

thread_local TThreadPool tPool;

std::size_t ClassOf(std::size_t size) { return (size + kGranule - 1) / kGranule - 1; }

// A node of the given class from the rest of the current block, or from a new block. Kept out of
// Allocate so that taking a node from a free list saves no registers.
[[gnu::noinline]] void* AllocateFromBlock(std::size_t cls) {
  TThreadPool& pool = tPool;
  const std::size_t bytes = (cls + 1) * kGranule;
  if (static_cast<std::size_t>(pool.End - pool.Next) < bytes) {
    char* block = static_cast<char*>(::operator new(kBlockSize));
    {
      std::lock_guard<std::mutex> lock(gBlocksMutex);
      Blocks().push_back(block);
    }
    pool.Next = block;
    pool.End = block + kBlockSize;
  }
  void* node = pool.Next;
  pool.Next += bytes;
  return node;
}

}  // namespace

void* TJSONNodePool::Allocate(std::size_t size) {
  const std::size_t cls = ClassOf(size);
  if (cls >= kClasses) return ::operator new(size);
  TThreadPool& pool = tPool;
  if (TFreeNode* node = pool.Free[cls]) {
    pool.Free[cls] = node->Next;
    return node;
  }
  return AllocateFromBlock(cls);
}

void TJSONNodePool::Free(void* node, std::size_t size) noexcept {
  const std::size_t cls = ClassOf(size);
  if (cls >= kClasses) {
    ::operator delete(node);
    return;
  }
  TThreadPool& pool = tPool;
  auto* free = static_cast<TFreeNode*>(node);
  free->Next = pool.Free[cls];
  pool.Free[cls] = free;
}

#endif

}  // namespace zindora
