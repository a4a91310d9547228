#pragma once
#include <QTextEdit>
#include <functional>
#include <string>

#include "core/richtext/rich_text_document.h"
#include "core/richtext/rtf_format.h"

namespace zindora {

class TWText;
class TWObject;

// The old text area edited in place: a rich-text control laid over the area's design control,
// holding the area's RTF as a Qt document. Typing and formatting use the control's own undo;
// leaving the control (the focus going elsewhere in the editor, or Escape) hands the changed
// text, as RTF, to `commit` once and closes the control.
class TTextAreaEditor : public QTextEdit {
  Q_OBJECT
 public:
  using TCommit = std::function<void(TWObject& area, const std::string& rtf)>;

  // Opens on `control`; none when the area's stored text is no RTF that can be read, which then
  // stays as it is.
  static TTextAreaEditor* Open(TWText& area, QWidget& control, TCommit commit);

  TWText& Area;
  // The defaults of the area's text: Arial, 12 points, the page's text colour.
  const TRtfDefaults Defaults;

  // Hands the text on when it changed and closes the control; later calls do nothing.
  void Finish();
  // Whether the control was left (it is gone at the next turn of the event loop).
  bool IsFinished() const { return Finished; }

 signals:
  // The area was left (after its text was handed on).
  void Left();

 protected:
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TTextAreaEditor(TWText& area, QWidget& control, TRtfDefaults defaults, TCommit commit);
  TCommit Commit;
  bool Finished = false;
};

}  // namespace zindora
