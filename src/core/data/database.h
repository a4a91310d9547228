#pragma once
#include <string>
#include <vector>

#include "core/components/page_object.h"

namespace zindora {

class TWDataSource;

// A database: an invisible page component that names a folder of table files. Its data
// sources read their tables from there.
//
// From creation until it is cleared the database stands in its page window's WDatabaseList
// under its name, which is where the data sources find it.
class TWDatabase : public TWPosPageObject {
public:
  TWDatabase(TWHTMLWindow& pg, int x, int y);
  ~TWDatabase() override;

  // The folder: relative to the project folder when it lies inside it, else absolute; ends
  // with "\" when chosen through the dialog. Empty: no folder.
  std::string WPath;
  // The data sources bound to this database; not owned.
  std::vector<TWDataSource*> WDataSourceObjects;

  // The folder of the table files in the platform's form: WPath without blanks around it,
  // taken from the project folder unless it is absolute. A table file's path is this folder
  // immediately followed by the file name. Empty while WPath is blank.
  std::string TableFolder() const;

  // Renames the database together with its entry in the page window's list.
  void SetName(const std::string& n) override;
  // Removes the data source `fromObj` from WDataSourceObjects.
  void ClearFromPrev(TWObject* fromObj) override;
  // Takes the database out of its page window's list.
  void ClearSelf() override;
  // ClearSelf; the path and the list of data sources are emptied; the base marks the page
  // modified (not for a template copy).
  void Clear() override;

  // Lists `source` among the data sources of this database (once).
  void AddDataSource(TWDataSource* source);

  // The ellipsis of "Pfad": the folder dialog "Datenbankverzeichnis wählen".
  bool DirectoryDlg(TObjectInspector& oi);
  // The folder dialog ended with `chosenFolder`: the folder is stored relative to the project
  // folder when it lies inside it, with a "\" at the end, and committed into "Pfad" when that
  // changes the path. False when nothing was committed.
  bool CommitDirectory(TObjectInspector& oi, const std::string& chosenFolder);

  // Row "Pfad".
  void SetValueEditor(TObjectInspector& oi) override;
  // "Pfad": every data source of the database refills its table list and loses its table
  // and its assigned fields (its SQL text stays); their views are refreshed.
  TSetResult SetValue(const std::string& sv, TObjectInspectorItem oi) override;
};

}  // namespace zindora
