/*
 * Dialog in which the user picks entries from a list of available fields and builds an ordered
 * list of assigned fields. The state lives in a TAssignFieldsEditor, and the widgets only mirror
 * it. Each button calls the editor, then ShowAssigned rebuilds the assigned list from the editor's
 * contents. Edit is the entry point: it replaces the editor with one built from the given lists,
 * fills the available list and runs the dialog modally. It returns the assigned fields on OK and
 * nothing on cancel.
 */
#include "ui/dialogs/assign_items_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/ports/ui_port.h"
#include "ui/dialogs/dialog_parts.h"

namespace zindora {

// The editor starts with two empty lists so the handlers connected below have one to use before
// Edit replaces it.
TfmAssignItems::TfmAssignItems(TUiPort& ui, QWidget* parent)
    : QDialog(parent), Ui(ui), Editor(std::make_unique<TAssignFieldsEditor>(std::vector<std::string>{},
                                                                             std::vector<std::string>{})) {
  setObjectName(QStringLiteral("fmAssignItems"));
  setWindowTitle(QStringLiteral("Tabellenfelder zuweisen"));
  auto* layout = new QVBoxLayout(this);
  auto* lists = new QHBoxLayout;

  auto* available = new QGroupBox(QStringLiteral("Vorhandene Felder"), this);
  auto* availableLayout = new QVBoxLayout(available);
  lbFields = new QListWidget(available);
  lbFields->setObjectName(QStringLiteral("lbFields"));
  lbFields->setSelectionMode(QAbstractItemView::ExtendedSelection);
  btnSelectAll = NamedButton(available, "btnSelectAll", "alle markieren");
  availableLayout->addWidget(lbFields);
  availableLayout->addWidget(btnSelectAll);
  lists->addWidget(available, 1);

  btnAssign = NamedButton(this, "btnAssign", ">>");
  lists->addWidget(btnAssign);

  auto* assigned = new QGroupBox(QStringLiteral("Zugewiesene Felder"), this);
  auto* assignedLayout = new QHBoxLayout(assigned);
  auto* assignedList = new QVBoxLayout;
  lbAssignedFields = new QListWidget(assigned);
  lbAssignedFields->setObjectName(QStringLiteral("lbAssignedFields"));
  lbAssignedFields->setSelectionMode(QAbstractItemView::ExtendedSelection);
  btnDelete = NamedButton(assigned, "btnDelete", "löschen");
  assignedList->addWidget(lbAssignedFields);
  assignedList->addWidget(btnDelete);
  assignedLayout->addLayout(assignedList, 1);
  auto* arrows = new QVBoxLayout;
  AddArrowButtons(assigned, arrows, btnUp, btnDown);
  arrows->addStretch();
  assignedLayout->addLayout(arrows);
  lists->addWidget(assigned, 1);
  layout->addLayout(lists);

  AddDialogButtons(this, layout, btnOK, btnCancel, "Abbruch");

  connect(btnSelectAll, &QPushButton::clicked, lbFields, &QListWidget::selectAll);
  connect(lbAssignedFields, &QListWidget::currentRowChanged, this, [this](int row) {
    // Showing is set while ShowAssigned clears and refills the list, so the row changes those
    // steps cause do not reach the editor; only the user's own choice does.
    if (!Showing) Editor->Assigned.Choose(row);
  });
  connect(btnAssign, &QPushButton::clicked, this, [this] {
    Editor->AddFields(SelectedRows(lbFields));
    ShowAssigned();
  });
  connect(btnDelete, &QPushButton::clicked, this, [this] {
    // When the editor refuses the deletion, the dialog beeps; the list is redrawn in both cases.
    if (!Editor->Delete(SelectedRows(lbAssignedFields))) Ui.Beep();
    ShowAssigned();
  });
  for (const auto& [button, delta] : {std::pair{btnUp, -1}, std::pair{btnDown, +1}})
    connect(button, &QToolButton::clicked, this, [this, delta = delta] {
      // The list is redrawn only when MoveChosen reports that the chosen entry moved.
      if (Editor->Assigned.MoveChosen(delta)) ShowAssigned();
    });
}

std::optional<std::vector<std::string>> TfmAssignItems::Edit(const std::vector<std::string>& fields,
                                                            const std::vector<std::string>& assigned) {
  Editor = std::make_unique<TAssignFieldsEditor>(fields, assigned);
  lbFields->clear();
  for (const std::string& field : fields) lbFields->addItem(QText(field));
  ShowAssigned();
  if (exec() != QDialog::Accepted) return std::nullopt;
  // On OK the result is the editor's assigned list as the user left it.
  return Editor->Assigned.All();
}

void TfmAssignItems::ShowAssigned() {
  Showing = true;
  lbAssignedFields->clear();
  for (const std::string& field : Editor->Assigned.All()) lbAssignedFields->addItem(QText(field));
  // The chosen entry is the one selected.
  lbAssignedFields->setCurrentRow(Editor->Assigned.Chosen());
  Showing = false;
}

std::vector<int> TfmAssignItems::SelectedRows(const QListWidget* list) {
  std::vector<int> rows;
  // Rows come in the order selectedItems returns them, which need not be ascending.
  for (const QListWidgetItem* item : list->selectedItems()) rows.push_back(list->row(item));
  return rows;
}

}  // namespace zindora
