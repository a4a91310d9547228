#include "ui/main_window.h"

namespace zindora {

TfmMain::TfmMain(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(QStringLiteral("Zindora - Betaversion"));
}

}  // namespace zindora
