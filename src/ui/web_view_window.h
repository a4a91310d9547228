#pragma once
#include <QWidget>

class QPushButton;
class QTextBrowser;

namespace zindora {

// Where the product's web pages are shown when the default browser cannot be started. The
// program has no web engine of its own, so the window shows the page's address as a link that
// can be copied or followed from elsewhere.
class TfmWebView : public QWidget {
  Q_OBJECT
 public:
  explicit TfmWebView(QWidget* parent = nullptr);

  // Shows the window with the address.
  void ShowAddress(const QString& address);
  QString Address() const { return CurrentAddress; }

  QTextBrowser* wbBrowser = nullptr;
  QPushButton* btnClose = nullptr;

 private:
  QString CurrentAddress;
};

}  // namespace zindora
