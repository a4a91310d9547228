#pragma once
#include <QString>

#include "core/richtext/link_status.h"
#include "core/richtext/rich_text_document.h"
#include "core/richtext/rtf_format.h"
#include "ui/richtext/rich_text_format_qt.h"

class QTextDocument;

namespace zindora {

// The rich-text model in a Qt text document and back, for editing a text area in place.
//
// Every run becomes a fragment with its font, size, colour and flags; a line break inside a
// paragraph is Qt's line separator (one position, as in the model); paragraphs are blocks with
// their alignment, and neighbouring list entries one bullet list. Qt has no protected or hidden
// text: both are properties of the fragment's format, and hidden text is drawn invisible and
// tiny, its own colour and size kept beside, so that link blocks keep their place and count in
// the positions without being seen (they still take a few pixels of width). Pictures are images
// of the document that keep their file's bytes and name beside, so they come back unchanged.
// `look` says how unset values and links show (rich_text_format_qt.h).
class TRichTextQt {
public:
  // Replaces the document's content, leaving nothing to undo. Runs without font, size or
  // colour take the defaults' (with the old text area's look).
  static void ToQt(const TRichTextDocument& document, QTextDocument& qt, const TRtfDefaults& defaults,
                   const TRichTextQtLook& look = {});
  // The document's content as the model; text without a colour has the defaults'. One empty
  // block is an empty document.
  static TRichTextDocument FromQt(const QTextDocument& qt, const TRtfDefaults& defaults, const TRichTextQtLook& look = {});
  // The document as the link operations see it: one entry per position, a block's end included.
  static TLinkText LinkText(const QTextDocument& qt);
  // Model text as Qt's: line breaks as line separators, in hidden text as zero-width
  // characters (one position each all the same), so that a link block breaks no visible line.
  static QString ToQtText(const std::string& text, bool hidden);
};

}  // namespace zindora
