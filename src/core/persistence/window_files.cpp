/*
 * Writes and reads the files of pages and templates, and the side files that hold their text
 * areas' rich text. Saving builds the window's document with WriteWindowDocument, writes each text
 * area's side file, then the window file, then removes side files that were replaced, and updates
 * the window's project record. Loading reads the head and the window's own components into
 * temporary values and checks their names; only then does it fill the window, compose it from its
 * template chain and read its side files. TWindowFiles also serves as a template source.
 * TOpenTemplates takes the components of templates open in the editor from those windows instead
 * of from their files.
 */
#include "core/persistence/window_files.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/ports/clock.h"
#include "core/base/stored_path.h"
#include "core/base/text_file.h"
#include "core/base/trim.h"
#include "core/base/utf8_path.h"
#include "core/ports/ui_port.h"
#include "core/components/menu.h"
#include "core/components/menu_structure.h"
#include "core/components/text_side_file.h"
#include "core/data/data_binding.h"
#include "core/model/html_window.h"
#include "core/model/project_info.h"
#include "core/persistence/component_codec.h"
#include "core/persistence/component_keys.h"
#include "core/persistence/component_reader.h"
#include "core/persistence/component_writer.h"
#include "core/persistence/json.h"
#include "core/persistence/json_read_ahead.h"
#include "core/persistence/text_area_content.h"

namespace zindora {

namespace {

namespace fs = std::filesystem;

// Shows an error message through the UI port; without a port the message is dropped.
void Tell(const TPrjInfo& prjInfo, const std::string& text) {
  if (prjInfo.UiPort) prjInfo.UiPort->ShowMessage(text, TMsgIcon::Error, "");
}

// The head of a window file: the window's properties as they are stored. Read over the window's
// current values, so keys that are missing keep them.
struct TWindowHead {
  std::string Name;
  std::int32_t ID = 0;
  std::string TemplateName;
  std::string Title;
  bool DesignModeVisible = false;
  std::string Author;
  std::string Description;
  std::uint32_t ExpireSeconds = 0;
  TColor TextColor = clBlack;
  TColor BGColor = clWhite;
  bool RobotsFollow = true;
  bool RobotsIndex = true;
  std::vector<std::string> Keywords;
  // Pages leave the pass modes value-initialized; only templates read and store them.
  TTextPropertyPassMode TitlePassMode{}, DescriptionPassMode{}, AuthorPassMode{}, KeywordsPassMode{};
  std::string DataMenuItem;

  // Starts from the window's current values, so Read overwrites only what the file holds.
  explicit TWindowHead(const TWHTMLWindow& w)
      : Name(w.WName), ID(w.ID), TemplateName(w.WTemplateName), Title(w.WTitle),
        DesignModeVisible(w.WDesignModeVisible), Author(w.WAuthor), Description(w.WDescription),
        ExpireSeconds(w.WExpireSeconds), TextColor(w.WTextColor), BGColor(w.WBGColor), RobotsFollow(w.WRobotsFollow),
        RobotsIndex(w.WRobotsIndex), Keywords(w.WKeywords), DataMenuItem(w.WDataMenuItemTempName) {
    if (const auto* t = dynamic_cast<const TWHTMLTemplate*>(&w)) {
      TitlePassMode = t->WTitlePassMode;
      DescriptionPassMode = t->WDescriptionPassMode;
      AuthorPassMode = t->WAuthorPassMode;
      KeywordsPassMode = t->WKeywordsPassMode;
    }
  }

  // False when a name cannot be taken: the window's and its template's must be object names;
  // the data menu item may be a template copy.
  bool Read(TJSON& js, bool isTemplate) {
    js.GetString("name", Name);
    ReadInteger(js, "id", ID);
    js.GetString("templateName", TemplateName);
    js.GetString("title", Title);
    js.GetBoolean("designModeVisible", DesignModeVisible);
    js.GetString("author", Author);
    js.GetString("description", Description);
    // Written as a 32-bit integer: times beyond its range come back negative.
    if (std::int32_t seconds = 0; js.GetInteger("expireSeconds", seconds))
      ExpireSeconds = static_cast<std::uint32_t>(seconds);
    ReadColor(js, "textColor", TextColor);
    ReadColor(js, "backgroundColor", BGColor);
    js.GetBoolean("robotsFollow", RobotsFollow);
    js.GetBoolean("robotsIndex", RobotsIndex);
    ReadStringArray(js, "keywords", Keywords);
    if (isTemplate) {
      ReadEnum(js, "titlePassMode", TitlePassMode, 4);
      ReadEnum(js, "descriptionPassMode", DescriptionPassMode, 4);
      ReadEnum(js, "authorPassMode", AuthorPassMode, 4);
      ReadEnum(js, "keywordsPassMode", KeywordsPassMode, 4);
    }
    js.GetString("dataMenuItem", DataMenuItem);
    // The name checks run after every key is read. On a false result the caller discards the read,
    // and the window takes none of it.
    return TWObject::IsValidWName(Name) && (TemplateName.empty() || TWObject::IsValidWName(TemplateName)) &&
           (DataMenuItem.empty() || IsReadableName(DataMenuItem, TReadNames::OwnOrCopy));
  }

  // The data menu item is kept only by name in WDataMenuItemTempName; LoadWindowFile resolves it
  // to a component after the components are in place.
  void Into(TWHTMLWindow& w) const {
    w.WName = Name;
    w.ID = ID;
    w.WTemplateName = TemplateName;
    w.WTitle = Title;
    w.WDesignModeVisible = DesignModeVisible;
    w.WAuthor = Author;
    w.WDescription = Description;
    w.WExpireSeconds = ExpireSeconds;
    w.WTextColor = TextColor;
    w.WBGColor = BGColor;
    w.WRobotsFollow = RobotsFollow;
    w.WRobotsIndex = RobotsIndex;
    w.WKeywords = Keywords;
    if (auto* t = dynamic_cast<TWHTMLTemplate*>(&w)) {
      t->WTitlePassMode = TitlePassMode;
      t->WDescriptionPassMode = DescriptionPassMode;
      t->WAuthorPassMode = AuthorPassMode;
      t->WKeywordsPassMode = KeywordsPassMode;
    }
    w.WDataMenuItemTempName = DataMenuItem;
  }
};

// Writes the keys that TWindowHead::Read looks up. The data menu item is written as the name of
// the linked component, or empty without one.
void WriteHead(TJSON& js, const TWHTMLWindow& w) {
  js.AddString("name", w.WName);
  js.AddInteger("id", w.ID);
  js.AddString("templateName", w.WTemplateName);
  js.AddString("title", w.WTitle);
  js.AddBoolean("designModeVisible", w.WDesignModeVisible);
  js.AddString("author", w.WAuthor);
  js.AddString("description", w.WDescription);
  // Stored as a signed 32-bit integer, so seconds above INT32_MAX are written as a negative number
  // and cast back on reading.
  js.AddInteger("expireSeconds", static_cast<std::int32_t>(w.WExpireSeconds));
  WriteColor(js, "textColor", w.WTextColor);
  WriteColor(js, "backgroundColor", w.WBGColor);
  js.AddBoolean("robotsFollow", w.WRobotsFollow);
  js.AddBoolean("robotsIndex", w.WRobotsIndex);
  WriteStringArray(js, "keywords", w.WKeywords);
  if (const auto* t = dynamic_cast<const TWHTMLTemplate*>(&w)) {
    WriteEnum(js, "titlePassMode", t->WTitlePassMode);
    WriteEnum(js, "descriptionPassMode", t->WDescriptionPassMode);
    WriteEnum(js, "authorPassMode", t->WAuthorPassMode);
    WriteEnum(js, "keywordsPassMode", t->WKeywordsPassMode);
  }
  js.AddString("dataMenuItem", w.WDataMenuItem ? w.WDataMenuItem->WName : std::string());
}

// Errors of the file system count as false instead of throwing, because an error code is passed.
bool IsDirectory(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(PathFromUtf8(path), ec);
}

bool IsFile(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(PathFromUtf8(path), ec);
}

// The side file of a text area named `componentName` on the window `windowName`.
std::string SideFile(TWebObjectType kind, const std::string& base, const std::string& windowName,
                     const std::string& componentName) {
  // The relative path from SideFilePath is made native below base, which is the project folder or
  // the window file's folder.
  return ToNativePath(SideFilePath(kind, windowName, componentName), base);
}

// Whether name is one of the templates in the chain that begins at the window's own template name.
bool InChain(const TWHTMLWindow& window, const std::string& name) {
  const std::vector<std::string> chain = TemplateChain(window.PrjInfo, window.WTemplateName);
  return std::find(chain.begin(), chain.end(), name) != chain.end();
}

}  // namespace

// Picks tslTemplates or tslPages by the window's kind. The associative option keys the entry by
// the window name, as in "tslPages['Home'] = JSON.parse(`"; otherwise the entry is appended at the
// array's length.
std::string WindowFilePrefix(const TWHTMLWindow& window, const TPrjInfo& prjInfo) {
  const std::string array = window.WOType == wotTemplate ? "tslTemplates" : "tslPages";
  std::string prefix = array + "[";
  prefix += prjInfo.JavascriptAsAssociativeArray ? "'" + window.WName + "'] = " : array + ".length] = ";
  prefix += prjInfo.JavascriptAsObject ? "JSON.parse(`" : "`";
  return prefix;
}

// Builds a window's full document: the head, then its own components in IncludedComponents order
// (those taken from its template are left out), with onTextArea handed to WriteComponent. The form
// options are copied onto the document for the writer.
void WriteWindowDocument(TJSON& js, TWHTMLWindow& window, const TPrjInfo& prjInfo, const TTextAreaHook& onTextArea) {
  if (prjInfo.FileFormat == jffJavascript) js.SetKey(WindowFilePrefix(window, prjInfo));
  WriteHead(js, window);
  js.AddObjectArray("components");
  for (TWObject* component : window.IncludedComponents)
    if (!component->IsFromTemplate) WriteComponent(js, *component, onTextArea);
  js.SetPrevContainer();
  js.FileFormat = prjInfo.FileFormat;
  js.JavascriptAsAssociativeArray = prjInfo.JavascriptAsAssociativeArray;
  js.JavascriptAsObject = prjInfo.JavascriptAsObject;
}

// Renames a name that a component copied from template owner refers to. A name whose first "_"
// part is a template of the window's chain already names a copy: it keeps that maker and its last
// part, so "Base_Top_Menu" with Base in the chain gives GetPrevPath("Base") + "_Menu". Any other
// name is prefixed with the owner's path.
std::string CopyReferenceName(const TWHTMLWindow& window, const std::string& owner, const std::string& name) {
  if (const auto first = name.find('_'); first != std::string::npos) {
    const std::string maker = name.substr(0, first);
    if (InChain(window, maker)) return window.GetPrevPath(maker) + "_" + name.substr(name.rfind('_') + 1);
  }
  return window.GetPrevPath(owner) + "_" + name;
}

TWindowFiles::TWindowFiles(TPrjInfo& prjInfo) : PrjInfo(prjInfo) {}

std::string TWindowFiles::WindowFilePath(const TWHTMLWindow& window) const { return FilePath(window.WFileName); }

// Stored names are trimmed; an empty or blank name gives an empty path, which callers take as no
// file.
std::string TWindowFiles::FilePath(const std::string& storedFileName) const {
  const std::string fileName = Trim(storedFileName);
  if (fileName.empty()) return {};
  return ToNativePath(fileName, PrjInfo.FileDir);
}

// Side files sit below the project folder. Without a project folder they sit below the folder of
// the window's file.
std::string TWindowFiles::SideFileBase(const TWHTMLWindow& window) const {
  if (!PrjInfo.FileDir.empty()) return PrjInfo.FileDir;
  return Utf8FromPath(PathFromUtf8(WindowFilePath(window)).parent_path());
}

// Saving ----------------------------------------------------------------------------------------

TWindowFiles::TSaveResult TWindowFiles::Save(TWHTMLWindow& window) {
  // Without a file name nothing is written; SaveWindowFileAs is the way to give one.
  const std::string path = WindowFilePath(window);
  if (path.empty()) return TSaveResult::NotWritten;
  const std::string base = SideFileBase(window);

  struct TSideFile {
    TWPageObject* Area;
    std::string Path;
  };
  std::vector<TSideFile> sideFiles;
  TJSON js;
  WriteWindowDocument(js, window, PrjInfo, [&](TWPageObject& area) {
    // The hook runs while the document is built, so only areas that are written get a side file,
    // each paired with its new path.
    if (RichTextOf(area)) sideFiles.push_back({&area, SideFile(area.WOType, base, window.WName, area.WName)});
  });

  // The side files first: a window file is never written without the texts it names.
  for (const TSideFile& side : sideFiles) {
    std::error_code ec;
    fs::create_directories(PathFromUtf8(side.Path).parent_path(), ec);
    if (!WriteFileAtomic(side.Path, *RichTextOf(*side.Area))) return TSaveResult::NotWritten;
  }
  // A failed window file returns before any old side file is removed, so the previous window file
  // still finds its texts.
  if (!js.Save(path)) return TSaveResult::NotWritten;
  // Only now the side file of an area that has been renamed (or whose window has) goes: until
  // the window file names the new one, the old one is still the one that counts. A file that
  // another area took over in this save, or that is named after another window of the project
  // (a page that took the old name), is not the area's any more and stays.
  const TPageInfo* ownRecord = window.ProjectRecord();
  // The owner is the part of the old file's stem before its first "_": a stem such as "Home_Text1"
  // gives "Home". If that names a page or template record other than this window's, the file
  // belongs to that window.
  const auto belongsElsewhere = [&](const std::string& oldFileName) {
    for (const TSideFile& side : sideFiles)
      if (side.Path == oldFileName) return true;
    const std::string stem = Utf8FromPath(PathFromUtf8(oldFileName).stem());
    const std::string owner = stem.substr(0, stem.find('_'));
    for (const TPageInfo* record : {PrjInfo.PageInfoList.Find(owner), PrjInfo.TemplateInfoList.Find(owner)})
      if (record && record != ownRecord) return true;
    return false;
  };
  for (const TSideFile& side : sideFiles) {
    std::string& oldFileName = *SideFileNameOf(*side.Area);
    // Already the area's file: there is nothing to remove and nothing to record.
    if (oldFileName == side.Path) continue;
    std::error_code ec;
    // The old file is removed only when the new one exists, the old one still exists, and no other
    // area or window owns it. If the removal fails, the area keeps the old name, so the removal is
    // tried again on the next save.
    if (!oldFileName.empty() && IsFile(side.Path) && IsFile(oldFileName) && !belongsElsewhere(oldFileName) &&
        !fs::remove(PathFromUtf8(oldFileName), ec))
      continue;
    // From now on, the area's side file is the one just written.
    oldFileName = side.Path;
  }

  // The record takes the file name, which may be new after Save As, and the save time that
  // AddRecords needs in order to list the record.
  if (TPageInfo* record = window.ProjectRecord()) {
    record->FileName = window.WFileName;
    record->LastSave = CurrentTime(PrjInfo.Clock);
  }
  // The window file is written but the project file is not. The project stays marked modified, and
  // the result tells the caller.
  if (SaveProject && !SaveProject()) {
    PrjInfo.SetModified(nullptr, true);
    return TSaveResult::WrittenProjectNotSaved;
  }
  // A Saved callback, when set, marks the window as saved in place of SetModified.
  if (Saved) {
    Saved(window);
  } else {
    PrjInfo.SetModified(&window, false);
  }
  return TSaveResult::Saved;
}

bool TWindowFiles::SaveWindowFile(TWHTMLWindow& window) { return Save(window) == TSaveResult::Saved; }

// The dialog needs a UI port; without one, or when the dialog is cancelled, nothing changes and
// false is returned.
bool TWindowFiles::SaveWindowFileAs(TWHTMLWindow& window) {
  if (!PrjInfo.UiPort) return false;
  TFileDialogOptions options;
  options.Title = "Seite [" + window.WName + "] speichern unter...";
  if (window.WOType == wotTemplate) {
    options.DefaultExt = "ttp";
    // Templates get the "ttp" extension and filter, and pages get "tpg".
    options.Filter = "Tessaline - Template|*.ttp";
  } else {
    // "tpg", not "tsf": a name typed without extension must match the filter the open dialog shows.
    options.DefaultExt = "tpg";
    options.Filter = "Tessaline - Page|*.tpg";
  }
  // A window without a file starts in the project folder, as the open dialogs do.
  const std::string current = WindowFilePath(window);
  // The stored name is trimmed by WindowFilePath, so a blank name also starts at the window's name
  // in the project folder.
  options.FileName = current.empty() ? ToNativePath(window.WName, PrjInfo.FileDir) : current;
  const std::optional<std::string> chosen = PrjInfo.UiPort->SaveFileDialog(options);
  if (!chosen) return false;

  const std::string oldFileName = window.WFileName;
  // The chosen path becomes the stored file name. It is restored only when nothing was written;
  // after the window file is written, the new name stays even when the project file failed.
  window.WFileName = ToStoredPath(*chosen, PrjInfo.FileDir);
  const TSaveResult result = Save(window);
  if (result == TSaveResult::NotWritten) window.WFileName = oldFileName;
  return result == TSaveResult::Saved;
}

// Loading ---------------------------------------------------------------------------------------

void TWindowFiles::LoadFailed(const TWHTMLWindow& window) const {
  // The file as the user knows it: in the platform's form, below the project folder.
  Tell(PrjInfo, "Fehler beim Laden der Datei " + ToNativePath(Trim(window.WFileName), PrjInfo.FileDir) + "!");
}

// With onlyTemplates no file is read and only the template chain is composed into the window, as
// ComposeForNewTemplate does. takeTemplateProperties is passed on to ComposeFromTemplateChain.
bool TWindowFiles::LoadWindowFile(TWHTMLWindow& window, bool onlyTemplates, bool takeTemplateProperties) {
  TReadComponentList own;
  if (!onlyTemplates) {
    // Everything is read and checked before the window takes any of it.
    const std::string path = WindowFilePath(window);
    // Stays false for a blank file name, so the read below fails and is reported.
    bool loaded = false;
    // A document already parsed for this path is taken when one is available, and loaded then
    // tells whether that parse worked. The document is given back afterwards, whether or not
    // reading succeeded.
    std::unique_ptr<TJSON> readAhead = ReadAhead && !path.empty() ? ReadAhead->Take(path, loaded) : nullptr;
    TJSON local;
    TJSON& js = readAhead ? *readAhead : local;
    if (!readAhead && !path.empty()) loaded = js.Load(path);
    TWindowHead head(window);
    // Evaluation stops at the first failure: an unloaded file reads no head, and an invalid head
    // reads no components.
    const bool read = loaded && head.Read(js, window.WOType == wotTemplate) &&
                      zindora::ReadComponents(js, window, TReadNames::Own, own);
    if (ReadAhead) ReadAhead->GiveBack(std::move(readAhead));
    if (!read) {
      // The components read so far are dropped, so the window keeps nothing from the failed file.
      DiscardComponents(own);
      LoadFailed(window);
      return false;
    }
    head.Into(window);
    // A window without an ID gets the next project ID, unless LastPageID has reached INT32_MAX, in
    // which case the ID stays 0. A stored ID above LastPageID raises LastPageID, so later IDs
    // count on from it.
    if (window.ID == 0) {
      if (PrjInfo.LastPageID < INT32_MAX) window.ID = ++PrjInfo.LastPageID;
    } else if (window.ID > PrjInfo.LastPageID) {
      PrjInfo.LastPageID = window.ID;
    }
    // A template whose chain comes back to it would have no root: it takes no template.
    if (window.WOType == wotTemplate && InChain(window, window.WName)) window.WTemplateName.clear();
  }

  // Template components are composed before the window's own components are placed.
  if (!window.WTemplateName.empty()) ComposeFromTemplateChain(window, this, takeTemplateProperties);

  if (!onlyTemplates) {
    // Side files are read only after the own components are in place, because their text goes into
    // those components.
    PlaceComponents(window, own, nullptr, window.PageComponents.size());
    ReadOwnSideFiles(window);
  }

  // The data menu item is looked up by name among all page components, template copies included.
  // The record takes the name even when no component matches.
  if (!window.WDataMenuItemTempName.empty()) {
    for (const auto& component : window.PageComponents) {
      if (component->WOType == wotDataMenuItem && component->WName == window.WDataMenuItemTempName) {
        window.WDataMenuItem = component.get();
        break;
      }
    }
    if (TPageInfo* record = window.ProjectRecord()) record->DataMenuItemName = window.WDataMenuItemTempName;
  }
  // Menus and data objects are bound last, after every component is present.
  BindMenuStructures(window);
  BindDataObjects(window);
  return true;
}

void TWindowFiles::ComposeForNewTemplate(TWHTMLWindow& window) { LoadWindowFile(window, true, true); }

// Only the window's own text areas are read; areas copied from a template are skipped. A missing
// folder is reported once per area. A missing or unreadable file leaves the area's text and its
// old file name as they were.
void TWindowFiles::ReadOwnSideFiles(TWHTMLWindow& window) const {
  const std::string base = SideFileBase(window);
  for (const auto& component : window.PageComponents) {
    auto* area = dynamic_cast<TWPageObject*>(component.get());
    if (!area || area->IsFromTemplate || !RichTextOf(*area)) continue;
    const std::string path = SideFile(area->WOType, base, window.WName, area->WName);
    if (!IsDirectory(Utf8FromPath(PathFromUtf8(path).parent_path()))) {
      Tell(PrjInfo, MissingSideFolderMessage(area->WOType, base));
      continue;
    }
    if (std::optional<std::string> content = ReadFileBytes(path)) {
      *RichTextOf(*area) = std::move(*content);
      *SideFileNameOf(*area) = path;
    }
  }
}

// The template source ---------------------------------------------------------------------------

TWHTMLTemplate* TWindowFiles::ReadTemplate(const TPageInfo& record, std::unique_ptr<TWHTMLWindow>& temporary) {
  // Only the head of the template's file is read. temporary takes ownership, and the returned
  // pointer lives as long as temporary holds the template. The result is null for a blank file
  // name, a failed load or invalid names.
  auto tmpl = std::make_unique<TWHTMLTemplate>(PrjInfo);
  tmpl->WFileName = record.FileName;
  TJSON js;
  const std::string path = WindowFilePath(*tmpl);
  TWindowHead head(*tmpl);
  if (path.empty() || !js.Load(path) || !head.Read(js, true)) return nullptr;
  head.Into(*tmpl);
  TWHTMLTemplate* result = tmpl.get();
  temporary = std::move(tmpl);
  return result;
}

bool TWindowFiles::SaveTemplate(TWHTMLTemplate& tmpl) {
  // A template without a file name goes through the save dialog.
  return Trim(tmpl.WFileName).empty() ? SaveWindowFileAs(tmpl) : SaveWindowFile(tmpl);
}

// The record's file is loaded and its components become copies for window. The result is empty for
// a blank file name, a failed load or a failed read of the components.
std::optional<std::vector<std::unique_ptr<TWObject>>> TWindowFiles::ReadComponents(const TPageInfo& record,
                                                                                    TWHTMLWindow& window) {
  TJSON js;
  const std::string fileName = Trim(record.FileName);
  if (fileName.empty() || !js.Load(ToNativePath(fileName, PrjInfo.FileDir))) return std::nullopt;
  return CopiesOfDocument(js, record, fileName, window);
}

namespace {

// The open templates as they stand, through the document their file would get; the others
// from their files.
class TOpenTemplates final : public TTemplateSource {
public:
  TOpenTemplates(TWindowFiles& files, TPrjInfo& prjInfo) : Files(files), PrjInfo(prjInfo) {}

  TWHTMLTemplate* ReadTemplate(const TPageInfo& record, std::unique_ptr<TWHTMLWindow>& temporary) override {
    return Files.ReadTemplate(record, temporary);
  }
  // This source offers no saving, and any attempt reports failure.
  bool SaveTemplate(TWHTMLTemplate&) override { return false; }
  bool OffersSaving() const override { return false; }
  std::optional<std::vector<std::unique_ptr<TWObject>>> ReadComponents(const TPageInfo& record,
                                                                       TWHTMLWindow& window) override {
    // A template that is open is written to a document and parsed again, so its unsaved state
    // reaches the copies in the same shape a file would give.
    TWHTMLTemplate* open = PrjInfo.GetTemplateObject(record.Name);
    if (!open) return Files.ReadComponents(record, window);
    TJSON written;
    // An empty hook: no side files are gathered here, because CopiesOfDocument takes the open
    // template's texts directly.
    WriteWindowDocument(written, *open, PrjInfo, {});
    // Read back from its text, as a file would be: the reader walks a parsed document.
    TJSON js;
    const std::string text = written.GetJSONString(false);
    if (!js.SetJSONString(std::string_view(text))) return std::nullopt;
    return Files.CopiesOfDocument(js, record, Trim(record.FileName), window);
  }

private:
  TWindowFiles& Files;
  TPrjInfo& PrjInfo;
};

}  // namespace

// Composes the window from the templates as they stand in the editor, then binds menus and data
// objects as LoadWindowFile does.
void TWindowFiles::ComposeFromOpenTemplates(TWHTMLWindow& window) {
  TOpenTemplates source(*this, PrjInfo);
  ComposeFromTemplateChain(window, &source, false);
  BindMenuStructures(window);
  BindDataObjects(window);
}

// Reads the document's components as own components and turns each into a copy that carries the
// template's name. Nothing is returned when the read fails, and the components read so far are
// discarded.
std::optional<std::vector<std::unique_ptr<TWObject>>> TWindowFiles::CopiesOfDocument(TJSON& js,
                                                                                      const TPageInfo& record,
                                                                                      const std::string& fileName,
                                                                                      TWHTMLWindow& window) {
  TReadComponentList list;
  if (!zindora::ReadComponents(js, window, TReadNames::Own, list)) {
    DiscardComponents(list);
    return std::nullopt;
  }

  // Menus showing a structure of the same template are bound at once, so copies made when a
  // window's template changes show their outline too.
  for (const TReadComponent& read : list) {
    auto* menu = dynamic_cast<TWMenu*>(read.Component.get());
    if (!menu || menu->WMenuStructureTempName.empty()) continue;
    for (const TReadComponent& other : list) {
      auto* structure = dynamic_cast<TWMenuStructure*>(other.Component.get());
      if (structure && other.Name == menu->WMenuStructureTempName) {
        menu->SetMenuStructure(structure);
        break;
      }
    }
  }

  // Text areas get their text from the open template's own area of the same name and kind; the
  // side file is read only when the template is not open. With an open template but no such area,
  // the text stays as the document gave it.
  const TWHTMLTemplate* open = PrjInfo.GetTemplateObject(record.Name);
  // Without a project folder, side files are looked up beside the template's file.
  const std::string base =
      PrjInfo.FileDir.empty() ? Utf8FromPath(PathFromUtf8(ToNativePath(fileName, {})).parent_path()) : PrjInfo.FileDir;
  std::vector<std::unique_ptr<TWObject>> components;
  for (TReadComponent& read : list) {
    TWPageObject& component = *read.Component;
    // The read name is set first; then each copy records its template and its container.
    if (read.Name) component.SetName(*read.Name);
    component.FromTemplateName = record.Name;
    component.Parent = read.Container;
    // For kinds whose codec can rename references, each referenced name is mapped through
    // CopyReferenceName, so copied links point to the copies on this window.
    if (const TComponentCodec* codec = CodecOfKind(component.WOType); codec && codec->RenameReferences)
      codec->RenameReferences(component, [&](const std::string& name) {
        return CopyReferenceName(window, record.Name, name);
      });
    if (std::string* content = RichTextOf(component)) {
      // The template's own area of that name: open, or in its side file.
      const TWObject* original = open ? open->GetPageComponent(component.WName) : nullptr;
      if (auto* area = dynamic_cast<const TWPageObject*>(original);
          area && !area->IsFromTemplate && area->WOType == component.WOType) {
        *content = *RichTextOf(*area);
      } else if (!open) {
        const std::string path = SideFile(component.WOType, base, record.Name, component.WName);
        if (std::optional<std::string> text = ReadFileBytes(path)) *content = std::move(*text);
      }
    }
    components.push_back(std::move(read.Component));
  }
  return components;
}

}  // namespace zindora
