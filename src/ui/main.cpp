#include <QApplication>
#include <QFileInfo>
#include <QStringList>

#include "ui/application_init.h"
#include "ui/main_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  zindora::InitializeApplication();
  zindora::TfmMain window;
  window.show();
  // A project file named on the command line is opened at once, as "Projekt öffnen" would.
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() > 1) window.OpenProjectFile(QFileInfo(arguments.at(1)).absoluteFilePath());
  return app.exec();
}
