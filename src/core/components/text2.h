#pragma once
#include <string>

#include "core/base/color.h"
#include "core/components/built_html.h"
#include "core/components/rect_text_object.h"

namespace zindora {

// The text area of the new kind: rich text in the rich-text editor's own format. Its text, font
// and style fields are the editor's defaults, used where the rich text sets nothing; WText is
// stored but not shown.
class TWText2 : public TWPlaceableRectTextObject {
public:
  // A new text area named with the page's next free "Textbereich" name, on white.
  TWText2(TWHTMLWindow& pg, int x, int y, int w, int h);

  bool FUpdating = false;  // no operation of this kind sets it
  std::string ContentType = "RTF1";
  std::string RTFText;      // the rich text as the design control saves it, kept in the side file
  std::string OldFileName;  // the side file last read or written
  TColor WLinkColor = 0x00FF0000;
  TColor WVLinkColor = 0x00660066;
  TColor WHLinkColor = 0x000099FF;
  TColor WFLinkColor = 0x0000FF00;
  TColor WALinkColor = 0x00999999;
  bool WLinkUnderline = false;
  mutable TBuiltHtml BuiltHtml;  // what the last build made of RTFText

  // The text-style rows without "Text" and "HTML maskieren", and the six link rows.
  void SetValueEditor(TObjectInspector& oi) override;
  // The link colours and the underline flag. The editor's colours, default font style, link
  // colour and link underlining follow through the change notification.
  TSetResult SetValue(const std::string& sv, TObjectInspectorItem oi) override;
};

}  // namespace zindora
