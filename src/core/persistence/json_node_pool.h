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

}  // namespace zindora
