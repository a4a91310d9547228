#include "ui/application_init.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace zindora {

void InitializeApplication() {
  // Only the name: a display name would be appended to every window caption
  // that does not end with it, turning "Zindora - Betaversion" into something else.
  QApplication::setApplicationName(QStringLiteral("Zindora"));

  // The toolkit's own texts (file dialogs, standard buttons, context menus) in German, like
  // everything else the editor shows. Without the translation files they stay English.
  static QTranslator* toolkitTexts = nullptr;
  if (toolkitTexts) return;
  toolkitTexts = new QTranslator(qApp);
  if (toolkitTexts->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(toolkitTexts);
}

}  // namespace zindora
