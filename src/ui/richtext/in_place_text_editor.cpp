#include "ui/richtext/in_place_text_editor.h"

#include <QApplication>
#include <QKeyEvent>

namespace zindora {

TInPlaceTextEditor::TInPlaceTextEditor(TWObject& area, QWidget& control, TRtfDefaults defaults, TCommit commit)
    : QTextEdit(&control), Area(area), Defaults(std::move(defaults)), Commit(std::move(commit)) {
  setGeometry(control.rect());
  setFrameShape(QFrame::NoFrame);
  setAcceptRichText(true);
  document()->setDocumentMargin(2);
  FocusWatch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FocusChanged(now); });
}

TInPlaceTextEditor::~TInPlaceTextEditor() { disconnect(FocusWatch); }

void TInPlaceTextEditor::KeepFocusIn(QWidget& bar, TInPlaceTextEditor* editor) {
  // A click gives the focus to the first widget from the one clicked outwards that takes it on
  // a click; the bar takes it and hands it on to the text.
  bar.setFocusProxy(editor);
  bar.setFocusPolicy(editor ? Qt::ClickFocus : Qt::NoFocus);
}

void TInPlaceTextEditor::Start() {
  moveCursor(QTextCursor::Start);
  show();
  setFocus(Qt::MouseFocusReason);
}

void TInPlaceTextEditor::Finish() {
  if (Finished) return;
  Finished = true;
  if (document()->isModified() && Commit) Commit(Area, Content());
  hide();
  emit Left();
  deleteLater();
}

void TInPlaceTextEditor::FocusChanged(QWidget* now) {
  // Another program taking the focus, a menu or a dialog open for a while is no leaving.
  if (Finished || !now || now == this || isAncestorOf(now)) return;
  if (QApplication::activePopupWidget() || QApplication::activeModalWidget()) return;
  for (const QWidget* w = now; w; w = w->parentWidget())
    if (w->property(KeepsAreaOpen).toBool()) return;
  Finish();
}

void TInPlaceTextEditor::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    Finish();
    return;
  }
  QTextEdit::keyPressEvent(event);
}

}  // namespace zindora
