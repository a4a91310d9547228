#pragma once
#include <algorithm>
#include <vector>

#include "core/model/inspector_item_id.h"

namespace zindora {

class TWObject;

enum TChangeKind {
  ckObjectAdded,       // a component was added to a page window, or a window was opened
  ckObjectRemoved,     // a component or window is about to be destroyed; drop its controls now
  ckObjectChanged,     // properties of Object changed (Items says which; none listed: any of them)
  ckObjectsReordered,  // the order of the children of Object (a window or a container) changed
  ckRowsChanged,       // the inspector's rows were replaced
  ckRowValuesChanged,  // the inspector's rows are the same, their values were read again
  ckSelection,         // the current object of a page window (Object) changed
  ckModified,          // the modified flag of a window (Object) or of the project (no Object)
  ckHistory,           // what can be undone or redone in the window (Object) changed
  ckWorkspace,         // the editor's tabs, the active tab or the page list changed
};

// One typed change notification from the model to its views.
struct TChange {
  TChangeKind Kind;
  TWObject* Object = nullptr;
  std::vector<TObjectInspectorItem> Items;
};

class TModelObserver {
public:
  virtual ~TModelObserver() = default;
  virtual void Changed(const TChange& change) = 0;
};

// Keeps the observers of one model object; observers are not owned.
class TModelSubject {
public:
  void AddObserver(TModelObserver* observer) {
    if (observer && std::find(Observers.begin(), Observers.end(), observer) == Observers.end())
      Observers.push_back(observer);
  }
  void RemoveObserver(TModelObserver* observer) {
    Observers.erase(std::remove(Observers.begin(), Observers.end(), observer), Observers.end());
  }
  void Notify(const TChange& change) const {
    // A copy, so that an observer may remove itself while being told.
    const auto observers = Observers;
    for (TModelObserver* observer : observers) observer->Changed(change);
  }

private:
  std::vector<TModelObserver*> Observers;
};

}  // namespace zindora
