#include "platform/program_dir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace zindora {

std::string ProgramDirectory() {
  QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                             : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
  return QDir(dir).absolutePath().toStdString() + "/";
}

}  // namespace zindora
