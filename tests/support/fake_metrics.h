#pragma once
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>

#include "core/ports/metrics_port.h"

namespace zindora {

// Deterministic measurements for tests. Every rule is plain arithmetic so that a test can work
// out the expected figure by hand:
//   character width   = max(1, points * 2 / 3) per character (UTF-8 code point); 9 pt: 6 px
//   font height       = (points * 4 + 2) / 3;                                    9 pt: 12 px
//   list item height  = font height + 2
//   natural size      = label: text width x font height (a wrapping label keeps its width and
//                       takes as many lines as the text needs); button: text width + 16 x font
//                       height + 8; check box / radio button: text width + font height + 4 x font
//                       height + 4; edit: text width + 8 x font height + 8; memo, list, menu: widest
//                       line + 8 x lines * font height + 4
//   pictures          = the sizes put into Pictures, nothing for other files
class TFakeMetrics : public TMetrics {
public:
  std::set<std::string> InstalledFontNames{"Arial", "Brush Script MT", "Comic Sans MS", "Courier",
                                           "Times New Roman", "Verdana"};
  std::map<std::string, TPixelSize> Pictures;
  int NaturalSizeCalls = 0;

  static int CodePoints(const std::string& text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(),
                                          [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
  }
  // Font sizes come from page files, so any int may arrive: widths stay in range.
  static int CharWidth(const TDesignFont& font) {
    return static_cast<int>(std::max<long long>(1, static_cast<long long>(font.SizePoints) * 2 / 3));
  }

  int TextWidth(const std::string& text, const TDesignFont& font) override {
    return static_cast<int>(std::min<long long>(std::numeric_limits<int>::max(),
                                                static_cast<long long>(CodePoints(text)) * CharWidth(font)));
  }
  int FontHeight(const TDesignFont& font) override {
    return static_cast<int>((static_cast<long long>(font.SizePoints) * 4 + 2) / 3);
  }
  int ListItemHeight(const TDesignFont& font) override { return FontHeight(font) + 2; }
  int PixelsPerInch() override { return 96; }
  bool IsFontInstalled(const std::string& name) override { return InstalledFontNames.count(name) > 0; }
  std::vector<std::string> InstalledFonts() override {
    return {InstalledFontNames.begin(), InstalledFontNames.end()};
  }

  TPixelSize NaturalSize(const TNaturalSizeRequest& r) override {
    ++NaturalSizeCalls;
    const int w = TextWidth(r.Text, r.Font);
    const int h = FontHeight(r.Font);
    switch (r.Control) {
      case TSelfSizingControl::Label:
        if (r.WordWrap && r.Width > 0) {
          const int lines = std::max(1, (w + r.Width - 1) / r.Width);
          return {r.Width, lines * h};
        }
        return {w, h};
      case TSelfSizingControl::Button: return {w + 16, h + 8};
      case TSelfSizingControl::CheckBox:
      case TSelfSizingControl::RadioButton: return {w + h + 4, h + 4};
      case TSelfSizingControl::Edit: return {w + 8, h + 8};
      case TSelfSizingControl::Memo:
      case TSelfSizingControl::ListBox:
      case TSelfSizingControl::Menu: {
        int widest = 0;
        for (const auto& line : r.Lines) widest = std::max(widest, TextWidth(line, r.Font));
        return {widest + 8, static_cast<int>(r.Lines.size()) * h + 4};
      }
    }
    return {w, h};
  }

  std::optional<TPixelSize> PictureSize(const std::string& path) override {
    auto it = Pictures.find(path);
    if (it == Pictures.end()) return std::nullopt;
    return it->second;
  }
};

}  // namespace zindora
