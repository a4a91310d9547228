#pragma once
#include <cstddef>

namespace zindora {

// Memory for the nodes of JSON documents. A document of a large page holds tens of thousands of
// small nodes; taking them from per-thread free lists instead of the general heap makes reading
// and dropping documents several times cheaper. Blocks are kept for the life of the process and
// reused by the next document, so a node may be freed on any thread.
class TJSONNodePool {
public:
  static void* Allocate(std::size_t size);
  static void Free(void* node, std::size_t size) noexcept;
};

// The children lists of containers come from the same pool: most containers have a few dozen
// children at most, and a page has thousands of containers.
template <typename T>
struct TJSONPoolAllocator {
  using value_type = T;
  TJSONPoolAllocator() = default;
  template <typename U>
  TJSONPoolAllocator(const TJSONPoolAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) { return static_cast<T*>(TJSONNodePool::Allocate(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { TJSONNodePool::Free(p, n * sizeof(T)); }
  template <typename U>
  bool operator==(const TJSONPoolAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace zindora
