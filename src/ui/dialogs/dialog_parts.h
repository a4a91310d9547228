#pragma once
#include <QString>
#include <Qt>
#include <string>

class QBoxLayout;
class QDialog;
class QPushButton;
class QToolButton;
class QWidget;

namespace zindora {

// What the property dialogs share: text conversion and their buttons, each named for the tests
// and the user's keyboard alike.
inline QString QText(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string StdText(const QString& text) { return text.toStdString(); }

QPushButton* NamedButton(QWidget* parent, const char* name, const char* caption);
// An arrow button beside a list ("btnUp", "btnDown").
QToolButton* ArrowButton(QWidget* parent, const char* name, Qt::ArrowType arrow);
// The dialog's own "OK" and cancel buttons at the right of a row added to `layout`; they close
// the dialog with its result.
void AddDialogButtons(QDialog* dialog, QBoxLayout* layout, QPushButton*& ok, QPushButton*& cancel,
                      const char* cancelCaption = "Abbrechen");

}  // namespace zindora
