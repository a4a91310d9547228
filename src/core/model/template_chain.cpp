/*
 * Composes a page or template window from the chain of templates it is based on. TemplateChain
 * follows each template's own template from the window's direct template up to the root.
 * ComposeFromTemplateChain walks that chain from the root down, taking each template from the open
 * windows or through the template source. It copies each template's components onto the window
 * under prefixed names and folds the head texts each template hands on. Templates that cannot be
 * read are collected and reported in one warning.
 */
#include "core/model/template_chain.h"

#include <algorithm>

#include "core/ports/ui_port.h"
#include "core/model/head_texts.h"
#include "core/model/html_window.h"
#include "core/model/project_info.h"

namespace zindora {

std::vector<std::string> TemplateChain(const TPrjInfo& prjInfo, const std::string& firstTemplate) {
  std::vector<std::string> chain;
  if (firstTemplate.empty()) return chain;
  chain.push_back(firstTemplate);
  while (const TPageInfo* record = prjInfo.TemplateInfoList.Find(chain.back())) {
    const std::string& next = record->TemplateName;
    // The walk stops at a template with no parent, at a parent without a record, or at a name
    // already in the chain: for A based on B and B based on A, the chain is A, B.
    if (next.empty() || !prjInfo.TemplateInfoList.Find(next)) break;
    if (std::find(chain.begin(), chain.end(), next) != chain.end()) break;  // itself, or a damaged project
    chain.push_back(next);
  }
  return chain;
}

namespace {

void Tell(TPrjInfo& prjInfo, const std::string& text) {
  // Without a desktop port, warnings are dropped.
  if (prjInfo.UiPort) prjInfo.UiPort->ShowMessage(text, TMsgIcon::Warning, "");
}

bool AskToSave(TPrjInfo& prjInfo, const TWHTMLTemplate& tmpl) {
  // Without a port nothing is asked, and the template is not saved.
  if (!prjInfo.UiPort) return false;
  std::string question = "Änderungen für Vorlage \"" + tmpl.WName + "\"";
  if (!tmpl.WFileName.empty()) question += " in \"" + tmpl.WFileName + "\"";
  question += " speichern?";
  return prjInfo.UiPort->Ask(question, TMsgIcon::Question, TMsgButtons::YesNo) == TMsgAnswer::Yes;
}

// The own head texts of a template and how it hands them on, folded from the root down.
struct TInherited {
  bool Any = false;
  std::string Title, Description, Author;
  std::vector<std::string> Keywords;
  TTextPropertyPassMode TitleMode{}, DescriptionMode{}, AuthorMode{}, KeywordsMode{};

  void Fold(const TWHTMLTemplate& t) {
    // The root's texts are taken as they are. Each later template combines its own texts with what
    // came before, using the mode the previous template handed on.
    if (!Any) {
      Title = t.WTitle;
      Description = t.WDescription;
      Author = t.WAuthor;
      Keywords = t.WKeywords;
    } else {
      Title = CombineText(TitleMode, Title, t.WTitle);
      Description = CombineText(DescriptionMode, Description, t.WDescription);
      Author = CombineText(AuthorMode, Author, t.WAuthor);
      Keywords = CombineList(KeywordsMode, Keywords, t.WKeywords);
    }
    TitleMode = t.WTitlePassMode;
    DescriptionMode = t.WDescriptionPassMode;
    AuthorMode = t.WAuthorPassMode;
    KeywordsMode = t.WKeywordsPassMode;
    Any = true;
  }

  void Into(TWHTMLWindow& w) const {
    w.WTitlePrevRealText = Title;
    w.WTitlePrevPassMode = TitleMode;
    w.WDescriptionPrevRealtext = Description;
    w.WDescriptionPrevPassMode = DescriptionMode;
    w.WAuthorPrevRealText = Author;
    w.WAuthorPrevPassMode = AuthorMode;
    w.WKeywordsPrevRealList = Keywords;
    w.WKeywordsPrevPassMode = KeywordsMode;
  }
};

}  // namespace

void ComposeFromTemplateChain(TWHTMLWindow& window, TTemplateSource* source, bool assigning) {
  TPrjInfo& prjInfo = window.PrjInfo;
  const std::vector<std::string> chain = TemplateChain(prjInfo, window.WTemplateName);
  if (chain.empty()) return;
  // A direct template without a record is reported, and nothing is composed.
  if (!prjInfo.TemplateInfoList.Find(chain.front())) {
    Tell(prjInfo, "Vorlage " + chain.front() + " konnte für Seite " + window.WName + " nicht geladen werden!");
    return;
  }

  std::vector<std::string> unreadable;
  TInherited inherited;
  std::size_t position = 0;  // copies go behind the copies made so far, ahead of own components
  // k counts down from the root at the end of the chain to the direct template at 0.
  for (std::size_t k = chain.size(); k-- > 0;) {
    const TPageInfo& record = *prjInfo.TemplateInfoList.Find(chain[k]);
    const std::string fileText = record.FileName.empty() ? record.Name : record.FileName;

    std::unique_ptr<TWHTMLWindow> temporary;
    TWHTMLTemplate* tmpl = prjInfo.GetTemplateObject(record.Name);
    // An open template with unsaved edits may be saved first, when the source offers saving and
    // the user agrees.
    if (tmpl && tmpl->Modified && source && source->OffersSaving() && AskToSave(prjInfo, *tmpl)) source->SaveTemplate(*tmpl);
    // A template that is not open is read through the source; `temporary` lives only for this step
    // of the loop.
    if (!tmpl && source) tmpl = source->ReadTemplate(record, temporary);
    if (!tmpl) {
      unreadable.push_back(fileText);
      continue;
    }

    // Only the direct template's colours, expiry and robots settings go to the window, and only
    // when `assigning` is set.
    if (assigning && k == 0) {
      window.WBGColor = tmpl->WBGColor;
      window.WTextColor = tmpl->WTextColor;
      window.WExpireSeconds = tmpl->WExpireSeconds;
      window.WRobotsFollow = tmpl->WRobotsFollow;
      window.WRobotsIndex = tmpl->WRobotsIndex;
    }

    if (source) {
      auto components = source->ReadComponents(record, window);
      if (!components) {
        unreadable.push_back(fileText);
      } else {
        // The template path from this template down to the window's direct template.
        std::string path;
        // Example: for chain A, B (A based on B) and k = 1 the prefix is "B_A_", so B's component
        // "Logo" becomes "B_A_Logo".
        for (std::size_t j = k + 1; j-- > 0;) path += chain[j] + "_";
        std::vector<const TWObject*> added;
        for (auto& component : *components) {
          if (!component) continue;
          // Only a container made in this step can hold the copy; anything else puts it on the window.
          TWObject* container = component->Parent;
          // A parent counts only if it was added earlier in this same step, so a container must
          // come before its children in the list.
          if (std::find(added.begin(), added.end(), container) == added.end()) container = nullptr;
          added.push_back(component.get());
          const std::string name = path + component->WName;
          component->IsFromTemplate = true;
          // Kinds that stand in a list of the window under their name (menu structures,
          // databases, data sources) take the copy's name into it.
          window.AddComponent(std::move(component), container, position++).SetName(name);
        }
      }
    }
    inherited.Fold(*tmpl);
  }
  if (inherited.Any) inherited.Into(window);

  // One unreadable template gets a single-line warning; several are listed one per line.
  if (unreadable.size() == 1) {
    Tell(prjInfo, "Vorlage " + unreadable.front() + " konnte für Seite " + window.WName + " nicht geladen werden!");
  } else if (unreadable.size() > 1) {
    std::string text = "Folgende Vorlagen konnten für Seite " + window.WName + " nicht geladen werden:";
    for (const std::string& file : unreadable) text += "\r\n" + file;
    Tell(prjInfo, text);
  }
}

// A new template is composed with `assigning` set, so it takes its direct template's colours and
// settings.
void TTemplateSource::ComposeForNewTemplate(TWHTMLWindow& window) { ComposeFromTemplateChain(window, this, true); }

bool CopyValueNamesObject(TWebObjectType kind, TObjectInspectorItem oi) {
  // True only for these pairs: menus with the menu structure row, the data display kinds with the
  // data source or previous data object row, and a data source with the database row; every other
  // pair gives false.
  switch (kind) {
    case wotVerticalMenu:
    case wotHorizontalMenu:
    case wotBreadcrumbMenu: return oi == oiiMenuStructure;
    case wotDataLabel:
    case wotDataMemo:
    case wotDataTableView:
    case wotDataListBox:
    case wotDataRadioGroup:
    case wotDataBarChart:
    case wotDataMenuItem: return oi == oiiDataSource || oi == oiiPrevDataObject;
    case wotDataSource: return oi == oiiDatabase;
    default: return false;
  }
}

}  // namespace zindora
