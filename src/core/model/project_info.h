#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/format_settings.h"
#include "core/base/json_file_format.h"
#include "core/model/model_observer.h"

namespace zindora {

class TClock;
class TMetrics;
class TProgInfo;
class TTemplateSource;
class TUiPort;
class TWHTMLWindow;
class TWHTMLPage;
class TWHTMLTemplate;

// One record per page or template of the project, open or not.
class TPageInfo {
public:
  std::string Name;
  std::string FileName;  // relative below the project directory, else absolute; empty: never saved
  std::string TemplateName;
  std::string DataMenuItemName;
  double LastSave = 0;  // days since 1899-12-30; 0 while never saved

  // The entry text of the record list: name + "=" + file name.
  std::string ListText() const { return Name + "=" + FileName; }
};

// The records of the pages (or of the templates) of the project, keyed case-sensitively by
// name, in project order. Owns its records.
class TPageInfoList {
public:
  TPageInfo& Add(std::string name, std::string fileName = {});
  TPageInfo& Add(std::unique_ptr<TPageInfo> record);
  int IndexOfName(std::string_view name) const;  // -1 when there is no such record
  TPageInfo* Find(std::string_view name) const;
  void Delete(int index);
  bool Remove(std::string_view name);
  void Clear() { Records.clear(); }

  int Count() const { return static_cast<int>(Records.size()); }
  TPageInfo& operator[](int index) const { return *Records.at(static_cast<std::size_t>(index)); }
  auto begin() const { return Records.begin(); }
  auto end() const { return Records.end(); }

private:
  std::vector<std::unique_ptr<TPageInfo>> Records;
};

// The open pages (or templates), keyed by their WName (case-sensitive). Owns the windows.
class TWindowList {
public:
  TWHTMLWindow& Add(std::unique_ptr<TWHTMLWindow> window);
  int IndexOf(std::string_view name) const;
  TWHTMLWindow* Find(std::string_view name) const;
  // Takes the window out of the list without destroying it.
  std::unique_ptr<TWHTMLWindow> Take(const TWHTMLWindow* window);
  void Clear();

  int Count() const { return static_cast<int>(Windows.size()); }
  TWHTMLWindow& operator[](int index) const { return *Windows.at(static_cast<std::size_t>(index)); }
  auto begin() const { return Windows.begin(); }
  auto end() const { return Windows.end(); }

private:
  std::vector<std::unique_ptr<TWHTMLWindow>> Windows;
};

// The open project: its page and template records, the open windows, the window being
// edited, its file and data-format options and whether anything is unsaved. One lives for
// the whole run; it is emptied, not replaced, when a project is closed or another opened.
class TPrjInfo : public TModelSubject {
public:
  explicit TPrjInfo(const TProgInfo& progInfo);
  ~TPrjInfo();
  TPrjInfo(const TPrjInfo&) = delete;
  TPrjInfo& operator=(const TPrjInfo&) = delete;

  TWHTMLWindow* ActPageObject = nullptr;  // the window in the active editor tab; not owned
  TWindowList TemplateList;               // the open templates
  TWindowList PageList;                   // the open pages
  TPageInfoList PageInfoList;             // all pages of the project
  TPageInfoList TemplateInfoList;         // all templates of the project
  std::string FileDir;                    // without a trailing separator
  std::string FileName;                   // with extension, without directory
  bool Modified = false;
  std::int32_t LastPageID = 0;
  TJSONFileFormat FileFormat = jffJSON;
  bool JavascriptAsAssociativeArray = true;
  bool JavascriptAsObject = true;
  // As read from the last loaded project file; files are written with the running program's.
  std::string DataStandard;
  std::string DataVersion;
  std::string ProgName;
  std::string ProgVersion;
  std::string ProgType;
  std::string ProgDir;  // the program's folder, with a trailing separator: files shipped with it
  std::string LastSave;  // time stamp text of the last save or load
  double LastWebsiteUpdate = 0;

  // The desktop services, the measurements and the user's number format the model asks for;
  // the ports are not owned and may be none in headless use.
  TUiPort* UiPort = nullptr;
  TMetrics* Metrics = nullptr;
  TFormatSettings FormatSettings;
  // The time of the time stamps in the files; none: the system's clock. Not owned.
  const TClock* Clock = nullptr;
  // Reads the templates of a chain from their files when windows are composed; none: only
  // the open templates are used.
  TTemplateSource* TemplateSource = nullptr;

  // Empties the project for closing or before loading another: destroys the open windows
  // and the records; the modified flag, the data-format options and the program texts stay.
  void Clear2();

  bool IsFreePageWName(std::string_view testname) const;
  bool IsFreeTemplateWName(std::string_view testname) const;
  // "Startseite" for the first page, else "Seite" + n from the number of records + 1 on.
  std::string GetFreePageWName() const;
  // "Vorlage" + n from the number of records + 1 on.
  std::string GetFreeTemplateWName() const;

  // The only way modified flags change. With no window the project's flag is set. With a
  // window its flag is set, and the project's follows; when the project's flag is cleared
  // that way it stays set while any open page or template is still modified.
  void SetModified(TWHTMLWindow* page, bool newModified);

  TWHTMLPage* GetPageObject(std::string_view pageName) const;
  TWHTMLTemplate* GetTemplateObject(std::string_view templateName) const;
};

}  // namespace zindora
