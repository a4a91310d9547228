#pragma once
#include <QDialog>
#include <memory>
#include <optional>
#include <vector>

#include "core/dialogs/bar_values_editor.h"
#include "ui/dialogs/dialog_parts.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTimeEdit;
class QToolButton;

namespace zindora {

class TColorBox;

// The bar values dialog of a bar chart ("Datenfelder für Balkendiagramm bearbeiten"): the bar
// labels with arrows beside them, "Hinzufügen", "Ändern", "Löschen", and the group
// "Datenfelder bearbeiten" with "Text", the value (a number field, or a time picker with a
// milliseconds field) and the colour box "Farbe".
class TdlgBarChartData : public QDialog {
  Q_OBJECT
 public:
  explicit TdlgBarChartData(QWidget* parent = nullptr);

  // Shows the dialog modally on the values; the values after OK, nothing after Cancel.
  std::optional<std::vector<TWBarChartDataItem>> Edit(std::vector<TWBarChartDataItem> values,
                                                      TChartValueType valueType, TFormatSettings format);

  QListWidget* lbItems = nullptr;
  QToolButton* btnUp = nullptr;
  QToolButton* btnDown = nullptr;
  QPushButton* btnAdd = nullptr;
  QPushButton* btnChange = nullptr;
  QPushButton* btnDelete = nullptr;
  QGroupBox* gbEditItem = nullptr;
  QLineEdit* edText = nullptr;
  QLabel* lbValue = nullptr;
  QLineEdit* edValue = nullptr;
  QTimeEdit* teTime = nullptr;
  QSpinBox* seMilliseconds = nullptr;
  TColorBox* cbColor = nullptr;
  QPushButton* btnGroupOK = nullptr;
  QPushButton* btnGroupCancel = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;

 private:
  void ShowList();
  void ShowGroup();
  void ReadGroup();

  TItemListParts Parts;
  std::unique_ptr<TBarValuesEditor> Editor;
};

}  // namespace zindora
