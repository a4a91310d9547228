#pragma once
#include <memory>
#include <vector>

#include "core/components/page_object.h"
#include "core/persistence/component_codec.h"

namespace zindora {

class TWHTMLWindow;
class TWBarChart;
class TWMemo;
class TWMenuStructure;

// The codecs of each family of kinds; the codec table collects them.
void AddTextCodecs(std::vector<TComponentCodec>& codecs);
void AddPictureAndChartCodecs(std::vector<TComponentCodec>& codecs);
void AddFormCodecs(std::vector<TComponentCodec>& codecs);
void AddMenuCodecs(std::vector<TComponentCodec>& codecs);
void AddDataCodecs(std::vector<TComponentCodec>& codecs);
void AddDataViewCodecs(std::vector<TComponentCodec>& codecs);

// The keys of a menu structure, which the data menu structure shares: "top", "left", "items"
// (text, level and linked page of each entry) and "menuList". An entry whose page is not in the
// project links to the project's first page.
void WriteMenuStructureKeys(TJSON& js, const TWMenuStructure& c);
void ReadMenuStructureKeys(TJSON& js, TWMenuStructure& c);
// The names of "menuList" follow a copy's template path; a pasted structure forgets them (the
// menus it showed are not pasted with it).
void RenameMenuListReferences(TWPageObject& component, const TReferenceRename& rename);
void ForgetMenuList(TWPageObject& component);

// The keys of a bar chart, which the data bar chart shares without "valueCount" and "dataItems"
// (its values come from the data).
void WriteBarChartKeys(TJSON& js, const TWBarChart& c, bool withValues);
void ReadBarChartKeys(TJSON& js, TWBarChart& c);

// The keys of a text-entry area after Box and Font, which the data text-entry area shares:
// "rows", "cols", "maxLength", "editMode", "wrapMode".
void WriteMemoFields(TJSON& js, const TWMemo& c);
void ReadMemoFields(TJSON& js, TWMemo& c);

// Components read from a file are made where a new one would have no place of its own: at the
// page's top left corner, in a box of this size, which their keys then replace.
inline constexpr int ReadComponentWidth = 100;
inline constexpr int ReadComponentHeight = 30;

// The Create of a kind built with (window, x, y, w, h).
template <class T>
std::unique_ptr<TWPageObject> CreatePlaced(TWHTMLWindow& window) {
  return std::make_unique<T>(window, 0, 0, ReadComponentWidth, ReadComponentHeight);
}

// The codec's functions in the kind's own class; an object of another class (which only a
// hand-built window can hold) is passed by.
template <class T, void (*F)(TJSON&, const T&)>
void WriteAs(TJSON& js, const TWPageObject& c) {
  if (const auto* t = dynamic_cast<const T*>(&c)) F(js, *t);
}
template <class T, void (*F)(TJSON&, T&, TComponentReadExtras&)>
void ReadAs(TJSON& js, TWPageObject& c, TComponentReadExtras& extras) {
  if (auto* t = dynamic_cast<T*>(&c)) F(js, *t, extras);
}

}  // namespace zindora
