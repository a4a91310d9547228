#pragma once
#include <QGuiApplication>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ports/metrics_port.h"
#include "platform/qt_metrics.h"

namespace zindora {

// The measurements of TQtMetrics for the command-line tool, which starts Qt's GUI part (the
// offscreen application and, with it, fontconfig) only at the first measurement: a command that
// measures nothing (checking, converting, a table, most queries) never pays for it. Every
// measurement is TQtMetrics's own, so a website the tool builds has the editor's bytes.
class TOnDemandQtMetrics final : public TMetrics {
public:
  int TextWidth(const std::string& text, const TDesignFont& font) override { return Qt().TextWidth(text, font); }
  int FontHeight(const TDesignFont& font) override { return Qt().FontHeight(font); }
  int ListItemHeight(const TDesignFont& font) override { return Qt().ListItemHeight(font); }
  int PixelsPerInch() override { return TQtMetrics::kPixelsPerInch; }
  bool IsFontInstalled(const std::string& name) override { return Qt().IsFontInstalled(name); }
  std::vector<std::string> InstalledFonts() override { return Qt().InstalledFonts(); }
  TPixelSize NaturalSize(const TNaturalSizeRequest& request) override { return Qt().NaturalSize(request); }
  std::optional<TPixelSize> PictureSize(const std::string& path) override { return Qt().PictureSize(path); }

  // Whether a measurement started Qt.
  bool Started() const { return Metrics.has_value(); }

private:
  TQtMetrics& Qt();

  std::unique_ptr<QGuiApplication> Application;  // none when the program made its own
  std::optional<TQtMetrics> Metrics;
};

}  // namespace zindora
