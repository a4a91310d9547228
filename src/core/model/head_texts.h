#pragma once
#include <string>
#include <vector>

#include "core/model/inspector_item_id.h"
#include "core/model/value_enums.h"

namespace zindora {

class TWHTMLWindow;

// How an inherited head text joins a window's own text:
//   before_text:  inh followed directly by own (no separator)
//   after_text:   own followed directly by inh
//   default_text: own when it is not empty, else inh
//   replace_text: inh
// A mode outside these four keeps the own text.
std::string CombineText(TTextPropertyPassMode mode, const std::string& inh, const std::string& own);
// The same for keyword lists: entries of both lists in that order, or one of them.
std::vector<std::string> CombineList(TTextPropertyPassMode mode, const std::vector<std::string>& inh,
                                     const std::vector<std::string>& own);

// The effective head texts of a window: the own text combined with the inherited one by the
// inherited pass mode when the window has a template, else the own text. A page's effective
// texts are what its document carries in its head.
std::string EffectiveTitle(const TWHTMLWindow& window);
std::string EffectiveDescription(const TWHTMLWindow& window);
std::string EffectiveAuthor(const TWHTMLWindow& window);
std::vector<std::string> EffectiveKeywords(const TWHTMLWindow& window);

// The head text a row edits (oiiTitel, oiiDescription, oiiAutor) or hands on (the four
// pass-mode rows name the same texts): the window's own text, its inherited text and its
// inherited pass mode. None for other rows.
struct THeadTextFields {
  std::string TWHTMLWindow::*Own;
  std::string TWHTMLWindow::*Inherited;
  TTextPropertyPassMode TWHTMLWindow::*InheritedMode;
};
const THeadTextFields* HeadTextFields(TObjectInspectorItem oi);

}  // namespace zindora
