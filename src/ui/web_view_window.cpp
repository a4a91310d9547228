/*
 * Builds a top-level window with a text browser above a centred close button, and shows the given
 * address in it as a single link.
 */
#include "ui/web_view_window.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace zindora {

TfmWebView::TfmWebView(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("fmWebView"));
  setWindowTitle(QStringLiteral("Web-Browser"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 20, 20, 20);
  wbBrowser = new QTextBrowser(this);
  wbBrowser->setObjectName(QStringLiteral("wbBrowser"));
  // The browser does not follow links itself, so clicking the shown address does not change the
  // page in this window.
  wbBrowser->setOpenLinks(false);
  layout->addWidget(wbBrowser);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  btnClose = new QPushButton(QString::fromUtf8("Schließen"), this);
  btnClose->setObjectName(QStringLiteral("btnClose"));
  buttons->addWidget(btnClose);
  buttons->addStretch();
  layout->addLayout(buttons);
  connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
  resize(640, 480);
}

void TfmWebView::ShowAddress(const QString& address) {
  CurrentAddress = address;
  // The address is HTML-escaped before going into both the href and the link text, so "a&b" is
  // written as "a&amp;b" and characters like "<" cannot break the markup.
  wbBrowser->setHtml(QStringLiteral("<p><a href=\"%1\">%1</a></p>").arg(address.toHtmlEscaped()));
  show();
  raise();
  activateWindow();
}

}  // namespace zindora
