#pragma once
#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace zindora {

// Storage for the key and string texts of one document. A page read from text holds tens of
// thousands of keys and strings; copying them into a few large blocks instead of one heap block
// each makes reading and dropping the document much cheaper. Texts stay where they are until the
// document is cleared or destroyed.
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

  // A copy of the text, held here.
  std::string_view Store(std::string_view text) {
    if (text.empty()) return {};
    char* bytes = Allocate(text.size());
    std::memcpy(bytes, text.data(), text.size());
    return {bytes, text.size()};
  }

  // Forgets every text; the largest block is kept for the next document.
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
