// The entry of the Qt measurement module (see qt_metrics_module.h); only this module's build
// compiles this file.
#include "platform/qt_metrics_module.h"

#include <memory>

#include "platform/gui_application.h"
#include "platform/qt_metrics.h"

namespace zindora {

namespace {

// TQtMetrics with the application object it needs; the application goes with the measurement.
class TModuleQtMetrics final : public TQtMetrics {
public:
  explicit TModuleQtMetrics(const char* programPath) : Application(EnsureGuiApplication(programPath)) {}

private:
  std::unique_ptr<QGuiApplication> Application;  // none when the program made its own
};

}  // namespace

}  // namespace zindora

extern "C" __attribute__((visibility("default"))) zindora::TMetrics* zindora_qt_metrics_v1(const char* programPath) {
  return new zindora::TModuleQtMetrics(programPath);
}
