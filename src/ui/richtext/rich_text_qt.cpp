/*
 * Moves a TRichTextDocument into a QTextDocument and back, and gives a flat view of the Qt
 * document for the link operations. ToQt turns paragraphs into blocks and runs into text fragments
 * or images, joining consecutive bullet paragraphs into one QTextList. FromQt walks blocks and
 * fragments back, merging neighbouring fragments of equal format into one run. Character formats
 * go through rich_text_format_qt. A model line break is always one Qt position, a line separator
 * in visible text and a zero-width character in hidden text, so positions agree between the model,
 * Qt and LinkText.
 */
#include "ui/richtext/rich_text_qt.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextList>
#include <QUrl>

#include "ui/richtext/rich_text_format_qt.h"

namespace zindora {

namespace {

// Left, and any value not listed, falls through to AlignLeft.
Qt::Alignment ToQtAlign(TRichTextAlign align) {
  switch (align) {
    case TRichTextAlign::center: return Qt::AlignHCenter;
    case TRichTextAlign::right: return Qt::AlignRight;
    case TRichTextAlign::justify: return Qt::AlignJustify;
    case TRichTextAlign::left: break;
  }
  return Qt::AlignLeft;
}

// Centre is tested first, justify only when neither centre nor right is set; any other alignment
// reads as left.
TRichTextAlign FromQtAlign(Qt::Alignment align) {
  if (align & Qt::AlignHCenter) return TRichTextAlign::center;
  if (align & Qt::AlignRight) return TRichTextAlign::right;
  if (align & Qt::AlignJustify) return TRichTextAlign::justify;
  return TRichTextAlign::left;
}

// A line break inside hidden text: a zero-width character, so that the hidden lines of a link
// block do not break the visible line they stand in.
constexpr char16_t HiddenLineBreak = 0x200B;

// Zero-width characters turn into line breaks only in hidden text, so one in visible text stays as
// it is. Line and paragraph separators inside a fragment both become '\n'.
std::string FromQtText(QString text, bool hidden) {
  if (hidden) text.replace(QChar(HiddenLineBreak), QChar('\n'));
  text.replace(QChar::LineSeparator, QChar('\n'));
  text.replace(QChar::ParagraphSeparator, QChar('\n'));
  return text.toStdString();
}

// Puts a picture at the cursor: an image of the document under a name of its own, its file's
// bytes and name kept in the format.
void InsertPicture(QTextCursor& cursor, QTextDocument& qt, const TRichTextPicture& picture, int number,
                   const QTextCharFormat& base) {
  // The bytes are kept in the format whether or not they decode, so the file comes back unchanged
  // even when Qt shows no image.
  const QByteArray bytes(picture.Data.data(), static_cast<qsizetype>(picture.Data.size()));
  QImage image;
  image.loadFromData(bytes);
  // ToQt numbers pictures from 1 across the whole document, giving names such as "picture:1" and
  // "picture:2" that never clash within one load.
  const QString name = QStringLiteral("picture:%1").arg(number);
  qt.addResource(QTextDocument::ImageResource, QUrl(name), image);
  QTextImageFormat format;
  format.merge(base);
  format.setName(name);
  // A width or height of 0 or less leaves that side at the image's natural size.
  if (picture.Width > 0) format.setWidth(picture.Width);
  if (picture.Height > 0) format.setHeight(picture.Height);
  format.setProperty(rqPictureData, bytes);
  format.setProperty(rqPictureName, QString::fromStdString(picture.Name));
  cursor.insertImage(format);
}

// Images without the kept file bytes, such as pasted ones, give nullopt and are left out by
// FromQt.
std::optional<TRichTextPicture> PictureOf(const QTextCharFormat& format) {
  if (!format.isImageFormat() || !format.hasProperty(rqPictureData)) return std::nullopt;
  const QTextImageFormat image = format.toImageFormat();
  const QByteArray bytes = format.property(rqPictureData).toByteArray();
  TRichTextPicture picture;
  picture.Name = format.stringProperty(rqPictureName).toStdString();
  picture.Data.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  // A side the format does not set reads as 0 and stays 0 in the picture.
  picture.Width = image.width() > 0 ? static_cast<int>(image.width()) : 0;
  picture.Height = image.height() > 0 ? static_cast<int>(image.height()) : 0;
  return picture;
}

}  // namespace

QString TRichTextQt::ToQtText(const std::string& text, bool hidden) {
  QString result = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  // "a\nb" in visible text becomes 'a', U+2028, 'b': three positions, as in the model.
  result.replace(QChar('\n'), hidden ? QChar(HiddenLineBreak) : QChar::LineSeparator);
  return result;
}

TLinkText TRichTextQt::LinkText(const QTextDocument& qt) {
  TLinkText text;
  for (QTextBlock block = qt.begin(); block.isValid(); block = block.next()) {
    // Each block boundary after the first counts as one position, as a cursor moving across it
    // does.
    if (block != qt.begin()) text.push_back({QChar::ParagraphSeparator, false, false});
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
      const QTextFragment part = fragment.fragment();
      const QTextCharFormat format = part.charFormat();
      const bool isProtected = format.boolProperty(rqProtected);
      const bool hidden = format.boolProperty(rqHidden);
      for (const QChar c : part.text())
        text.push_back({hidden && c == QChar(HiddenLineBreak) ? char32_t{QChar::LineSeparator} : char32_t{c.unicode()},
                        isProtected, hidden});
    }
  }
  return text;
}

void TRichTextQt::ToQt(const TRichTextDocument& document, QTextDocument& qt, const TRtfDefaults& defaults,
                       const TRichTextQtLook& look) {
  qt.clear();
  QTextCursor cursor(&qt);
  cursor.beginEditBlock();
  QTextList* list = nullptr;
  int pictures = 0;
  for (std::size_t p = 0; p < document.Paragraphs.size(); ++p) {
    const TRichTextParagraph& paragraph = document.Paragraphs[p];
    // The first paragraph uses the block that clear leaves; each further one opens a new block.
    if (p > 0) cursor.insertBlock();
    QTextBlockFormat block;
    block.setAlignment(ToQtAlign(paragraph.Align));
    // The block format is replaced, not merged, so nothing carries over from the previous block
    // apart from list membership.
    cursor.setBlockFormat(block);
    // A new block can still belong to the previous block's list; taking it out leaves
    // paragraph.Bullet alone to decide.
    if (QTextList* current = cursor.currentList()) current->remove(cursor.block());
    // Consecutive bullet paragraphs join one list; a paragraph without a bullet resets it, so the
    // next bullet starts a new list.
    if (paragraph.Bullet) {
      if (list) list->add(cursor.block());
      else list = cursor.createList(QTextListFormat::ListDisc);
    } else {
      list = nullptr;
    }
    // An empty paragraph keeps the format of its first run for what is typed into it.
    cursor.setCharFormat(ToQtFormat(paragraph.Spans.empty() ? TRichTextFormat{} : paragraph.Spans.front().Format, defaults, look));
    // Runs with empty text and no picture add nothing.
    for (const TRichTextSpan& span : paragraph.Spans) {
      if (span.Picture) InsertPicture(cursor, qt, *span.Picture, ++pictures, ToQtFormat(span.Format, defaults, look));
      else if (!span.Text.empty()) cursor.insertText(ToQtText(span.Text, span.Format.Hidden), ToQtFormat(span.Format, defaults, look));
    }
  }
  cursor.endEditBlock();
  // Loading is no step the user can undo: undo right after opening would empty the area.
  qt.clearUndoRedoStacks();
  // The freshly loaded document also counts as unmodified.
  qt.setModified(false);
}

TRichTextDocument TRichTextQt::FromQt(const QTextDocument& qt, const TRtfDefaults& defaults, const TRichTextQtLook& look) {
  TRichTextDocument document;
  for (QTextBlock block = qt.begin(); block.isValid(); block = block.next()) {
    TRichTextParagraph paragraph;
    paragraph.Align = FromQtAlign(block.blockFormat().alignment());
    paragraph.Bullet = block.textList() != nullptr;
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
      const QTextFragment part = fragment.fragment();
      // Empty or invalid fragments would only add empty runs, so they are skipped.
      if (!part.isValid() || part.text().isEmpty()) continue;
      TRichTextFormat format = FromQtFormat(part.charFormat(), defaults, look);
      if (part.charFormat().isImageFormat()) {
        // One picture per position (equal pictures side by side share a fragment); images
        // that came without a picture file (pasted from elsewhere) are left out.
        if (const std::optional<TRichTextPicture> picture = PictureOf(part.charFormat()))
          for (qsizetype i = 0; i < part.text().size(); ++i) paragraph.Spans.push_back({"", format, picture});
        continue;
      }
      TRichTextSpan span{FromQtText(part.text(), format.Hidden), std::move(format), std::nullopt};
      // Text never merges into a picture run; two fragments "a" and "b" of equal format become one
      // run "ab".
      if (!paragraph.Spans.empty() && !paragraph.Spans.back().Picture && paragraph.Spans.back().Format == span.Format)
        paragraph.Spans.back().Text += span.Text;
      else
        paragraph.Spans.push_back(std::move(span));
    }
    document.Paragraphs.push_back(std::move(paragraph));
  }
  // A Qt document always has at least one block, so an empty area reads as one default paragraph;
  // clearing it makes it equal to an empty model.
  if (document.Paragraphs.size() == 1 && document.Paragraphs.front() == TRichTextParagraph{}) document.Paragraphs.clear();
  return document;
}

}  // namespace zindora
