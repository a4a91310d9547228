#include "ui/dialogs/dialog_parts.h"

#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>
#include <QToolButton>

namespace zindora {

QPushButton* NamedButton(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  return button;
}

QToolButton* ArrowButton(QWidget* parent, const char* name, Qt::ArrowType arrow) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setArrowType(arrow);
  return button;
}

void AddDialogButtons(QDialog* dialog, QBoxLayout* layout, QPushButton*& ok, QPushButton*& cancel,
                      const char* cancelCaption) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  ok = NamedButton(dialog, "btnOK", "OK");
  cancel = NamedButton(dialog, "btnCancel", cancelCaption);
  row->addWidget(ok);
  row->addWidget(cancel);
  layout->addLayout(row);
  QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
}

}  // namespace zindora
