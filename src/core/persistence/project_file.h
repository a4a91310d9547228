#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace zindora {

class TPrjInfo;
class TProgInfo;

// The project file and the desktop file of the project record.
//
// The project file lists the page and template records and the project's data-format options;
// it is written in the project's file form. The desktop file beside it ("<project>.dsk")
// remembers the open templates and pages in its sections "OpenTemplates" and "OpenPages", one
// "name=file" line each; its other sections are left as they are.
class TProjectFile {
public:
  // progInfo gives the program's identification, which every written file carries.
  TProjectFile(TPrjInfo& prjInfo, const TProgInfo& progInfo);

  // Writes the project file to the project's directory and file name, stores the time stamp
  // it wrote in LastSave and marks the project not modified. False when the project has no
  // file name yet or the file cannot be written; the project and the file on disk then stay
  // as they were.
  bool Save();

  // Reads a project file: the options, LastSave, LastWebsiteUpdate and the records, which are
  // appended to the record lists (the caller empties the project first). The file's name and
  // directory become the project's. A file that cannot be read or parsed, or whose records
  // carry names that are not valid object names, is reported ("Fehler beim Laden der Datei
  // " + fn + "!") and leaves the project as it was.
  bool Load(const std::string& fn);

  // The "name=file" lines of the desktop file's section "OpenTemplates" ("OpenPages"), in
  // file order; empty when there is no desktop file. The name never holds "=".
  void GetOpenTemplates(std::vector<std::string>& list) const;
  void GetOpenPages(std::vector<std::string>& list) const;

  // Writes the desktop file: one line per open template and open page, in list order, with
  // the file name of its record (empty without one). False when the project has no file name
  // yet or the file cannot be read or written; an existing file then stays as it was.
  bool SaveOpenPages();

  // Where the files are: the project's directory with the project file's name, or with that
  // name's extension replaced by ".dsk". Empty while the project has no file name.
  std::string ProjectFilePath() const;
  std::string DesktopFilePath() const;

  // The wrapper prefix of the JavaScript form for the project's options:
  // "tslProjects['Verein'] = JSON.parse(`" and its three other variants.
  std::string WrapperPrefix() const;

private:
  std::vector<std::string> ReadOpenSection(std::string_view section) const;
  std::string InProjectDirectory(const std::string& fileName) const;

  TPrjInfo& PrjInfo;
  const TProgInfo& ProgInfo;
};

// The file name without its extension (the part after the last "."; a leading dot does not
// start one): "Verein.tpr" → "Verein".
std::string FileNameWithoutExtension(std::string_view fileName);

// Whether a name read from a file may name a page, a template, a data menu item or a template
// copy: valid object names, joined by "_" for copies. Such names become parts of file paths.
bool IsValidStoredObjectName(std::string_view name);

}  // namespace zindora
