/*
 * Loads the listed files on a worker thread while the caller takes them in list order. Run keeps
 * at most kAhead documents in Ready and destroys whatever Take or GiveBack puts in Returned. Take
 * waits until its file's document is at the front of Ready, handing back any earlier ones. All
 * fields are guarded by Mutex, and Changed is signalled after every change either side makes.
 */
#include "core/persistence/json_read_ahead.h"

#include "core/persistence/json.h"

namespace zindora {

TJSONReadAhead::TJSONReadAhead(std::vector<std::string> paths)
    : Paths(std::move(paths)), Worker([this] { Run(); }) {}

TJSONReadAhead::~TJSONReadAhead() {
  {
    std::lock_guard<std::mutex> lock(Mutex);
    // Set under the lock so the worker's wait predicate cannot miss it; join then waits for any
    // Load still running.
    Stop = true;
  }
  Changed.notify_all();
  Worker.join();
}

void TJSONReadAhead::Run() {
  std::unique_lock<std::mutex> lock(Mutex);
  while (!Stop) {
    // Documents handed back are dropped here, on this thread.
    if (!Returned.empty()) {
      std::vector<std::unique_ptr<TJSON>> returned = std::move(Returned);
      Returned.clear();
      // Destruction happens unlocked, so Take and GiveBack are not held up by freeing large
      // documents.
      lock.unlock();
      returned.clear();
      lock.lock();
      continue;
    }
    if (!CanLoad()) {
      Changed.wait(lock, [this] { return Stop || !Returned.empty() || CanLoad(); });
      continue;
    }
    const std::size_t index = NextToLoad++;
    lock.unlock();
    auto document = std::make_unique<TJSON>();
    const bool loaded = document->Load(Paths[index]);
    lock.lock();
    Ready.push_back({index, std::move(document), loaded});
    Changed.notify_all();
  }
  // What was never taken or came back last goes with this thread's memory too.
  std::deque<TLoaded> ready = std::move(Ready);
  std::vector<std::unique_ptr<TJSON>> returned = std::move(Returned);
  lock.unlock();
}

std::unique_ptr<TJSON> TJSONReadAhead::Take(const std::string& path, bool& loaded) {
  std::unique_lock<std::mutex> lock(Mutex);
  // Searching from NextToTake lets a repeated path be taken again: with Paths {a, b, a}, two takes
  // of "a" return indexes 0 and 2.
  std::size_t index = NextToTake;
  while (index < Paths.size() && Paths[index] != path) ++index;
  if (index == Paths.size()) return nullptr;
  NextToTake = index + 1;
  for (;;) {
    // Documents of files passed over go back, which also makes room for the one asked for.
    bool passed = false;
    // Ready is in index order, so everything before index sits at the front.
    while (!Ready.empty() && Ready.front().Index < index) {
      Returned.push_back(std::move(Ready.front().Document));
      Ready.pop_front();
      passed = true;
    }
    if (!Ready.empty() && Ready.front().Index == index) {
      TLoaded taken = std::move(Ready.front());
      Ready.pop_front();
      lock.unlock();
      Changed.notify_all();
      loaded = taken.Loaded;
      return std::move(taken.Document);
    }
    if (passed) Changed.notify_all();
    Changed.wait(lock);
  }
}

void TJSONReadAhead::GiveBack(std::unique_ptr<TJSON> document) {
  if (!document) return;
  {
    std::lock_guard<std::mutex> lock(Mutex);
    Returned.push_back(std::move(document));
  }
  Changed.notify_all();
}

}  // namespace zindora
