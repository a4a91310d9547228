#pragma once
#include <optional>
#include <string>
#include <vector>

namespace zindora {

// A font as the design surface and the text measurement use it: one installed family, a size in
// points and the four style flags.
struct TDesignFont {
  std::string Name = "Arial";
  int SizePoints = 9;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;

  bool operator==(const TDesignFont&) const = default;
};

struct TPixelSize {
  int Width = 0;
  int Height = 0;

  bool operator==(const TPixelSize&) const = default;
};

// The design controls that can size themselves to their content ("Größe anpassen").
enum class TSelfSizingControl { Label, Button, CheckBox, RadioButton, Edit, Memo, ListBox, Menu };

struct TNaturalSizeRequest {
  TSelfSizingControl Control = TSelfSizingControl::Label;
  std::string Text;                // caption, shown literally (an "&" is not an accelerator mark)
  std::vector<std::string> Lines;  // entries of a list or lines of a menu; empty for one-text controls
  TDesignFont Font;
  bool WordWrap = false;
  int Width = 0;   // the current width, which a wrapping text keeps
  int Height = 0;  // the current height
};

// Measurements the core asks of the platform: text widths, installed fonts, the natural size of a
// self-sizing control and picture sizes. Layouts built from them (a chart's, for instance) are
// the core's own. The site build and the editor share one implementation so that both produce
// the same bytes.
class TMetrics {
public:
  virtual ~TMetrics() = default;

  // Width in pixels of text drawn in font.
  virtual int TextWidth(const std::string& text, const TDesignFont& font) = 0;
  // Absolute height in pixels of a line of text in font.
  virtual int FontHeight(const TDesignFont& font) = 0;
  // Height of one entry of a list control in font.
  virtual int ListItemHeight(const TDesignFont& font) = 0;
  // Screen resolution in pixels per inch (96 on a standard display).
  virtual int PixelsPerInch() = 0;
  virtual bool IsFontInstalled(const std::string& name) = 0;
  // The installed font families, sorted.
  virtual std::vector<std::string> InstalledFonts() = 0;
  // The size a self-sizing design control takes for its content.
  virtual TPixelSize NaturalSize(const TNaturalSizeRequest& request) = 0;
  // The natural size of the picture in the file; nothing when it cannot be read.
  virtual std::optional<TPixelSize> PictureSize(const std::string& path) = 0;
};

}  // namespace zindora
