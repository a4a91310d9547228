#pragma once
#include <QTextEdit>
#include <functional>
#include <optional>
#include <string>

#include "core/base/color.h"
#include "core/richtext/rtf_format.h"
#include "ui/dialogs/url_input_dialog.h"

namespace zindora {

class TWObject;

// A text area edited in place: a rich-text control laid over the area's design control. Typing
// and formatting use the control's own undo; leaving the control (the focus going elsewhere in
// the editor, or Escape) hands the changed text, in the form of the area's side file, to
// `commit` once and closes the control. The focus may go to the tool bars that act on the area
// (widgets marked with KeepsAreaOpen), to a menu or to a dialog without leaving it.
class TInPlaceTextEditor : public QTextEdit {
  Q_OBJECT
 public:
  using TCommit = std::function<void(TWObject& area, const std::string& content)>;
  using TAskLink = std::function<std::optional<TfmURLInput::TChoice>()>;

  // The property that marks a widget (and all inside it) as part of the area's editing.
  static constexpr const char* KeepsAreaOpen = "keepsTextAreaOpen";
  // Makes a click into `bar` (on a button that takes no focus) keep the focus in `editor`
  // instead of handing it to a widget around the bar, which would leave the area; none: the
  // bar takes no focus again.
  static void KeepFocusIn(QWidget& bar, TInPlaceTextEditor* editor);

  TWObject& Area;
  // What text without a font, size or colour of its own shows in.
  const TRtfDefaults Defaults;

  // Hands the text on when it changed and closes the control; later calls do nothing.
  void Finish();
  // Whether the control was left (it is gone at the next turn of the event loop).
  bool IsFinished() const { return Finished; }

  // Makes the selection a link (asking for the address) or removes the link it is; beeps and
  // changes nothing when the selection is neither.
  virtual void SetLink(const TAskLink& ask) = 0;

 signals:
  // The area was left (after its text was handed on).
  void Left();

 protected:
  TInPlaceTextEditor(TWObject& area, QWidget& control, TRtfDefaults defaults, TCommit commit);
  ~TInPlaceTextEditor() override;
  // The text in the form of the area's side file.
  virtual std::string Content() const = 0;
  // Shows itself over the area and takes the focus.
  void Start();
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FocusChanged(QWidget* now);
  TCommit Commit;
  // Dropped before the widget part goes, whose going moves the focus once more.
  QMetaObject::Connection FocusWatch;
  bool Finished = false;
};

}  // namespace zindora
