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
  using TChoice = TLink;
  // Shows the dialog modally; the address and the chosen window after OK, nothing after Cancel.
  std::optional<TLink> Ask();
  // The same with a dialog of its own over `parent`, as the link button asks.
  static std::optional<TLink> Ask(QWidget* parent);
  // The address (trimmed) and the window chosen as they stand.
  TLink Choice() const;

  QLineEdit* leURL = nullptr;
  QRadioButton* rbCurrentWindow = nullptr;
  QRadioButton* rbNewWindow = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;
};

}  // namespace zindora
