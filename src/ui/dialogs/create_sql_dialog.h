#pragma once
#include <QDialog>
#include <optional>
#include <string>

#include "core/base/format_settings.h"
#include "core/data/sql_info.h"
#include "core/dialogs/sql_builder.h"

class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QWidget;

namespace zindora {

// The SQL builder dialog ("SQL-Editor"): the statement grows step by step from the groups the
// builder offers, each a row of choice lists or a text field ended by a "+" button, in a
// scrolling work area above the statement text. "OK" is enabled once "ENDE" finished the
// statement; " &Löschen" starts again; "Abbruch" cancels.
class TfmCreateSQL : public QDialog {
  Q_OBJECT
 public:
  explicit TfmCreateSQL(TFormatSettings format, QWidget* parent = nullptr);

  // What OK hands over: the statement text and its SQL description.
  struct TStatement {
    std::string Text;
    TSQLInfo Info;
  };
  // Shows the dialog modally for the table files of `databasePath` (ending with a separator),
  // always starting a new statement. Nothing after Cancel, or when the folder holds no table file.
  std::optional<TStatement> Edit(const std::string& databasePath);

  // The groups of the current step, left to right; each "+" button is named after its action
  // ("AddDistinctClick", ...).
  QList<QGroupBox*> WorkGroups() const;

  QPlainTextEdit* mSQLText = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnDelete = nullptr;
  QPushButton* btnCancel = nullptr;
  QScrollArea* WorkArea = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormInit();
  // Lays out the work controls of the builder's current step anew.
  void ShowWork();
  void Plus(TSQLBuilderAction action);
  // The group's controls, placed left to right.
  QGroupBox* AddGroup(QWidget* panel, const TSQLBuilderGroup& group, int left);
  void AddTableField(QGroupBox* box, int& x, TTableFieldChoice& choice, bool right);
  void AddRightOperand(QGroupBox* box, int& x);
  QComboBox* AddList(QGroupBox* box, int& x, const char* name, const std::vector<std::string>& entries, int chosen);
  void AddCaption(QGroupBox* box, int& x, const QString& text, int gap = 14);
  void Place(QWidget* control, int& x, int top, int width, int height, int gapAfter = 14);

  TFormatSettings Format;
  std::optional<TSQLBuilder> Builder;
  QWidget* NumberEdit = nullptr;
};

}  // namespace zindora
