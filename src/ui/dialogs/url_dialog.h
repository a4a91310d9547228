#pragma once
#include <QDialog>
#include <optional>
#include <string>

#include "core/components/link_block.h"

class QLineEdit;
class QRadioButton;

namespace zindora {

// The link address dialog of the old text area ("URL-Eingabe"): the address and the window
// the link opens in.
class TfmURLInput : public QDialog {
  Q_OBJECT
 public:
  explicit TfmURLInput(QWidget* parent = nullptr);

  struct TChoice {
    std::string Url;
    TLinkTarget Target = TLinkTarget::self;
  };
  // Shows the dialog modally; the address and target on OK, none on Cancel.
  static std::optional<TChoice> Ask(QWidget* parent);

  QLineEdit* leURL = nullptr;
  QRadioButton* rbCurrentWindow = nullptr;  // "Aktuelles Fenster": target=self
  QRadioButton* rbNewWindow = nullptr;      // "Neues Fenster": target=blank

  TChoice Choice() const;
};

}  // namespace zindora
