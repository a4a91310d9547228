#pragma once
#include <cstddef>
#include <utility>
#include <vector>

namespace zindora {

// The ordered list of a property dialog with its chosen entry (-1: none): the arrows move the
// chosen entry one place, never past either end, and it stays chosen.
template <class T>
class TItemList {
public:
  TItemList() = default;
  explicit TItemList(std::vector<T> items) : Items(std::move(items)) {}

  int Count() const { return static_cast<int>(Items.size()); }
  const std::vector<T>& All() const { return Items; }
  const T& At(int index) const { return Items[static_cast<std::size_t>(index)]; }
  T& At(int index) { return Items[static_cast<std::size_t>(index)]; }

  int Chosen() const { return ChosenIndex; }
  bool HasChoice() const { return ChosenIndex >= 0; }
  // Chooses the entry; an index outside the list chooses none.
  void Choose(int index) { ChosenIndex = index >= 0 && index < Count() ? index : -1; }

  bool MoveChosen(int delta) {
    const int target = ChosenIndex + delta;
    if (ChosenIndex < 0 || target < 0 || target >= Count()) return false;
    std::swap(Items[static_cast<std::size_t>(ChosenIndex)], Items[static_cast<std::size_t>(target)]);
    ChosenIndex = target;
    return true;
  }

  // An added entry goes after the chosen one, which it replaces as the choice, or at the end
  // when none is chosen; a changed entry replaces the chosen one.
  void Put(T item, bool isNew) {
    if (!isNew && ChosenIndex >= 0) {
      Items[static_cast<std::size_t>(ChosenIndex)] = std::move(item);
    } else if (ChosenIndex >= 0) {
      Items.insert(Items.begin() + ChosenIndex + 1, std::move(item));
      ++ChosenIndex;
    } else {
      Items.push_back(std::move(item));
    }
  }
  void Append(T item) { Items.push_back(std::move(item)); }
  // Inserts at the chosen entry's place (at the end when none is chosen); the new entry becomes
  // the choice.
  void InsertAtChosen(T item) {
    const int at = ChosenIndex >= 0 ? ChosenIndex : Count();
    Items.insert(Items.begin() + at, std::move(item));
    ChosenIndex = at;
  }

  // Deletes the chosen entry while more than `keep` entries are left; the entry now at its
  // place (or the last one) becomes the choice.
  bool DeleteChosen(int keep) {
    if (ChosenIndex < 0 || Count() <= keep) return false;
    Items.erase(Items.begin() + ChosenIndex);
    if (ChosenIndex >= Count()) ChosenIndex = Count() - 1;
    return true;
  }

private:
  std::vector<T> Items;
  int ChosenIndex = -1;
};

// An item list with the edit group of the options and bar values dialogs: "Hinzufügen" opens the
// group for a new item, "Ändern" on the chosen one; the group's OK puts the item in (see Put) and
// closes the group; "Löschen" never deletes the last item left.
template <class T>
class TGroupedItemList {
public:
  explicit TGroupedItemList(std::vector<T> items) : List(std::move(items)) {}

  TItemList<T> List;
  bool GroupOpen() const { return GroupShown; }
  bool EditNew() const { return Adding; }
  void GroupCancel() { GroupShown = false; }
  bool Delete() { return List.DeleteChosen(1); }

protected:
  // Opens the group for a new item or on the chosen one; false when there is none to change.
  bool OpenGroup(bool isNew) {
    if (!isNew && !List.HasChoice()) return false;
    Adding = isNew;
    GroupShown = true;
    return true;
  }
  void CloseGroup(T item) {
    GroupShown = false;
    List.Put(std::move(item), Adding);
  }

private:
  bool GroupShown = false;
  bool Adding = false;
};

}  // namespace zindora
