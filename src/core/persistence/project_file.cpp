/*
 * Reads and writes a project's project file and its desktop file. Save builds a TJSON document
 * from the project's options, the program's identification and the saved page and template
 * records, and writes it in the project's file form; in the JavaScript form the root's key is the
 * WrapperPrefix text. Load parses the whole file into a TProjectFileContent and checks every
 * record name before any value reaches the project, so every failing path returns before the
 * project is changed. The desktop file, named after the project file with ".dsk", is read and
 * rewritten through TIniFile, and only its two open-window sections are replaced.
 */
#include "core/persistence/project_file.h"

#include <filesystem>
#include <memory>
#include <optional>

#include "core/ports/clock.h"
#include "core/base/ini_file.h"
#include "core/base/time_stamp.h"
#include "core/base/utf8_path.h"
#include "core/ports/ui_port.h"
#include "core/model/html_window.h"
#include "core/model/prog_info.h"
#include "core/model/project_info.h"
#include "core/model/web_object.h"
#include "core/persistence/json.h"

namespace zindora {

namespace {

// Section names of the desktop file: GetOpenTemplates and GetOpenPages read them, and
// SaveOpenPages erases and rewrites them.
constexpr std::string_view kOpenTemplates = "OpenTemplates";
constexpr std::string_view kOpenPages = "OpenPages";

// The name as the body of a JavaScript string in apostrophes. Backslashes and apostrophes are
// escaped so the statement stays valid; "{" is escaped because the reader takes the first "{"
// of the file as the start of the document.
std::string ScriptStringBody(std::string_view name) {
  std::string body;
  for (const char c : name) {
    if (c == '\\' || c == '\'') {
      body += '\\';
      body += c;
    } else if (c == '{' || (static_cast<unsigned char>(c) < 0x20)) {
      static constexpr char hex[] = "0123456789ABCDEF";
      body += "\\u00";
      body += hex[(static_cast<unsigned char>(c) >> 4) & 0xF];
      body += hex[static_cast<unsigned char>(c) & 0xF];
    } else {
      body += c;
    }
  }
  return body;
}

// Each AddObject opens a nested object that the inner SetPrevContainer closes again. The final
// SetPrevContainer leaves the array, so the next key of Save lands on the root again.
void AddRecords(TJSON& json, std::string_view key, const TPageInfoList& records) {
  json.AddObjectArray(key);
  for (const auto& record : records) {
    if (record->LastSave == 0) continue;  // never saved: not yet part of the project file
    json.AddObject("");
    json.AddString("name", record->Name);
    json.AddString("fileName", record->FileName);
    json.AddString("templateName", record->TemplateName);
    json.AddString("dataMenuItemName", record->DataMenuItemName);
    json.AddString("lastSave", TimeStampText(record->LastSave));
    json.SetPrevContainer();
  }
  json.SetPrevContainer();
}

// What a project file holds, read completely before any of it reaches the project.
struct TProjectFileContent {
  // Each optional stays empty when its key is missing or of another kind, and Take then keeps the
  // project's current value. LastWebsiteUpdate is a plain double: it is always assigned, and it is
  // 0 when the key is absent.
  std::optional<std::int32_t> LastPageID;
  std::optional<TJSONFileFormat> FileFormat;
  std::optional<bool> JavascriptAsAssociativeArray;
  std::optional<bool> JavascriptAsObject;
  std::optional<std::string> DataStandard, DataVersion, ProgName, ProgVersion, ProgType, LastSave;
  double LastWebsiteUpdate = 0;
  std::vector<std::unique_ptr<TPageInfo>> Pages, Templates;
};

// An empty optional leaves the project field as it was; a filled one is moved into the field.
template <typename T>
void Take(std::optional<T>& value, T& field) {
  if (value) field = std::move(*value);
}

// Turns a TJSON getter, which fills an out-parameter and reports success, into an optional. The
// value-initialized T is returned only when get reports the key was found.
template <typename T, typename TGet>
std::optional<T> Read(TGet get) {
  T value{};
  if (get(value)) return value;
  return std::nullopt;
}

// The records of the array under key; false when a record names an object in a way that may
// not reach a file path. An array that is missing or of another kind gives no records.
bool ReadRecords(TJSON& json, std::string_view key, double now, std::vector<std::unique_ptr<TPageInfo>>& records) {
  // An empty array reads back as a mixed array.
  if (!json.SetActContainer(jsObjectArray, key) && !json.SetActContainer(jsMixedArray, key)) return true;
  // The count is taken from the active array before its elements are entered.
  // SetActContainerByIndex enters element i, and the SetPrevContainer at the end of each pass must
  // leave it, so that the next index again addresses this array.
  const int count = static_cast<int>(json.ActContainer()->Data.size());
  bool valid = true;
  // The loop stops after the first record with an invalid name. That record is still pushed, but
  // the false result makes Load fail, so none of the records reach the project.
  for (int i = 0; i < count && valid; ++i) {
    if (!json.SetActContainerByIndex(jsObject, i)) continue;  // not an object: nothing to read
    auto record = std::make_unique<TPageInfo>();
    json.GetString("name", record->Name);
    json.GetString("fileName", record->FileName);
    json.GetString("templateName", record->TemplateName);
    json.GetString("dataMenuItemName", record->DataMenuItemName);
    std::string lastSave;
    std::optional<double> time;
    // ParseTimeStamp gives an empty optional for text it cannot read, so time is empty both for a
    // missing key and for an unreadable one.
    if (json.GetString("lastSave", lastSave)) time = ParseTimeStamp(lastSave);
    // A record in the file stands for a saved file: a time that is missing, unreadable or the
    // zero time must not make it look never saved, or the next save would drop it.
    record->LastSave = time && *time != 0 ? *time : now;
    // The record's own name must be an object name. The template and data menu item names may be
    // empty, and the data menu item may also be a template copy with parts joined by "_".
    valid = TWObject::IsValidWName(record->Name) &&
            (record->TemplateName.empty() || TWObject::IsValidWName(record->TemplateName)) &&
            (record->DataMenuItemName.empty() || IsValidStoredObjectName(record->DataMenuItemName));
    records.push_back(std::move(record));
    json.SetPrevContainer();
  }
  // Leaves the array so that the next lookup by the caller addresses the root. This is also
  // reached when the loop stopped early.
  json.SetPrevContainer();
  return valid;
}

}  // namespace

// Cuts at the last dot unless there is none or it is the first character: "a.b.tpr" gives "a.b",
// and ".dsk" stays ".dsk".
std::string FileNameWithoutExtension(std::string_view fileName) {
  const size_t dot = fileName.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return std::string(fileName);
  return std::string(fileName.substr(0, dot));
}

// Splits the name at every "_" and checks each part as an object name: "Home_Menu" checks "Home"
// and then "Menu". An empty part from a leading, trailing or doubled "_" also goes through
// IsValidWName.
bool IsValidStoredObjectName(std::string_view name) {
  size_t start = 0;
  while (true) {
    const size_t end = name.find('_', start);
    // For the last part, end is npos, and passing npos as the length takes the rest of the name.
    if (!TWObject::IsValidWName(name.substr(start, end == std::string_view::npos ? end : end - start)))
      return false;
    if (end == std::string_view::npos) return true;
    start = end + 1;
  }
}

TProjectFile::TProjectFile(TPrjInfo& prjInfo, const TProgInfo& progInfo) : PrjInfo(prjInfo), ProgInfo(progInfo) {}

// Both paths are empty while the project has no file name; Save and SaveOpenPages treat that as
// failure.
std::string TProjectFile::ProjectFilePath() const {
  if (PrjInfo.FileName.empty()) return {};
  return InProjectDirectory(PrjInfo.FileName);
}

std::string TProjectFile::DesktopFilePath() const {
  if (PrjInfo.FileName.empty()) return {};
  return InProjectDirectory(FileNameWithoutExtension(PrjInfo.FileName) + ".dsk");
}

// The file name is taken as it is: it names a file of the project directory, whatever
// characters it holds.
std::string TProjectFile::InProjectDirectory(const std::string& fileName) const {
  const std::string& dir = PrjInfo.FileDir;
  // Joined as filesystem paths so the platform's separator is used, then turned back into UTF-8
  // text.
  return Utf8FromPath(PathFromUtf8(dir) / PathFromUtf8(fileName));
}

// With the associative option the project's name, the file name without its extension, becomes the
// array key as an escaped string body: "Verein.tpr" gives "tslProjects['Verein'] = ". Otherwise
// the entry is appended at tslProjects.length. "JSON.parse(`" or a bare "`" then opens the
// template literal that the writer closes.
std::string TProjectFile::WrapperPrefix() const {
  std::string prefix = "tslProjects[";
  if (PrjInfo.JavascriptAsAssociativeArray) {
    prefix += "'" + ScriptStringBody(FileNameWithoutExtension(PrjInfo.FileName)) + "'] = ";
  } else {
    prefix += "tslProjects.length] = ";
  }
  prefix += PrjInfo.JavascriptAsObject ? "JSON.parse(`" : "`";
  return prefix;
}

// The time stamp is made before writing but stored in LastSave only after the file is written, so
// a failed write changes nothing in the project.
bool TProjectFile::Save() {
  const std::string path = ProjectFilePath();
  if (path.empty()) return false;
  const std::string lastSave = TimeStampText(CurrentTime(PrjInfo.Clock));

  TJSON json;
  // Only the JavaScript form gives the root a key; the writer puts the root's key before the
  // document text.
  if (PrjInfo.FileFormat == jffJavascript) json.SetKey(WrapperPrefix());
  json.AddString("name", FileNameWithoutExtension(PrjInfo.FileName));
  json.AddInteger("lastPageID", PrjInfo.LastPageID);
  // The form is stored as 1 for JavaScript and 0 for JSON, the two numbers Load maps back to a
  // form.
  json.AddInteger("fileFormat", PrjInfo.FileFormat == jffJavascript ? 1 : 0);
  json.AddBoolean("javascriptAsAssociativeArray", PrjInfo.JavascriptAsAssociativeArray);
  json.AddBoolean("javascriptAsObject", PrjInfo.JavascriptAsObject);
  json.AddString("dataStandard", ProgInfo.DataStandard);
  json.AddString("dataVersion", ProgInfo.DataVersion);
  json.AddString("progName", ProgInfo.ProgName);
  json.AddString("progVersion", ProgInfo.ProgVersion);
  json.AddString("progType", ProgInfo.ProgType);
  json.AddString("lastSave", lastSave);
  json.AddString("lastWebsiteUpdate", TimeStampText(PrjInfo.LastWebsiteUpdate));
  AddRecords(json, "templates", PrjInfo.TemplateInfoList);
  AddRecords(json, "pages", PrjInfo.PageInfoList);
  // The form options are copied onto the document because the writer reads them from the TJSON,
  // not from the project.
  json.FileFormat = PrjInfo.FileFormat;
  json.JavascriptAsAssociativeArray = PrjInfo.JavascriptAsAssociativeArray;
  json.JavascriptAsObject = PrjInfo.JavascriptAsObject;
  if (!json.Save(path)) return false;

  PrjInfo.LastSave = lastSave;
  PrjInfo.SetModified(nullptr, false);
  return true;
}

// All values are gathered in c, and the project is changed only after every record has passed the
// name check. fail reports through the UI port when one is set and returns false.
bool TProjectFile::Load(const std::string& fn) {
  const auto fail = [&] {
    if (PrjInfo.UiPort) PrjInfo.UiPort->ShowMessage("Fehler beim Laden der Datei " + fn + "!", TMsgIcon::Error, "");
    return false;
  };
  TJSON json;
  if (!json.Load(fn)) return fail();

  TProjectFileContent c;
  c.LastPageID = Read<std::int32_t>([&](std::int32_t& v) { return json.GetInteger("lastPageID", v); });
  if (const auto format = Read<std::int32_t>([&](std::int32_t& v) { return json.GetInteger("fileFormat", v); })) {
    // Only the two forms there are; another number is no form and changes nothing.
    if (*format == 0) c.FileFormat = jffJSON;
    // Any other number leaves c.FileFormat empty, so the project keeps its current form.
    if (*format == 1) c.FileFormat = jffJavascript;
  }
  const auto boolean = [&](const char* key) { return Read<bool>([&](bool& v) { return json.GetBoolean(key, v); }); };
  const auto string = [&](const char* key) {
    return Read<std::string>([&](std::string& v) { return json.GetString(key, v); });
  };
  c.JavascriptAsAssociativeArray = boolean("javascriptAsAssociativeArray");
  c.JavascriptAsObject = boolean("javascriptAsObject");
  c.DataStandard = string("dataStandard");
  c.DataVersion = string("dataVersion");
  c.ProgName = string("progName");
  c.ProgVersion = string("progVersion");
  c.ProgType = string("progType");
  c.LastSave = string("lastSave");
  // An unreadable time stamp gives 0, the same as a missing key.
  if (const auto update = string("lastWebsiteUpdate")) c.LastWebsiteUpdate = ParseTimeStamp(*update).value_or(0);
  // Records with no usable lastSave take this time, so the next Save still lists them.
  const double now = CurrentTime(PrjInfo.Clock);
  // Pages are read before templates, and a failure in either rejects the whole file.
  if (!ReadRecords(json, "pages", now, c.Pages) || !ReadRecords(json, "templates", now, c.Templates))
    return fail();

  // When the path cannot be made absolute, the given path is used as it is, so FileName and
  // FileDir still come from it.
  std::error_code ec;
  const std::filesystem::path native = PathFromUtf8(fn);
  std::filesystem::path absolute = std::filesystem::absolute(native, ec);
  if (ec) absolute = native;

  Take(c.LastPageID, PrjInfo.LastPageID);
  Take(c.FileFormat, PrjInfo.FileFormat);
  Take(c.JavascriptAsAssociativeArray, PrjInfo.JavascriptAsAssociativeArray);
  Take(c.JavascriptAsObject, PrjInfo.JavascriptAsObject);
  Take(c.DataStandard, PrjInfo.DataStandard);
  Take(c.DataVersion, PrjInfo.DataVersion);
  Take(c.ProgName, PrjInfo.ProgName);
  Take(c.ProgVersion, PrjInfo.ProgVersion);
  Take(c.ProgType, PrjInfo.ProgType);
  Take(c.LastSave, PrjInfo.LastSave);
  PrjInfo.LastWebsiteUpdate = c.LastWebsiteUpdate;
  // The records are appended to whatever the lists already hold; the caller empties the project
  // first.
  for (auto& record : c.Pages) PrjInfo.PageInfoList.Add(std::move(record));
  for (auto& record : c.Templates) PrjInfo.TemplateInfoList.Add(std::move(record));
  PrjInfo.Modified = false;
  // The project's name and directory now come from the file that was actually read.
  PrjInfo.FileName = Utf8FromPath(absolute.filename());
  PrjInfo.FileDir = Utf8FromPath(absolute.parent_path());
  return true;
}

// A missing desktop file, or one that fails to load, gives an empty list rather than an error.
std::vector<std::string> TProjectFile::ReadOpenSection(std::string_view section) const {
  const std::string path = DesktopFilePath();
  TIniFile ini;
  if (path.empty() || !ini.Load(path)) return {};
  return ini.ReadSectionValues(section);
}

void TProjectFile::GetOpenTemplates(std::vector<std::string>& list) const { list = ReadOpenSection(kOpenTemplates); }

void TProjectFile::GetOpenPages(std::vector<std::string>& list) const { list = ReadOpenSection(kOpenPages); }

// The desktop file must already exist and load. Its other sections stay as they are because only
// the two open-window sections are erased and written again.
bool TProjectFile::SaveOpenPages() {
  const std::string path = DesktopFilePath();
  TIniFile ini;
  if (path.empty() || !ini.Load(path)) return false;
  // Each open window gives "name=file", with the file taken from the record of the same name; a
  // window without a record gives "name=".
  const auto lines = [](const TWindowList& windows, const TPageInfoList& records) {
    std::vector<std::string> result;
    for (const auto& window : windows) {
      const TPageInfo* record = records.Find(window->WName);
      result.push_back(window->WName + "=" + (record ? record->FileName : std::string()));
    }
    return result;
  };
  ini.EraseSection(kOpenTemplates);
  ini.EraseSection(kOpenPages);
  const std::vector<std::string> templates = lines(PrjInfo.TemplateList, PrjInfo.TemplateInfoList);
  const std::vector<std::string> pages = lines(PrjInfo.PageList, PrjInfo.PageInfoList);
  // A section is written by its first line: without open windows it is not there at all.
  if (!templates.empty()) ini.AppendSection(std::string(kOpenTemplates), templates);
  if (!pages.empty()) ini.AppendSection(std::string(kOpenPages), pages);
  return ini.Save(path);
}

}  // namespace zindora
