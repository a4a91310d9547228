/*
 * Backs the font list dialog. The installed families are sorted and merged once, at construction.
 * New, Change and GroupOk drive an edit group whose option picks a generic family, an installed
 * font or free text. Change maps a listed font back to the option that gives it, and GroupOk turns
 * the option back into one entry and passes it to TItemList::Put, which replaces the chosen font
 * or appends.
 */
#include "core/dialogs/font_list_editor.h"

#include <algorithm>

#include "core/base/ascii_text.h"
#include "core/base/trim.h"
#include "core/components/rect_text_object.h"

namespace zindora {

std::vector<std::string> UniqueFontFamilies(std::vector<std::string> fonts) {
  std::stable_sort(fonts.begin(), fonts.end(),
                   [](const std::string& a, const std::string& b) { return CompareTextAscii(a, b) < 0; });
  // std::unique merges only neighbours, which is why the sort comes first; from each run of names
  // equal without regard to case it keeps the first.
  fonts.erase(std::unique(fonts.begin(), fonts.end(),
                          [](const std::string& a, const std::string& b) { return SameTextAscii(a, b); }),
              fonts.end());
  std::erase_if(fonts, [](const std::string& font) { return IsBlank(font); });
  return fonts;
}

TFontListEditor::TFontListEditor(const std::vector<std::string>& installedFonts)
    : Installed(UniqueFontFamilies(installedFonts)) {}

void TFontListEditor::SetFonts(std::vector<std::string> fonts) {
  List = TItemList<std::string>(std::move(fonts));
  GroupShown = false;
}

void TFontListEditor::New() {
  // Dropping the choice makes GroupOk's Put append the new entry at the end.
  List.Choose(-1);
  EditNew = true;
  GroupShown = true;
  Option = TFontOption::Generic;
  GenericIndex = 1;
  OtherText.clear();
}

bool TFontListEditor::Change() {
  if (!List.HasChoice()) return false;
  const std::string& font = List.At(List.Chosen());
  EditNew = false;
  GroupShown = true;
  OtherText.clear();
  // A font is tried as a generic family first, then among the installed fonts without regard to
  // case; a font that matches neither goes into the free-text field.
  if (const int generic = GenericFamilyIndex(font); generic >= 0) {
    Option = TFontOption::Generic;
    GenericIndex = generic;
    return true;
  }
  const auto installed = std::find_if(Installed.begin(), Installed.end(),
                                      [&](const std::string& name) { return SameTextAscii(name, font); });
  if (installed != Installed.end()) {
    Option = TFontOption::System;
    SystemIndex = static_cast<int>(installed - Installed.begin());
    return true;
  }
  Option = TFontOption::Other;
  OtherText = font;
  return true;
}

std::string TFontListEditor::GroupOk() {
  GroupShown = false;
  std::string entry;
  switch (Option) {
    case TFontOption::Generic: {
      const auto& entries = GenericFontFamilyEntries();
      // GenericIndex is clamped into the entry table, so an index out of range picks the first or
      // last entry. The duplicate test after it skips the chosen position only when changing a
      // font.
      entry = GenericFamilyWord(entries[static_cast<std::size_t>(std::clamp(GenericIndex, 0, int(entries.size()) - 1))]);
      // Changing a font into the family it already is does not list the family twice.
      for (int i = 0; i < List.Count(); ++i)
        if (List.At(i) == entry && (EditNew || i != List.Chosen())) return "Schrift ist bereits vorhanden!";
      break;
    }
    case TFontOption::System:
      // A system index out of range leaves the entry empty, and the empty entry is refused below.
      if (SystemIndex >= 0 && SystemIndex < static_cast<int>(Installed.size()))
        entry = Installed[static_cast<std::size_t>(SystemIndex)];
      break;
    case TFontOption::Other: entry = Trim(OtherText); break;
  }
  if (entry.empty()) return "Es wurde kene Schrift eingegeben!";
  // EditNew picks between appending (after New, with no choice) and replacing the chosen font.
  List.Put(entry, EditNew);
  return {};
}

std::string TFontListEditor::DeleteQuestion() const {
  if (!List.HasChoice()) return {};
  return "Soll die Schrift  \"" + List.At(List.Chosen()) + "\" wirklich gelöscht werden?";
}

}  // namespace zindora
