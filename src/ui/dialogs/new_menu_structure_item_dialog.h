#pragma once
#include <QDialog>
#include <memory>
#include <optional>
#include <vector>

#include "core/dialogs/new_menu_entries.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QToolButton;

namespace zindora {

// The new entry dialog of the menu-structure tree ("Neueintrag"): one entry from "Menütext" and
// "Seite", or several from the rows of a grid of menu texts and pages with its arrows, "+", "-"
// and "Alles löschen".
class TdlgNewMenuStructureItem : public QDialog {
  Q_OBJECT
 public:
  explicit TdlgNewMenuStructureItem(QWidget* parent = nullptr);

  // Shows the dialog modally on the project's pages (the first chosen, the text and the grid
  // empty); the new entries after OK, nothing after Cancel.
  std::optional<std::vector<TTreeItem>> Ask(const std::vector<TPageInfo*>& pages);

  QRadioButton* rbOne = nullptr;
  QRadioButton* rbSome = nullptr;
  QLineEdit* leText = nullptr;
  QComboBox* cbPages = nullptr;
  QTableWidget* asgAddSomePages = nullptr;
  QToolButton* bRowUp = nullptr;
  QToolButton* bRowDown = nullptr;
  QPushButton* bAddRow = nullptr;
  QPushButton* bDeleteRow = nullptr;
  QPushButton* bDeleteAll = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;

  // The drop-down of the page cell of a grid row.
  QComboBox* PageCell(int row) const;

 private:
  void ShowGrid();
  void ShowOption();
  // OK follows the input.
  void CheckOKButton();
  // The user went to another cell of the grid; the rules may keep the current row.
  void CellEntered(int row, int column);

  std::unique_ptr<TNewMenuEntries> Entries;
  bool Showing = false;
};

}  // namespace zindora
