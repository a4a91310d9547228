#include "ui/application_init.h"

#include <QApplication>

namespace zindora {

void InitializeApplication() {
  // Only the name: a display name would be appended to every window caption
  // that does not end with it, turning "Zindora - Betaversion" into something else.
  QApplication::setApplicationName(QStringLiteral("Zindora"));
}

}  // namespace zindora
