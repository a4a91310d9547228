#pragma once
#include "core/richtext/rich_text_document.h"
#include "ui/richtext/in_place_text_editor.h"

namespace zindora {

class TWText;

// The old text area edited in place: its RTF as a Qt document, with its links as hidden,
// protected link blocks after the link text; leaving hands the text on as RTF.
class TTextAreaEditor : public TInPlaceTextEditor {
  Q_OBJECT
 public:
  // Opens on `control`; none when the area's stored text is no RTF that can be read, which then
  // stays as it is.
  static TTextAreaEditor* Open(TWText& area, QWidget& control, TCommit commit);

  TWText& TextArea;

  // Classifies the selection as the link operations do: plain text gets a link colour,
  // underline as the area says and a hidden link block after it; a whole link (text and block)
  // loses its block and its link colour; any other selection beeps.
  void SetLink(const TAskLink& ask) override;

 protected:
  std::string Content() const override;

 private:
  TTextAreaEditor(TWText& area, QWidget& control, TRtfDefaults defaults, TCommit commit);
};

}  // namespace zindora
