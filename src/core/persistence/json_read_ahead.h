#pragma once
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zindora {

class TJSON;

// Reads and parses the files of a list on a second thread, a document or two ahead, while the
// caller takes the documents before them into the model: what opening a project's windows does
// with their files. Only the reading of the text and its parse run on the second thread; the
// model is never touched there. A document taken is exactly what TJSON::Load of the file gives
// (its result and error); the caller reports failures itself, in its own order.
//
// Documents are handed back when read, and dropped on the second thread, so the memory of their
// nodes and texts is used again for the next file instead of fresh memory.
class TJSONReadAhead {
public:
  explicit TJSONReadAhead(std::vector<std::string> paths);
  ~TJSONReadAhead();
  TJSONReadAhead(const TJSONReadAhead&) = delete;
  TJSONReadAhead& operator=(const TJSONReadAhead&) = delete;

  // The document of the file at path and what its Load returned: the next file of the list with
  // that path (files of the list before it are passed over). Null when the rest of the list does
  // not hold path; the caller then loads the file itself.
  std::unique_ptr<TJSON> Take(const std::string& path, bool& loaded);
  // A taken document the caller is done with.
  void GiveBack(std::unique_ptr<TJSON> document);

private:
  struct TLoaded {
    std::size_t Index;  // in Paths
    std::unique_ptr<TJSON> Document;
    bool Loaded;
  };

  static constexpr std::size_t kAhead = 2;

  bool CanLoad() const { return NextToLoad < Paths.size() && Ready.size() < kAhead; }
  void Run();

  const std::vector<std::string> Paths;
  std::mutex Mutex;
  std::condition_variable Changed;
  std::size_t NextToLoad = 0;  // the index the second thread loads next
  std::size_t NextToTake = 0;  // the first index the caller may still take
  std::deque<TLoaded> Ready;   // loaded, in the list's order
  std::vector<std::unique_ptr<TJSON>> Returned;
  bool Stop = false;
  std::thread Worker;  // last: started when everything else is set up
};

}  // namespace zindora
