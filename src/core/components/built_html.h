#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zindora {

// The HTML the last build made of a text area's rich text, kept with the area so that the next
// build of an unchanged area takes it instead of reading and converting the text again (the
// editor builds again and again while most areas stay as they are).
//
// It is kept together with everything the conversion read: the rich text itself, not a mark
// that every edit would have to set, so whatever changes the text (an edit, its undo, a paste,
// reading the side file) or the area's name, page or default font is seen by the next build.
class TBuiltHtml {
public:
  // The kept HTML when it was made from exactly these inputs, else null.
  const std::string* Find(std::initializer_list<std::string_view> inputs) const {
    if (!Kept || inputs.size() != Inputs.size()) return nullptr;
    auto kept = Inputs.begin();
    for (const std::string_view input : inputs)
      if (*kept++ != input) return nullptr;
    return &Html;
  }

  // Keeps the HTML made from these inputs and returns it.
  const std::string& Keep(std::initializer_list<std::string_view> inputs, std::string html) {
    Inputs.assign(inputs.begin(), inputs.end());
    Html = std::move(html);
    Kept = true;
    return Html;
  }

  void Forget() {
    Inputs.clear();
    Html.clear();
    Kept = false;
  }

private:
  std::vector<std::string> Inputs;
  std::string Html;
  bool Kept = false;
};

}  // namespace zindora
