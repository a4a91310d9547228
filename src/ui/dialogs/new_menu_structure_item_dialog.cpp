/*
 * Runs the "Neueintrag" dialog over a TNewMenuEntries model. The model holds the single entry's
 * text and page, the grid rows, the current row and the choice between one entry and several.
 * Every widget handler writes into the model and then redraws from it. ShowGrid copies the rows
 * into the table and ShowOption enables one half of the dialog. CheckOKButton lets the model
 * decide whether OK may be pressed. The Showing flag marks stretches where the dialog itself
 * writes into widgets, so the handlers skip the signals those writes raise instead of copying the
 * redrawn values back into the model.
 */
#include "ui/dialogs/new_menu_structure_item_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/model/project_info.h"
#include "ui/dialogs/dialog_parts.h"

namespace zindora {

TdlgNewMenuStructureItem::TdlgNewMenuStructureItem(QWidget* parent)
    : QDialog(parent), Entries(std::make_unique<TNewMenuEntries>(std::vector<TPageInfo*>{})) {
  setObjectName(QStringLiteral("dlgNewMenuStructureItem"));
  setWindowTitle(QStringLiteral("Neueintrag"));
  auto* layout = new QVBoxLayout(this);

  rbOne = new QRadioButton(QStringLiteral("Ein Eintrag hinzufügen"), this);
  rbOne->setObjectName(QStringLiteral("rbOne"));
  // Only rbOne is connected below. Both radio buttons share a parent, so Qt makes them exclusive,
  // and rbOne toggles whichever of the two is clicked.
  rbOne->setChecked(true);
  layout->addWidget(rbOne);
  auto* one = new QFormLayout;
  leText = new QLineEdit(this);
  leText->setObjectName(QStringLiteral("leText"));
  cbPages = new QComboBox(this);
  cbPages->setObjectName(QStringLiteral("cbPages"));
  one->addRow(QStringLiteral("Menütext"), leText);
  one->addRow(QStringLiteral("Seite"), cbPages);
  layout->addLayout(one);

  rbSome = new QRadioButton(QStringLiteral("Mehrere Einträge hinzufügen"), this);
  rbSome->setObjectName(QStringLiteral("rbSome"));
  layout->addWidget(rbSome);
  auto* gridRow = new QHBoxLayout;
  // The grid starts with no rows. Column 0 holds text items, and column 1 holds the page
  // drop-downs that ShowGrid places as cell widgets.
  asgAddSomePages = new QTableWidget(0, 2, this);
  asgAddSomePages->setObjectName(QStringLiteral("asgAddSomePages"));
  asgAddSomePages->setHorizontalHeaderLabels({QStringLiteral("Menütext"), QStringLiteral("Seite")});
  asgAddSomePages->horizontalHeader()->setStretchLastSection(true);
  asgAddSomePages->setColumnWidth(0, 180);
  asgAddSomePages->setSelectionMode(QAbstractItemView::SingleSelection);
  gridRow->addWidget(asgAddSomePages, 1);
  auto* arrows = new QVBoxLayout;
  AddArrowButtons(this, arrows, bRowUp, bRowDown, "bRowUp", "bRowDown");
  arrows->addStretch();
  gridRow->addLayout(arrows);
  layout->addLayout(gridRow);
  auto* gridButtons = new QHBoxLayout;
  bAddRow = NamedButton(this, "bAddRow", "+");
  bDeleteRow = NamedButton(this, "bDeleteRow", "-");
  bDeleteAll = NamedButton(this, "bDeleteAll", "Alles löschen");
  gridButtons->addWidget(bAddRow);
  gridButtons->addWidget(bDeleteRow);
  gridButtons->addWidget(bDeleteAll);
  gridButtons->addStretch();
  layout->addLayout(gridButtons);

  AddDialogButtons(this, layout, btnOK, btnCancel);

  connect(rbOne, &QRadioButton::toggled, this, [this] { ShowOption(); });
  // This handler is not guarded by Showing, so the model's text always follows the line edit,
  // including when Ask clears it.
  connect(leText, &QLineEdit::textChanged, this, [this](const QString& text) {
    Entries->Text = StdText(text);
    CheckOKButton();
  });
  connect(cbPages, &QComboBox::currentIndexChanged, this, [this](int index) {
    // While Ask refills the drop-down, clear and addItem move its index; the guard keeps those
    // moves out of the model. An index of -1 or one past the list gives no page. Example: with
    // pages A and B, index 1 picks B.
    if (Showing) return;
    const auto& pages = Entries->Pages();
    Entries->Page = index >= 0 && index < static_cast<int>(pages.size()) ? pages[static_cast<std::size_t>(index)] : nullptr;
    CheckOKButton();
  });
  // The previous row and column that currentCellChanged also passes are not needed.
  connect(asgAddSomePages, &QTableWidget::currentCellChanged, this,
          [this](int row, int column, int, int) { CellEntered(row, column); });
  connect(asgAddSomePages, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    // Only column 0 has items. The page column is a cell widget and never raises itemChanged. Only
    // the model's current row takes the typed text. ShowGrid then writes the model's texts back
    // into every row.
    if (Showing || item->column() != 0) return;
    if (item->row() == Entries->CurrentRow()) Entries->SetRowText(StdText(item->text()));
    ShowGrid();
  });
  connect(bAddRow, &QPushButton::clicked, this, [this] {
    // The model may refuse a new row; in that case nothing is redrawn. Otherwise the text cell of
    // the model's current row is opened for typing.
    if (!Entries->AddRow()) return;
    ShowGrid();
    asgAddSomePages->editItem(asgAddSomePages->item(Entries->CurrentRow(), 0));
  });
  connect(bDeleteRow, &QPushButton::clicked, this, [this] {
    Entries->DeleteRow();
    ShowGrid();
  });
  connect(bDeleteAll, &QPushButton::clicked, this, [this] {
    Entries->DeleteAll();
    ShowGrid();
  });
  connect(bRowUp, &QToolButton::clicked, this, [this] {
    // The grid is redrawn only when the model reports that the row actually moved.
    if (Entries->RowUp()) ShowGrid();
  });
  connect(bRowDown, &QToolButton::clicked, this, [this] {
    if (Entries->RowDown()) ShowGrid();
  });
  ShowOption();
}

std::optional<std::vector<TTreeItem>> TdlgNewMenuStructureItem::Ask(const std::vector<TPageInfo*>& pages) {
  // Every showing starts from the pages as they are now: rows kept from an earlier showing could
  // name a page that is gone since.
  const bool several = rbSome->isChecked();
  Entries = std::make_unique<TNewMenuEntries>(pages);
  // The option chosen at the last showing carries over to the new model.
  Entries->Several = several;
  // With Showing set, the refill and setCurrentIndex(0) do not reach the handler. The model's page
  // is therefore whatever TNewMenuEntries sets up over the pages.
  Showing = true;
  cbPages->clear();
  for (const TPageInfo* page : Entries->Pages()) cbPages->addItem(QText(page->Name));
  cbPages->setCurrentIndex(Entries->Pages().empty() ? -1 : 0);
  leText->clear();
  Showing = false;
  ShowGrid();
  ShowOption();
  (several ? static_cast<QWidget*>(asgAddSomePages) : leText)->setFocus();
  const int result = exec();
  // The items are read even after Cancel. OK with no items also returns nothing, the same as
  // Cancel.
  std::vector<TTreeItem> items = Entries->Items();
  if (result != QDialog::Accepted || items.empty()) return std::nullopt;
  return items;
}

QComboBox* TdlgNewMenuStructureItem::PageCell(int row) const {
  // This is null when the row has no QComboBox in its page cell.
  return qobject_cast<QComboBox*>(asgAddSomePages->cellWidget(row, 1));
}

void TdlgNewMenuStructureItem::ShowGrid() {
  // Showing is saved and restored rather than cleared, so a call made while it is already set
  // leaves it set.
  const bool showing = Showing;
  Showing = true;
  const auto& rows = Entries->Rows();
  const auto& pages = Entries->Pages();
  // The rows are rebuilt only when the counts differ. When they match, the existing items and
  // drop-downs are kept and only their contents are rewritten below.
  if (asgAddSomePages->rowCount() != Entries->RowCount()) {
    asgAddSomePages->setRowCount(Entries->RowCount());
    for (int row = 0; row < Entries->RowCount(); ++row) {
      asgAddSomePages->setItem(row, 0, new QTableWidgetItem);
      auto* box = new QComboBox;
      // Entry 0 of each drop-down means "no page", so drop-down index equals page index plus 1.
      // Example: with pages A and B, index 2 is B and index 0 is none.
      box->addItem(QString());
      for (const TPageInfo* page : pages) box->addItem(QText(page->Name));
      // Qt emits activated only on a user's choice, never on setCurrentIndex, so ShowGrid's own
      // writes do not come back here. The captured row stays valid because every change in row
      // count rebuilds all drop-downs. If EnterRow keeps another row current, the choice is
      // dropped, and ShowGrid resets the drop-down to the model's page.
      connect(box, &QComboBox::activated, this, [this, row](int index) {
        // Choosing in a row's drop-down goes to that row first.
        if (Entries->EnterRow(row) == row) {
          const auto& all = Entries->Pages();
          Entries->SetRowPage(index > 0 && index <= static_cast<int>(all.size()) ? all[static_cast<std::size_t>(index - 1)]
                                                                                 : nullptr);
        }
        ShowGrid();
      });
      asgAddSomePages->setCellWidget(row, 1, box);
    }
  }
  for (int row = 0; row < Entries->RowCount(); ++row) {
    const auto& cells = rows[static_cast<std::size_t>(row)];
    asgAddSomePages->item(row, 0)->setText(QText(cells.Text));
    const auto it = std::find(pages.begin(), pages.end(), cells.Page);
    // A page that is not in the list, or a null page, shows the empty entry 0.
    PageCell(row)->setCurrentIndex(it == pages.end() ? 0 : static_cast<int>(it - pages.begin()) + 1);
  }
  // The current column is kept when the row changes; -1, meaning no current cell, becomes column
  // 0.
  const int column = std::max(0, asgAddSomePages->currentColumn());
  if (asgAddSomePages->currentRow() != Entries->CurrentRow()) asgAddSomePages->setCurrentCell(Entries->CurrentRow(), column);
  Showing = showing;
  CheckOKButton();
}

void TdlgNewMenuStructureItem::ShowOption() {
  Entries->Several = rbSome->isChecked();
  for (QWidget* grid : {static_cast<QWidget*>(asgAddSomePages), static_cast<QWidget*>(bRowUp),
                        static_cast<QWidget*>(bRowDown), static_cast<QWidget*>(bAddRow),
                        static_cast<QWidget*>(bDeleteRow), static_cast<QWidget*>(bDeleteAll)})
    grid->setEnabled(Entries->Several);
  leText->setEnabled(!Entries->Several);
  cbPages->setEnabled(!Entries->Several);
  CheckOKButton();
}

void TdlgNewMenuStructureItem::CheckOKButton() { btnOK->setEnabled(Entries->OkEnabled()); }

void TdlgNewMenuStructureItem::CellEntered(int row, int column) {
  // This ignores selection changes made by the dialog, the -1 row of an emptied grid, and staying
  // on the same row. EnterRow returns the row that is current afterwards. If that is not the
  // clicked row, the table's selection is pulled back under Showing so this handler does not run
  // again.
  if (Showing || row < 0 || row == Entries->CurrentRow()) return;
  const int current = Entries->EnterRow(row);
  ShowGrid();
  if (asgAddSomePages->currentRow() != current) {
    Showing = true;
    asgAddSomePages->setCurrentCell(current, column);
    Showing = false;
  }
}

}  // namespace zindora
