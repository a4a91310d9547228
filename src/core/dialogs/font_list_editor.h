#pragma once
#include <string>
#include <vector>

#include "core/dialogs/item_list.h"

namespace zindora {

// The three kinds of entry the font dialog's group "Schrift bearbeiten" offers.
enum class TFontOption { Generic, System, Other };

// What the font list dialog decides: the ordered list of font families it edits, the group that
// makes a new entry or changes the chosen one, and the refusals with their messages.
class TFontListEditor {
public:
  // `installedFonts`: the installed families, in any order; each is offered once, sorted.
  explicit TFontListEditor(const std::vector<std::string>& installedFonts);

  // Starts on a font list (the "Schrift" row's fonts); nothing chosen, the group closed.
  void SetFonts(std::vector<std::string> fonts);
  const std::vector<std::string>& Fonts() const { return List.All(); }

  TItemList<std::string> List;
  const std::vector<std::string>& InstalledFonts() const { return Installed; }

  // "Neu": the group opens on the generic family "sans-serif" with the text field emptied; the
  // list loses its choice.
  void New();
  // "Ändern": the group opens on the chosen font: a generic family as that entry, an installed
  // font as the chosen system font, anything else in the text field. False without a choice.
  bool Change();
  bool GroupOpen() const { return GroupShown; }

  // The group's controls.
  TFontOption Option = TFontOption::Generic;
  int GenericIndex = 1;    // entry of GenericFontFamilyEntries
  int SystemIndex = 0;     // entry of InstalledFonts
  std::string OtherText;   // "Sonstige Schrift"

  // The group's "OK": the entry the group makes replaces the chosen font (after "Ändern") or is
  // added at the end. A generic family already listed (elsewhere) and an empty other font are
  // refused: the message is returned (the caller beeps and shows it); empty when the entry was
  // taken. The group closes either way.
  std::string GroupOk();
  // The group's "Abbrechen": closed without change.
  void GroupCancel() { GroupShown = false; }

  // The question "Löschen" asks about the chosen font; empty without a choice.
  std::string DeleteQuestion() const;
  // Deletes the chosen font (the question was answered Yes).
  bool Delete() { return List.DeleteChosen(0); }

private:
  std::vector<std::string> Installed;
  bool GroupShown = false;
  bool EditNew = false;
};

// The installed families sorted without regard to case, each once ("Arial" and "arial" are one).
std::vector<std::string> UniqueFontFamilies(std::vector<std::string> fonts);

}  // namespace zindora
