#include "platform/desktop_services.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QRegularExpression>
#include <QUrl>

namespace zindora {

namespace {

QString Q(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The clipboard of the running QGuiApplication; none without one.
QClipboard* Clipboard() {
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}

}  // namespace

std::optional<std::string> DesktopClipboardText() {
  QClipboard* clipboard = Clipboard();
  if (!clipboard) return std::nullopt;
  const QMimeData* data = clipboard->mimeData();
  if (!data || !data->hasText()) return std::nullopt;
  return data->text().toStdString();
}

bool SetDesktopClipboardText(const std::string& text) {
  QClipboard* clipboard = Clipboard();
  if (!clipboard) return false;
  clipboard->setText(Q(text));
  return true;
}

std::string OpenWithDefaultProgram(const std::string& address) {
  const QString text = Q(address).trimmed();
  // Two or more characters before the colon: a single letter is a drive.
  static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
  QUrl url;
  if (scheme.match(text).hasMatch()) {
    url = QUrl(text, QUrl::TolerantMode);
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile())) return kFileNotFoundText;
  } else {
    QString path = text;
    // A path put together with the stored separator "\" still finds its file.
    if (!QFileInfo::exists(path) && path.contains(QLatin1Char('\\'))) path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (path.isEmpty() || !QFileInfo::exists(path)) return kFileNotFoundText;
    url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
  }
  if (!url.isValid() || !QDesktopServices::openUrl(url)) return kNoAssociationText;
  return {};
}

}  // namespace zindora
