#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace zindora {

// Storage for one document: the key and string texts, and the blocks of nodes. A page read from
// text holds tens of thousands of keys, strings and nodes; putting them into a few large blocks
// instead of one heap block each makes reading and dropping the document much cheaper, since
// dropping frees blocks, not nodes. What is stored stays where it is until the document is
// cleared or destroyed. The blocks of dropped documents are kept for the next document of the
// thread that dropped them: a program reads page after page into a new document each, and memory
// used before costs far less than fresh memory.
class TJSONArena {
public:
  TJSONArena() = default;
  ~TJSONArena();
  TJSONArena(const TJSONArena&) = delete;
  TJSONArena& operator=(const TJSONArena&) = delete;

  // Room for at least size more bytes without another block (the parser reserves the size of
  // its text, which all texts of the document fit in).
  void Reserve(std::size_t size) {
    if (size > static_cast<std::size_t>(End - Next)) AddBlock(size);
  }

  char* Allocate(std::size_t size) {
    Reserve(size);
    char* bytes = Next;
    Next += size;
    return bytes;
  }

  // Room for count objects of a type that needs no destructor; never freed one by one.
  template <typename T>
  T* AllocateArray(std::size_t count) {
    static_assert(alignof(T) <= alignof(std::max_align_t));
    const std::size_t bytes = count * sizeof(T);
    std::size_t pad = static_cast<std::size_t>(-reinterpret_cast<std::uintptr_t>(Next)) & (alignof(T) - 1);
    if (pad + bytes > static_cast<std::size_t>(End - Next)) {
      AddBlock(bytes);  // blocks start aligned
      pad = 0;
    }
    T* items = reinterpret_cast<T*>(Next + pad);
    Next += pad + bytes;
    return items;
  }

  // A copy of the text, held here.
  std::string_view Store(std::string_view text) {
    if (text.empty()) return {};
    char* bytes = Allocate(text.size());
    std::memcpy(bytes, text.data(), text.size());
    return {bytes, text.size()};
  }

  // Forgets everything stored; the largest block is kept for what is stored next.
  void Clear();

private:
  void AddBlock(std::size_t size);

  struct TBlock {
    std::unique_ptr<char[]> Bytes;
    std::size_t Size;
  };
  std::vector<TBlock> Chunks;
  char* Next = nullptr;  // unused rest of the newest block
  char* End = nullptr;
};

}  // namespace zindora
