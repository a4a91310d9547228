#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/ports/metrics_port.h"
#include "core/base/size_unit.h"
#include "core/components/rect_object.h"
#include "core/components/text_alignment.h"

namespace zindora {

// A placed rectangle that carries a text, a font and a text style.
class TWPlaceableRectTextObject : public TWPlaceableRectObject {
public:
  TWPlaceableRectTextObject(TWHTMLWindow& pg, TWebObjectType type, int x, int y, int w, int h);

  std::string WText = "Text";
  bool WAutoSize = false;
  TColor WTextColor = clBlack;
  std::vector<std::string> WFontList{"Arial"};  // families in order of preference
  double WFontSize = 12.0;
  TSizeUnit WFontUnit = TSizeUnit::px;
  std::vector<std::string> WFontUnitList = SizeUnitCaptions();
  bool WBold = false;
  bool WCursive = false;
  bool WUnderline = false;
  bool WStrikeThrough = false;
  TAlignment WHAlign = taLeftJustify;
  std::vector<std::string> WHAlignList{"Links", "Rechts", "Zentriert"};
  bool WMaskHTML = true;

  // The text-style rows: "Text" (not for text areas of the new kind, text-entry areas, data
  // labels and data text areas), "Größe anpassen", "Schriftfarbe", "Schrift", "Schriftgröße",
  // "Schrifteinheit", the four style flags, "Horizontale Ausrichtung" (not for list boxes) and
  // "HTML maskieren" (not for text areas of the new kind nor for the plain bar, line and pie
  // chart).
  void SetValueEditor(TObjectInspector& oi) override;
  // Applies the text-style rows; a font size that is not a number in the user's format is
  // rejected. "Größe anpassen" = "Ja" takes the control's natural size (not for list boxes,
  // which size themselves).
  TSetResult SetValue(const std::string& sv, TObjectInspectorItem oi) override;

  // The font the design surface shows the object in: DesignFontName of the font list, the
  // size in points and the four style flags.
  TDesignFont DesignFont() const;

  // The editor procedure of the "Schrift" row ends here with the fonts chosen in the font
  // dialog: an empty choice beeps and changes nothing; otherwise the fonts are written into
  // the current row as delimited text and the row is committed. False when nothing was
  // committed.
  bool CommitFontList(TObjectInspector& oi, const std::vector<std::string>& chosenFonts);

protected:
  // What the design control sizes itself to; none for controls that keep their size. The
  // base knows the one-text controls by kind; kinds with several lines (menus) override it.
  virtual std::optional<TNaturalSizeRequest> NaturalSizeRequest() const;
};

// The "Schrift" value of a font list: delimited text with "," and the apostrophe as quote
// character: ("Times New Roman", "serif") is "'Times New Roman',serif".
std::string FontListText(const std::vector<std::string>& fontList);
// The inverse of FontListText.
std::vector<std::string> FontListFromText(const std::string& text);

// The installed font that shows a font list on the design surface, judged by its first entry:
// a generic family maps to its stand-in ("Arial" for serif and sans-serif, "Comic Sans MS" for
// cursive, "Brush Script MT" for fantasy, "Courier" for monospace); an installed font is
// itself; an installed font in apostrophes is kept with its apostrophes; anything else is
// "Arial". Without measurements no font counts as installed.
std::string DesignFontName(const std::vector<std::string>& fontList, TMetrics* metrics);

// The generic families offered by the font dialog, as the dialog lists them.
const std::vector<std::string>& GenericFontFamilyEntries();
// The family word of a generic entry: the text before its "(", trimmed ("serif (mit Serifen)"
// gives "serif").
std::string GenericFamilyWord(const std::string& entry);
// The position of `font` among the generic entries by family word; -1 when it is none of them.
int GenericFamilyIndex(const std::string& font);

}  // namespace zindora
