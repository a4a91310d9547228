#pragma once
#include <QDialog>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/dialogs/assign_fields_editor.h"

class QListWidget;
class QPushButton;
class QToolButton;

namespace zindora {

class TUiPort;

// The field assignment dialog of a data source ("Tabellenfelder zuweisen"): the table's fields
// ("Vorhandene Felder", several chosen at once, "alle markieren"), ">>" and the fields assigned
// ("Zugewiesene Felder", "löschen", arrows).
class TfmAssignItems : public QDialog {
  Q_OBJECT
 public:
  TfmAssignItems(TUiPort& ui, QWidget* parent = nullptr);

  // Shows the dialog modally on the table's fields and the fields assigned now; the assigned
  // fields after OK, nothing after Cancel.
  std::optional<std::vector<std::string>> Edit(const std::vector<std::string>& fields,
                                               const std::vector<std::string>& assigned);

  QListWidget* lbFields = nullptr;
  QPushButton* btnSelectAll = nullptr;
  QPushButton* btnAssign = nullptr;
  QListWidget* lbAssignedFields = nullptr;
  QPushButton* btnDelete = nullptr;
  QToolButton* btnUp = nullptr;
  QToolButton* btnDown = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;

 private:
  void ShowAssigned();
  static std::vector<int> SelectedRows(const QListWidget* list);

  TUiPort& Ui;
  std::unique_ptr<TAssignFieldsEditor> Editor;
  bool Showing = false;
};

}  // namespace zindora
