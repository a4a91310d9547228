/*
 * Computes a page's effective head texts (title, description, author) and keywords by combining
 * its own value with the value inherited from its template under the inherited pass mode. Each
 * head text is described by a triple of member pointers, so one Effective routine serves all
 * three, and HeadTextFields maps the object inspector's rows to the same triples. A page without a
 * template name always uses its own value.
 */
#include "core/model/head_texts.h"

#include "core/model/html_window.h"

namespace zindora {

// before_text puts the inherited text first: "Shop - " inherited and "Kontakt" own give "Shop -
// Kontakt"; default_text falls back to the inherited text only when the own text is empty;
// replace_text ignores the own text; a mode outside the enumeration gives the own text.
std::string CombineText(TTextPropertyPassMode mode, const std::string& inh, const std::string& own) {
  switch (mode) {
    case TTextPropertyPassMode::before_text: return inh + own;
    case TTextPropertyPassMode::after_text: return own + inh;
    case TTextPropertyPassMode::default_text: return own.empty() ? inh : own;
    case TTextPropertyPassMode::replace_text: return inh;
  }
  return own;
}

// Same rules as CombineText, with lists joined end to end instead of strings; default_text tests
// the own list for emptiness.
std::vector<std::string> CombineList(TTextPropertyPassMode mode, const std::vector<std::string>& inh,
                                     const std::vector<std::string>& own) {
  std::vector<std::string> result;
  switch (mode) {
    case TTextPropertyPassMode::before_text:
      result = inh;
      result.insert(result.end(), own.begin(), own.end());
      return result;
    case TTextPropertyPassMode::after_text:
      result = own;
      result.insert(result.end(), inh.begin(), inh.end());
      return result;
    case TTextPropertyPassMode::default_text: return own.empty() ? inh : own;
    case TTextPropertyPassMode::replace_text: return inh;
  }
  return own;
}

namespace {

// Each triple names the page's own text, the text inherited from its template and the pass mode
// inherited with it.
const THeadTextFields TitleFields{&TWHTMLWindow::WTitle, &TWHTMLWindow::WTitlePrevRealText,
                                  &TWHTMLWindow::WTitlePrevPassMode};
const THeadTextFields DescriptionFields{&TWHTMLWindow::WDescription, &TWHTMLWindow::WDescriptionPrevRealtext,
                                        &TWHTMLWindow::WDescriptionPrevPassMode};
const THeadTextFields AuthorFields{&TWHTMLWindow::WAuthor, &TWHTMLWindow::WAuthorPrevRealText,
                                   &TWHTMLWindow::WAuthorPrevPassMode};

std::string Effective(const TWHTMLWindow& window, const THeadTextFields& f) {
  // Without a template the inherited text and mode are not consulted.
  if (window.WTemplateName.empty()) return window.*f.Own;
  return CombineText(window.*f.InheritedMode, window.*f.Inherited, window.*f.Own);
}

}  // namespace

const THeadTextFields* HeadTextFields(TObjectInspectorItem oi) {
  // A head text's row and its pass-mode row share one triple; every other row gives nullptr.
  switch (oi) {
    case oiiTitel:
    case oiiTitlePassMode: return &TitleFields;
    case oiiDescription:
    case oiiDescriptionPassMode: return &DescriptionFields;
    case oiiAutor:
    case oiiAuthorPassMode: return &AuthorFields;
    default: return nullptr;
  }
}

std::string EffectiveTitle(const TWHTMLWindow& window) { return Effective(window, TitleFields); }
std::string EffectiveDescription(const TWHTMLWindow& window) { return Effective(window, DescriptionFields); }
std::string EffectiveAuthor(const TWHTMLWindow& window) { return Effective(window, AuthorFields); }

std::vector<std::string> EffectiveKeywords(const TWHTMLWindow& window) {
  if (window.WTemplateName.empty()) return window.WKeywords;
  return CombineList(window.WKeywordsPrevPassMode, window.WKeywordsPrevRealList, window.WKeywords);
}

}  // namespace zindora
