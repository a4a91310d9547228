#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/components/rect_text_object.h"
#include "core/model/value_enums.h"

namespace zindora {

// The text-entry area of a form; WText is its initial text and may hold line breaks. The text
// is not typed into the inspector: it comes from the text editor dialog or from typing into the
// design memo.
class TWMemo : public TWPlaceableRectTextObject {
public:
  // A new, empty text-entry area named with the page's next free "Eingabebereich" name.
  TWMemo(TWHTMLWindow& pg, int x, int y, int w, int h);

  int WRows = 25;
  int WCols = 80;
  int WMaxLength = 1000;
  std::vector<std::string> WEditModeList{"editierbar", "nur lesen", "gesperrt"};
  TEditMode WEditMode = TEditMode::enabled;
  std::vector<std::string> WWrapModeList{"virtuell", "physisch", "aus"};
  TWrapMode WWrapMode = TWrapMode::soft;

  // Its own "Text" row (a preview that opens the text editor), "Zeilen", "Zeichen pro Zeile",
  // "Maximale Zeichenanzahl", "Editiermodus" and "Zeilenumbruch".
  void SetValueEditor(TObjectInspector& oi) override;
  // The three counts take a whole number; anything else is refused.
  TSetResult SetValue(const std::string& sv, TObjectInspectorItem oi) override;

  // The text editor dialog ended with OK: the text becomes WText and the page is modified;
  // the "Text" row is committed and then shows the text's lines as delimited text until the
  // rows are read again.
  void TextEditDlgOk(TObjectInspector& oi, const std::string& text);
  // A template copy takes the text of the memo it copies when a text edit is handed on.
  void TakeOverFromOriginal(const TWObject& original, TObjectInspectorItem oi) override;

  // The design memo's inner size after a new "Zeichen pro Zeile" or "Zeilen": WCols letters
  // "X" wide, WRows font heights high. Nothing without measurements.
  std::optional<int> DesignClientWidth() const;
  std::optional<int> DesignClientHeight() const;

protected:
  // For the data text-entry area, which shares everything but its kind.
  TWMemo(TWHTMLWindow& pg, TWebObjectType type, int x, int y, int w, int h);
};

// The value of a memo's "Text" row: the first ten characters of the text (a CR LF line break
// counts as two), each complete line break shown as "..", followed by "...". "ab" CR LF "cd"
// gives "ab..cd...".
std::string MemoTextPreview(const std::string& text);

}  // namespace zindora
