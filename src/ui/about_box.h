#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

namespace zindora {

// The about box: the program icon, the product name and its version, with "OK".
class TAboutBox : public QDialog {
  Q_OBJECT
 public:
  // `version` is the program version ("0.9.3").
  explicit TAboutBox(const QString& version, QWidget* parent = nullptr);

  QLabel* lbIcon = nullptr;
  QLabel* lbProductName = nullptr;
  QLabel* lbVersion = nullptr;
  QPushButton* btnOK = nullptr;

 protected:
  // The box is shown in the middle of the screen.
  void showEvent(QShowEvent* event) override;
};

}  // namespace zindora
