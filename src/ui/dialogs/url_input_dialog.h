#pragma once
#include <QDialog>
#include <optional>
#include <string>

#include "core/components/link_block.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zindora {

// The link address of the old text area's link button ("URL-Eingabe"): the field "Adresse:",
// pre-filled with an example address, and the choice "Zielfenster".
class TfmURLInput : public QDialog {
  Q_OBJECT
 public:
  explicit TfmURLInput(QWidget* parent = nullptr);

  struct TLink {
    std::string Url;
    TLinkTarget Target = TLinkTarget::self;
  };
  // Shows the dialog modally; the address and the chosen window after OK, nothing after Cancel.
  std::optional<TLink> Ask();

  QLineEdit* leURL = nullptr;
  QRadioButton* rbCurrentWindow = nullptr;
  QRadioButton* rbNewWindow = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;
};

}  // namespace zindora
