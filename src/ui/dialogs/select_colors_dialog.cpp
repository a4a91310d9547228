/*
 * Edits a list of colours shown as a one-column grid of colour boxes, with a swatch of the chosen
 * colour beside it. TColorListEditor holds the colours, any of which may be empty, and the chosen
 * row. After each insert, delete or move, ShowRows rebuilds every box from the editor. A pick in a
 * box writes its colour straight into the editor and updates the swatch. Edit sets the title, runs
 * the dialog modally and returns the editor's colours after OK.
 */
#include "ui/dialogs/select_colors_dialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/design_surface/design_look.h"
#include "ui/dialogs/dialog_parts.h"
#include "ui/inspector/color_box.h"

namespace zindora {

TdlgSelectColors::TdlgSelectColors(QWidget* parent)
    : QDialog(parent), Editor(std::make_unique<TColorListEditor>(std::vector<TColor>{})) {
  setObjectName(QStringLiteral("dlgSelectColors"));
  auto* layout = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  asgItems = new QTableWidget(0, 1, this);
  asgItems->setObjectName(QStringLiteral("asgItems"));
  asgItems->horizontalHeader()->hide();
  asgItems->verticalHeader()->hide();
  asgItems->setColumnWidth(0, 100);
  asgItems->setFixedWidth(104);
  asgItems->setSelectionMode(QAbstractItemView::SingleSelection);
  row->addWidget(asgItems);
  auto* side = new QVBoxLayout;
  shColor = new QLabel(this);
  shColor->setObjectName(QStringLiteral("shColor"));
  shColor->setFixedSize(40, 40);
  shColor->setAutoFillBackground(true);
  side->addWidget(shColor);
  btnInsert = NamedButton(this, "btnInsert", "+");
  btnDelete = NamedButton(this, "btnDelete", "-");
  side->addWidget(btnInsert);
  side->addWidget(btnDelete);
  AddArrowButtons(this, side, btnUp, btnDown);
  side->addStretch();
  row->addLayout(side);
  layout->addLayout(row);
  AddDialogButtons(this, layout, btnOK, btnCancel);

  // Only the new row is used; Qt drops the other arguments of currentCellChanged.
  connect(asgItems, &QTableWidget::currentCellChanged, this, [this](int current) {
    Editor->Rows.Choose(current);
    ShowSwatch(current);
  });
  connect(btnInsert, &QPushButton::clicked, this, [this] {
    Editor->Insert();
    ShowRows();
  });
  connect(btnDelete, &QPushButton::clicked, this, [this] {
    if (Editor->Delete()) ShowRows();
  });
  // Up moves the chosen row by -1 and down by +1. The grid is redrawn only when the editor reports
  // a move.
  for (const auto& [button, delta] : {std::pair{btnUp, -1}, std::pair{btnDown, +1}})
    connect(button, &QToolButton::clicked, this, [this, delta = delta] {
      if (Editor->Rows.MoveChosen(delta)) ShowRows();
    });
}

std::optional<std::vector<TColor>> TdlgSelectColors::Edit(const std::vector<TColor>& colours,
                                                           const std::string& caption) {
  setWindowTitle(QText(caption));
  Editor = std::make_unique<TColorListEditor>(colours);
  ShowRows();
  if (exec() != QDialog::Accepted) return std::nullopt;
  return Editor->Colors();
}

void TdlgSelectColors::ShowRows() {
  // The chosen row is read before the rebuild, because clearing the table can move its current
  // cell.
  const int chosen = Editor->Rows.Chosen();
  {
    // The blocker keeps the rebuild's cell changes out of the handler above, which would otherwise
    // overwrite the editor's chosen row.
    const QSignalBlocker block(asgItems);
    asgItems->clearContents();
    asgItems->setRowCount(Editor->Rows.Count());
    for (int row = 0; row < Editor->Rows.Count(); ++row) {
      auto* box = new TColorBox;
      const auto& colour = Editor->Rows.At(row);
      if (colour) box->SetColor(*colour);
      else box->setCurrentIndex(-1);
      // The captured row stays valid because every ShowRows rebuilds all the boxes.
      connect(box, &TColorBox::ColorChosen, this, [this, row](TColor chosenColour) {
        Editor->SetColor(row, chosenColour);
        Editor->Rows.Choose(row);
        ShowSwatch(row);
      });
      asgItems->setCellWidget(row, 0, box);
    }
    asgItems->setCurrentCell(chosen, 0);
  }
  ShowSwatch(chosen);
}

void TdlgSelectColors::ShowSwatch(int row) {
  QPalette palette = shColor->palette();
  // A row outside the list, or one with no colour, gives a transparent swatch.
  const bool coloured = row >= 0 && row < Editor->Rows.Count() && Editor->Rows.At(row);
  palette.setColor(QPalette::Window, coloured ? ToQColor(*Editor->Rows.At(row)) : QColor(Qt::transparent));
  shColor->setPalette(palette);
}

}  // namespace zindora
