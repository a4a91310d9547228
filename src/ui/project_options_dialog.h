#pragma once
#include <QDialog>

#include "core/commands/project_commands.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace zindora {

// The project options: the data format of the project file, the pages and the templates. The
// array and variable kinds of the JavaScript form can be chosen only while that form is.
class TfmProjectOptions : public QDialog {
  Q_OBJECT
 public:
  explicit TfmProjectOptions(QWidget* parent = nullptr);

  // Sets the radio buttons from the options, and the inner groups' enabling with them.
  void SetOptions(const TProjectOptions& options);
  // The options the radio buttons show.
  TProjectOptions Options() const;

  QGroupBox* gbFormat = nullptr;
  QRadioButton* rbFormatJSON = nullptr;
  QRadioButton* rbFormatJavascript = nullptr;
  QGroupBox* gbArrayType = nullptr;
  QRadioButton* rbAssociativeArray = nullptr;
  QRadioButton* rbNumericIndex = nullptr;
  QGroupBox* gbVariableType = nullptr;
  QRadioButton* rbJavascriptAsObject = nullptr;
  QRadioButton* rbJavascriptAsString = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;

 private:
  void EnableJavascriptChoices(bool enabled);
};

}  // namespace zindora
