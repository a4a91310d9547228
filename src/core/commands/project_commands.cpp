#include "core/commands/project_commands.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <system_error>

#include "core/base/stored_path.h"
#include "core/base/trim.h"
#include "core/base/utf8_path.h"
#include "core/ports/ui_port.h"
#include "core/components/menu_structure.h"
#include "core/edits/edit_histories.h"
#include "core/generation/site_build.h"
#include "core/model/html_window.h"
#include "core/model/object_inspector.h"
#include "core/model/prog_info.h"
#include "core/model/project_info.h"
#include "core/persistence/json.h"

namespace zindora {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSaveProjectQuestion = "Aktuelles Projekt und zugehörige Seiten speichern?";

#ifdef _WIN32
constexpr char kNativeSeparator = '\\';
#else
constexpr char kNativeSeparator = '/';
#endif

using TListKind = TEditorWorkspace::TListKind;

// The name a page or template file gives its window; nothing when the file cannot be read.
std::optional<std::string> NameInWindowFile(const std::string& path) {
  TJSON js;
  std::string name;
  if (!js.Load(path) || !js.GetString("name", name)) return std::nullopt;
  return name;
}

bool IsEmptyFile(const std::string& path) {
  std::error_code ec;
  const auto size = fs::file_size(PathFromUtf8(path), ec);
  return !ec && size == 0;
}

TFileDialogOptions OpenDialogOptions(bool isTemplate, const std::string& start) {
  if (isTemplate) return {"Vorlage öffnen", "ttp", "Tessaline - Template|*.ttp", start};
  return {"Seite öffnen", "tpg", "Tessaline -  Page|*.tpg", start};
}

}  // namespace

TProjectCommands::TProjectCommands(TPrjInfo& prjInfo, const TProgInfo& progInfo, TUiPort& ui,
                                   TObjectInspector& inspector, TEditHistories& histories)
    : FPrjInfo(prjInfo),
      FProgInfo(progInfo),
      FUi(ui),
      FInspector(inspector),
      FHistories(histories),
      FProjectFile(prjInfo, progInfo),
      FWindowFiles(prjInfo),
      FWorkspace(prjInfo) {
  FPrjInfo.UiPort = &ui;
  FPrjInfo.TemplateSource = &FWindowFiles;
  FWindowFiles.SaveProject = [this] { return SaveProject(); };
  FWindowFiles.Saved = [this](TWHTMLWindow& window) { FHistories.Saved(window); };
}

TProjectCommands::~TProjectCommands() {
  if (FPrjInfo.TemplateSource == &FWindowFiles) FPrjInfo.TemplateSource = nullptr;
}

// Closing and creating the project --------------------------------------------------------------

bool TProjectCommands::IsUnsaved() const {
  const auto modified = [](const std::unique_ptr<TWHTMLWindow>& w) { return w->Modified; };
  return FPrjInfo.Modified || std::any_of(FPrjInfo.PageList.begin(), FPrjInfo.PageList.end(), modified) ||
         std::any_of(FPrjInfo.TemplateList.begin(), FPrjInfo.TemplateList.end(), modified);
}

bool TProjectCommands::AskToSaveProject() {
  if (!IsUnsaved()) return true;
  switch (FUi.Ask(kSaveProjectQuestion, TMsgIcon::Question, TMsgButtons::YesNoAbort)) {
    case TMsgAnswer::Yes: return SaveAll();
    case TMsgAnswer::No: return true;
    default: return false;  // Abort, or the question closed without an answer
  }
}

void TProjectCommands::EmptyProject() {
  // The inspector lets go of the objects before they are destroyed.
  FInspector.Clear();
  FInspector.Notify({ckRowsChanged, nullptr, {}});
  FPrjInfo.Clear2();
  FHistories.Clear();
  FWorkspace.ClearTabs();
  FWorkspace.ClearLists();
}

bool TProjectCommands::CloseProject() {
  if (!AskToSaveProject()) return false;
  EmptyProject();
  return true;
}

bool TProjectCommands::NewProject() {
  if (!CloseProject()) return false;
  FPrjInfo.SetModified(nullptr, true);
  CommandsAfterNewProject();
  FCaption = kNewProjectCaption;
  return true;
}

// Opening the project -----------------------------------------------------------------------------

bool TProjectCommands::LoadProject() {
  const std::optional<std::string> chosen =
      FUi.OpenFileDialog({"Projekt öffnen", "tpr", "Tessaline -  Project|*.tpr", FPrjInfo.FileDir});
  if (!chosen) return false;
  return LoadProjectFile(*chosen);
}

bool TProjectCommands::LoadProjectFile(const std::string& file) {
  // Asked only once the file is chosen.
  if (!AskToSaveProject()) return false;
  EmptyProject();

  if (!FProjectFile.Load(file)) {
    // The previous project is closed already; the commands keep their state.
    FCaption = kNoProjectCaption;
    return false;
  }
  ReopenWindows(true);
  for (const auto& record : FPrjInfo.TemplateInfoList) FWorkspace.AddName(TEditorWorkspace::lkTemplates, record->Name);
  ReopenWindows(false);
  for (const auto& record : FPrjInfo.PageInfoList) FWorkspace.AddName(TEditorWorkspace::lkPages, record->Name);

  CommandsAfterLoadProject();
  SetCaptionFromProject();
  return true;
}

void TProjectCommands::ReopenWindows(bool templates) {
  std::vector<std::string> lines;
  if (templates) {
    FProjectFile.GetOpenTemplates(lines);
  } else {
    FProjectFile.GetOpenPages(lines);
  }
  const TPageInfoList& records = templates ? FPrjInfo.TemplateInfoList : FPrjInfo.PageInfoList;
  const TWindowList& open = templates ? FPrjInfo.TemplateList : FPrjInfo.PageList;
  for (const std::string& line : lines) {
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string name = line.substr(0, equals);
    const TPageInfo* record = records.Find(name);
    // A window saved elsewhere since the desktop file was written is not reopened.
    if (!record || record->FileName != line.substr(equals + 1) || open.Find(name)) continue;
    if (std::unique_ptr<TWHTMLWindow> window = LoadRecordWindow(templates, name, record->FileName))
      AddOpenedWindow(std::move(window));
  }
}

std::unique_ptr<TWHTMLWindow> TProjectCommands::LoadRecordWindow(bool isTemplate, const std::string& name,
                                                                const std::string& fileName) {
  std::unique_ptr<TWHTMLWindow> window;
  if (isTemplate) {
    window = std::make_unique<TWHTMLTemplate>(FPrjInfo);
  } else {
    window = std::make_unique<TWHTMLPage>(FPrjInfo);
  }
  window->WFileName = fileName;
  window->Modified = false;
  window->WDesignModeVisible = true;
  window->WName = name;
  // A file that cannot be read opens no window: an empty one saved over it would lose it.
  if (!FWindowFiles.LoadWindowFile(*window, false, false)) return nullptr;
  // The project knows the window by its record's name, whatever the file says.
  window->WName = name;
  return window;
}

void TProjectCommands::AddOpenedWindow(std::unique_ptr<TWHTMLWindow> window) {
  const bool isTemplate = window->WOType == wotTemplate;
  TWHTMLWindow& added = (isTemplate ? FPrjInfo.TemplateList : FPrjInfo.PageList).Add(std::move(window));
  if (TPageInfo* record = (isTemplate ? FPrjInfo.TemplateInfoList : FPrjInfo.PageInfoList).Find(added.WName))
    record->TemplateName = added.WTemplateName;
  MakeCurrent(added);
}

void TProjectCommands::MakeCurrent(TWHTMLWindow& window) {
  if (FPrjInfo.ActPageObject == &window) return;
  FPrjInfo.ActPageObject = &window;
  if (FWorkspace.IndexOfTab(&window) < 0) window.Show(false);
  FWorkspace.SetActiveTab(FWorkspace.IndexOfTab(&window));
  ShowActiveRows();
  FWorkspace.SelectName(TEditorWorkspace::ListKindOf(window), window.WName);
}

void TProjectCommands::ShowActiveRows() {
  TWHTMLWindow* window = FPrjInfo.ActPageObject;
  if (!window) {
    FInspector.Clear();
    FInspector.Notify({ckRowsChanged, nullptr, {}});
    return;
  }
  FInspector.Fill(window->ActPageComponent ? *window->ActPageComponent : *window);
}

// Saving --------------------------------------------------------------------------------------------

bool TProjectCommands::WriteProjectFile() {
  if (FProjectFile.Save()) return true;
  FUi.ShowMessage("Fehler beim Speichern der Datei " + FProjectFile.ProjectFilePath() + "!", TMsgIcon::Error, "");
  return false;
}

bool TProjectCommands::SaveProject() {
  if (FPrjInfo.FileName.empty() || FPrjInfo.FileDir.empty()) {
    if (!SaveProjectAs()) return false;
  } else if (!WriteProjectFile()) {
    return false;
  }
  FProjectFile.SaveOpenPages();
  return true;
}

bool TProjectCommands::SaveProjectAs() {
  std::string start = FPrjInfo.FileName;
  if (!start.empty() && !FPrjInfo.FileDir.empty()) start = FPrjInfo.FileDir + kNativeSeparator + start;
  // The default extension is that of the filter, so a name typed without one is found again.
  const std::optional<std::string> chosen =
      FUi.SaveFileDialog({"Projekt speichern unter...", "tpr", "Tessaline - Project|*.tpr", start});
  if (!chosen) return false;
  std::error_code ec;
  fs::path path = fs::absolute(PathFromUtf8(*chosen), ec);
  if (ec) path = PathFromUtf8(*chosen);
  if (path.filename().empty()) return false;

  const std::string oldName = FPrjInfo.FileName;
  const std::string oldDir = FPrjInfo.FileDir;
  FPrjInfo.FileName = Utf8FromPath(path.filename());
  FPrjInfo.FileDir = Utf8FromPath(path.parent_path());
  if (!WriteProjectFile()) {
    FPrjInfo.FileName = oldName;
    FPrjInfo.FileDir = oldDir;
    return false;
  }
  SetCaptionFromProject();
  return true;
}

bool TProjectCommands::SaveWindow(TWHTMLWindow& window) {
  if (Trim(window.WFileName).empty()) return FWindowFiles.SaveWindowFileAs(window);
  return FWindowFiles.SaveWindowFile(window);
}

bool TProjectCommands::SaveAll() {
  CommitRow();
  for (TWindowList* list : {&FPrjInfo.PageList, &FPrjInfo.TemplateList}) {
    std::vector<TWHTMLWindow*> windows;
    for (const auto& window : *list) windows.push_back(window.get());
    for (TWHTMLWindow* window : windows) {
      if (!window->Modified) continue;
      if (!Trim(window->WFileName).empty()) {
        // A failure here does not stop the others.
        FWindowFiles.SaveWindowFile(*window);
      } else if (!FWindowFiles.SaveWindowFileAs(*window)) {
        return false;
      }
    }
  }
  return SaveProject();
}

void TProjectCommands::CommitRow() {
  if (FPrjInfo.ActPageObject && FInspector.Object()) FInspector.Commit();
}

// New pages and templates -----------------------------------------------------------------------

bool TProjectCommands::CreatePage() {
  auto page = std::make_unique<TWHTMLPage>(FPrjInfo);
  if (FPrjInfo.LastPageID < std::numeric_limits<std::int32_t>::max()) ++FPrjInfo.LastPageID;
  page->ID = FPrjInfo.LastPageID;
  TWHTMLWindow& window = FPrjInfo.PageList.Add(std::move(page));
  FPrjInfo.ActPageObject = &window;
  FPrjInfo.PageInfoList.Add(window.WName);
  FWorkspace.AddName(TEditorWorkspace::lkPages, window.WName);
  window.ActPageComponent = &window;
  window.Show(false);
  FWorkspace.SetActiveTab(FWorkspace.IndexOfTab(&window));
  FInspector.Fill(window);
  return true;
}

bool TProjectCommands::CreateTemplate() {
  auto tmpl = std::make_unique<TWHTMLTemplate>(FPrjInfo);
  if (FPrjInfo.LastPageID < std::numeric_limits<std::int32_t>::max()) ++FPrjInfo.LastPageID;
  tmpl->ID = FPrjInfo.LastPageID;
  TWHTMLWindow& window = FPrjInfo.TemplateList.Add(std::move(tmpl));
  FPrjInfo.ActPageObject = &window;
  FPrjInfo.TemplateInfoList.Add(window.WName);
  FWorkspace.AddName(TEditorWorkspace::lkTemplates, window.WName);
  window.ActPageComponent = &window;
  window.Show(false);
  FWorkspace.SetActiveTab(FWorkspace.IndexOfTab(&window));
  FInspector.Fill(window);
  return true;
}

// Opening page and template files ---------------------------------------------------------------

bool TProjectCommands::OpenPageFile() { return OpenWindowFile(false); }

bool TProjectCommands::OpenTemplateFile() { return OpenWindowFile(true); }

bool TProjectCommands::OpenWindowFile(bool isTemplate) {
  const std::optional<std::string> chosen = FUi.OpenFileDialog(OpenDialogOptions(isTemplate, FPrjInfo.FileDir));
  if (!chosen) return false;
  const std::string fileName = ToStoredPath(*chosen, FPrjInfo.FileDir);
  TPageInfoList& records = isTemplate ? FPrjInfo.TemplateInfoList : FPrjInfo.PageInfoList;
  const TWindowList& open = isTemplate ? FPrjInfo.TemplateList : FPrjInfo.PageList;

  const auto match = std::find_if(records.begin(), records.end(),
                                  [&](const std::unique_ptr<TPageInfo>& r) { return r->FileName == fileName; });
  if (match != records.end()) {
    const TPageInfo& record = **match;
    if (open.Find(record.Name)) return false;
    std::unique_ptr<TWHTMLWindow> window = LoadRecordWindow(isTemplate, record.Name, record.FileName);
    if (!window) return false;
    AddOpenedWindow(std::move(window));
    return true;
  }

  // A file that no record refers to joins the project under the name it carries.
  if (IsEmptyFile(*chosen)) return false;
  const std::optional<std::string> name = NameInWindowFile(*chosen);
  if (!name || !TWObject::IsValidWName(*name)) {
    FUi.ShowMessage("Fehler beim Laden der Datei " + *chosen + "!", TMsgIcon::Error, "");
    return false;
  }
  if (records.Find(*name)) {
    FUi.ShowMessage("Seite mit Name \"" + *name + "\" ist bereits vorhanden!", TMsgIcon::Warning, "");
    return false;
  }
  std::unique_ptr<TWHTMLWindow> window = LoadRecordWindow(isTemplate, *name, fileName);
  if (!window) return false;
  records.Add(*name, fileName);
  const TListKind kind = isTemplate ? TEditorWorkspace::lkTemplates : TEditorWorkspace::lkPages;
  FWorkspace.AddName(kind, *name);
  FWorkspace.SelectName(kind, *name);
  TWHTMLWindow* opened = window.get();
  AddOpenedWindow(std::move(window));
  FPrjInfo.SetModified(opened, true);
  return true;
}

bool TProjectCommands::OpenTemplateFromList(const std::string& name) {
  if (FPrjInfo.TemplateList.Find(name)) return false;
  const TPageInfo* record = FPrjInfo.TemplateInfoList.Find(name);
  if (!record) return false;
  std::unique_ptr<TWHTMLWindow> window = LoadRecordWindow(true, name, record->FileName);
  if (!window) return false;
  AddOpenedWindow(std::move(window));
  return true;
}

bool TProjectCommands::OpenPageFromList(const std::string& name) {
  if (FPrjInfo.PageList.Find(name)) return false;
  const TPageInfo* record = FPrjInfo.PageInfoList.Find(name);
  if (!record) return false;
  std::unique_ptr<TWHTMLWindow> window = LoadRecordWindow(false, name, record->FileName);
  if (!window) return false;
  AddOpenedWindow(std::move(window));
  CommandsAfterOpenWindow();
  return true;
}

// Closing and removing windows --------------------------------------------------------------------

void TProjectCommands::DeactivateWindow() {
  TWHTMLWindow* active = FPrjInfo.ActPageObject;
  if (!active) return;
  const TListKind kind = TEditorWorkspace::ListKindOf(*active);
  if (FWorkspace.TabCount() < 2) {
    FWorkspace.ClearSelection(kind);
    FWorkspace.SetActiveTab(-1);
    active->Hide();
    FPrjInfo.ActPageObject = nullptr;
    ShowActiveRows();
    return;
  }
  int index = FWorkspace.IndexOfTab(active);
  if (index < 0) index = FWorkspace.ActiveTab();
  const int next = index + 1 < FWorkspace.TabCount() ? index + 1 : index - 1;
  TWHTMLWindow* shown = FWorkspace.Tab(next);
  FWorkspace.SetActiveTab(next);
  // The page list shows the window that is now current, in the list of its own kind.
  const TListKind shownKind = TEditorWorkspace::ListKindOf(*shown);
  if (shownKind != kind) FWorkspace.ClearSelection(kind);
  FWorkspace.SelectName(shownKind, shown->WName);
  active->Hide();
  // The window of the active tab is the current page window, so none is left pointing at the
  // window that is going.
  FPrjInfo.ActPageObject = shown;
  shown->MouseMode = mmNone;
  ShowActiveRows();
}

void TProjectCommands::FreeWindow(TWHTMLWindow& window) {
  if (FPrjInfo.ActPageObject == &window) {
    DeactivateWindow();
  } else if (FWorkspace.IndexOfTab(&window) >= 0) {
    window.Hide();
  }
  if (TWObject* shown = FInspector.Object(); shown && (shown == &window || shown->PageWindow() == &window)) {
    FInspector.Clear();
    FInspector.Notify({ckRowsChanged, nullptr, {}});
  }
  if (FPrjInfo.ActPageObject == &window) FPrjInfo.ActPageObject = nullptr;
  TWindowList& list = window.WOType == wotTemplate ? FPrjInfo.TemplateList : FPrjInfo.PageList;
  FHistories.Drop(window);
  list.Take(&window);  // destroys its components, last first, and then the window
}

bool TProjectCommands::CloseWindow(TWHTMLWindow& window) {
  if (Trim(window.WFileName).empty() || window.Modified) {
    switch (FUi.Ask("Änderungen in " + window.WName + " speichern?", TMsgIcon::Information,
                    TMsgButtons::YesNoCancel)) {
      case TMsgAnswer::Yes:
        if (!SaveWindow(window)) return false;
        break;
      case TMsgAnswer::No: break;
      default: return false;  // Cancel, or the question closed without an answer
    }
  }
  const bool isTemplate = window.WOType == wotTemplate;
  if (Trim(window.WFileName).empty()) {
    // A window that was never saved leaves no trace in the project.
    TPageInfoList& records = isTemplate ? FPrjInfo.TemplateInfoList : FPrjInfo.PageInfoList;
    if (const TPageInfo* record = records.Find(window.WName)) {
      if (!isTemplate) ReplacePageInfoInMenus(FPrjInfo, record);
      records.Remove(window.WName);
    }
    FWorkspace.RemoveName(TEditorWorkspace::ListKindOf(window), window.WName);
  }
  FreeWindow(window);
  return true;
}

std::string TProjectCommands::RecordFileText(const TPageInfo& record) const {
  return ToNativePath(record.FileName, FPrjInfo.FileDir);
}

void TProjectCommands::RemoveWindowAndRecord(TWHTMLWindow& window) {
  const bool isTemplate = window.WOType == wotTemplate;
  const std::string name = window.WName;
  TPageInfoList& records = isTemplate ? FPrjInfo.TemplateInfoList : FPrjInfo.PageInfoList;
  TPageInfo fallback;
  fallback.FileName = window.WFileName;
  const TPageInfo* record = records.Find(name);
  const std::string stored = Trim(record ? record->FileName : fallback.FileName);
  const std::string file = RecordFileText(record ? *record : fallback);

  FreeWindow(window);

  const TMsgAnswer answer = FUi.Ask("Soll die zugehörige Datei \"" + file + "\" gelöscht werden?",
                                    TMsgIcon::Question, TMsgButtons::YesNoAbort);
  // Only a file the record names is deleted: nothing for a window that was never saved, and
  // nothing relative to a folder other than the project's.
  if (answer == TMsgAnswer::Yes && !stored.empty() && (IsAbsoluteStoredPath(stored) || !FPrjInfo.FileDir.empty())) {
    const fs::path path = PathFromUtf8(ToNativePath(stored, FPrjInfo.FileDir));
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(path, ec);
    if (fs::exists(status)) {
      const bool deleted = !fs::is_directory(status) && fs::remove(path, ec) && !ec;
      if (!deleted)
        FUi.ShowMessage("Datei \"" + file + "\" konnte nicht gelöscht werden!", TMsgIcon::Error, "");
    }
  }

  if (record) {
    // Menus of open pages must not keep linking to the record that is freed.
    if (!isTemplate) ReplacePageInfoInMenus(FPrjInfo, record);
    records.Remove(name);
  }
  FWorkspace.RemoveName(isTemplate ? TEditorWorkspace::lkTemplates : TEditorWorkspace::lkPages, name);
}

bool TProjectCommands::RemovePage(TWHTMLWindow& window) {
  RemoveWindowAndRecord(window);
  const bool saved = SaveProject();
  FPrjInfo.SetModified(nullptr, !saved);
  return saved;
}

bool TProjectCommands::RemoveTemplate(TWHTMLWindow& window) {
  std::vector<TWHTMLWindow*> dependants;
  for (TWindowList* list : {&FPrjInfo.PageList, &FPrjInfo.TemplateList})
    for (const auto& open : *list)
      if (open.get() != &window && open->WTemplateName == window.WName) dependants.push_back(open.get());
  for (TWHTMLWindow* dependant : dependants) {
    // The template goes from the project: no edit can bring it back.
    dependant->ChangeTemplate("");
    FHistories.ChangedOutside(*dependant);
  }
  RemoveWindowAndRecord(window);
  const bool saved = SaveAll();
  FPrjInfo.SetModified(nullptr, !saved);
  return saved;
}

// The editor's tabs -----------------------------------------------------------------------------

void TProjectCommands::ChangeTab(int index) {
  TWHTMLWindow* window = FWorkspace.Tab(index);
  if (!window || index == FWorkspace.ActiveTab()) return;
  // A value still in the inspector belongs to the window being left.
  CommitRow();
  FWorkspace.SetActiveTab(index);
  FPrjInfo.ActPageObject = window;
  window->MouseMode = mmNone;
  ShowActiveRows();
  FWorkspace.SelectName(TEditorWorkspace::ListKindOf(*window), window->WName);
}

// Building and previewing -------------------------------------------------------------------------

bool TProjectCommands::BuildWebsite() {
  CommitRow();
  return GenerateWebsite(FPrjInfo);
}

bool TProjectCommands::UpdateWebsite() { return GenerateWebsite(FPrjInfo); }

bool TProjectCommands::PreviewInBrowser() { return zindora::PreviewInBrowser(FPrjInfo); }

// Options, handbook and web pages -----------------------------------------------------------------

TProjectOptions TProjectCommands::ProjectOptions() const {
  return {FPrjInfo.FileFormat, FPrjInfo.JavascriptAsAssociativeArray, FPrjInfo.JavascriptAsObject};
}

void TProjectCommands::SetProjectOptions(const TProjectOptions& options) {
  // The new form applies to each file when it is next written.
  FPrjInfo.FileFormat = options.FileFormat;
  FPrjInfo.JavascriptAsAssociativeArray = options.JavascriptAsAssociativeArray;
  FPrjInfo.JavascriptAsObject = options.JavascriptAsObject;
  FPrjInfo.SetModified(nullptr, true);
}

bool TProjectCommands::OpenHandbook() {
  const std::string error = FUi.OpenAddress(FProgInfo.ProgDir + kHandbookFileName);
  if (error.empty()) return true;
  FUi.ShowMessage(error, TMsgIcon::Error, "Fehler");
  return false;
}

bool TProjectCommands::OpenProductWebPage() { return FUi.OpenAddress(kProductWebAddress).empty(); }

bool TProjectCommands::OpenContactPage() { return FUi.OpenAddress(kContactWebAddress).empty(); }

// Command entry points and their enabled state ------------------------------------------------

bool TProjectCommands::CmdNewPage() {
  if (FWorkspace.TabCount() > 0) CommitRow();
  CreatePage();
  FCommands.Set({pcSavePageOrTemplate, pcSavePageOrTemplateAs, pcClose, pcRemoveFromProject, pcBuildWebsite,
                 pcUpdateWebsite, pcBrowse, pcProjectOptions},
                true);
  return true;
}

bool TProjectCommands::CmdNewTemplate() {
  CommitRow();
  CreateTemplate();
  CommandsAfterOpenWindow();
  return true;
}

bool TProjectCommands::CmdLoadPage() {
  if (!OpenPageFile()) return false;
  CommandsAfterOpenWindow();
  return true;
}

bool TProjectCommands::CmdLoadTemplate() {
  if (!OpenTemplateFile()) return false;
  CommandsAfterOpenWindow();
  return true;
}

bool TProjectCommands::CmdSavePageOrTemplate() {
  TWHTMLWindow* window = FPrjInfo.ActPageObject;
  return window && SaveWindow(*window);
}

bool TProjectCommands::CmdSavePageOrTemplateAs() {
  TWHTMLWindow* window = FPrjInfo.ActPageObject;
  return window && FWindowFiles.SaveWindowFileAs(*window);
}

bool TProjectCommands::CmdClose() {
  TWHTMLWindow* window = FPrjInfo.ActPageObject;
  if (!window || !CloseWindow(*window)) return false;
  CommandsAfterClose();
  return true;
}

bool TProjectCommands::CmdCloseAll() {
  if (!CloseProject()) return false;
  FCommands.SetAll(false);
  FCaption = kNoProjectCaption;
  return true;
}

bool TProjectCommands::CmdRemoveFromProject() {
  TWHTMLWindow* window = FPrjInfo.ActPageObject;
  if (!window) return false;
  const bool saved = window->WOType == wotTemplate ? RemoveTemplate(*window) : RemovePage(*window);
  CommandsAfterRemove();
  return saved;
}

bool TProjectCommands::CmdExitProgram() { return CloseProject(); }

void TProjectCommands::CommandsAfterNewProject() {
  FCommands.Set({pcNewPage, pcNewTemplate, pcLoadPage, pcLoadTemplate, pcSaveProject, pcSaveProjectAs, pcSaveAll,
                 pcCloseAll, pcProjectOptions},
                true);
  FCommands.Set({pcSavePageOrTemplate, pcSavePageOrTemplateAs, pcClose, pcRemoveFromProject, pcBuildWebsite,
                 pcUpdateWebsite, pcBrowse},
                false);
}

void TProjectCommands::CommandsAfterLoadProject() {
  FCommands.Set({pcNewPage, pcNewTemplate, pcLoadPage, pcLoadTemplate, pcSaveProject, pcSaveProjectAs, pcSaveAll,
                 pcCloseAll, pcProjectOptions},
                true);
  const bool tabs = FWorkspace.TabCount() > 0;
  FCommands.Set({pcSavePageOrTemplate, pcSavePageOrTemplateAs, pcClose, pcRemoveFromProject, pcBuildWebsite}, tabs);
  FCommands.Set(pcUpdateWebsite, FPrjInfo.PageList.Count() > 0);
  FCommands.Set(pcBrowse, FPrjInfo.PageInfoList.Count() > 0);
}

void TProjectCommands::CommandsAfterOpenWindow() {
  FCommands.Set({pcClose, pcRemoveFromProject, pcBuildWebsite, pcUpdateWebsite, pcBrowse, pcProjectOptions}, true);
}

void TProjectCommands::CommandsAfterClose() {
  FCommands.Set({pcSavePageOrTemplate, pcSavePageOrTemplateAs, pcClose, pcRemoveFromProject},
                FWorkspace.TabCount() > 0);
  FCommands.Set(pcBrowse, FPrjInfo.PageList.Count() > 0);
}

void TProjectCommands::CommandsAfterRemove() {
  FCommands.Set({pcSavePageOrTemplate, pcSavePageOrTemplateAs, pcClose, pcRemoveFromProject},
                FWorkspace.TabCount() > 0);
  FCommands.Set({pcBuildWebsite, pcUpdateWebsite}, FPrjInfo.PageList.Count() > 0);
  FCommands.Set(pcBrowse, FPrjInfo.PageInfoList.Count() > 0);
}

void TProjectCommands::SetCaptionFromProject() {
  // The user sees the platform's separators; stored paths keep theirs.
  FCaption = ToNativePath(FPrjInfo.FileName, FPrjInfo.FileDir) + " - Zindora";
}

}  // namespace zindora
