#pragma once
#include <set>
#include <utility>

#include "core/model/web_object.h"

namespace zindora::test {

// The births and deaths of the tracked objects of a test: a tracked object that is freed while
// its Parent was freed before it, and not reset, would follow a dangling pointer in its
// destructor; this shows it without a sanitizer.
struct TLifetimes {
  std::set<const void*> Living;
  std::set<const void*> Dead;
  int Deaths = 0;
  int DanglingParents = 0;  // deaths while the Parent was a freed tracked object

  void Born(const void* object) {
    Living.insert(object);
    Dead.erase(object);
  }
  void Died(const TWObject& object) {
    if (object.Parent && Dead.count(object.Parent)) ++DanglingParents;
    if (Living.erase(&object)) ++Deaths;
    Dead.insert(&object);
  }
};

// A kind whose objects tell `Lifetimes` when they are made and freed.
template <class TKind>
class TTracked : public TKind {
public:
  template <class... Args>
  explicit TTracked(TLifetimes& lifetimes, Args&&... args) : TKind(std::forward<Args>(args)...), Lifetimes(lifetimes) {
    Lifetimes.Born(this);
  }
  ~TTracked() override { Lifetimes.Died(*this); }

private:
  TLifetimes& Lifetimes;
};

}  // namespace zindora::test
