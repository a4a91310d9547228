/*
 * Carries out the main window's project commands: creating, loading, saving and closing the
 * project, opening, saving, closing and removing page and template windows, switching tabs, and
 * building and previewing the site. It ties the project model, the UI port for dialogs and
 * questions, the object inspector, the edit histories, the project file store, the window file
 * access and the editor workspace together. After each Cmd entry point it updates CommandState and
 * MainCaption for the main window to mirror. The current window (ActPageObject), the workspace's
 * active tab and the page list's selection are moved together by MakeCurrent, ChangeTab and
 * DeactivateWindow.
 */
#include "core/commands/project_commands.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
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
#include "core/persistence/json_read_ahead.h"

namespace zindora {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSaveProjectQuestion = "Aktuelles Projekt und zugehörige Seiten speichern?";

#ifdef _WIN32
// Joins folder and file name in the start path of the project save dialog.
constexpr char kNativeSeparator = '\\';
#else
constexpr char kNativeSeparator = '/';
#endif

using TListKind = TEditorWorkspace::TListKind;

// The name a page or template file gives its window; nothing when the file cannot be read.
std::optional<std::string> NameInWindowFile(const std::string& path) {
  // Loads the whole file as JSON and takes its "name" string; a file that does not load, or has no
  // such string, gives nothing.
  TJSON js;
  std::string name;
  if (!js.Load(path) || !js.GetString("name", name)) return std::nullopt;
  return name;
}

bool IsEmptyFile(const std::string& path) {
  // A file whose size cannot be read counts as not empty, so the caller goes on and reports the
  // failed read.
  std::error_code ec;
  const auto size = fs::file_size(PathFromUtf8(path), ec);
  return !ec && size == 0;
}

// Templates and pages differ in title, default extension and filter; both dialogs start in the
// given folder.
TFileDialogOptions OpenDialogOptions(bool isTemplate, const std::string& start) {
  if (isTemplate) return {"Vorlage öffnen", "ttp", "Tessaline - Template|*.ttp", start};
  return {"Seite öffnen", "tpg", "Tessaline -  Page|*.tpg", start};
}

}  // namespace

// The project gets the UI port and these window files as its template source; the window files
// call back here to save the project and to mark a saved window in the histories.
TProjectCommands::TProjectCommands(TPrjInfo& prjInfo, const TProgInfo& progInfo, TUiPort& ui,
                                   TObjectInspector& inspector, TEditHistories& histories)
    : Prj(prjInfo),
      ProgInfo(progInfo),
      Ui(ui),
      Inspector(inspector),
      Histories(histories),
      ProjectFileStore(prjInfo, progInfo),
      PageFiles(prjInfo),
      EditorWorkspace(prjInfo) {
  Prj.UiPort = &ui;
  Prj.TemplateSource = &PageFiles;
  PageFiles.SaveProject = [this] { return SaveProject(); };
  PageFiles.Saved = [this](TWHTMLWindow& window) { Histories.Saved(window); };
}

TProjectCommands::~TProjectCommands() {
  // The template source is reset only while it is still these window files, so a source set
  // elsewhere since is left alone.
  if (Prj.TemplateSource == &PageFiles) Prj.TemplateSource = nullptr;
}

// Closing and creating the project --------------------------------------------------------------

bool TProjectCommands::IsUnsaved() const {
  // Unsaved means the project's own flag or the Modified flag of any open page or template window.
  const auto modified = [](const std::unique_ptr<TWHTMLWindow>& w) { return w->Modified; };
  return Prj.Modified || std::any_of(Prj.PageList.begin(), Prj.PageList.end(), modified) ||
         std::any_of(Prj.TemplateList.begin(), Prj.TemplateList.end(), modified);
}

bool TProjectCommands::AskToSaveProject() {
  if (!IsUnsaved()) return true;
  // Yes goes on only if saving everything succeeded; No goes on without saving.
  switch (Ui.Ask(kSaveProjectQuestion, TMsgIcon::Question, TMsgButtons::YesNoAbort)) {
    case TMsgAnswer::Yes: return SaveAll();
    case TMsgAnswer::No: return true;
    default: return false;  // Abort, or the question closed without an answer
  }
}

void TProjectCommands::EmptyProject() {
  // The inspector lets go of the objects before they are destroyed.
  Inspector.Clear();
  Inspector.Notify({ckRowsChanged, nullptr, {}});
  // Once the project has dropped its windows, the histories and the workspace's tabs and lists are
  // cleared too, so none of them keeps pointing at those windows.
  Prj.Clear2();
  Histories.Clear();
  EditorWorkspace.ClearTabs();
  EditorWorkspace.ClearLists();
}

bool TProjectCommands::CloseProject() {
  // Nothing is emptied when the user aborts or saving fails.
  if (!AskToSaveProject()) return false;
  EmptyProject();
  return true;
}

bool TProjectCommands::NewProject() {
  if (!CloseProject()) return false;
  // A new project starts as modified, so closing it asks to save.
  Prj.SetModified(nullptr, true);
  CommandsAfterNewProject();
  MainCaption = kNewProjectCaption;
  return true;
}

// Opening the project -----------------------------------------------------------------------------

bool TProjectCommands::LoadProject() {
  // The dialog starts in the current project's folder; a cancelled dialog changes nothing.
  const std::optional<std::string> chosen =
      Ui.OpenFileDialog({"Projekt öffnen", "tpr", "Tessaline -  Project|*.tpr", Prj.FileDir});
  if (!chosen) return false;
  return LoadProjectFile(*chosen);
}

bool TProjectCommands::LoadProjectFile(const std::string& file) {
  // Asked only once the file is chosen.
  if (!AskToSaveProject()) return false;
  EmptyProject();

  if (!ProjectFileStore.Load(file)) {
    // The previous project is closed already; the commands keep their state.
    MainCaption = kNoProjectCaption;
    return false;
  }
  // Template windows are reopened and listed before page windows; each reopened window becomes
  // current in turn, and the names are added in record order.
  ReopenWindows(true);
  for (const auto& record : Prj.TemplateInfoList) EditorWorkspace.AddName(TEditorWorkspace::lkTemplates, record->Name);
  ReopenWindows(false);
  for (const auto& record : Prj.PageInfoList) EditorWorkspace.AddName(TEditorWorkspace::lkPages, record->Name);

  CommandsAfterLoadProject();
  SetCaptionFromProject();
  return true;
}

void TProjectCommands::ReopenWindows(bool templates) {
  std::vector<std::string> lines;
  if (templates) {
    ProjectFileStore.GetOpenTemplates(lines);
  } else {
    ProjectFileStore.GetOpenPages(lines);
  }
  const TPageInfoList& records = templates ? Prj.TemplateInfoList : Prj.PageInfoList;
  const TWindowList& open = templates ? Prj.TemplateList : Prj.PageList;
  // The windows to reopen, once: a window saved elsewhere since the desktop file was written is
  // not reopened, nor one open already. Their files are read and parsed ahead on a second thread
  // while the windows before them take their components.
  struct TToOpen {
    std::string Name;
    std::string FileName;
  };
  std::vector<TToOpen> toOpen;
  std::vector<std::string> paths;
  for (const std::string& line : lines) {
    // Each line is name=file: lines without '=' are skipped, the name is what comes before the
    // first '=', the file name what follows it.
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    std::string name = line.substr(0, equals);
    const TPageInfo* record = records.Find(name);
    if (!record || record->FileName != line.substr(equals + 1) || open.Find(name)) continue;
    // An entry whose file gives no path is still opened, just not read ahead.
    if (std::string path = PageFiles.FilePath(record->FileName); !path.empty()) paths.push_back(std::move(path));
    toOpen.push_back({std::move(name), record->FileName});
  }
  std::optional<TJSONReadAhead> readAhead;
  // With one file or none there is no read-ahead, and each file is read on this thread.
  if (paths.size() > 1) readAhead.emplace(std::move(paths));
  // Declared after readAhead, so it is destroyed first: the window files let go of the read-ahead
  // on every way out, before it is destroyed.
  struct TReadAheadInUse {
    TWindowFiles& Files;
    ~TReadAheadInUse() { Files.ReadAhead = nullptr; }
  } inUse{PageFiles};
  PageFiles.ReadAhead = readAhead ? &*readAhead : nullptr;
  for (const TToOpen& window : toOpen) {
    if (open.Find(window.Name)) continue;  // named twice in the desktop file
    // A window whose file fails to load is skipped; the rest still open.
    if (std::unique_ptr<TWHTMLWindow> opened = LoadRecordWindow(templates, window.Name, window.FileName))
      AddOpenedWindow(std::move(opened));
  }
}

std::unique_ptr<TWHTMLWindow> TProjectCommands::LoadRecordWindow(bool isTemplate, const std::string& name,
                                                                const std::string& fileName) {
  std::unique_ptr<TWHTMLWindow> window;
  if (isTemplate) {
    window = std::make_unique<TWHTMLTemplate>(Prj);
  } else {
    window = std::make_unique<TWHTMLPage>(Prj);
  }
  // The window is set up as saved and visible on the design surface, under the record's file name
  // and name, before its file is read into it.
  window->WFileName = fileName;
  window->Modified = false;
  window->WDesignModeVisible = true;
  window->WName = name;
  // A file that cannot be read opens no window: an empty one saved over it would lose it.
  if (!PageFiles.LoadWindowFile(*window, false, false)) return nullptr;
  // The project knows the window by its record's name, whatever the file says.
  window->WName = name;
  return window;
}

// The list takes ownership; the record of that name, if there is one, takes the template name the
// file gave the window.
void TProjectCommands::AddOpenedWindow(std::unique_ptr<TWHTMLWindow> window) {
  const bool isTemplate = window->WOType == wotTemplate;
  TWHTMLWindow& added = (isTemplate ? Prj.TemplateList : Prj.PageList).Add(std::move(window));
  if (TPageInfo* record = (isTemplate ? Prj.TemplateInfoList : Prj.PageInfoList).Find(added.WName))
    record->TemplateName = added.WTemplateName;
  MakeCurrent(added);
}

void TProjectCommands::MakeCurrent(TWHTMLWindow& window) {
  // A window that is current already changes nothing, not even the tab or the list selection.
  if (Prj.ActPageObject == &window) return;
  Prj.ActPageObject = &window;
  // Only a window without a tab is shown; showing it gives it its tab through the ckObjectAdded
  // the workspace hears.
  if (EditorWorkspace.IndexOfTab(&window) < 0) window.Show(false);
  // If no tab appeared, IndexOfTab gives -1 and no tab becomes active.
  EditorWorkspace.SetActiveTab(EditorWorkspace.IndexOfTab(&window));
  ShowActiveRows();
  EditorWorkspace.SelectName(TEditorWorkspace::ListKindOf(window), window.WName);
}

void TProjectCommands::ShowActiveRows() {
  // With no current window the inspector is emptied; otherwise it shows the window's active
  // component, or the window itself when there is none.
  TWHTMLWindow* window = Prj.ActPageObject;
  if (!window) {
    Inspector.Clear();
    Inspector.Notify({ckRowsChanged, nullptr, {}});
    return;
  }
  Inspector.Fill(window->ActPageComponent ? *window->ActPageComponent : *window);
}

// Saving --------------------------------------------------------------------------------------------

bool TProjectCommands::WriteProjectFile() {
  // On failure the user is shown the project file path; the caller decides what to undo.
  if (ProjectFileStore.Save()) return true;
  Ui.ShowMessage("Fehler beim Speichern der Datei " + ProjectFileStore.ProjectFilePath() + "!", TMsgIcon::Error, "");
  return false;
}

bool TProjectCommands::SaveProject() {
  // A project without a file name or folder is first saved under a chosen name; the list of open
  // windows is written only after the project file was.
  if (Prj.FileName.empty() || Prj.FileDir.empty()) {
    if (!SaveProjectAs()) return false;
  } else if (!WriteProjectFile()) {
    return false;
  }
  ProjectFileStore.SaveOpenPages();
  return true;
}

bool TProjectCommands::SaveProjectAs() {
  // The dialog starts on the current file, joined to its folder when both are known.
  std::string start = Prj.FileName;
  if (!start.empty() && !Prj.FileDir.empty()) start = Prj.FileDir + kNativeSeparator + start;
  // The default extension is that of the filter, so a name typed without one is found again.
  const std::optional<std::string> chosen =
      Ui.SaveFileDialog({"Projekt speichern unter...", "tpr", "Tessaline - Project|*.tpr", start});
  if (!chosen) return false;
  std::error_code ec;
  // A path that cannot be made absolute is used as chosen.
  fs::path path = fs::absolute(PathFromUtf8(*chosen), ec);
  if (ec) path = PathFromUtf8(*chosen);
  // A chosen path ending in a separator has no file name, and nothing is saved.
  if (path.filename().empty()) return false;

  // Name and folder change first and are put back when writing fails, so the project keeps its old
  // place.
  const std::string oldName = Prj.FileName;
  const std::string oldDir = Prj.FileDir;
  Prj.FileName = Utf8FromPath(path.filename());
  Prj.FileDir = Utf8FromPath(path.parent_path());
  if (!WriteProjectFile()) {
    Prj.FileName = oldName;
    Prj.FileDir = oldDir;
    return false;
  }
  SetCaptionFromProject();
  return true;
}

bool TProjectCommands::SaveWindow(TWHTMLWindow& window) {
  // A file name that is blank after trimming means the window was never saved, so a name is chosen
  // for it.
  if (Trim(window.WFileName).empty()) return PageFiles.SaveWindowFileAs(window);
  return PageFiles.SaveWindowFile(window);
}

bool TProjectCommands::SaveAll() {
  // A value still in the inspector is committed first, so it is part of what gets saved.
  CommitRow();
  for (TWindowList* list : {&Prj.PageList, &Prj.TemplateList}) {
    // The loop runs over a copy of the pointers, not over the list itself.
    std::vector<TWHTMLWindow*> windows;
    for (const auto& window : *list) windows.push_back(window.get());
    for (TWHTMLWindow* window : windows) {
      if (!window->Modified) continue;
      if (!Trim(window->WFileName).empty()) {
        // A failure here does not stop the others.
        PageFiles.SaveWindowFile(*window);
      } else if (!PageFiles.SaveWindowFileAs(*window)) {
        return false;
      }
    }
  }
  // Pages are saved before templates; the project and its list of open windows come last.
  return SaveProject();
}

void TProjectCommands::CommitRow() {
  // Commits only when there is a current window and the inspector holds an object.
  if (Prj.ActPageObject && Inspector.Object()) Inspector.Commit();
}

// New pages and templates -----------------------------------------------------------------------

bool TProjectCommands::CreatePage() {
  auto page = std::make_unique<TWHTMLPage>(Prj);
  // LastPageID counts up but stops at the largest int32 value instead of overflowing; pages and
  // templates draw from the same counter.
  if (Prj.LastPageID < std::numeric_limits<std::int32_t>::max()) ++Prj.LastPageID;
  page->ID = Prj.LastPageID;
  // The new window is listed, made current, given a record and named in the page list under the
  // name it was created with.
  TWHTMLWindow& window = Prj.PageList.Add(std::move(page));
  Prj.ActPageObject = &window;
  Prj.PageInfoList.Add(window.WName);
  EditorWorkspace.AddName(TEditorWorkspace::lkPages, window.WName);
  // The window is its own active component, so the inspector shows the window's properties.
  window.ActPageComponent = &window;
  // Showing the window gives it its tab, which is then made active.
  window.Show(false);
  EditorWorkspace.SetActiveTab(EditorWorkspace.IndexOfTab(&window));
  Inspector.Fill(window);
  return true;
}

bool TProjectCommands::CreateTemplate() {
  // The same steps as CreatePage, on the template lists.
  auto tmpl = std::make_unique<TWHTMLTemplate>(Prj);
  if (Prj.LastPageID < std::numeric_limits<std::int32_t>::max()) ++Prj.LastPageID;
  tmpl->ID = Prj.LastPageID;
  TWHTMLWindow& window = Prj.TemplateList.Add(std::move(tmpl));
  Prj.ActPageObject = &window;
  Prj.TemplateInfoList.Add(window.WName);
  EditorWorkspace.AddName(TEditorWorkspace::lkTemplates, window.WName);
  window.ActPageComponent = &window;
  window.Show(false);
  EditorWorkspace.SetActiveTab(EditorWorkspace.IndexOfTab(&window));
  Inspector.Fill(window);
  return true;
}

// Opening page and template files ---------------------------------------------------------------

bool TProjectCommands::OpenPageFile() { return OpenWindowFile(false); }

bool TProjectCommands::OpenTemplateFile() { return OpenWindowFile(true); }

bool TProjectCommands::OpenWindowFile(bool isTemplate) {
  const std::optional<std::string> chosen = Ui.OpenFileDialog(OpenDialogOptions(isTemplate, Prj.FileDir));
  if (!chosen) return false;
  // The chosen path is put in the stored form, against the project folder, in which record file
  // names are compared.
  const std::string fileName = ToStoredPath(*chosen, Prj.FileDir);
  TPageInfoList& records = isTemplate ? Prj.TemplateInfoList : Prj.PageInfoList;
  const TWindowList& open = isTemplate ? Prj.TemplateList : Prj.PageList;

  // A record naming this file opens under the record's name; nothing is opened when a window of
  // that name is open already.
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
  // A file without a valid window name is reported as failing to load.
  if (!name || !TWObject::IsValidWName(*name)) {
    Ui.ShowMessage("Fehler beim Laden der Datei " + *chosen + "!", TMsgIcon::Error, "");
    return false;
  }
  // A name already in the records is refused, so the new file does not take over an existing
  // record's name.
  if (records.Find(*name)) {
    Ui.ShowMessage("Seite mit Name \"" + *name + "\" ist bereits vorhanden!", TMsgIcon::Warning, "");
    return false;
  }
  // The window is loaded before its record is added, so a file that fails to load leaves the
  // records and the page list unchanged.
  std::unique_ptr<TWHTMLWindow> window = LoadRecordWindow(isTemplate, *name, fileName);
  if (!window) return false;
  records.Add(*name, fileName);
  const TListKind kind = isTemplate ? TEditorWorkspace::lkTemplates : TEditorWorkspace::lkPages;
  EditorWorkspace.AddName(kind, *name);
  // The name is listed and selected before AddOpenedWindow, so MakeCurrent finds it in the page
  // list.
  EditorWorkspace.SelectName(kind, *name);
  TWHTMLWindow* opened = window.get();
  AddOpenedWindow(std::move(window));
  // The new record is a change of the project, which is marked modified.
  Prj.SetModified(opened, true);
  return true;
}

bool TProjectCommands::OpenTemplateFromList(const std::string& name) {
  // A template that is open already, or has no record, is not opened.
  if (Prj.TemplateList.Find(name)) return false;
  const TPageInfo* record = Prj.TemplateInfoList.Find(name);
  if (!record) return false;
  std::unique_ptr<TWHTMLWindow> window = LoadRecordWindow(true, name, record->FileName);
  if (!window) return false;
  AddOpenedWindow(std::move(window));
  return true;
}

bool TProjectCommands::OpenPageFromList(const std::string& name) {
  if (Prj.PageList.Find(name)) return false;
  const TPageInfo* record = Prj.PageInfoList.Find(name);
  if (!record) return false;
  std::unique_ptr<TWHTMLWindow> window = LoadRecordWindow(false, name, record->FileName);
  if (!window) return false;
  AddOpenedWindow(std::move(window));
  // Unlike OpenTemplateFromList, this also enables the window commands.
  CommandsAfterOpenWindow();
  return true;
}

// Closing and removing windows --------------------------------------------------------------------

void TProjectCommands::DeactivateWindow() {
  TWHTMLWindow* active = Prj.ActPageObject;
  if (!active) return;
  const TListKind kind = TEditorWorkspace::ListKindOf(*active);
  // With one tab or none nothing else can be shown: the selection and the active tab are cleared
  // and no window stays current.
  if (EditorWorkspace.TabCount() < 2) {
    EditorWorkspace.ClearSelection(kind);
    EditorWorkspace.SetActiveTab(-1);
    active->Hide();
    Prj.ActPageObject = nullptr;
    ShowActiveRows();
    return;
  }
  int index = EditorWorkspace.IndexOfTab(active);
  // When the current window has no tab, the active tab stands in for it.
  if (index < 0) index = EditorWorkspace.ActiveTab();
  // Example: with tabs A, B, C and B current, C (2) is shown; with C current, B (1) is shown.
  const int next = index + 1 < EditorWorkspace.TabCount() ? index + 1 : index - 1;
  TWHTMLWindow* shown = EditorWorkspace.Tab(next);
  // The next tab becomes active while the leaving window's tab still exists; hiding that window
  // afterwards removes its tab, and the workspace shifts the active index to match.
  EditorWorkspace.SetActiveTab(next);
  // The page list shows the window that is now current, in the list of its own kind.
  const TListKind shownKind = TEditorWorkspace::ListKindOf(*shown);
  if (shownKind != kind) EditorWorkspace.ClearSelection(kind);
  EditorWorkspace.SelectName(shownKind, shown->WName);
  active->Hide();
  // The window of the active tab is the current page window, so none is left pointing at the
  // window that is going.
  Prj.ActPageObject = shown;
  shown->MouseMode = mmNone;
  ShowActiveRows();
}

void TProjectCommands::FreeWindow(TWHTMLWindow& window) {
  // A current window first hands over to another tab; a window that only has a tab is hidden,
  // which removes the tab.
  if (Prj.ActPageObject == &window) {
    DeactivateWindow();
  } else if (EditorWorkspace.IndexOfTab(&window) >= 0) {
    window.Hide();
  }
  // The inspector is emptied when it shows this window or one of its components, before they are
  // destroyed.
  if (TWObject* shown = Inspector.Object(); shown && (shown == &window || shown->PageWindow() == &window)) {
    Inspector.Clear();
    Inspector.Notify({ckRowsChanged, nullptr, {}});
  }
  // Whichever path was taken above, the window does not stay current.
  if (Prj.ActPageObject == &window) Prj.ActPageObject = nullptr;
  TWindowList& list = window.WOType == wotTemplate ? Prj.TemplateList : Prj.PageList;
  // The edit history goes before the window itself is destroyed.
  Histories.Drop(window);
  list.Take(&window);  // destroys its components, last first, and then the window
}

bool TProjectCommands::CloseWindow(TWHTMLWindow& window) {
  // A window that was never saved is asked about even when unchanged.
  if (Trim(window.WFileName).empty() || window.Modified) {
    switch (Ui.Ask("Änderungen in " + window.WName + " speichern?", TMsgIcon::Information,
                    TMsgButtons::YesNoCancel)) {
      case TMsgAnswer::Yes:
        // A save that fails or is cancelled keeps the window open.
        if (!SaveWindow(window)) return false;
        break;
      case TMsgAnswer::No: break;
      default: return false;  // Cancel, or the question closed without an answer
    }
  }
  const bool isTemplate = window.WOType == wotTemplate;
  if (Trim(window.WFileName).empty()) {
    // A window that was never saved leaves no trace in the project.
    TPageInfoList& records = isTemplate ? Prj.TemplateInfoList : Prj.PageInfoList;
    if (const TPageInfo* record = records.Find(window.WName)) {
      // As in RemoveWindowAndRecord, menus are updated before a page record is removed.
      if (!isTemplate) ReplacePageInfoInMenus(Prj, record);
      records.Remove(window.WName);
    }
    EditorWorkspace.RemoveName(TEditorWorkspace::ListKindOf(window), window.WName);
  }
  FreeWindow(window);
  return true;
}

std::string TProjectCommands::RecordFileText(const TPageInfo& record) const {
  // The record's file as the user sees it: in native form, against the project folder.
  return ToNativePath(record.FileName, Prj.FileDir);
}

void TProjectCommands::RemoveWindowAndRecord(TWHTMLWindow& window) {
  const bool isTemplate = window.WOType == wotTemplate;
  const std::string name = window.WName;
  TPageInfoList& records = isTemplate ? Prj.TemplateInfoList : Prj.PageInfoList;
  // A window without a record falls back to its own file name, for the question and for the
  // deletion.
  TPageInfo fallback;
  fallback.FileName = window.WFileName;
  const TPageInfo* record = records.Find(name);
  // The stored name and the text shown are taken now, since FreeWindow destroys the window.
  const std::string stored = Trim(record ? record->FileName : fallback.FileName);
  const std::string file = RecordFileText(record ? *record : fallback);

  FreeWindow(window);

  // The window is gone before the question whatever the answer; No and Abort both keep the file,
  // and the record is removed either way.
  const TMsgAnswer answer = Ui.Ask("Soll die zugehörige Datei \"" + file + "\" gelöscht werden?",
                                    TMsgIcon::Question, TMsgButtons::YesNoAbort);
  // Only a file the record names is deleted: nothing for a window that was never saved, and
  // nothing relative to a folder other than the project's.
  if (answer == TMsgAnswer::Yes && !stored.empty() && (IsAbsoluteStoredPath(stored) || !Prj.FileDir.empty())) {
    const fs::path path = PathFromUtf8(ToNativePath(stored, Prj.FileDir));
    std::error_code ec;
    // symlink_status looks at a link itself, so a link is removed rather than the file it points
    // to, and a folder is never removed.
    const fs::file_status status = fs::symlink_status(path, ec);
    if (fs::exists(status)) {
      // A folder, or a remove that fails, is reported; a path that does not exist is passed over
      // without a message.
      const bool deleted = !fs::is_directory(status) && fs::remove(path, ec) && !ec;
      if (!deleted)
        Ui.ShowMessage("Datei \"" + file + "\" konnte nicht gelöscht werden!", TMsgIcon::Error, "");
    }
  }

  if (record) {
    // Menus of open pages must not keep linking to the record that is freed.
    if (!isTemplate) ReplacePageInfoInMenus(Prj, record);
    records.Remove(name);
  }
  // The list entry is removed even for a window that had no record.
  EditorWorkspace.RemoveName(isTemplate ? TEditorWorkspace::lkTemplates : TEditorWorkspace::lkPages, name);
}

bool TProjectCommands::RemovePage(TWHTMLWindow& window) {
  RemoveWindowAndRecord(window);
  // The project is saved at once; it stays marked modified only if that save failed.
  const bool saved = SaveProject();
  Prj.SetModified(nullptr, !saved);
  return saved;
}

bool TProjectCommands::RemoveTemplate(TWHTMLWindow& window) {
  std::vector<TWHTMLWindow*> dependants;
  for (TWindowList* list : {&Prj.PageList, &Prj.TemplateList})
    for (const auto& open : *list)
      if (open.get() != &window && open->WTemplateName == window.WName) dependants.push_back(open.get());
  for (TWHTMLWindow* dependant : dependants) {
    // The template goes from the project: no edit can bring it back.
    dependant->ChangeTemplate("");
    Histories.ChangedOutside(*dependant);
  }
  RemoveWindowAndRecord(window);
  // SaveAll writes every modified window, not only the project.
  const bool saved = SaveAll();
  Prj.SetModified(nullptr, !saved);
  return saved;
}

// The editor's tabs -----------------------------------------------------------------------------

void TProjectCommands::ChangeTab(int index) {
  TWHTMLWindow* window = EditorWorkspace.Tab(index);
  // An index outside the tabs, or that of the active tab, changes nothing, and nothing is
  // committed.
  if (!window || index == EditorWorkspace.ActiveTab()) return;
  // A value still in the inspector belongs to the window being left.
  CommitRow();
  // Active tab, current window, inspector and list selection all move to the chosen window.
  EditorWorkspace.SetActiveTab(index);
  Prj.ActPageObject = window;
  window->MouseMode = mmNone;
  ShowActiveRows();
  EditorWorkspace.SelectName(TEditorWorkspace::ListKindOf(*window), window->WName);
}

// Building and previewing -------------------------------------------------------------------------

bool TProjectCommands::BuildWebsite() {
  // Building commits the inspector's value first; updating does not.
  CommitRow();
  return GenerateWebsite(Prj);
}

bool TProjectCommands::UpdateWebsite() { return GenerateWebsite(Prj); }

// Calls the free function of the same name, not this member.
bool TProjectCommands::PreviewInBrowser() { return zindora::PreviewInBrowser(Prj); }

// Options, handbook and web pages -----------------------------------------------------------------

TProjectOptions TProjectCommands::ProjectOptions() const {
  return {Prj.FileFormat, Prj.JavascriptAsAssociativeArray, Prj.JavascriptAsObject};
}

void TProjectCommands::SetProjectOptions(const TProjectOptions& options) {
  // The new form applies to each file when it is next written.
  Prj.FileFormat = options.FileFormat;
  Prj.JavascriptAsAssociativeArray = options.JavascriptAsAssociativeArray;
  Prj.JavascriptAsObject = options.JavascriptAsObject;
  // Changed options count as a change of the project.
  Prj.SetModified(nullptr, true);
}

bool TProjectCommands::OpenHandbook() {
  // The handbook lies in the program folder; an open that fails is shown with the error text the
  // UI port returns.
  const std::string error = Ui.OpenAddress(ProgInfo.ProgDir + kHandbookFileName);
  if (error.empty()) return true;
  Ui.ShowMessage(error, TMsgIcon::Error, "Fehler");
  return false;
}

// An empty error text means success; a failure is not shown.
bool TProjectCommands::OpenProductWebPage() { return Ui.OpenAddress(kProductWebAddress).empty(); }

bool TProjectCommands::OpenContactPage() { return Ui.OpenAddress(kContactWebAddress).empty(); }

// Command entry points and their enabled state ------------------------------------------------

bool TProjectCommands::CmdNewPage() {
  // The inspector is committed only while some tab is open.
  if (EditorWorkspace.TabCount() > 0) CommitRow();
  CreatePage();
  // The commands for the new window are enabled; the ones enabled with the project are left as
  // they were.
  CommandState.Set({pcSavePageOrTemplate, pcSavePageOrTemplateAs, pcClose, pcRemoveFromProject, pcBuildWebsite,
                 pcUpdateWebsite, pcBrowse, pcProjectOptions},
                true);
  return true;
}

bool TProjectCommands::CmdNewTemplate() {
  CommitRow();
  CreateTemplate();
  // Unlike CmdNewPage, this leaves the save commands for the window as they were.
  CommandsAfterOpenWindow();
  return true;
}

bool TProjectCommands::CmdLoadPage() {
  // The commands change only when a window was actually opened.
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
  TWHTMLWindow* window = Prj.ActPageObject;
  // Without a current window there is nothing to save.
  return window && SaveWindow(*window);
}

bool TProjectCommands::CmdSavePageOrTemplateAs() {
  TWHTMLWindow* window = Prj.ActPageObject;
  return window && PageFiles.SaveWindowFileAs(*window);
}

bool TProjectCommands::CmdClose() {
  TWHTMLWindow* window = Prj.ActPageObject;
  // The commands change only after the window actually closed.
  if (!window || !CloseWindow(*window)) return false;
  CommandsAfterClose();
  return true;
}

bool TProjectCommands::CmdCloseAll() {
  if (!CloseProject()) return false;
  // Closing all ends the project, so every command is disabled as at start-up.
  CommandState.SetAll(false);
  MainCaption = kNoProjectCaption;
  return true;
}

bool TProjectCommands::CmdRemoveFromProject() {
  TWHTMLWindow* window = Prj.ActPageObject;
  if (!window) return false;
  // The commands are updated even when the save after removing failed; the result reports that
  // save.
  const bool saved = window->WOType == wotTemplate ? RemoveTemplate(*window) : RemovePage(*window);
  CommandsAfterRemove();
  return saved;
}

// Exiting only needs the project closed, asking first when something is unsaved.
bool TProjectCommands::CmdExitProgram() { return CloseProject(); }

void TProjectCommands::CommandsAfterNewProject() {
  // A new project has no windows yet: project-wide commands are enabled, window and site commands
  // disabled.
  CommandState.Set({pcNewPage, pcNewTemplate, pcLoadPage, pcLoadTemplate, pcSaveProject, pcSaveProjectAs, pcSaveAll,
                 pcCloseAll, pcProjectOptions},
                true);
  CommandState.Set({pcSavePageOrTemplate, pcSavePageOrTemplateAs, pcClose, pcRemoveFromProject, pcBuildWebsite,
                 pcUpdateWebsite, pcBrowse},
                false);
}

void TProjectCommands::CommandsAfterLoadProject() {
  CommandState.Set({pcNewPage, pcNewTemplate, pcLoadPage, pcLoadTemplate, pcSaveProject, pcSaveProjectAs, pcSaveAll,
                 pcCloseAll, pcProjectOptions},
                true);
  // Window commands follow whether any tab was reopened; updating needs an open page, browsing a
  // page record.
  const bool tabs = EditorWorkspace.TabCount() > 0;
  CommandState.Set({pcSavePageOrTemplate, pcSavePageOrTemplateAs, pcClose, pcRemoveFromProject, pcBuildWebsite}, tabs);
  CommandState.Set(pcUpdateWebsite, Prj.PageList.Count() > 0);
  CommandState.Set(pcBrowse, Prj.PageInfoList.Count() > 0);
}

void TProjectCommands::CommandsAfterOpenWindow() {
  CommandState.Set({pcClose, pcRemoveFromProject, pcBuildWebsite, pcUpdateWebsite, pcBrowse, pcProjectOptions}, true);
}

void TProjectCommands::CommandsAfterClose() {
  CommandState.Set({pcSavePageOrTemplate, pcSavePageOrTemplateAs, pcClose, pcRemoveFromProject},
                EditorWorkspace.TabCount() > 0);
  // Here browsing follows the open pages; after loading or removing it follows the page records.
  CommandState.Set(pcBrowse, Prj.PageList.Count() > 0);
}

void TProjectCommands::CommandsAfterRemove() {
  CommandState.Set({pcSavePageOrTemplate, pcSavePageOrTemplateAs, pcClose, pcRemoveFromProject},
                EditorWorkspace.TabCount() > 0);
  CommandState.Set({pcBuildWebsite, pcUpdateWebsite}, Prj.PageList.Count() > 0);
  CommandState.Set(pcBrowse, Prj.PageInfoList.Count() > 0);
}

void TProjectCommands::SetCaptionFromProject() {
  // The user sees the platform's separators; stored paths keep theirs.
  MainCaption = ToNativePath(Prj.FileName, Prj.FileDir) + " - Zindora";
}

}  // namespace zindora
