/*
 * Whole-document helpers. IsEmpty and PlainText walk every paragraph's spans, and FromPlainText
 * builds one unformatted paragraph per line returned by SplitTextLines.
 */
#include "core/richtext/rich_text_document.h"

#include "core/base/text_file.h"

namespace zindora {

bool TRichTextDocument::IsEmpty() const {
  for (const TRichTextParagraph& paragraph : Paragraphs)
    for (const TRichTextSpan& span : paragraph.Spans)
      if (!span.Text.empty() || span.Picture) return false;
  return true;
}

std::string TRichTextDocument::PlainText() const {
  std::string text;
  for (std::size_t p = 0; p < Paragraphs.size(); ++p) {
    // The separator goes only between paragraphs: paragraphs "a" and "b" give "a\nb" with no
    // trailing line feed.
    if (p > 0) text += '\n';
    for (const TRichTextSpan& span : Paragraphs[p].Spans) text += span.Text;
  }
  return text;
}

TRichTextDocument TRichTextDocument::FromPlainText(std::string_view text) {
  TRichTextDocument document;
  for (std::string& line : SplitTextLines(text)) {
    TRichTextParagraph paragraph;
    // An empty line becomes a paragraph without spans, so blank lines remain as empty paragraphs.
    if (!line.empty()) paragraph.Spans.push_back({std::move(line), {}, std::nullopt});
    document.Paragraphs.push_back(std::move(paragraph));
  }
  return document;
}

}  // namespace zindora
