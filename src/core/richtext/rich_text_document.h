#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/color.h"

namespace zindora {

// The rich text of a text area, free of any editor control: paragraphs of formatted text runs
// and pictures. The editor maps its control's document to and from it. The new text area's side
// file (".rte") stores it and the site build exports it as HTML; the old text area's side file
// holds it as RTF (rtf_format.h), with its links as hidden, protected link blocks.

enum class TRichTextAlign { left, right, center, justify };

// The character format of a run. Empty or unset values mean the text area's defaults.
struct TRichTextFormat {
  std::string FontFamily;       // one family name; empty: the default font
  double FontSize = 0;          // in points; 0: the default size
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;
  std::optional<TColor> Color;  // none: the default text colour
  std::string LinkURL;          // not empty: the run is a link to this address
  bool Protected = false;       // the old text area's link texts and link blocks
  bool Hidden = false;          // the old text area's link blocks

  bool operator==(const TRichTextFormat&) const = default;
};

// A picture held inside the document.
struct TRichTextPicture {
  std::string Name;  // the picture's own file name, for its extension ("photo.png")
  std::string Data;  // the picture file's bytes
  int Width = 0;     // shown size in pixels; 0: the picture's own size
  int Height = 0;

  bool operator==(const TRichTextPicture&) const = default;
};

// A run of text in one format, or one picture (then Text is empty).
struct TRichTextSpan {
  std::string Text;  // UTF-8; "\n" is a line break inside the paragraph
  TRichTextFormat Format;
  std::optional<TRichTextPicture> Picture;

  bool operator==(const TRichTextSpan&) const = default;
};

struct TRichTextParagraph {
  TRichTextAlign Align = TRichTextAlign::left;
  bool Bullet = false;  // an entry of a bullet list; neighbouring entries form one list
  std::vector<TRichTextSpan> Spans;

  bool operator==(const TRichTextParagraph&) const = default;
};

class TRichTextDocument {
public:
  std::vector<TRichTextParagraph> Paragraphs;

  bool operator==(const TRichTextDocument&) const = default;

  // No paragraph holds text or a picture.
  bool IsEmpty() const;
  // The text without formats: paragraphs separated by "\n", pictures left out.
  std::string PlainText() const;
  // A document of unformatted paragraphs, one per line of `text` (CR LF, LF or CR).
  static TRichTextDocument FromPlainText(std::string_view text);
};

}  // namespace zindora
