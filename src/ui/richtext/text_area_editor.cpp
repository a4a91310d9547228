#include "ui/richtext/text_area_editor.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPalette>

#include "core/components/text.h"
#include "core/model/html_window.h"
#include "ui/design_surface/design_look.h"
#include "ui/richtext/rich_text_qt.h"

namespace zindora {

namespace {

TRtfDefaults AreaDefaults(TWText& area) {
  TRtfDefaults defaults;
  if (const TWHTMLWindow* window = area.PageWindow()) defaults.Color = window->WTextColor;
  return defaults;
}

}  // namespace

TTextAreaEditor* TTextAreaEditor::Open(TWText& area, QWidget& control, TCommit commit) {
  const TRtfDefaults defaults = AreaDefaults(area);
  const std::optional<TRichTextDocument> document = ReadRtfDocument(area.RTFText, defaults);
  if (!document) return nullptr;
  auto* editor = new TTextAreaEditor(area, control, defaults, std::move(commit));
  TRichTextQt::ToQt(*document, *editor->document(), defaults);
  editor->moveCursor(QTextCursor::Start);
  editor->show();
  editor->setFocus(Qt::MouseFocusReason);
  return editor;
}

TTextAreaEditor::TTextAreaEditor(TWText& area, QWidget& control, TRtfDefaults defaults, TCommit commit)
    : QTextEdit(&control), Area(area), Defaults(std::move(defaults)), Commit(std::move(commit)) {
  setObjectName(QStringLiteral("TextAreaEditor"));
  setGeometry(control.rect());
  setFrameShape(QFrame::NoFrame);
  setAcceptRichText(true);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  document()->setDocumentMargin(2);
  QPalette colours = palette();
  if (const QColor background = ToQColor(area.WBackgroundColor); background.isValid())
    colours.setColor(QPalette::Base, background);
  setPalette(colours);
}

void TTextAreaEditor::Finish() {
  if (Finished) return;
  Finished = true;
  if (document()->isModified() && Commit)
    Commit(Area, WriteRtfDocument(TRichTextQt::FromQt(*document(), Defaults), Defaults));
  hide();
  emit Left();
  deleteLater();
}

void TTextAreaEditor::focusOutEvent(QFocusEvent* event) {
  QTextEdit::focusOutEvent(event);
  // A menu or another program taking the focus for a while is no leaving.
  if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason) return;
  Finish();
}

void TTextAreaEditor::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    Finish();
    return;
  }
  QTextEdit::keyPressEvent(event);
}

}  // namespace zindora
