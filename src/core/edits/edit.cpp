#include "core/edits/edit.h"

#include <algorithm>

#include "core/model/html_window.h"
#include "core/model/project_info.h"
#include "core/model/template_chain.h"

namespace zindora {

namespace {

bool IsOpen(const TPrjInfo& prjInfo, const TWHTMLWindow* window, std::int32_t id) {
  for (const TWindowList* list : {&prjInfo.PageList, &prjInfo.TemplateList})
    for (const auto& open : *list)
      if (open.get() == window) return open->ID == id;
  return false;
}

}  // namespace

TEdit::TEdit(TWHTMLWindow& window, std::string name) : FWindow(&window), FName(std::move(name)) {}

TEdit::~TEdit() = default;

bool TEdit::Apply() {
  TWHTMLWindow& window = *FWindow;
  const bool replaces = ReplacesCopies();
  FWindows.clear();

  TStateScope own;
  own.Inherited = replaces;
  if (replaces) own.Copies = [](const std::string&) { return true; };
  FWindows.push_back({&window, window.ID, own, TWindowState::Capture(window, own), {}});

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
      FWindows.push_back({dependant, dependant->ID, scope, TWindowState::Capture(*dependant, scope), {}});
    }
  }

  Perform();

  std::erase_if(FWindows, [&](const TWindowEntry& entry) { return !IsOpen(window.PrjInfo, entry.Window, entry.ID); });
  bool changed = false;
  for (TWindowEntry& entry : FWindows) {
    entry.After = TWindowState::Capture(*entry.Window, entry.Scope);
    if (!entry.Before.SameContent(entry.After)) changed = true;
  }
  return changed;
}

void TEdit::Undo() { Restore(false); }

void TEdit::Redo() { Restore(true); }

void TEdit::Restore(bool after) {
  const TPrjInfo& prjInfo = FWindow->PrjInfo;
  // Decided before anything is put back, as putting back the window's own template changes its
  // dependants' chains: a dependant whose chain has changed since holds other copies now.
  std::vector<const TWindowEntry*> restored;
  for (const TWindowEntry& entry : FWindows) {
    if (!IsOpen(prjInfo, entry.Window, entry.ID)) continue;
    const TWindowState& left = after ? entry.Before : entry.After;
    if (entry.Window != FWindow && TemplateChainKey(*entry.Window) != left.ChainKey) continue;
    restored.push_back(&entry);
  }
  for (const TWindowEntry* entry : restored) (after ? entry->After : entry->Before).Restore(*entry->Window, entry->Scope);
}

TCompoundEdit::TCompoundEdit(TWHTMLWindow& window, std::string name) : TEdit(window, std::move(name)) {}

void TCompoundEdit::Add(std::unique_ptr<TEdit> part) {
  if (part) FParts.push_back(std::move(part));
}

bool TCompoundEdit::Perform() {
  bool performed = false;
  for (const auto& part : FParts) performed = part->Perform() || performed;
  return performed;
}

bool TCompoundEdit::ReplacesCopies() const {
  return std::any_of(FParts.begin(), FParts.end(), [](const auto& part) { return part->ReplacesCopies(); });
}

}  // namespace zindora
