/*
 * Implements the in-place editor of a rich text area. Open reads the area's stored .rte text into
 * a TRichTextDocument, converts it into the QTextEdit's document through TRichTextQt using the
 * area's font, colours and link look, and starts editing. On leaving, Content converts the Qt
 * document back with the same defaults and look and writes it as .rte text for the commit
 * callback. SetLink and FindText work directly on the Qt document, where links are anchor
 * character formats that LinkAround finds within one block.
 */
#include "ui/richtext/rich_editor.h"

#include <QApplication>
#include <QPalette>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <vector>

#include "core/components/text2.h"
#include "core/richtext/rte_format.h"
#include "platform/qt_metrics.h"
#include "ui/design_surface/design_look.h"
#include "ui/richtext/rich_text_qt.h"

namespace zindora {

namespace {

// The positions [start, end) of the link that holds the character at `position`; none when
// that character is no link.
std::optional<std::pair<int, int>> LinkAround(const QTextDocument& qt, int position) {
  // Only the block holding position is searched, so a link found here never spans a paragraph
  // break.
  const QTextBlock block = qt.findBlock(position);
  QString href;
  int start = -1, end = -1;
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment part = it.fragment();
    const QTextCharFormat format = part.charFormat();
    const bool link = format.isAnchor() && !format.anchorHref().isEmpty();
    const int from = part.position(), to = part.position() + part.length();
    // Adjacent fragments with the same href form one run. For example, fragments [0,3) and [3,7)
    // both linking to x, with position 5: the first starts the run and the second extends it to
    // [0,7).
    if (link && start >= 0 && format.anchorHref() == href && from == end) {
      end = to;  // the same link goes on
    } else if (end > position) {
      break;  // the run holding the position is complete
    } else if (link) {
      href = format.anchorHref();
      start = from;
      end = to;
    } else {
      // A plain fragment ends any run, so a run only ever covers contiguous link fragments.
      start = end = -1;
    }
  }
  // The last run may end before position, for example when position is in plain text after it,
  // hence the range check.
  if (start >= 0 && start <= position && position < end) return std::make_pair(start, end);
  return std::nullopt;
}

}  // namespace

TRtfDefaults TRichEditor::AreaDefaults(const TWText2& area) {
  const TDesignFont font = area.DesignFont();
  return {font.Name, static_cast<double>(font.SizePoints), area.WTextColor};
}

TRichTextQtLook TRichEditor::AreaLook(const TWText2& area) { return {true, area.WLinkColor, area.WLinkUnderline}; }

QFont TRichEditor::AreaFont(const TWText2& area) { return TQtMetrics::ToQFont(area.DesignFont()); }

void TRichEditor::Show(const TWText2& area, const TRichTextDocument& document, QTextDocument& qt) {
  qt.setDefaultFont(AreaFont(area));
  TRichTextQt::ToQt(document, qt, AreaDefaults(area), AreaLook(area));
}

TRichEditor* TRichEditor::Open(TWText2& area, QWidget& control, TCommit commit) {
  std::optional<TRichTextDocument> document = ReadRteDocument(area.RTFText);
  if (!document) return nullptr;
  auto* editor = new TRichEditor(area, control, std::move(commit));
  Show(area, *document, *editor->document());
  editor->Start();
  return editor;
}

TRichEditor::TRichEditor(TWText2& area, QWidget& control, TCommit commit)
    : TInPlaceTextEditor(area, control, AreaDefaults(area), std::move(commit)), RichArea(area) {
  setObjectName(QStringLiteral("RichEditor"));
  // The control's own font is its document's default font, so it cannot fall back to the
  // page's when the control is shown.
  setFont(AreaFont(area));
  // The Base and Text palette roles give the editor the area's background and text colour.
  QPalette colours = palette();
  colours.setColor(QPalette::Base, ToQColor(area.WBackgroundColor));
  colours.setColor(QPalette::Text, ToQColor(area.WTextColor));
  setPalette(colours);
}

std::string TRichEditor::Content() const {
  // Converts back with the same defaults and link look that Show used to fill the document.
  return WriteRteDocument(TRichTextQt::FromQt(*document(), Defaults, AreaLook(RichArea)));
}

void TRichEditor::SetLink(const TAskLink& ask) {
  QTextCursor cursor = textCursor();
  const int start = cursor.selectionStart(), end = cursor.selectionEnd();
  std::optional<std::pair<int, int>> link = LinkAround(*document(), start);
  // With nothing selected the link may also end right at the cursor.
  if (!link && start == end && start > 0) link = LinkAround(*document(), start - 1);
  // The link is removed only when the selection ends within it. A selection reaching past the
  // link's end falls through and becomes a new link.
  if (link && end <= link->second) {
    // The link's pieces first: formatting them changes the fragments.
    std::vector<std::pair<int, QTextCharFormat>> pieces;
    // Only the link's own block is walked, and fragments outside [first, second) are skipped.
    for (QTextBlock::iterator it = document()->findBlock(link->first).begin(); !it.atEnd(); ++it) {
      const QTextFragment part = it.fragment();
      if (part.position() + part.length() <= link->first || part.position() >= link->second) continue;
      QTextCharFormat plain = part.charFormat();
      // Strips the anchor, the link colour and the underline, while keeping each piece's other
      // formatting such as bold.
      for (const int property : {int(QTextFormat::IsAnchor), int(QTextFormat::AnchorHref), int(QTextFormat::AnchorName),
                                 int(QTextFormat::ForegroundBrush), int(QTextFormat::TextUnderlineStyle),
                                 int(QTextFormat::FontUnderline)})
        plain.clearProperty(property);
      // Records each piece's end with its own cleaned format, so a link with a bold middle becomes
      // three pieces.
      pieces.emplace_back(part.position() + part.length(), plain);
    }
    QTextCursor edit(document());
    // One edit block makes the whole removal a single undo step.
    edit.beginEditBlock();
    int from = link->first;
    for (const auto& [to, plain] : pieces) {
      edit.setPosition(from);
      edit.setPosition(to, QTextCursor::KeepAnchor);
      edit.setCharFormat(plain);
      from = to;
    }
    edit.endEditBlock();
    return;
  }
  if (start == end) {
    QApplication::beep();
    return;
  }
  // A missing ask callback counts as cancelling; an empty address also changes nothing.
  const std::optional<TfmURLInput::TChoice> choice = ask ? ask() : std::nullopt;
  if (!choice || choice->Url.empty()) return;
  TRichTextFormat linked;
  linked.LinkURL = choice->Url;
  // Merging adds the link properties to the selection while keeping its other formatting.
  cursor.mergeCharFormat(ToQtFormat(linked, Defaults, AreaLook(RichArea)));
}

bool TRichEditor::FindText(const QString& text) {
  if (text.isEmpty()) return false;
  // find searches forward from the cursor. On a miss the search starts once more from the start of
  // the document, so it wraps around a single time.
  if (find(text)) return true;
  const QTextCursor before = textCursor();
  moveCursor(QTextCursor::Start);
  if (find(text)) return true;
  // When the text is found nowhere, the cursor and selection are put back as they were.
  setTextCursor(before);
  QApplication::beep();
  return false;
}

}  // namespace zindora
