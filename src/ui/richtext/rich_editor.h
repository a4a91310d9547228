#pragma once
#include <QFont>

#include "core/richtext/rich_text_document.h"
#include "ui/richtext/in_place_text_editor.h"
#include "ui/richtext/rich_text_format_qt.h"

class QTextDocument;

namespace zindora {

class TWText2;

// The new text area edited in place: its document (the ".rte" side file) as a Qt document.
// Text that sets no font, size or colour of its own follows the area's font, size, style flags
// and text colour; links are anchors in the area's link colour, underlined when the area says
// so; the background is the area's. Leaving hands the text on in the ".rte" form.
class TRichEditor : public TInPlaceTextEditor {
  Q_OBJECT
 public:
  // Opens on `control`; none when the area's stored text is no document that can be read,
  // which then stays as it is.
  static TRichEditor* Open(TWText2& area, QWidget& control, TCommit commit);

  // What the area's text shows in where it sets nothing: the area's font, size and text colour.
  static TRtfDefaults AreaDefaults(const TWText2& area);
  // The area's link colour and underlining, with unset values left to the defaults.
  static TRichTextQtLook AreaLook(const TWText2& area);
  // The area's font with its four style flags, the editor's default font.
  static QFont AreaFont(const TWText2& area);
  // The area's document into `qt` as the editor shows it (default font included).
  static void Show(const TWText2& area, const TRichTextDocument& document, QTextDocument& qt);

  TWText2& RichArea;

  // A link under the cursor, or one the selection lies in, is removed (its text stays);
  // otherwise selected text becomes a link to the address asked for; with nothing selected
  // outside a link it beeps.
  void SetLink(const TAskLink& ask) override;
  // Finds `text` after the cursor, going on from the start when it is not found below; false
  // (and a beep) when the text holds it nowhere.
  bool FindText(const QString& text);

 protected:
  std::string Content() const override;

 private:
  TRichEditor(TWText2& area, QWidget& control, TCommit commit);
};

}  // namespace zindora
