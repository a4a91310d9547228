#pragma once
#include <string>

#include "core/base/color.h"
#include "core/components/built_html.h"
#include "core/components/link_block.h"
#include "core/components/rect_object.h"

namespace zindora {

// The text area of the old kind: rich text edited in place, whose fonts live inside the text.
// The rich text is held by the design control while the page is open and in the side file
// otherwise; links are stored inside it as link text followed by a hidden link block.
class TWText : public TWPlaceableRectObject {
public:
  // A new text area named with the page's next free "Textbereich" name.
  TWText(TWHTMLWindow& pg, int x, int y, int w, int h);

  bool FUpdating = false;  // set while the formatting toolbar follows the selection
  std::string ContentType = "RTF1";
  std::string RTFText;      // the rich text as the design control saves it, kept in the side file
  std::string OldFileName;  // the side file last read or written
  TColor WLinkColor = 0x000000FF;
  TColor WVLinkColor = 0x00000080;
  TColor WALinkColor = 0x00800080;
  TColor WFLinkColor = 0x00000080;
  TColor WHLinkColor = 0x00000080;
  bool WLinkUnderline = true;
  mutable TBuiltHtml BuiltHtml;  // what the last build made of RTFText

  // The six link rows.
  void SetValueEditor(TObjectInspector& oi) override;
  // The link colours and the underline flag; new links take them, existing links keep theirs.
  TSetResult SetValue(const std::string& sv, TObjectInspectorItem oi) override;
};

}  // namespace zindora
