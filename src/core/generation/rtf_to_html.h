#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace zindora {

// The converter from the RTF of an old-kind text area to the HTML of its page element: one
// `div` carrying the text's base font, size and colour, one paragraph inside, and the text
// with spans for the changes of font, colour and size, bold, italic and underline tags,
// paragraph alignment and bullet lists. Control words it does not know are ignored.
//
// One object converts one text; every conversion starts from empty state.
class TRtfToHtml {
public:
  // The whole conversion.
  std::string RtfToHtml(std::string_view rtf, const std::string& componentName);

  // One flush of the pending attributes: updates the current and base values and the span
  // stack, and returns the closing tags and the new span to insert. `pending` holds control
  // words as name "=" parameter ("cf=2", "fs=24") or as the name alone.
  std::string RtfSpanFor(const std::vector<std::string>& pending);

  // The conversion state; the tables are filled by RtfToHtml.
  std::vector<std::string> Fonts;  // font number -> name
  struct TRgb {
    int Red = 0;
    int Green = 0;
    int Blue = 0;
  };
  std::vector<TRgb> Colors;  // colour number k at index k - 1
  std::string BaseFont, BaseColor, BaseSize;
  std::string CurrentFont, CurrentColor, CurrentSize;

private:
  enum TAttribute : unsigned { aFont = 1, aColor = 2, aSize = 4 };

  std::vector<unsigned> SpanStack;  // per open span: the attributes it sets

  std::string Declaration(TAttribute attribute) const;
};

// Converts with a fresh converter.
std::string RtfToHtml(std::string_view rtf, const std::string& componentName);

}  // namespace zindora
