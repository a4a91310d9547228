#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ports/metrics_port.h"
#include "core/ports/ui_port.h"

namespace zindora {

// The measurements of TQtMetrics for the command-line tool, which links no Qt: the Qt module
// beside the program (qt_metrics_module.h) is loaded, and Qt's GUI part (the offscreen
// application and, with it, fontconfig) started, only at the first measurement. A command that
// measures nothing (checking, converting, a table, most queries) never loads Qt's libraries.
// Every measurement is TQtMetrics's own, so a website the tool builds has the editor's bytes.
//
// When the module cannot be loaded, the UI port is told once, as an error naming the module and
// the reason, and every measurement answers nothing (width 0, no font, no picture): the command
// fails with that message instead of writing what it did not measure.
class TOnDemandQtMetrics final : public TMetrics {
public:
  explicit TOnDemandQtMetrics(TUiPort& ui) : Ui(ui) {}
  ~TOnDemandQtMetrics() override;

  int TextWidth(const std::string& text, const TDesignFont& font) override;
  int FontHeight(const TDesignFont& font) override;
  int ListItemHeight(const TDesignFont& font) override;
  int PixelsPerInch() override;
  bool IsFontInstalled(const std::string& name) override;
  std::vector<std::string> InstalledFonts() override;
  TPixelSize NaturalSize(const TNaturalSizeRequest& request) override;
  std::optional<TPixelSize> PictureSize(const std::string& path) override;

  // Whether a measurement started Qt.
  bool Started() const { return Metrics != nullptr; }
  // Why the measurement could not be started; empty while nothing failed.
  const std::string& Failure() const { return FailureText; }

private:
  // The started measurement; nothing when the module could not be loaded.
  TMetrics* Qt();

  TUiPort& Ui;
  std::unique_ptr<TMetrics> Metrics;
  std::string FailureText;
};

}  // namespace zindora
