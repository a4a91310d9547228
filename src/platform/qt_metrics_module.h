#pragma once
#include "core/ports/metrics_port.h"

namespace zindora {

// The Qt text measurement as a module of its own: the command-line tool links no Qt and loads
// this module, which lies beside the program, at its first measurement (TOnDemandQtMetrics).
// The module holds TQtMetrics and the application object it needs; the editor links TQtMetrics
// directly.

// The module's file name, in the program's folder.
inline constexpr const char* kQtMetricsModuleFile = "zindora-qt-metrics.so";

// The module's one exported function: starts Qt's GUI part (the offscreen application, see
// EnsureGuiApplication) and returns the measurement, which owns the application object. Its name
// carries the version of the interface between the program and the module (TMetrics and the
// types it passes), so a module of another interface is refused instead of called.
inline constexpr const char* kQtMetricsModuleEntry = "zindora_qt_metrics_v1";
using TQtMetricsModuleEntry = TMetrics* (*)(const char* programPath);

}  // namespace zindora
