/*
 * Models a form's multi-line text-entry area and the short preview its "Text" row shows. The text
 * arrives only through TextEditDlgOk, which stores it, hands it on to template copies, notifies
 * the views and then commits the inspector row; copies receive it in TakeOverFromOriginal. The
 * helpers split text into lines at CR LF, LF or CR and count UTF-8 characters by their lead bytes.
 * The design sizes come from the metrics port, with none when it is absent.
 */
#include "core/components/memo.h"

#include <algorithm>

#include "core/base/delimited_text.h"
#include "core/ports/metrics_port.h"
#include "core/model/html_window.h"
#include "core/model/object_inspector.h"
#include "core/model/project_info.h"

namespace zindora {

namespace {

// True for every byte except UTF-8 continuation bytes (10xxxxxx), so counting the true bytes
// counts characters.
bool StartsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// The lines of a text that ends its lines with CR LF, LF or CR.
std::vector<std::string> TextLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      lines.push_back(line);
      line.clear();
      // A CR directly followed by LF is one break, so "a" CR LF LF "b" gives "a", "" and "b".
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line += text[i];
    }
  }
  // A text ending in a line break adds no empty last line, and an empty text gives no lines.
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

std::string MemoTextPreview(const std::string& text) {
  // The end of the first ten characters, in bytes.
  std::size_t end = 0;
  // end stops at the byte that starts the eleventh character, or at the text's end, so a
  // multi-byte character is never cut.
  for (int characters = 0; end < text.size(); ++end) {
    if (StartsCharacter(text[end]) && characters++ == 10) break;
  }
  std::string preview;
  for (std::size_t i = 0; i < end; ++i) {
    const char c = text[i];
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      // A CR whose LF was cut off is half a line break: it is left out.
      if (i + 1 < end) preview += "..";
      // Skipping the LF is harmless when it lies at end, because the loop then stops.
      ++i;
    } else if (c == '\r' || c == '\n') {
      preview += "..";  // a line break of one character
    } else {
      preview += c;
    }
  }
  // The ellipsis is added even when the whole text fits.
  return preview + "...";
}

TWMemo::TWMemo(TWHTMLWindow& pg, int x, int y, int w, int h) : TWMemo(pg, wotMemo, x, y, w, h) {}

TWMemo::TWMemo(TWHTMLWindow& pg, TWebObjectType type, int x, int y, int w, int h)
    : TWPlaceableRectTextObject(pg, type, x, y, w, h) {
  // Empties whatever text the base constructor left before the name is taken.
  WText.clear();
  WName = GetFreeWName();
}

void TWMemo::SetValueEditor(TObjectInspector& oi) {
  TWPlaceableRectTextObject::SetValueEditor(oi);
  TWObjectinspectorItem& text = oi.AddRow(oiiText, "Text", MemoTextPreview(WText));
  text.ReadOnly = true;
  text.EditStyle = esEllipsis;
  oi.AddRow(oiiRows, "Zeilen", std::to_string(WRows));
  oi.AddRow(oiiFields, "Zeichen pro Zeile", std::to_string(WCols));
  oi.AddRow(oiiMaxLength, "Maximale Zeichenanzahl", std::to_string(WMaxLength));
  AddPickListRow(oi, oiiEditMode, "Editiermodus", WEditModeList, static_cast<int>(WEditMode));
  AddPickListRow(oi, oiiWrapMode, "Zeilenumbruch", WWrapModeList, static_cast<int>(WWrapMode));
}

TSetResult TWMemo::SetValue(const std::string& sv, TObjectInspectorItem oi) {
  const TSetResult result = TWPlaceableRectTextObject::SetValue(sv, oi);
  switch (oi) {
    // Rejected numbers leave the counts unchanged. No range is checked here; negative rows or
    // columns count as zero in the design sizes.
    case oiiMaxLength: return SetIntegerValue(sv, WMaxLength);
    case oiiRows: return SetIntegerValue(sv, WRows);
    case oiiFields: return SetIntegerValue(sv, WCols);
    // The caption's position in its list becomes the enum value, so each list must keep its enum's
    // order.
    case oiiEditMode: WEditMode = static_cast<TEditMode>(PickListIndex(WEditModeList, sv)); return srApplied;
    case oiiWrapMode: WWrapMode = static_cast<TWrapMode>(PickListIndex(WWrapModeList, sv)); return srApplied;
    default: return result;
  }
}

void TWMemo::TextEditDlgOk(TObjectInspector& oi, const std::string& text) {
  // An unchanged text sends no hand-on and no notification, but the row below is still committed.
  if (WText != text) {
    WText = text;
    // The text has no setter: the design memo and the copies on open dependants learn of it here.
    WPage->HandOnEdit(*this, text, oiiText);
    WPage->PrjInfo.Notify({ckObjectChanged, this, {oiiText}});
  }
  // The row is committed only when the inspector shows this memo and its "Text" row can be
  // selected.
  if (oi.Object() != this || !oi.SelectRow(oiiText)) return;
  oi.Commit();
  // After the commit, the row's value becomes the lines as delimited text, separated by ',' and
  // quoted with '"'.
  oi.SetObjectsinspectorValueByItem(oiiText, DelimitedText(TextLines(text), ',', '"'));
}

void TWMemo::TakeOverFromOriginal(const TWObject& original, TObjectInspectorItem oi) {
  const auto* memo = dynamic_cast<const TWMemo*>(&original);
  // Other rows, other kinds and an already equal text are ignored, so no needless notification
  // goes out.
  if (oi != oiiText || !memo || memo->WText == WText) return;
  WText = memo->WText;
  WPage->PrjInfo.Notify({ckObjectChanged, this, {oiiText}});
}

std::optional<int> TWMemo::DesignClientWidth() const {
  TMetrics* metrics = Metrics();
  if (!metrics) return std::nullopt;
  // An "X" 8 wide and 80 columns give 640; a font height of 15 and 25 rows give 375.
  return metrics->TextWidth("X", DesignFont()) * std::max(0, WCols);
}

std::optional<int> TWMemo::DesignClientHeight() const {
  TMetrics* metrics = Metrics();
  if (!metrics) return std::nullopt;
  return metrics->FontHeight(DesignFont()) * std::max(0, WRows);
}

}  // namespace zindora
