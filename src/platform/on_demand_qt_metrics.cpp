#include "platform/on_demand_qt_metrics.h"

#include "platform/gui_application.h"

namespace zindora {

TQtMetrics& TOnDemandQtMetrics::Qt() {
  if (!Metrics) {
    Application = EnsureGuiApplication("zindora-cli");
    Metrics.emplace();
  }
  return *Metrics;
}

}  // namespace zindora
