#include "core/edits/edit.h"

#include <algorithm>

#include "core/model/html_window.h"
#include "core/model/project_info.h"
#include "core/model/template_chain.h"
#include "core/persistence/window_files.h"

namespace zindora {

namespace {

bool IsOpen(const TPrjInfo& prjInfo, const TWHTMLWindow* window, std::int32_t id) {
  for (const TWindowList* list : {&prjInfo.PageList, &prjInfo.TemplateList})
    for (const auto& open : *list)
      if (open.get() == window) return open->ID == id;
  return false;
}

// Brings a dependant of a changed template that the edit did not capture (it was opened after
// the edit was made) in line with the templates as they now stand: its copies and inherited
// texts become those a composition from the open templates gives, put in place as a captured
// state would be, so its own components and their references stay.
void ComposeAgain(TWHTMLWindow& dependant) {
  auto* files = dynamic_cast<TWindowFiles*>(dependant.PrjInfo.TemplateSource);
  if (!files) return;
  std::unique_ptr<TWHTMLWindow> composed;
  if (dependant.WOType == wotTemplate) composed = std::make_unique<TWHTMLTemplate>(dependant.PrjInfo);
  else composed = std::make_unique<TWHTMLPage>(dependant.PrjInfo);
  composed->WName = dependant.WName;
  composed->WTemplateName = dependant.WTemplateName;
  files->ComposeFromOpenTemplates(*composed);

  TStateScope scope;
  scope.Own = false;
  scope.Inherited = true;
  scope.Copies = [](const std::string&) { return true; };
  TWindowState::Capture(*composed, scope).Restore(dependant, scope);
}

}  // namespace

TEdit::TEdit(TWHTMLWindow& window, std::string name) : Target(&window), Label(std::move(name)) {}

TEdit::~TEdit() = default;

bool TEdit::Apply() {
  TWHTMLWindow& window = *Target;
  const bool replaces = ReplacesCopies();
  Windows.clear();

  TStateScope own;
  own.Inherited = replaces;
  if (replaces) own.Copies = [](const std::string&) { return true; };
  Windows.push_back({&window, window.ID, own, TWindowState::Capture(window, own), {}});

  if (auto* tmpl = dynamic_cast<TWHTMLTemplate*>(&window)) {
    const std::string name = window.WName;
    for (TWHTMLWindow* dependant : tmpl->GetOpenDependentTemplatesAndPages()) {
      TStateScope scope;
      scope.Own = false;
      scope.Inherited = true;
      if (replaces) {
        // The copies of the templates between the dependant and this one stay as they are.
        const std::vector<std::string> chain = TemplateChain(window.PrjInfo, dependant->WTemplateName);
        const std::vector<std::string> below(chain.begin(), std::find(chain.begin(), chain.end(), name));
        scope.Copies = [below](const std::string& from) {
          return std::find(below.begin(), below.end(), from) == below.end();
        };
      } else {
        scope.Copies = [name](const std::string& from) { return from == name; };
      }
      Windows.push_back({dependant, dependant->ID, scope, TWindowState::Capture(*dependant, scope), {}});
    }
  }

  Perform();

  std::erase_if(Windows, [&](const TWindowEntry& entry) { return !IsOpen(window.PrjInfo, entry.Window, entry.ID); });
  bool changed = false;
  for (TWindowEntry& entry : Windows) {
    entry.After = TWindowState::Capture(*entry.Window, entry.Scope);
    if (!entry.Before.SameContent(entry.After)) changed = true;
  }
  return changed;
}

void TEdit::Undo() { Restore(false); }

void TEdit::Redo() { Restore(true); }

void TEdit::Restore(bool after) {
  const TPrjInfo& prjInfo = Target->PrjInfo;
  // Decided before anything is put back, as putting back the window's own template changes its
  // dependants' chains: a dependant whose chain has changed since holds other copies now.
  std::vector<const TWindowEntry*> restored;
  for (const TWindowEntry& entry : Windows) {
    if (!IsOpen(prjInfo, entry.Window, entry.ID)) continue;
    const TWindowState& left = after ? entry.Before : entry.After;
    if (entry.Window != Target && TemplateChainKey(*entry.Window) != left.ChainKey) continue;
    restored.push_back(&entry);
  }
  for (const TWindowEntry* entry : restored) (after ? entry->After : entry->Before).Restore(*entry->Window, entry->Scope);

  if (auto* tmpl = dynamic_cast<TWHTMLTemplate*>(Target)) {
    for (TWHTMLWindow* dependant : tmpl->GetOpenDependentTemplatesAndPages()) {
      const bool held = std::any_of(restored.begin(), restored.end(),
                                    [dependant](const TWindowEntry* entry) { return entry->Window == dependant; });
      if (!held) ComposeAgain(*dependant);
    }
  }
}

TCompoundEdit::TCompoundEdit(TWHTMLWindow& window, std::string name) : TEdit(window, std::move(name)) {}

void TCompoundEdit::Add(std::unique_ptr<TEdit> part) {
  if (part) Parts.push_back(std::move(part));
}

bool TCompoundEdit::Perform() {
  bool performed = false;
  for (const auto& part : Parts) performed = part->Perform() || performed;
  return performed;
}

bool TCompoundEdit::ReplacesCopies() const {
  return std::any_of(Parts.begin(), Parts.end(), [](const auto& part) { return part->ReplacesCopies(); });
}

}  // namespace zindora
