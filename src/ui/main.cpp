#include <QApplication>

#include "ui/application_init.h"
#include "ui/main_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  zindora::InitializeApplication();
  zindora::TfmMain window;
  window.show();
  return app.exec();
}
