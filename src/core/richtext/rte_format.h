#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "core/richtext/rich_text_document.h"

namespace zindora {

// The side-file format of the new text area (".rte"): UTF-8 text, one record per line, lines
// ended by CR LF.
//
//   ZindoraRichText 1
//   paragraph align=center bullet
//   text bold font="Times New Roman" size=14 color=FF0000 link="seite2.htm" "Hello, world"
//   picture name="photo.png" width=120 height=80 data=iVBORw0KGgo...
//
// The first line names the format and its version. "paragraph" starts a paragraph (align is
// left, right, center or justify; bullet makes it a list entry); "text" adds a run and
// "picture" a picture to the current paragraph. A record holds words (flags), key=value pairs
// and, for a run, its text as one quoted string. The flags of a run are bold, italic,
// underline, strike, protected and hidden. Quoted strings escape "\" as \\, the quote as
// \", line feed, carriage return and tab as \n, \r and \t, and other control characters as
// \u{hex}. A picture's data is the file in base64. Colours are "RRGGBB", sizes in points.
// Omitted values are the defaults. Readers skip records, words and keys they do not know, so
// later versions can add to the format.

// The document's text in the format.
std::string WriteRteDocument(const TRichTextDocument& document);

// Reads a document; an empty text is an empty document. Nothing when the text does not begin
// with the format's first line. Damaged records are skipped, the rest is read.
std::optional<TRichTextDocument> ReadRteDocument(std::string_view text);

// Base64 of bytes (standard alphabet, with padding), and back; nothing for text that is not
// base64.
std::string EncodeBase64(std::string_view bytes);
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace zindora
