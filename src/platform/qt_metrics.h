#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/ports/metrics_port.h"

class QFont;

namespace zindora {

// The measurements of the design surface and the site build, taken with Qt's fonts
// (fontconfig underneath). The editor and the command-line tool both use this class, so a
// website built by either has the same bytes.
//
// Resolution: everything is measured at a fixed 96 pixels per inch. A point size becomes a
// pixel size once (points * 96 / 72, rounded) and fonts are set by pixel size, so the
// screen's own resolution (which differs between a desktop session, a remote display and the
// headless platform of the command-line tool) never reaches a measurement. Hinting is turned
// off so that advances are the font's design widths scaled to the pixel size.
//
// Fonts: a Windows font name that fontconfig serves with a metric-compatible substitute
// ("Arial" with Liberation Sans, "Times New Roman" with Liberation Serif, "Courier New" and
// "Courier" with Liberation Mono) counts as installed, because text in it measures exactly
// like the original. A name that only reaches a generic fall-back font does not.
//
// Needs a QGuiApplication (see EnsureGuiApplication).
class TQtMetrics : public TMetrics {
public:
  static constexpr int kPixelsPerInch = 96;

  int TextWidth(const std::string& text, const TDesignFont& font) override;
  int FontHeight(const TDesignFont& font) override;
  int ListItemHeight(const TDesignFont& font) override;
  int PixelsPerInch() override;
  bool IsFontInstalled(const std::string& name) override;
  std::vector<std::string> InstalledFonts() override;
  TPixelSize NaturalSize(const TNaturalSizeRequest& request) override;
  std::optional<TPixelSize> PictureSize(const std::string& path) override;

  // The Qt font that shows a design font: the family without the apostrophes a font list may
  // put around it ("Arial" for an empty name), the pixel size of the points at 96 pixels per
  // inch (at least 1, at most 16383), the four style flags and no hinting. The design surface
  // draws with this font.
  static QFont ToQFont(const TDesignFont& font);
  // The pixel size of a point size at 96 pixels per inch: points * 96 / 72, rounded.
  static int PointsToPixels(int points);
  // The family fontconfig actually serves for a font name.
  static std::string ResolvedFamily(const std::string& name);

private:
  const std::vector<std::string>& Families();
  int LabelLines(const std::string& text, const TDesignFont& font, int width);

  std::vector<std::string> FamilyList;         // installed families, case-insensitively sorted
  std::map<std::string, bool> InstalledByName;  // answers of IsFontInstalled, by lower-case name
};

}  // namespace zindora
