#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/model/template_chain.h"
#include "core/persistence/component_writer.h"

namespace zindora {

class TJSON;
class TJSONReadAhead;
class TPageInfo;
class TPrjInfo;
class TWHTMLTemplate;
class TWHTMLWindow;
class TWObject;

// The page and template files of a project: a window's head properties and its own components
// (never the template copies) in the project's file form, and the side files of its text areas
// in the folders "rtf" and "rte" of the project directory.
//
// It is also the project's template source: composing a window reads the templates of its chain
// from their files. The front end makes one per project record and sets it as the record's
// TemplateSource.
class TWindowFiles final : public TTemplateSource {
public:
  explicit TWindowFiles(TPrjInfo& prjInfo);

  // Saves the project (the project file and the desktop file, asking for the project's file
  // when it has none) after a window file was written; the project commands provide it. Without
  // it the caller saves the project itself, and a written window counts as saved.
  std::function<bool()> SaveProject;
  // Told when a window was saved together with the project (its edit history takes the save as
  // its clean point and clears the modified flags); without it the flags are cleared here.
  std::function<void(TWHTMLWindow&)> Saved;
  // While set, LoadWindowFile takes the documents of window files from it (read ahead on a
  // second thread) where it holds them; the project commands set it while reopening windows.
  TJSONReadAhead* ReadAhead = nullptr;

  // Writes the window's file (WFileName, relative to the project directory unless absolute)
  // and the side files of its text areas; a side file left behind by a renamed area or window
  // is removed once the window file is written. On success the window's record takes the file
  // name and the time, and the project is saved: the window is then no longer modified, else the
  // project stays modified. False when the window has no file name, a file cannot be written
  // (the old file stays as it was, the window modified and its record unchanged) or the project
  // was not saved.
  bool SaveWindowFile(TWHTMLWindow& window);

  // Asks for the file ("Seite [Name] speichern unter..."), stores it relative to the project
  // directory when it lies below it, then SaveWindowFile. False when the user cancels (nothing
  // changes) or saving fails; a window file that could not be written keeps the old file name.
  bool SaveWindowFileAs(TWHTMLWindow& window);

  // Opens a window from its file: unless onlyTemplates, reads its head properties; composes it
  // from its template chain (taking the direct template's page properties with
  // takeTemplateProperties); unless onlyTemplates, reads its own components and the side files
  // of its text areas; binds the data menu item, the menus and the data objects by name (the
  // data sources load their data). A file that cannot be
  // read, or that names an object with a name that is not a valid object name, is reported
  // ("Fehler beim Laden der Datei ...!") and leaves the window and the project as they were.
  bool LoadWindowFile(TWHTMLWindow& window, bool onlyTemplates, bool takeTemplateProperties);

  // The template source of the composition.
  TWHTMLTemplate* ReadTemplate(const TPageInfo& record, std::unique_ptr<TWHTMLWindow>& temporary) override;
  bool SaveTemplate(TWHTMLTemplate& tmpl) override;
  // A text area copy takes its rich text from the template that owns it: from the open
  // template, else from that template's side file.
  std::optional<std::vector<std::unique_ptr<TWObject>>> ReadComponents(const TPageInfo& record,
                                                                       TWHTMLWindow& window) override;
  // LoadWindowFile (only templates, taking the template's page properties).
  void ComposeForNewTemplate(TWHTMLWindow& window) override;

  // Composes a window that holds no components yet from its template chain as the open
  // templates stand in memory (templates that are not open from their files), without offering
  // to save, and binds its references by name as opening does. What a dependant's copies
  // should be after a template has been changed without a file being written: undo and redo
  // bring a dependant opened since the edit in line with it this way.
  void ComposeFromOpenTemplates(TWHTMLWindow& window);
  // The template's components as the document `js` holds them, made copies for `window`;
  // `fileName` is the template's file, whose folder holds its side files.
  std::optional<std::vector<std::unique_ptr<TWObject>>> CopiesOfDocument(TJSON& js, const TPageInfo& record,
                                                                         const std::string& fileName,
                                                                         TWHTMLWindow& window);

  // The window's file in the file system; empty without a file name.
  std::string WindowFilePath(const TWHTMLWindow& window) const;
  // The same for a window file name as a record stores it.
  std::string FilePath(const std::string& storedFileName) const;
  // The folder below which the side files lie: the project directory, or, while the project
  // has none, the folder of the window's file.
  std::string SideFileBase(const TWHTMLWindow& window) const;

private:
  enum class TSaveResult { NotWritten, WrittenProjectNotSaved, Saved };
  TSaveResult Save(TWHTMLWindow& window);
  void LoadFailed(const TWHTMLWindow& window) const;
  void ReadOwnSideFiles(TWHTMLWindow& window) const;

  TPrjInfo& PrjInfo;
};

// Builds the document of the window's file in `js`: the head properties and the window's own
// components (never the template copies), in the project's file form. `onTextArea` is told of
// every text area written, whose rich text goes into a side file.
void WriteWindowDocument(TJSON& js, TWHTMLWindow& window, const TPrjInfo& prjInfo, const TTextAreaHook& onTextArea);

// The JavaScript wrapper prefix of a window file for the project's options:
// "tslPages['Startseite'] = JSON.parse(`", "tslTemplates.length] = `" and the other variants.
std::string WindowFilePrefix(const TWHTMLWindow& window, const TPrjInfo& prjInfo);

// The name by which a template copy refers to another object of its page. `name` is the name
// that the template `owner` gives the object: an own component of the owner ("M"), or a copy in
// the owner ("T_M", made from the template named first). In `window`, whose chain holds the
// owner, that object's copy is named with the window's path to the template that made it:
// GetPrevPath (owner) + "_M", or GetPrevPath ("T") + "_M".
std::string CopyReferenceName(const TWHTMLWindow& window, const std::string& owner, const std::string& name);

}  // namespace zindora
