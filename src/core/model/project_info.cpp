/*
 * Holds the project's bookkeeping: owning lists of page and template records and of open windows,
 * looked up by exact name, and the project record that ties them together. The project record
 * hands out free window names and keeps the modified flags of windows and project in step. It also
 * empties itself for closing, telling observers about each open window before that window is
 * destroyed. Lookups return null or -1 when a name is missing.
 */
#include "core/model/project_info.h"

#include <algorithm>

#include "core/model/html_window.h"
#include "core/model/prog_info.h"

namespace zindora {

TPageInfo& TPageInfoList::Add(std::string name, std::string fileName) {
  auto record = std::make_unique<TPageInfo>();
  record->Name = std::move(name);
  record->FileName = std::move(fileName);
  return Add(std::move(record));
}

TPageInfo& TPageInfoList::Add(std::unique_ptr<TPageInfo> record) {
  Records.push_back(std::move(record));
  return *Records.back();
}

int TPageInfoList::IndexOfName(std::string_view name) const {
  for (std::size_t i = 0; i < Records.size(); ++i)
    if (Records[i]->Name == name) return static_cast<int>(i);
  return -1;
}

TPageInfo* TPageInfoList::Find(std::string_view name) const {
  const int index = IndexOfName(name);
  return index < 0 ? nullptr : Records[static_cast<std::size_t>(index)].get();
}

void TPageInfoList::Delete(int index) {
  // An index out of range, -1 included, is ignored, so Remove can pass a failed lookup straight
  // in.
  if (index >= 0 && index < Count()) Records.erase(Records.begin() + index);
}

bool TPageInfoList::Remove(std::string_view name) {
  const int index = IndexOfName(name);
  Delete(index);
  return index >= 0;
}

TWHTMLWindow& TWindowList::Add(std::unique_ptr<TWHTMLWindow> window) {
  Windows.push_back(std::move(window));
  return *Windows.back();
}

int TWindowList::IndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < Windows.size(); ++i)
    if (Windows[i]->WName == name) return static_cast<int>(i);
  return -1;
}

TWHTMLWindow* TWindowList::Find(std::string_view name) const {
  const int index = IndexOf(name);
  return index < 0 ? nullptr : Windows[static_cast<std::size_t>(index)].get();
}

std::unique_ptr<TWHTMLWindow> TWindowList::Take(const TWHTMLWindow* window) {
  const auto it = std::find_if(Windows.begin(), Windows.end(),
                               [window](const std::unique_ptr<TWHTMLWindow>& w) { return w.get() == window; });
  // A window not in the list yields null and leaves the list unchanged.
  if (it == Windows.end()) return nullptr;
  std::unique_ptr<TWHTMLWindow> taken = std::move(*it);
  Windows.erase(it);
  return taken;
}

// Windows are destroyed from the last to the first.
void TWindowList::Clear() {
  while (!Windows.empty()) Windows.pop_back();
}

TPrjInfo::TPrjInfo(const TProgInfo& progInfo)
    : DataStandard(progInfo.DataStandard),
      DataVersion(progInfo.DataVersion),
      ProgName(progInfo.ProgName),
      ProgVersion(progInfo.ProgVersion),
      ProgType(progInfo.ProgType),
      ProgDir(progInfo.ProgDir) {}

TPrjInfo::~TPrjInfo() {
  // The active-window pointer is cleared before the windows it points into are destroyed.
  ActPageObject = nullptr;
  PageList.Clear();
  TemplateList.Clear();
}

void TPrjInfo::Clear2() {
  ActPageObject = nullptr;
  // The views take the windows' controls off the editor before the windows go.
  for (const auto& page : PageList) Notify({ckObjectRemoved, page.get(), {}});
  for (const auto& templ : TemplateList) Notify({ckObjectRemoved, templ.get(), {}});
  // The windows are destroyed only after every notification, so observers still see live objects.
  PageList.Clear();
  TemplateList.Clear();
  PageInfoList.Clear();
  TemplateInfoList.Clear();
  FileDir.clear();
  FileName.clear();
  // LastPageID and LastWebsiteUpdate go back to zero; FileFormat and the Javascript options are
  // kept.
  LastPageID = 0;
  LastWebsiteUpdate = 0;
}

bool TPrjInfo::IsFreePageWName(std::string_view testname) const {
  return PageInfoList.IndexOfName(testname) < 0;
}

bool TPrjInfo::IsFreeTemplateWName(std::string_view testname) const {
  return TemplateInfoList.IndexOfName(testname) < 0;
}

std::string TPrjInfo::GetFreePageWName() const {
  // Example: with no records the result is "Startseite". With records Startseite and Seite2, the
  // search starts at Seite3 and counts up until a name is free.
  if (PageInfoList.Count() == 0 && IsFreePageWName("Startseite")) return "Startseite";
  for (long long n = PageInfoList.Count() + 1;; ++n) {
    std::string name = "Seite" + std::to_string(n);
    if (IsFreePageWName(name)) return name;
  }
}

std::string TPrjInfo::GetFreeTemplateWName() const {
  for (long long n = TemplateInfoList.Count() + 1;; ++n) {
    std::string name = "Vorlage" + std::to_string(n);
    if (IsFreeTemplateWName(name)) return name;
  }
}

void TPrjInfo::SetModified(TWHTMLWindow* page, bool newModified) {
  if (!page) {
    Modified = newModified;
    Notify({ckModified, nullptr, {}});
    return;
  }
  page->Modified = newModified;
  Notify({ckModified, page, {}});
  // If the project's flag is already this value, only the window's notification is sent.
  if (Modified == newModified) return;
  Modified = newModified;
  // Clearing one window leaves the project modified while any other open page or template still
  // is. With pages p1 and p2 both modified, clearing p1 sets the flag false, and the scan sets it
  // true again.
  if (!Modified) {
    const auto isModified = [](const std::unique_ptr<TWHTMLWindow>& w) { return w->Modified; };
    Modified = std::any_of(PageList.begin(), PageList.end(), isModified) ||
               std::any_of(TemplateList.begin(), TemplateList.end(), isModified);
  }
  Notify({ckModified, nullptr, {}});
}

TWHTMLPage* TPrjInfo::GetPageObject(std::string_view pageName) const {
  // Null when no open window has that name, or when that window is not a page.
  return dynamic_cast<TWHTMLPage*>(PageList.Find(pageName));
}

TWHTMLTemplate* TPrjInfo::GetTemplateObject(std::string_view templateName) const {
  return dynamic_cast<TWHTMLTemplate*>(TemplateList.Find(templateName));
}

}  // namespace zindora
