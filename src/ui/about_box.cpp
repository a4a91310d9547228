/*
 * Builds the about dialog on a grid: the application's window icon (or the style's computer icon
 * when none is set) spans two rows on the left, the product name in bold at one and a half times
 * the label font sits above the version text, and a default OK button spans both columns and
 * accepts the dialog. The fixed size constraint lets the layout decide the box's size, and each
 * time the box is shown it is centred on its screen.
 */
#include "ui/about_box.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace zindora {

TAboutBox::TAboutBox(const QString& version, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QStringLiteral("Info"));

  auto* layout = new QGridLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);  // a box of fixed size
  layout->setContentsMargins(16, 16, 16, 12);
  layout->setHorizontalSpacing(16);

  QIcon icon = QApplication::windowIcon();
  if (icon.isNull()) icon = style()->standardIcon(QStyle::SP_ComputerIcon);
  lbIcon = new QLabel(this);
  lbIcon->setObjectName(QStringLiteral("lbIcon"));
  lbIcon->setPixmap(icon.pixmap(48, 48));
  layout->addWidget(lbIcon, 0, 0, 2, 1, Qt::AlignTop);

  lbProductName = new QLabel(QStringLiteral("Zindora"), this);
  lbProductName->setObjectName(QStringLiteral("lbProductName"));
  QFont nameFont = lbProductName->font();
  nameFont.setBold(true);
  nameFont.setPointSizeF(nameFont.pointSizeF() * 1.5);
  lbProductName->setFont(nameFont);
  layout->addWidget(lbProductName, 0, 1);

  lbVersion = new QLabel(QStringLiteral("Version ") + version + QStringLiteral(" (Beta)"), this);
  lbVersion->setObjectName(QStringLiteral("lbVersion"));
  layout->addWidget(lbVersion, 1, 1);

  btnOK = new QPushButton(QStringLiteral("OK"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  // As the default button, OK is pressed by Enter from anywhere in the box.
  btnOK->setDefault(true);
  layout->addWidget(btnOK, 2, 0, 1, 2, Qt::AlignHCenter);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
}

void TAboutBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (const QScreen* screen = this->screen()) {
    // Centres the whole frame, title bar included, on the screen's available area, so panels are
    // left out of the reckoning.
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
}

}  // namespace zindora
