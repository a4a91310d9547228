/*
 * Gives placed rectangles a text, a font and a text style, and works out how they appear on the
 * design surface. SetValueEditor and SetValue build on the rectangle layer, running it first, and
 * use the kind checks in the unnamed namespace to hide or skip rows for each kind. The font row is
 * read-only and changes only through CommitFontList, which writes the row and commits it.
 * DesignFont and NaturalSizeRequest turn the stored fields into what the design control draws and
 * measures.
 */
#include "core/components/rect_text_object.h"

#include "core/base/delimited_text.h"
#include "core/base/number_text.h"
#include "core/base/trim.h"
#include "core/model/object_inspector.h"

namespace zindora {

namespace {

// List boxes skip auto size and horizontal alignment, both in the rows and in the setter.
bool IsListBoxKind(TWebObjectType type) { return type == wotListBox || type == wotDataListBox; }

// Kinds whose text is not the plain "Text" row: they show their own row or none.
bool HasOwnTextRow(TWebObjectType type) {
  return type == wotText2 || type == wotMemo || type == wotDataLabel || type == wotDataMemo;
}

// This check only decides whether the row is shown; the setter applies "HTML maskieren" for every
// kind.
bool ShowsMaskHTMLRow(TWebObjectType type) {
  return type != wotText2 && type != wotBarChart && type != wotLineChart && type != wotPieChart;
}

// Splits a memo text into lines at CR, at LF or at a CR LF pair, which counts as one break. The
// text after the last break is always a line, so "a\r\nb\n" gives "a", "b" and "", and an empty
// text gives one empty line.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(line);
      line.clear();
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line += c;
    }
  }
  lines.push_back(line);
  return lines;
}

}  // namespace

TWPlaceableRectTextObject::TWPlaceableRectTextObject(TWHTMLWindow& pg, TWebObjectType type, int x, int y,
                                                     int w, int h)
    : TWPlaceableRectObject(pg, type, x, y, w, h) {}

void TWPlaceableRectTextObject::SetValueEditor(TObjectInspector& oi) {
  TWPlaceableRectObject::SetValueEditor(oi);
  // Kinds with their own text row get no "Text" row here, and the setter leaves WText alone for
  // them.
  if (!HasOwnTextRow(WOType)) oi.AddRow(oiiText, "Text", WText);
  AddBooleanRow(oi, oiiAutoSize, "Größe anpassen", WAutoSize).ReadOnly = false;
  AddColorRow(oi, oiiTextColor, "Schriftfarbe", WTextColor);
  // Read-only with an ellipsis button, so the font list is edited only through the font dialog.
  TWObjectinspectorItem& font = oi.AddRow(oiiFontList, "Schrift", FontListText(WFontList));
  font.ReadOnly = true;
  font.EditStyle = esEllipsis;
  oi.AddRow(oiiFontSize, "Schriftgröße", FloatToStr(WFontSize, FormatSettings()));
  AddPickListRow(oi, oiiFontUnit, "Schrifteinheit", WFontUnitList, static_cast<int>(WFontUnit));
  AddBooleanRow(oi, oiiBold, "Fette Schrift", WBold).ReadOnly = false;
  AddBooleanRow(oi, oiiCursive, "Kursive Schrift", WCursive).ReadOnly = false;
  AddBooleanRow(oi, oiiUnderline, "Unterstrichen", WUnderline).ReadOnly = false;
  AddBooleanRow(oi, oiiStrikeThrough, "Durchgestrichen", WStrikeThrough).ReadOnly = false;
  if (!IsListBoxKind(WOType))
    AddPickListRow(oi, oiiHAlign, "Horizontale Ausrichtung", WHAlignList, static_cast<int>(WHAlign));
  if (ShowsMaskHTMLRow(WOType)) AddBooleanRow(oi, oiiMaskHTML, "HTML maskieren", WMaskHTML).ReadOnly = false;
}

TSetResult TWPlaceableRectTextObject::SetValue(const std::string& sv, TObjectInspectorItem oi) {
  // The base runs first for every row; rows this layer does not take, or skips for the kind,
  // return the base result.
  const TSetResult result = TWPlaceableRectObject::SetValue(sv, oi);
  switch (oi) {
    case oiiTextColor:
      WTextColor = ColorFromRowText(sv);
      return srApplied;
    case oiiText:
      if (HasOwnTextRow(WOType)) return result;
      WText = sv;
      return srApplied;
    case oiiAutoSize:
      if (IsListBoxKind(WOType)) return result;
      WAutoSize = sv == "Ja";
      // Only switching on resizes. The object keeps its size when there are no measurements or the
      // kind has no natural size, and switching off keeps the current size.
      if (WAutoSize) {
        const auto request = NaturalSizeRequest();
        if (TMetrics* metrics = Metrics(); metrics && request) {
          const TPixelSize size = metrics->NaturalSize(*request);
          WWidth = size.Width;
          WHeight = size.Height;
        }
      }
      return srApplied;
    case oiiFontList:
      WFontList = FontListFromText(sv);
      return srApplied;
    case oiiFontSize: {
      const auto size = TryStrToFloat(sv, FormatSettings());
      // Parsed in the user's number format, so the decimal separator follows FormatSettings.
      if (!size) return srRejected;
      WFontSize = *size;
      return srApplied;
    }
    case oiiFontUnit:
      // The unit is the caption's position in WFontUnitList, so that list's order must match
      // TSizeUnit.
      WFontUnit = static_cast<TSizeUnit>(PickListIndex(WFontUnitList, sv));
      return srApplied;
    case oiiBold: WBold = sv == "Ja"; return srApplied;
    case oiiCursive: WCursive = sv == "Ja"; return srApplied;
    case oiiUnderline: WUnderline = sv == "Ja"; return srApplied;
    case oiiStrikeThrough: WStrikeThrough = sv == "Ja"; return srApplied;
    case oiiHAlign:
      if (IsListBoxKind(WOType)) return result;
      WHAlign = static_cast<TAlignment>(PickListIndex(WHAlignList, sv));
      return srApplied;
    case oiiMaskHTML: WMaskHTML = sv == "Ja"; return srApplied;
    default: return result;
  }
}

TDesignFont TWPlaceableRectTextObject::DesignFont() const {
  TDesignFont font;
  font.Name = DesignFontName(WFontList, Metrics());
  font.SizePoints = SizeToPoints(WFontUnit, WFontSize);
  font.Bold = WBold;
  font.Italic = WCursive;
  font.Underline = WUnderline;
  font.StrikeOut = WStrikeThrough;
  return font;
}

bool TWPlaceableRectTextObject::CommitFontList(TObjectInspector& oi, const std::vector<std::string>& chosenFonts) {
  if (chosenFonts.empty()) {
    oi.Beep();
    return false;
  }
  // If the font row cannot be selected, nothing is written or committed.
  if (!oi.SelectRow(oiiFontList)) return false;
  oi.SetCurrentValue(FontListText(chosenFonts));
  oi.Commit();
  return true;
}

std::optional<TNaturalSizeRequest> TWPlaceableRectTextObject::NaturalSizeRequest() const {
  TNaturalSizeRequest request;
  // Kinds not listed here keep their size, so "Größe anpassen" changes nothing for them.
  switch (WOType) {
    case wotLabel:
    case wotDataLabel: request.Control = TSelfSizingControl::Label; break;
    case wotButton: request.Control = TSelfSizingControl::Button; break;
    case wotCheckBox: request.Control = TSelfSizingControl::CheckBox; break;
    case wotRadioButton: request.Control = TSelfSizingControl::RadioButton; break;
    case wotEdit: request.Control = TSelfSizingControl::Edit; break;
    case wotMemo:
    case wotDataMemo:
      request.Control = TSelfSizingControl::Memo;
      // Memos also pass their text split into lines.
      request.Lines = SplitLines(WText);
      break;
    default: return std::nullopt;
  }
  request.Text = WText;
  request.Font = DesignFont();
  request.Width = WWidth;
  request.Height = WHeight;
  return request;
}

std::string FontListText(const std::vector<std::string>& fontList) { return DelimitedText(fontList, ',', '\''); }

std::vector<std::string> FontListFromText(const std::string& text) { return ParseDelimitedText(text, ',', '\''); }

const std::vector<std::string>& GenericFontFamilyEntries() {
  static const std::vector<std::string> entries{
      "serif (mit Serifen)", "sans-serif (ohne Serifen)", "cursive (Schreibschrift)",
      "fantasy (Dekorative Schrift)", "monospace (Schrift mit fester Breite)"};
  return entries;
}

// Without a "(", find gives npos and the whole entry is trimmed and returned.
std::string GenericFamilyWord(const std::string& entry) { return Trim(entry.substr(0, entry.find('('))); }

int GenericFamilyIndex(const std::string& font) {
  const auto& entries = GenericFontFamilyEntries();
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (GenericFamilyWord(entries[i]) == font) return static_cast<int>(i);
  return -1;
}

std::string DesignFontName(const std::vector<std::string>& fontList, TMetrics* metrics) {
  // Only the first entry counts. An empty list gives an empty first entry, which ends as "Arial".
  const std::string first = fontList.empty() ? std::string() : fontList.front();
  if (!first.empty()) {
    static const char* const standIns[] = {"Arial", "Arial", "Comic Sans MS", "Brush Script MT", "Courier"};
    if (const int generic = GenericFamilyIndex(first); generic >= 0) return standIns[generic];
  }
  const auto installed = [metrics](const std::string& name) {
    return metrics && !name.empty() && metrics->IsFontInstalled(name);
  };
  if (installed(first)) return first;
  // A quoted name such as "'Times New Roman'" is tested without its apostrophes but returned with
  // them.
  if (first.size() >= 2 && first.front() == '\'' && first.back() == '\'' &&
      installed(first.substr(1, first.size() - 2)))
    return first;
  return "Arial";
}

}  // namespace zindora
