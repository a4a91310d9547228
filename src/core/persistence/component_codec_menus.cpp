// The component objects of menu structures and of the vertical, horizontal and breadcrumb
// menus. A menu names its structure; the names are bound after the window has been read.
#include <algorithm>

#include "core/base/size_unit.h"
#include "core/components/menu.h"
#include "core/components/menu_structure.h"
#include "core/model/html_window.h"
#include "core/model/project_info.h"
#include "core/persistence/component_codec_families.h"
#include "core/persistence/component_keys.h"

namespace zindora {

// Writes "top" and "left", then "items" as an array with one object per entry holding its text,
// level and page name, and finally "menuList" with the names of the menus in WMenuObjects. An
// entry without a page is written with an empty page name. Each SetPrevContainer leaves the object
// or array just opened, so the later keys land in the structure's own object.
void WriteMenuStructureKeys(TJSON& js, const TWMenuStructure& c) {
  js.AddInteger("top", c.WTop);
  js.AddInteger("left", c.WLeft);
  js.AddObjectArray("items");
  for (const TMenuEntry& entry : c.WPages) {
    js.AddObject("");
    js.AddString("text", entry.Text);
    js.AddInteger("level", entry.Level);
    js.AddString("page", entry.PageInfo ? entry.PageInfo->Name : std::string());
    js.SetPrevContainer();
  }
  js.SetPrevContainer();
  std::vector<std::string> menus;
  for (const TWMenu* menu : c.WMenuObjects) menus.push_back(menu->WName);
  WriteStringArray(js, "menuList", menus);
}

// "menuList" is read before "items". When "items" is missing or is not an array, the menu names
// are still taken, and WPages keeps what it held.
void ReadMenuStructureKeys(TJSON& js, TWMenuStructure& c) {
  ReadInteger(js, "top", c.WTop);
  ReadInteger(js, "left", c.WLeft);
  ReadStringArray(js, "menuList", c.WMenuObjectsTempNames);
  if (!EnterObjectArray(js, "items")) return;
  // Page names are looked up in the project of the structure's page, so WPage must already be set
  // when this runs.
  const TPageInfoList& pages = c.WPage->PrjInfo.PageInfoList;
  std::vector<TMenuEntry> entries;
  for (int i = 0; i < ElementCount(js); ++i) {
    // An element that is not an object is skipped without SetPrevContainer, because EnterElement
    // entered nothing.
    if (!EnterElement(js, i)) continue;
    TMenuEntry entry;
    js.GetString("text", entry.Text);
    ReadInteger(js, "level", entry.Level);
    // A negative level is clamped, so -2 is read as 0. A missing "level" keeps the default from
    // TMenuEntry.
    entry.Level = std::max(entry.Level, 0);
    std::string page;
    js.GetString("page", page);
    // An entry whose page is not in the project links to the project's first page.
    entry.PageInfo = pages.Find(page);
    // With an empty page list the entry keeps a null PageInfo, which WriteMenuStructureKeys writes
    // back as an empty page name.
    if (!entry.PageInfo && pages.Count() > 0) entry.PageInfo = &pages[0];
    entries.push_back(std::move(entry));
    js.SetPrevContainer();
  }
  js.SetPrevContainer();
  // The entries replace WPages as a whole, and only after every element has been read.
  c.WPages = std::move(entries);
}

namespace {

// The structure starts at 0, 0. ReadMenuStructure then sets "top" and "left" when they are
// present.
std::unique_ptr<TWPageObject> CreateMenuStructure(TWHTMLWindow& window) {
  return std::make_unique<TWMenuStructure>(window, 0, 0);
}

void ReadMenuStructure(TJSON& js, TWMenuStructure& c, TComponentReadExtras&) { ReadMenuStructureKeys(js, c); }

// Box; Font; "menuStructure"; "wordWrap": what the three menus share.
void WriteMenu(TJSON& js, const TWMenu& c) {
  WriteBox(js, c);
  WriteFont(js, c);
  js.AddString("menuStructure", c.WMenuStructure ? c.WMenuStructure->WName : std::string());
  js.AddBoolean("wordWrap", c.WWordWrap);
}

void ReadMenu(TJSON& js, TWMenu& c, TComponentReadExtras&) {
  ReadBox(js, c);
  ReadFont(js, c);
  // Only the pending name is kept here. WMenuStructure itself is not set by the reader.
  js.GetString("menuStructure", c.WMenuStructureTempName);
  js.GetBoolean("wordWrap", c.WWordWrap);
}

void WriteVerticalMenu(TJSON& js, const TWVerticalMenu& c) {
  WriteMenu(js, c);
  js.AddFloat("indent", c.WIndent);
  WriteEnum(js, "indentUnit", c.WIndentUnit);
}

void ReadVerticalMenu(TJSON& js, TWVerticalMenu& c, TComponentReadExtras& extras) {
  ReadMenu(js, c, extras);
  // GetFloat also accepts an integer, so "indent": 2 is read as 2.0.
  js.GetFloat("indent", c.WIndent);
  // Older files spell the unit's key with a capital letter.
  if (!ReadEnum(js, "indentUnit", c.WIndentUnit, SizeUnitCount))
    ReadEnum(js, "IndentUnit", c.WIndentUnit, SizeUnitCount);
}

void WriteBreadcrumbMenu(TJSON& js, const TWBreadcrumbMenu& c) {
  WriteMenu(js, c);
  js.AddString("seperator", c.WSeperator);
}

void ReadBreadcrumbMenu(TJSON& js, TWBreadcrumbMenu& c, TComponentReadExtras& extras) {
  ReadMenu(js, c, extras);
  js.GetString("seperator", c.WSeperator);
}

// Only menus with a nonempty pending structure name are renamed. Any other component passes
// through unchanged.
void RenameMenuReferences(TWPageObject& component, const TReferenceRename& rename) {
  auto* menu = dynamic_cast<TWMenu*>(&component);
  if (menu && !menu->WMenuStructureTempName.empty())
    menu->WMenuStructureTempName = rename(menu->WMenuStructureTempName);
}

}  // namespace

// Every pending menu name of a structure goes through rename, including empty ones.
void RenameMenuListReferences(TWPageObject& component, const TReferenceRename& rename) {
  if (auto* structure = dynamic_cast<TWMenuStructure*>(&component))
    for (std::string& name : structure->WMenuObjectsTempNames) name = rename(name);
}

// Drops all pending menu names of a structure, so no menu is bound to it from the list.
void ForgetMenuList(TWPageObject& component) {
  if (auto* structure = dynamic_cast<TWMenuStructure*>(&component)) structure->WMenuObjectsTempNames.clear();
}

// Registers the four menu kinds. The horizontal menu has no keys of its own and is written and
// read as a plain TWMenu. Only the structure has a forget hook; the three menus pass nullptr.
void AddMenuCodecs(std::vector<TComponentCodec>& codecs) {
  codecs.push_back({wotMenuStructure, "menuStructure", CreateMenuStructure,
                    WriteAs<TWMenuStructure, WriteMenuStructureKeys>, ReadAs<TWMenuStructure, ReadMenuStructure>,
                    RenameMenuListReferences, ForgetMenuList});
  codecs.push_back({wotVerticalMenu, "verticalMenu", CreatePlaced<TWVerticalMenu>,
                    WriteAs<TWVerticalMenu, WriteVerticalMenu>, ReadAs<TWVerticalMenu, ReadVerticalMenu>,
                    RenameMenuReferences, nullptr});
  codecs.push_back({wotHorizontalMenu, "horizontalMenu", CreatePlaced<TWHorizontalMenu>,
                    WriteAs<TWMenu, WriteMenu>, ReadAs<TWMenu, ReadMenu>,
                    RenameMenuReferences, nullptr});
  codecs.push_back({wotBreadcrumbMenu, "breadcrumbMenu", CreatePlaced<TWBreadcrumbMenu>,
                    WriteAs<TWBreadcrumbMenu, WriteBreadcrumbMenu>, ReadAs<TWBreadcrumbMenu, ReadBreadcrumbMenu>,
                    RenameMenuReferences, nullptr});
}

}  // namespace zindora
