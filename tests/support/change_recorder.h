#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "core/model/model_observer.h"
#include "core/model/web_object.h"

namespace zindora::test {

// Records every change the model reports, with the name the object had when it was reported
// (a removed object may be gone by the time the test looks).
class TChangeRecorder : public TModelObserver {
public:
  std::vector<TChange> Changes;
  std::vector<std::string> ObjectNames;  // one per change; empty for a change without object

  void Changed(const TChange& change) override {
    Changes.push_back(change);
    ObjectNames.push_back(change.Object ? change.Object->WName : std::string());
  }

  // How often `object` was reported with `kind`.
  int Count(TChangeKind kind, const TWObject* object) const {
    return static_cast<int>(std::count_if(Changes.begin(), Changes.end(), [&](const TChange& c) {
      return c.Kind == kind && c.Object == object;
    }));
  }
  bool Saw(TChangeKind kind, const TWObject* object) const { return Count(kind, object) > 0; }

  // How often `object` was reported changed with `item` among the changed items.
  int ChangedWith(const TWObject* object, TObjectInspectorItem item) const {
    return static_cast<int>(std::count_if(Changes.begin(), Changes.end(), [&](const TChange& c) {
      return c.Kind == ckObjectChanged && c.Object == object &&
             std::find(c.Items.begin(), c.Items.end(), item) != c.Items.end();
    }));
  }

  // The names of the objects reported with `kind`, in order.
  std::vector<std::string> Names(TChangeKind kind) const {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < Changes.size(); ++i)
      if (Changes[i].Kind == kind && Changes[i].Object) names.push_back(ObjectNames[i]);
    return names;
  }
};

}  // namespace zindora::test
