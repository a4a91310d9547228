/*
 * Builds the project options dialog: a format group with JSON and JavaScript radio buttons, two
 * nested groups for the array kind and the variable kind of the JavaScript form, and OK and Cancel
 * buttons. SetOptions writes a TProjectOptions into the buttons and Options reads one back. The
 * four nested buttons are enabled only while JavaScript is the format, both after clicks and after
 * SetOptions. The constructor ends with SetOptions on default options, so one button in each group
 * is always checked from the start.
 */
#include "ui/project_options_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zindora {

namespace {

// The group box is the button's parent, which makes the buttons of one group mutually exclusive
// through Qt's auto-exclusivity. The layout only positions the button.
QRadioButton* AddRadioButton(QGroupBox* group, QLayout* layout, const char* name, const char* caption) {
  auto* button = new QRadioButton(QString::fromUtf8(caption), group);
  button->setObjectName(QString::fromLatin1(name));
  layout->addWidget(button);
  return button;
}

QGroupBox* AddGroup(QWidget* parent, QLayout* layout, const char* name, const char* caption) {
  // The caption is read as UTF-8, so umlauts in it come out right.
  auto* group = new QGroupBox(QString::fromUtf8(caption), parent);
  group->setObjectName(QString::fromLatin1(name));
  layout->addWidget(group);
  return group;
}

}  // namespace

TfmProjectOptions::TfmProjectOptions(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fmProjectOptions"));
  setWindowTitle(QStringLiteral("Projekt-Optionen"));

  auto* layout = new QVBoxLayout(this);
  gbFormat = AddGroup(this, layout, "gbFormat", "Datenformat für Projektdatei, Seiten und Vorlagen:");
  // The layout is set on gbFormat, so the nested groups added through innerLayout end up inside
  // the format box.
  auto* formatLayout = new QVBoxLayout(gbFormat);
  rbFormatJSON = AddRadioButton(gbFormat, formatLayout, "rbFormatJSON", "JSON");
  rbFormatJavascript = AddRadioButton(gbFormat, formatLayout, "rbFormatJavascript", "JavaScript");

  // The two groups of the JavaScript form lie inside the format group.
  auto* innerLayout = new QHBoxLayout;
  // The left margin of 20 pixels indents the JavaScript groups below their radio button.
  innerLayout->setContentsMargins(20, 0, 0, 0);
  formatLayout->addLayout(innerLayout);
  gbArrayType = AddGroup(gbFormat, innerLayout, "gbArrayType", "Array-Typ");
  auto* arrayLayout = new QVBoxLayout(gbArrayType);
  rbAssociativeArray = AddRadioButton(gbArrayType, arrayLayout, "rbAssociativeArray", "Assoziatives Array; Name als Index");
  rbNumericIndex = AddRadioButton(gbArrayType, arrayLayout, "rbNumericIndex", "Array mit numerischen Index");
  gbVariableType = AddGroup(gbFormat, innerLayout, "gbVariableType", "Variablen-Typ");
  auto* variableLayout = new QVBoxLayout(gbVariableType);
  rbJavascriptAsObject = AddRadioButton(gbVariableType, variableLayout, "rbJavascriptAsObject", "Javascript-Objekt");
  rbJavascriptAsString = AddRadioButton(gbVariableType, variableLayout, "rbJavascriptAsString", "JSON-String");

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  btnOK = new QPushButton(QStringLiteral("OK"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  // OK is the default button, so Enter accepts the dialog.
  btnOK->setDefault(true);
  btnCancel = new QPushButton(QStringLiteral("Abbrechen"), this);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);
  layout->addLayout(buttons);

  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  // Enabling follows clicks only. setChecked called from code emits no clicked signal, which is
  // why SetOptions calls EnableJavascriptChoices itself.
  connect(rbFormatJSON, &QRadioButton::clicked, this, [this] { EnableJavascriptChoices(false); });
  connect(rbFormatJavascript, &QRadioButton::clicked, this, [this] { EnableJavascriptChoices(true); });

  // Starting from default-constructed options ensures each group has a checked button and the
  // enabling matches the format.
  SetOptions({});
}

void TfmProjectOptions::SetOptions(const TProjectOptions& options) {
  const bool javascript = options.FileFormat == jffJavascript;
  (javascript ? rbFormatJavascript : rbFormatJSON)->setChecked(true);
  (options.JavascriptAsAssociativeArray ? rbAssociativeArray : rbNumericIndex)->setChecked(true);
  (options.JavascriptAsObject ? rbJavascriptAsObject : rbJavascriptAsString)->setChecked(true);
  // This must follow the checks; otherwise loaded JSON options would leave the JavaScript buttons
  // enabled.
  EnableJavascriptChoices(javascript);
}

TProjectOptions TfmProjectOptions::Options() const {
  // Both choices of the JavaScript form are kept also when JSON is chosen.
  return {rbFormatJSON->isChecked() ? jffJSON : jffJavascript, rbAssociativeArray->isChecked(),
          rbJavascriptAsObject->isChecked()};
}

void TfmProjectOptions::EnableJavascriptChoices(bool enabled) {
  // The group boxes themselves stay enabled; only their four buttons are switched.
  for (QRadioButton* button : {rbAssociativeArray, rbNumericIndex, rbJavascriptAsObject, rbJavascriptAsString})
    button->setEnabled(enabled);
}

}  // namespace zindora
