#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zindora {

// A data list of the data-menu pass: strings in order, each of which may carry a list of its
// own (the nested form of a chain of data menu entries). Owns its entries and their lists.
class TDataList {
public:
  struct TEntry {
    std::string Text;
    std::unique_ptr<TDataList> Sub;  // none for a plain string
  };

  std::vector<TEntry> Entries;

  // Appends a plain string.
  void Add(std::string text) { Entries.push_back({std::move(text), nullptr}); }
  // Appends a string with a new, empty list attached and returns that list.
  TDataList& AddWithList(std::string text) {
    Entries.push_back({std::move(text), std::make_unique<TDataList>()});
    return *Entries.back().Sub;
  }
  int Count() const { return static_cast<int>(Entries.size()); }
};

// The build-wide data lists, keyed by page name + "=" + menu-text field, in the order the pass
// added them. Owns its lists.
class TMenuDataLists {
public:
  // Adds an entry with a new, empty list and returns the list.
  TDataList& Add(std::string name) {
    Lists.emplace_back(std::move(name), std::make_unique<TDataList>());
    return *Lists.back().second;
  }
  // The list of the first entry of that name (case-sensitive); none when there is none.
  TDataList* Find(std::string_view name) const {
    for (const auto& [n, list] : Lists)
      if (n == name) return list.get();
    return nullptr;
  }
  void Clear() { Lists.clear(); }
  int Count() const { return static_cast<int>(Lists.size()); }
  auto begin() const { return Lists.begin(); }
  auto end() const { return Lists.end(); }

private:
  std::vector<std::pair<std::string, std::unique_ptr<TDataList>>> Lists;
};

}  // namespace zindora
