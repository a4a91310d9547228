/*
 * Turns a rich text document into HTML and, along the way, writes each picture to a file named by
 * ExportPictureFileName. TExporter holds the output string and a picture counter for one export.
 * Run writes the body, wraps each paragraph in P or LI and opens and closes UL around consecutive
 * bullet paragraphs. AppendSpan nests a span's link, style and emphasis tags around its text or
 * picture, and AppendPicture writes the file and the IMG tag. Run text goes through MaskText and
 * attribute values through MaskAttribute.
 */
#include "core/richtext/rich_text_html.h"

#include <charconv>
#include <cmath>
#include <filesystem>

#include "core/base/ascii_text.h"
#include "core/base/text_file.h"
#include "core/base/utf8_path.h"

namespace zindora {

namespace {

std::string MaskText(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&': result += "&amp;"; break;
      case '<': result += "&lt;"; break;
      case '>': result += "&gt;"; break;
      // A line break inside a run becomes <BR>. CR is dropped, so CR LF gives a single break.
      case '\n': result += "<BR>"; break;
      case '\r': break;
      default: result += c;
    }
  }
  return result;
}

std::string MaskAttribute(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&': result += "&amp;"; break;
      case '"': result += "&quot;"; break;
      case '<': result += "&lt;"; break;
      case '>': result += "&gt;"; break;
      // Line breaks are removed from attribute values rather than masked.
      case '\r':
      case '\n': break;
      default: result += c;
    }
  }
  return result;
}

// A font family as a CSS value inside a double-quoted attribute.
std::string CssFamily(std::string_view family) {
  // Drops quotes, ";", angle brackets and line breaks, any of which could end the CSS value or the
  // attribute. A name with a blank is put in single quotes because the attribute uses double
  // quotes: Times New Roman gives 'Times New Roman'.
  std::string name;
  for (const char c : family)
    if (c != '\'' && c != '"' && c != ';' && c != '<' && c != '>' && c != '\r' && c != '\n') name += c;
  return name.find(' ') != std::string::npos ? "'" + name + "'" : name;
}

// A size in points with at most two decimals and "." as separator: "12", "10.5".
std::string PointText(double size) {
  char buffer[64];
  // The fixed form always has a point, so zero stripping stops there at the latest: 12 gives
  // "12.00" and then "12", and 10.5 gives "10.50" and then "10.5". A value whose fixed form does
  // not fit the buffer gives "12".
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, size, std::chars_format::fixed, 2);
  if (ec != std::errc()) return "12";
  std::string text(buffer, end);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

const char* AlignStyle(TRichTextAlign align) {
  switch (align) {
    case TRichTextAlign::right: return "text-align:right";
    case TRichTextAlign::center: return "text-align:center";
    case TRichTextAlign::justify: return "text-align:justify";
    // Left alignment gives no style declaration.
    default: return "";
  }
}

bool IsEmptyParagraph(const TRichTextParagraph& paragraph) {
  for (const TRichTextSpan& span : paragraph.Spans)
    if (!span.Text.empty() || span.Picture) return false;
  return true;
}

class TExporter {
public:
  explicit TExporter(const TRichTextHtmlOptions& options) : Options(options) {}

  std::string Run(const TRichTextDocument& document) {
    Out = "<HTML><BODY";
    if (!Options.BodyStyle.empty()) Out += " style=\"" + MaskAttribute(Options.BodyStyle) + "\"";
    Out += ">\r\n";
    bool inList = false;
    for (const TRichTextParagraph& paragraph : document.Paragraphs) {
      // UL opens at the first bullet paragraph of a run and closes before the next non-bullet
      // paragraph; a list still open after the last paragraph is closed below.
      if (paragraph.Bullet && !inList) Out += "<UL style=\"margin:0; padding-left:1em\">\r\n";
      if (!paragraph.Bullet && inList) Out += "</UL>\r\n";
      inList = paragraph.Bullet;
      const std::string align = AlignStyle(paragraph.Align);
      if (paragraph.Bullet)
        Out += align.empty() ? "<LI>" : "<LI style=\"" + align + "\">";
      else
        Out += align.empty() ? "<P style=\"margin:0\">" : "<P style=\"margin:0; " + align + "\">";
      // A paragraph with no text and no picture is written as one <BR> instead of its spans.
      if (IsEmptyParagraph(paragraph))
        Out += "<BR>";
      else
        for (const TRichTextSpan& span : paragraph.Spans) AppendSpan(span);
      Out += paragraph.Bullet ? "</LI>\r\n" : "</P>\r\n";
    }
    if (inList) Out += "</UL>\r\n";
    Out += "</BODY></HTML>";
    return Out;
  }

private:
  const TRichTextHtmlOptions& Options;
  std::string Out;
  // Numbers pictures from 1 in document order across the whole export.
  int PictureCount = 0;

  void AppendSpan(const TRichTextSpan& span) {
    // A span with no text and no picture writes no tags at all.
    if (!span.Picture && span.Text.empty()) return;
    const TRichTextFormat& f = span.Format;
    std::string closing;
    if (!f.LinkURL.empty()) {
      Out += "<A href=\"" + MaskAttribute(f.LinkURL) + "\">";
      closing = "</A>";
    }
    std::string style;
    const auto addStyle = [&style](const std::string& declaration) {
      if (!style.empty()) style += "; ";
      style += declaration;
    };
    if (!f.FontFamily.empty()) addStyle("font-family:" + CssFamily(f.FontFamily));
    if (f.FontSize > 0 && std::isfinite(f.FontSize)) addStyle("font-size:" + PointText(f.FontSize) + "pt");
    if (f.Color) addStyle("color:#" + ColorToHTML(*f.Color));
    if (!style.empty()) {
      Out += "<SPAN style=\"" + MaskAttribute(style) + "\">";
      // Closing tags are prepended, so they close in reverse order: a bold red link gives <A
      // ...><SPAN ...><B>text</B></SPAN></A>.
      closing = "</SPAN>" + closing;
    }
    for (const auto& [on, tag] : {std::pair<bool, const char*>{f.Bold, "B"},
                                  {f.Italic, "I"},
                                  {f.Underline, "U"},
                                  {f.StrikeOut, "S"}}) {
      if (!on) continue;
      Out += std::string("<") + tag + ">";
      closing = std::string("</") + tag + ">" + closing;
    }
    if (span.Picture)
      AppendPicture(*span.Picture);
    else
      Out += MaskText(span.Text);
    Out += closing;
  }

  void AppendPicture(const TRichTextPicture& picture) {
    // The counter advances for every picture, whether or not a folder is given.
    const std::string fileName = ExportPictureFileName(picture, ++PictureCount);
    if (!Options.PictureFolder.empty()) {
      const std::string path = Utf8FromPath(PathFromUtf8(Options.PictureFolder) / PathFromUtf8(fileName));
      WriteFileAtomic(path, picture.Data);  // a failure is not reported
    }
    Out += "<IMG src=\"" + fileName + "\"";
    if (picture.Width > 0) Out += " width=\"" + std::to_string(picture.Width) + "\"";
    if (picture.Height > 0) Out += " height=\"" + std::to_string(picture.Height) + "\"";
    Out += ">";
  }
};

// Compares the leading bytes with four fixed signatures. Data that is too short or that matches
// none gives an empty extension.
std::string SniffExtension(std::string_view data) {
  if (data.substr(0, 8) == "\x89PNG\r\n\x1A\n") return ".png";
  if (data.substr(0, 3) == "\xFF\xD8\xFF") return ".jpg";
  if (data.substr(0, 4) == "GIF8") return ".gif";
  if (data.substr(0, 2) == "BM") return ".bmp";
  return {};
}

}  // namespace

std::string ExportPictureFileName(const TRichTextPicture& picture, int number) {
  std::string extension;
  const std::size_t point = picture.Name.rfind('.');
  if (point != std::string::npos) {
    const std::string candidate = picture.Name.substr(point + 1);
    // The part after the last "." counts only when it is 1 to 5 ASCII letters or digits, and it is
    // lower-cased. "photo.JPEG" with number 3 gives "image3.jpeg"; a name without a point, or with
    // a longer or non-alphanumeric part, falls back to sniffing the bytes.
    bool plain = !candidate.empty() && candidate.size() <= 5;
    for (const char c : candidate)
      plain = plain && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'));
    if (plain) {
      extension = "." + LowerAscii(candidate);
    }
  }
  if (extension.empty()) extension = SniffExtension(picture.Data);
  if (extension.empty()) extension = ".png";
  return "image" + std::to_string(number) + extension;
}

std::string ExportRichTextHtml(const TRichTextDocument& document, const TRichTextHtmlOptions& options) {
  return TExporter(options).Run(document);
}

}  // namespace zindora
