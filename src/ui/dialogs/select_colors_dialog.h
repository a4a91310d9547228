#pragma once
#include <QDialog>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/dialogs/color_list_editor.h"

class QLabel;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace zindora {

// The colour list dialog ("Farben auswählen", or the caller's caption): one column of colours,
// each row chosen with a colour box, a swatch of the row last clicked, "+" and "-" and arrows.
class TdlgSelectColors : public QDialog {
  Q_OBJECT
 public:
  explicit TdlgSelectColors(QWidget* parent = nullptr);

  // Shows the dialog modally on the colours; the colours of the rows after OK (a row left
  // empty gives none), nothing after Cancel.
  std::optional<std::vector<TColor>> Edit(const std::vector<TColor>& colours,
                                          const std::string& caption = "Farben auswählen");

  QTableWidget* asgItems = nullptr;
  QLabel* shColor = nullptr;
  QPushButton* btnInsert = nullptr;
  QPushButton* btnDelete = nullptr;
  QToolButton* btnUp = nullptr;
  QToolButton* btnDown = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;

 private:
  void ShowRows();
  void ShowSwatch(int row);

  std::unique_ptr<TColorListEditor> Editor;
};

}  // namespace zindora
