#pragma once
#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "core/dialogs/font_list_editor.h"
#include "ui/dialogs/dialog_parts.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace zindora {

class TUiPort;

// The font list dialog of the "Schrift" row: the ordered families with arrows beside them,
// "Neu", "Ändern", "Löschen", and the group "Schrift bearbeiten" that makes an entry from a
// generic family, an installed font (shown in a sample) or any other name. Made once; it keeps
// the installed fonts from one use to the next.
class TfmFontDialog : public QDialog {
  Q_OBJECT
 public:
  TfmFontDialog(const std::vector<std::string>& installedFonts, TUiPort& ui, QWidget* parent = nullptr);

  // Shows the dialog modally on `fonts`, captioned `caption`; the chosen fonts after OK,
  // nothing after Cancel.
  std::optional<std::vector<std::string>> Edit(const std::string& caption, std::vector<std::string> fonts);

  QListWidget* lbFontNames = nullptr;
  QToolButton* btnUp = nullptr;
  QToolButton* btnDown = nullptr;
  QPushButton* btnNew = nullptr;
  QPushButton* btnChange = nullptr;
  QPushButton* btnDelete = nullptr;
  QGroupBox* gbEditFont = nullptr;
  QRadioButton* rbGeneric = nullptr;
  QRadioButton* rbSystem = nullptr;
  QRadioButton* rbOther = nullptr;
  QComboBox* cbGeneric = nullptr;
  QComboBox* cbSystem = nullptr;
  QLabel* lbSample = nullptr;
  QLineEdit* edOther = nullptr;
  QPushButton* btnGroupOK = nullptr;
  QPushButton* btnGroupCancel = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;

 private:
  // The controls show the editor's state.
  void ShowList();
  void ShowGroup();
  void ShowOption();
  // The sample text "ABC abc 123" in the chosen installed font.
  void ShowSample(const QString& font);
  void ReadGroup();

  TFontListEditor Editor;
  TUiPort& Ui;
  TItemListParts Parts;
};

}  // namespace zindora
