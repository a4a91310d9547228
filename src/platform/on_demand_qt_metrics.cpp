/*
 * Implements TMetrics for the command-line tool by loading the Qt measurement module from the
 * program's directory at the first call that needs it and forwarding each measurement to the
 * TMetrics it creates. Qt() does the loading: on success it keeps the created object; when loading
 * fails it keeps the failure text, so the UI port hears of it once and later calls return nullptr
 * without trying again. Each forwarding method answers an empty value (0, false, an empty list,
 * nullopt) when Qt() gives nothing. PixelsPerInch needs no module.
 */
#include "platform/on_demand_qt_metrics.h"

#include <dlfcn.h>

#include "platform/program_dir.h"
#include "platform/qt_metrics.h"
#include "platform/qt_metrics_module.h"

namespace zindora {

namespace {

// The reason the loader gives for its last failure.
std::string LoaderError() {
  // dlerror may give null when no failure is recorded.
  const char* text = dlerror();
  return text ? text : "unknown reason";
}

}  // namespace

// The module stays loaded until the program ends: Qt's libraries register clean-ups of their own
// for the program's end and cannot be unloaded before.
TOnDemandQtMetrics::~TOnDemandQtMetrics() = default;

TMetrics* TOnDemandQtMetrics::Qt() {
  // A kept object or a kept failure both end the loading.
  if (Metrics || !FailureText.empty()) return Metrics.get();
  const std::string module = ProgramDirectory() + kQtMetricsModuleFile;
  // RTLD_NOW resolves every symbol at load time, so a missing one fails here rather than during a
  // measurement; RTLD_LOCAL keeps the module's symbols from other libraries. The handle is never
  // closed.
  if (void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (auto entry = reinterpret_cast<TQtMetricsModuleEntry>(dlsym(handle, kQtMetricsModuleEntry))) {
      // The created object is owned by Metrics.
      Metrics.reset(entry("zindora-cli"));
      return Metrics.get();
    }
    // The handle stays open even when the entry is missing.
    FailureText = module + ": no entry " + kQtMetricsModuleEntry + " (a module of another version?)";
  } else {
    FailureText = LoaderError();
  }
  FailureText = "the text measurement cannot be started: " + FailureText;
  Ui.ShowMessage(FailureText, TMsgIcon::Error, "");
  return nullptr;
}

int TOnDemandQtMetrics::TextWidth(const std::string& text, const TDesignFont& font) {
  TMetrics* qt = Qt();
  return qt ? qt->TextWidth(text, font) : 0;
}

int TOnDemandQtMetrics::FontHeight(const TDesignFont& font) {
  TMetrics* qt = Qt();
  return qt ? qt->FontHeight(font) : 0;
}

int TOnDemandQtMetrics::ListItemHeight(const TDesignFont& font) {
  TMetrics* qt = Qt();
  return qt ? qt->ListItemHeight(font) : 0;
}

// A fixed constant of TQtMetrics, so this never loads the module.
int TOnDemandQtMetrics::PixelsPerInch() { return TQtMetrics::kPixelsPerInch; }

bool TOnDemandQtMetrics::IsFontInstalled(const std::string& name) {
  TMetrics* qt = Qt();
  return qt && qt->IsFontInstalled(name);
}

std::vector<std::string> TOnDemandQtMetrics::InstalledFonts() {
  TMetrics* qt = Qt();
  return qt ? qt->InstalledFonts() : std::vector<std::string>{};
}

TPixelSize TOnDemandQtMetrics::NaturalSize(const TNaturalSizeRequest& request) {
  TMetrics* qt = Qt();
  return qt ? qt->NaturalSize(request) : TPixelSize{};
}

std::optional<TPixelSize> TOnDemandQtMetrics::PictureSize(const std::string& path) {
  TMetrics* qt = Qt();
  return qt ? qt->PictureSize(path) : std::nullopt;
}

}  // namespace zindora
