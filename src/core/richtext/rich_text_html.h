#pragma once
#include <string>

#include "core/richtext/rich_text_document.h"

namespace zindora {

struct TRichTextHtmlOptions {
  // The style attribute of the body: the text area's default font ("font-family:Arial;
  // font-size:12px"); nothing when empty.
  std::string BodyStyle;
  // The folder into which the pictures are written as files; empty: they are not written (the
  // document still refers to them).
  std::string PictureFolder;
};

// The document as a full HTML text in the shape the site build post-processes:
//
//   <HTML><BODY style="...">
//   <P style="margin:0">text <B>bold</B></P>
//   <UL style="margin:0; padding-left:1em">
//   <LI>entry</LI>
//   </UL>
//   </BODY></HTML>
//
// Tags are upper case; lines are separated by CR LF; blanks of the text are left as they are;
// "&", "<" and ">" are masked. Bold, italic, underline and strike-out are written as the tags B,
// I, U and S; font, size and colour as a SPAN with a style; links as A. Pictures are written
// as "<IMG src=\"image" + n + extension + "\">" (n counting the document's pictures from 1), with
// their shown size, and as files of those names in PictureFolder. A picture that cannot be
// written is left out silently.
std::string ExportRichTextHtml(const TRichTextDocument& document, const TRichTextHtmlOptions& options);

// The file name under which the export writes the picture with the given number (from 1):
// "image1.png"; the extension comes from the picture's own name or, failing that, from its bytes
// (png, jpg, gif, bmp), else ".png".
std::string ExportPictureFileName(const TRichTextPicture& picture, int number);

}  // namespace zindora
