/*
 * Edits the old text area's RTF in place through a Qt document and writes it back as RTF, in the
 * old look with all defaults filled in. Open parses first and gives up when that fails, so the
 * area keeps its stored text; otherwise it builds the editor, fills its document with ToQt and
 * only then calls Start. Content makes the reverse trip with the same Defaults. SetLink reads
 * selection positions in the Qt document, which LinkText indexes one to one, and turns plain text
 * into a link or a whole link back into plain text.
 */
#include "ui/richtext/text_area_editor.h"

#include <QApplication>
#include <QPalette>
#include <QTextCursor>

#include "core/components/text.h"
#include "core/model/html_window.h"
#include "core/richtext/link_status.h"
#include "ui/design_surface/design_look.h"
#include "ui/richtext/rich_text_format_qt.h"
#include "ui/richtext/rich_text_qt.h"

namespace zindora {

namespace {

// Only the colour comes from the page window; without one, the colour keeps the value TRtfDefaults
// starts with, as do font and size.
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
  // The defaults are handed to the editor, so Content writes the RTF with the same ones it was
  // read with.
  auto* editor = new TTextAreaEditor(area, control, defaults, std::move(commit));
  TRichTextQt::ToQt(*document, *editor->document(), defaults);
  editor->Start();
  return editor;
}

TTextAreaEditor::TTextAreaEditor(TWText& area, QWidget& control, TRtfDefaults defaults, TCommit commit)
    : TInPlaceTextEditor(area, control, std::move(defaults), std::move(commit)), TextArea(area) {
  setObjectName(QStringLiteral("TextAreaEditor"));
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QPalette colours = palette();
  // An invalid background colour keeps the palette's own base colour.
  if (const QColor background = ToQColor(area.WBackgroundColor); background.isValid())
    colours.setColor(QPalette::Base, background);
  setPalette(colours);
}

std::string TTextAreaEditor::Content() const {
  return WriteRtfDocument(TRichTextQt::FromQt(*document(), Defaults), Defaults);
}

void TTextAreaEditor::SetLink(const TAskLink& ask) {
  QTextDocument& qt = *document();
  const QTextCursor selection = textCursor();
  // Start and length are document positions, the same indexing LinkText uses, so they pass
  // straight to GetLinkStatus.
  const int start = selection.selectionStart();
  const int length = selection.selectionEnd() - start;
  const TLinkStatusResult status = GetLinkStatus(TRichTextQt::LinkText(qt), start, length);
  const auto range = [&](int from, int count) {
    QTextCursor cursor(&qt);
    cursor.setPosition(from);
    cursor.setPosition(from + count, QTextCursor::KeepAnchor);
    return cursor;
  };

  // A link needs text to click on: an empty selection makes none.
  if (status.Status == IsNotLink && length > 0) {
    // No asker or a cancelled answer leaves the text unchanged.
    const std::optional<TfmURLInput::TChoice> choice = ask ? ask() : std::nullopt;
    if (!choice) return;
    QTextCursor text = range(start, length);
    // One edit block makes the link colour and the inserted link block a single undo step.
    text.beginEditBlock();
    QTextCharFormat link;
    link.setForeground(ToQColor(TextArea.WLinkColor));
    link.setFontUnderline(TextArea.WLinkUnderline);
    link.setProperty(rqProtected, true);
    text.mergeCharFormat(link);
    // The hidden link block takes the format of the last selected character, which makes it follow
    // the link text's font.
    TRichTextFormat block = FromQtFormat(range(start + length - 1, 1).charFormat(), Defaults);
    block.Protected = true;
    block.Hidden = true;
    QTextCursor after(&qt);
    // The block goes right after the selected text, at start + length.
    after.setPosition(start + length);
    after.insertText(TRichTextQt::ToQtText(LinkBlockText(choice->Url, choice->Target), true), ToQtFormat(block, Defaults));
    text.endEditBlock();
    return;
  }
  if (status.Status == IsLink) {
    // Length covers link text and link block together: with Length 12 and LinkInfoSize 8, the
    // first 4 positions are the text.
    const int textLength = status.Length - status.LinkInfoSize;
    QTextCursor edit = range(status.Start + textLength, status.LinkInfoSize);
    edit.beginEditBlock();
    // The block is removed before restyling the text; it lies after the text, so the text's
    // positions do not move.
    edit.removeSelectedText();
    QTextCharFormat plain;
    plain.setForeground(ToQColor(Defaults.Color));
    plain.setProperty(rqProtected, false);
    // Underline is removed only when the area underlines links; otherwise the text keeps any
    // underline of its own.
    if (TextArea.WLinkUnderline) plain.setFontUnderline(false);
    QTextCursor text = range(status.Start, textLength);
    text.mergeCharFormat(plain);
    edit.endEditBlock();
    // Leaves the former link text selected.
    setTextCursor(text);
    return;
  }
  // Any other case, such as a partial link or an empty selection on plain text, only beeps.
  QApplication::beep();
}

}  // namespace zindora
