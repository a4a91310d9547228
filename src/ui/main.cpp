#include <QApplication>

#include "ui/main_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Zindora"));
  zindora::TfmMain window;
  window.show();
  return app.exec();
}
