#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "core/base/color.h"
#include "core/richtext/rich_text_document.h"

namespace zindora {

// The rich text of the old text area as RTF, the form its side file keeps and the site build
// converts to HTML (rtf_to_html.h).
//
// In this form every run carries its font, size and colour: text that sets none of them has the
// text area's default font (Arial, 12 points, the page's text colour). The run flags used are
// bold, italic, underline, strike-out, protected and hidden; paragraphs are aligned left,
// right, centred or justified and may be bullet list entries. A line break inside a paragraph
// ("\n") is the RTF line break; link blocks are hidden, protected runs whose lines end in such
// line breaks, so a link and its block stay in one paragraph. Pictures and link addresses of
// runs are not part of this form (the old text area has neither) and are not written.

// The largest font size that RTF keeps, in points.
inline constexpr double RtfLargestFontSize = 1638;

struct TRtfDefaults {
  std::string FontFamily = "Arial";
  double FontSize = 12;  // in points
  TColor Color = clBlack;
};

// The document as RTF, in the shape a rich-edit control writes it: one line,
//   {\rtf1\ansi\deff0{\fonttbl{\f0\fnil Arial;}}{\colortbl ;\red0\green0\blue0;}\pard\cf1\f0\fs24 A\par}
// Font 0 and colour 1 are the defaults; the body first sets both and the default size, then
// only what changes from run to run; every paragraph ends with "\par". Characters U+0080 to
// U+00FF are written as "\'xx", later ones as UTF-8. Runs without font, size or colour are
// written with the defaults'.
std::string WriteRtfDocument(const TRichTextDocument& document, const TRtfDefaults& defaults = {});

// A font name as the font table can hold it: without ";", braces, backslashes and control
// characters, and without blanks at either end. Empty when nothing is left.
std::string RtfFontName(std::string_view name);

// Reads RTF into a document whose runs all carry font, size and colour (the defaults where the
// RTF sets none, the automatic colour included). An empty text (or only blanks) is an empty
// document; nothing when the text is not RTF (does not begin with "{\rtf"). Damaged RTF is read
// as far as it goes: unbalanced groups, unknown words and destinations, cut-off escapes and
// out-of-range numbers never stop the reader. A paragraph mark inside hidden text is read as a
// line break of the hidden text (the link blocks of older files).
std::optional<TRichTextDocument> ReadRtfDocument(std::string_view rtf, const TRtfDefaults& defaults = {});

}  // namespace zindora
