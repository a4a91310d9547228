#pragma once
#include <QDialog>
#include <optional>

class QCheckBox;
class QPushButton;

namespace zindora {

// The date dialog of a page: the check box "Datum" (its companion "Zeit" stays hidden) with OK
// and Cancel.
class TdlgEditDate : public QDialog {
  Q_OBJECT
 public:
  explicit TdlgEditDate(QWidget* parent = nullptr);

  // Shows the dialog modally with "Datum" checked as given; its state after OK, nothing after
  // Cancel.
  std::optional<bool> Edit(bool dated);

  QCheckBox* cbDate = nullptr;
  QCheckBox* cbTime = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;
};

}  // namespace zindora
