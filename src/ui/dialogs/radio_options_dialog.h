#pragma once
#include <QDialog>
#include <memory>
#include <optional>
#include <vector>

#include "core/dialogs/radio_options_editor.h"
#include "ui/dialogs/dialog_parts.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace zindora {

// The options dialog of a radio group ("Einträge bearbeiten"): the option texts with arrows
// beside them, "Hinzufügen", "Ändern", "Löschen", and the group "Optionsfeld bearbeiten" with
// "Text", "Wert", "Gesperrt" and "Ausgewählt".
class TdlgEditItem2 : public QDialog {
  Q_OBJECT
 public:
  explicit TdlgEditItem2(QWidget* parent = nullptr);

  // Shows the dialog modally on the options; the options after OK, nothing after Cancel.
  std::optional<std::vector<TWRadioGroupItem>> Edit(std::vector<TWRadioGroupItem> options);

  QListWidget* lbItems = nullptr;
  QToolButton* btnUp = nullptr;
  QToolButton* btnDown = nullptr;
  QPushButton* btnAdd = nullptr;
  QPushButton* btnChange = nullptr;
  QPushButton* btnDelete = nullptr;
  QGroupBox* gbEditItem = nullptr;
  QLineEdit* edText = nullptr;
  QLineEdit* edValue = nullptr;
  QCheckBox* cbDisabled = nullptr;
  QCheckBox* cbSelected = nullptr;
  QPushButton* btnGroupOK = nullptr;
  QPushButton* btnGroupCancel = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;

 private:
  void ShowList();
  void ShowGroup();

  TItemListParts Parts;
  std::unique_ptr<TRadioOptionsEditor> Editor;
};

}  // namespace zindora
