#include "platform/gui_application.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <cstdio>

namespace zindora {

namespace {

QtMessageHandler PreviousHandler = nullptr;

// While the application starts, Qt warns when the session has no runtime folder (as in a
// build job or a remote shell) and uses a temporary one; the tool's error output keeps only
// its own messages, so that warning is dropped and everything else passes on.
void StartUpMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
  if (PreviousHandler) {
    PreviousHandler(type, context, message);
  } else {
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
  }
}

}  // namespace

std::unique_ptr<QGuiApplication> EnsureGuiApplication(const char* programPath) {
  if (QCoreApplication::instance()) return nullptr;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
  // QGuiApplication keeps references to argc and argv for its whole life.
  static QByteArray program;
  static char* argv[2] = {nullptr, nullptr};
  static int argc = 1;
  program = QByteArray(programPath && *programPath ? programPath : "zindora-cli");
  argv[0] = program.data();
  argc = 1;
  PreviousHandler = qInstallMessageHandler(StartUpMessages);
  auto app = std::make_unique<QGuiApplication>(argc, argv);
  qInstallMessageHandler(PreviousHandler);
  return app;
}

}  // namespace zindora
